// The commits of `save.db` as another program finds them in its write-ahead log: each change that the game
// saves is one commit there, so a change that took two could be found half made by a kill between them.
#pragma once

#include <filesystem>

namespace test {

class SaveLog {
public:
    explicit SaveLog(const std::filesystem::path& saveFolder);

    // Since this was last asked, or since the log was made.
    int takeCommits();

private:
    int commitsInLog() const;

    std::filesystem::path file_;
    int seen_ = 0;
};

}  // namespace test
