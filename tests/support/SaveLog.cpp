#include "tests/support/SaveLog.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace test {
namespace {

constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

SaveLog::SaveLog(const std::filesystem::path& saveFolder)
    : file_(saveFolder / "save.db-wal"), seen_(commitsInLog()) {}

int SaveLog::takeCommits() {
    const int now = commitsInLog();
    // A log that was folded into the database starts again from its beginning.
    const int since = now >= seen_ ? now - seen_ : now;
    seen_ = now;
    return since;
}

// A frame that ends a commit carries the size of the database after it; the salts tell this round of the
// log from frames left over from an earlier one.
int SaveLog::commitsInLog() const {
    std::ifstream in(file_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < kLogHeader) return 0;
    const std::size_t frame = kFrameHeader + bigEndian(bytes, 8);
    const std::uint32_t salts[] = {bigEndian(bytes, 16), bigEndian(bytes, 20)};
    int commits = 0;
    for (std::size_t at = kLogHeader; at + frame <= bytes.size(); at += frame) {
        if (bigEndian(bytes, at + 8) != salts[0] || bigEndian(bytes, at + 12) != salts[1]) break;
        if (bigEndian(bytes, at + 4) != 0) ++commits;
    }
    return commits;
}

}  // namespace test
