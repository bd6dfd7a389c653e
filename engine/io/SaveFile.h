// The disk side of the Store: `save.db`, an SQLite database with the one table `kv(key, value)`, and the lock
// that keeps a second copy of the game out of its folder.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SaveFile {
public:
    using Rows = std::vector<std::pair<std::string, std::string>>;
    struct Change {
        std::string_view key;
        std::string_view value;
    };

    // Fills `rows` with all that is saved. Null on failure, with a `problem` that is fit for a player.
    static std::unique_ptr<SaveFile> open(const std::filesystem::path& folder, Rows& rows,
                                          std::string& problem);
    ~SaveFile();

    // All or nothing.
    bool write(std::span<const Change> changes, std::string& reason);
    // From now on a write waits for another writer for longer than a frame could afford.
    void bePatient();

private:
    class Database;

    SaveFile();
    bool lockFolder(const std::filesystem::path& folder, std::string& problem);
    bool load(const std::filesystem::path& file, Rows& rows, std::string& problem);

    int lock_ = -1;
    std::unique_ptr<Database> database_;
};

}  // namespace engine
