/*
 * Checks reading through the resource folders, saving into the save folder and resolving paths
 * between files. The fixture puts all of these folders under one temporary root, so a file that
 * lands in a wrong place can be found. Failed saves are also seen through the captured log.
 */
#include "engine/io/Files.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        fs::create_directories(root.path() / "save/inner");
        disk.setResourceFolders({root.path() / "first", root.path() / "second"});
        disk.setSaveFolder(root.path() / "save");
    }

    // Lists files anywhere under the root, relative to it, and leaves out folders. The order is up
    // to the file system, so compare it in order only where one file is expected.
    std::vector<std::string> everyFile() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
            if (!entry.is_directory()) found.push_back(entry.path().lexically_relative(root.path()));
        }
        return found;
    }

    test::TempFolder root;
    Files disk;
    test::LogCapture log;
};

TEST_F(FilesTest, TheFirstFolderThatHasTheFileWinsAndOnlyFilesCount) {
    // The suffix keeps the zero byte inside the string. It and the line end must come back
    // unchanged.
    root.write("first/both", "first\0\r\n"s);
    root.write("second/both", "second");
    root.write("first/folder/below", "");
    root.write("second/folder", "file");
    EXPECT_EQ(disk.read("both"), "first\0\r\n"s);
    // The first folder has a directory of this name, which does not count, so the search goes on
    // to the second.
    EXPECT_EQ(disk.read("folder"), "file");
    // An empty file is an empty text, while a missing one is no value.
    EXPECT_EQ(disk.read("folder/below"), "");
    EXPECT_EQ(disk.read((root.path() / "second/both").string()), "second");
    // "/both" is absolute and so not looked for in the folders. The name with a zero byte would
    // shrink to "both" if it were cut there, and the long one exceeds what file systems take,
    // which must give no value rather than an exception.
    for (const std::string& path : {""s, "absent"s, "/both"s, "both\0.png"s, std::string(5000, 'x')})
        EXPECT_EQ(disk.read(path), std::nullopt);
}

TEST_F(FilesTest, SavingNeverLeavesTheSaveFolder) {
    // A name must be a plain one: even "inner/x" is refused although that folder exists, and so is
    // a backslash.
    const std::vector<std::string> names{"",        ".",     "..",    "../out",
                                         "inner/x", "..\\x", "a\0b"s, root.path() / "out"};
    for (const std::string& name : names) EXPECT_FALSE(disk.save(name, "x")) << name;
    EXPECT_EQ(log.problems.size(), names.size());
    // Two dots at the front are harmless when the name goes on, and empty content is still a file.
    EXPECT_TRUE(disk.save("..7.jpg", ""));
    EXPECT_THAT(everyFile(), ElementsAre("save/..7.jpg"));
}

TEST_F(FilesTest, AFailedSaveKeepsTheOldFileAndLeavesNoLitter) {
    ASSERT_TRUE(disk.save("7.jpg", "old"));
    // In a child, because a lowered hard limit cannot be raised again by an ordinary process and
    // would hit the later tests.
    test::runInChild([&] {
        // Going over the size limit raises this signal, which ends the process by default.
        // Ignored, it leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{50'000, 50'000};
        setrlimit(RLIMIT_FSIZE, &full);
        // 60,000 bytes against a limit of 50,000, so the write breaks off partway and not at the
        // start.
        EXPECT_FALSE(disk.save("7.jpg", std::string(60'000, 'x')));
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr("7.jpg: File too large")));
    });
    EXPECT_FALSE(disk.save("inner", "a folder is in the way"));
    EXPECT_EQ(disk.read((disk.saveFolder() / "7.jpg").string()), "old");
    // Neither failure may leave a partly written or temporary file behind.
    EXPECT_THAT(everyFile(), ElementsAre("save/7.jpg"));
}

TEST(Paths, OnlyOneThatBeginsWithADotLiesBesideItsFile) {
    EXPECT_EQ(resolvePath("./a.png", "ui/shop/page.json"), "ui/shop/a.png");
    // A file without a folder must not give a path that begins with a slash.
    EXPECT_EQ(resolvePath("./a.png", "page.json"), "a.png");
    EXPECT_EQ(resolvePath("art/a.png", "ui/page.json"), "art/a.png");
}

}  // namespace
