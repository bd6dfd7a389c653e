#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isPlainName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

bool writeDurably(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

void Files::setSaveFolder(const fs::path& folder) {
    std::error_code error;
    saveFolder_ = fs::absolute(folder, error);
}

std::optional<fs::path> Files::find(std::string_view path) const {
    if (path.find('\0') != path.npos) return std::nullopt;
    if (path.starts_with('/')) return isFile(path) ? std::optional<fs::path>(path) : std::nullopt;
    for (const fs::path& folder : resourceFolders_) {
        if (fs::path candidate = folder / path; isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view path) const {
    const auto found = find(path);
    if (!found) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*found, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(*found, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool Files::save(std::string_view name, std::string_view bytes, const Check& isSound) const {
    if (!isPlainName(name) || saveFolder_.empty()) {
        logError("refused to write \"{}\": it is not a file in the save folder", name);
        return false;
    }
    const fs::path target = saveFolder_ / name;
    const fs::path temporary = target.string() + ".tmp";
    const bool written = writeDurably(temporary, bytes);
    // The one who checks says why not.
    if (written && isSound && !isSound(temporary)) {
        unlink(temporary.c_str());
        return false;
    }
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    logError("cannot write {}: {}", target.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

Files& files() {
    static Immortal<Files> instance;
    return *instance;
}

std::string resolvePath(std::string_view path, std::string_view file) {
    if (!path.starts_with("./")) return std::string(path);
    file.remove_suffix(fileNameOf(file).size());
    return std::string(file).append(path.substr(2));
}

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == path.npos ? path : path.substr(slash + 1);
}

}  // namespace engine
