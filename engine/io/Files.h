// Reads resources, and reads and writes in the save folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    void setResourceFolders(std::vector<std::filesystem::path> folders) {
        resourceFolders_ = std::move(folders);
    }
    void setSaveFolder(const std::filesystem::path& folder);
    // Absolute, so that a path made from it is never looked for among the resources.
    const std::filesystem::path& saveFolder() const { return saveFolder_; }

    // A relative path is looked for in the resource folders, in their order; an absolute one where it points.
    std::optional<std::filesystem::path> find(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;

    // Writes through a temporary file, so the file is never there by half. `name` must be a plain file name:
    // nothing is written outside the save folder. A failure is logged.
    bool save(std::string_view name, std::string_view bytes) const { return save(name, bytes, {}); }
    // The same, when `isSound` finds the temporary file fit to keep; otherwise nothing is left behind.
    using Check = std::function<bool(const std::filesystem::path& written)>;
    bool save(std::string_view name, std::string_view bytes, const Check& isSound) const;

private:
    std::vector<std::filesystem::path> resourceFolders_;
    std::filesystem::path saveFolder_;
};

Files& files();

// A path as the resource `file` writes it: one that begins with "./" lies beside that file.
std::string resolvePath(std::string_view path, std::string_view file);

// The last part of a path.
std::string_view fileNameOf(std::string_view path);

}  // namespace engine
