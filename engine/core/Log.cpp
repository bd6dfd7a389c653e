/*
 * Formats each entry, makes it a single line and hands it either to the listener or to the spdlog
 * logger. The logger and the listener share one state that is built at first use.
 */
#include "engine/core/Log.h"

#include <algorithm>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%n: %^%l%$: %v"); }

    spdlog::logger logger{"pelliwick", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    LogListener listener;
};

LogState& state() {
    static Immortal<LogState> log;
    return *log;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void setLogVerbose(bool verbose) {
    state().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

void setLogListener(LogListener listener) {
    state().listener = std::move(listener);
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    LogState& log = state();
    // Spares the formatting when nobody would get the line. A listener bypasses the logger's
    // level, which is why it is asked about first.
    if (!log.listener && !log.logger.should_log(toSpdlog(level))) return;

    // Names from files and from the network end up here; an entry stays one line whatever they hold.
    std::string line = fmt::vformat(format, args);
    // The bytes are compared as unsigned, because as signed chars those of UTF-8 letters beyond
    // ASCII would be negative and turn into spaces.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    if (log.listener) {
        log.listener(level, line);
    } else {
        log.logger.log(toSpdlog(level), spdlog::string_view_t(line));
    }
}

}  // namespace engine
