# What belongs to a release and not to the code. Set them when configuring: -DPELLIWICK_PICTURE_HOST=https://...

function(pelliwick_setting name default pattern description)
    set(PELLIWICK_${name} "${default}" CACHE STRING "${description}")
    if(NOT PELLIWICK_${name} MATCHES "^${pattern}$")
        message(FATAL_ERROR "PELLIWICK_${name} is not valid. ${description}")
    endif()
endfunction()

string(REPEAT "[0-9a-f]" 24 hex_24)
string(REPEAT "[a-z]" 5 letters_5)
string(REPEAT "[0-9]" 15 digits_15)
string(REPEAT "[A-Za-z0-9_]" 18 word_18)
set(address "https?://[^\"\\\\ ]+")

pelliwick_setting(ANALYTICS_KEY 000000000000000000000000 ${hex_24}
    "The analytics application key: 24 lowercase hexadecimal digits.")
pelliwick_setting(SCRAMBLE_KEY pelli ${letters_5}
    "Scrambles the numbers in the save: five lowercase letters. Saves made with another key become unreadable.")
pelliwick_setting(LIFE_ASK_OBJECT_ID 100000000000001 ${digits_15}
    "The social object of a request for a life: 15 digits.")
pelliwick_setting(LIFE_GIFT_OBJECT_ID 100000000000002 ${digits_15}
    "The social object of a life that is given: 15 digits.")
pelliwick_setting(LIFE_REPLY_OBJECT_ID 100000000000003 ${digits_15}
    "The social object of a life that is given in return: 15 digits.")
pelliwick_setting(PICTURE_HOST https://pictures.invalid ${address}
    "The scheme and host of the social network's picture service.")
pelliwick_setting(SHARE_SITE_LINK https://pelliwick.invalid ${address}
    "The link that goes with a shared screenshot.")
pelliwick_setting(RANK_LEADERBOARD_ID pelliwick_rank_001 ${word_18}
    "The leaderboard's id at the games service: 18 letters, digits or underscores.")

configure_file(${PROJECT_SOURCE_DIR}/Classes/app/ReleaseSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/Classes/app/ReleaseSettings.h @ONLY)
