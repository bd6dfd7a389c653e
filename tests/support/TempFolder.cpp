/*
 * Makes a folder with a unique name among the system's temporary ones, and removes it with all it
 * holds.
 */
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "pelliwick-XXXXXX";
    // Writes the real name over the X's, so `pattern` is the path only after this.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Without an error code `remove_all` could throw, and that would end the program from a
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view file, std::string_view content) const {
    fs::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << content;
}

}  // namespace test
