// Collects the log for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

class LogCapture {
public:
    LogCapture() {
        engine::setLogListener([this](engine::LogLevel level, std::string_view line) {
            (level >= engine::LogLevel::Warning ? problems : notes).emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogListener(nullptr); }

    std::vector<std::string> problems;  // warnings and errors
    std::vector<std::string> notes;     // the rest
};

}  // namespace test
