#include "Classes/data/KindColumns.h"

std::string unlessNone(const std::string& text) {
    return text == "N" ? "" : text;
}

std::vector<std::string> numberedFiles(const std::string& pattern, int count) {
    if (pattern.empty()) return {};
    if (count <= 0) return {pattern};
    std::vector<std::string> files;
    for (int number = 1; number <= count; ++number) files.push_back(fillPattern(pattern, number));
    return files;
}
