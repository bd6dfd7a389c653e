// How often the files of a folder are opened, as the system reports it: what a test counts when reading a
// file again costs more than it should.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace test {

class FileOpenings {
public:
    explicit FileOpenings(const std::filesystem::path& folder);
    FileOpenings(const FileOpenings&) = delete;
    FileOpenings& operator=(const FileOpenings&) = delete;
    ~FileOpenings();

    // Of the file of that name, since this was last asked or since the count began.
    int take(std::string_view name);

private:
    void readReports();

    int reports_ = -1;
    std::map<std::string, int, std::less<>> openings_;
};

}  // namespace test
