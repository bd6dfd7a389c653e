# The bake knows for itself what is out of date, so every build simply asks it.

add_custom_target(resources ALL
    COMMAND ${SYSTEM_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/bake ${PROJECT_SOURCE_DIR}/Resources ${PELLIWICK_BAKED_DIR}
    COMMENT "Baking resources"
    VERBATIM)

install(DIRECTORY ${PELLIWICK_BAKED_DIR} DESTINATION share PATTERN .bake-ledger EXCLUDE)

# The lettering and the instruments come from these packages, whose notices go with every copy.
foreach(package fonts-dosis fonts-leckerli-one timgm6mb-soundfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/pelliwick RENAME ${package}.copyright OPTIONAL)
endforeach()
