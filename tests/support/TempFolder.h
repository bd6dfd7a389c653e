// A folder of a test's own, removed with the object.
#pragma once

#include <filesystem>
#include <string_view>

namespace test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    // Makes the folders on the way too.
    void write(std::string_view file, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
