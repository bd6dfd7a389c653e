/*
 * Checks how a runtime starts, refuses a second one beside it and hands over to the next. Within
 * one process the runtimes follow each other in separate scopes, which shows what must not be
 * carried over. Where something has to survive on disk, each runtime gets a child process of its
 * own. The last test makes sure that failures in such a child reach the parent.
 */
#include <gtest/gtest-spi.h>

#include "engine/animation/ArmatureLibrary.h"
#include "engine/io/Store.h"
#include "engine/render/Picture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using test::Rig;
using test::runInChild;

TEST(RuntimeStart, NamesTheResourceFoldersWhenNoneIsThere) {
    const test::TempFolder folder;
    std::string problem;
    EXPECT_FALSE(
        Runtime::start({.resourceFolders = {"/no/a", "/no/b"}, .saveFolder = folder.path()}, problem));
    // The folders are named in the order they were given, so the message tells the player where to
    // put them.
    EXPECT_EQ(problem, R"(The game's resources are not in "/no/a" or "/no/b".)");
    // One folder that exists is enough, and a save folder two levels deep that is not there yet is
    // no obstacle.
    EXPECT_TRUE(Runtime::start(
        {.resourceFolders = {"/no/a", folder.path()}, .saveFolder = folder.path() / "new/save"}, problem));
}

TEST(RuntimeStart, ASecondOneInTheProcessIsRefusedAndHarmsNothing) {
    const Rig rig;
    store().setInt("gold", 5);
    std::string problem;
    // Given another save folder on purpose: had the refused start touched anything, the value or
    // the flush of the first runtime would show it.
    EXPECT_FALSE(Runtime::start(
        {.resourceFolders = {rig.resources.path()}, .saveFolder = rig.resources.path()}, problem));
    EXPECT_EQ(store().getInt("gold"), 5);
    EXPECT_TRUE(store().flush());
}

TEST(RuntimeStart, WhatIsWrittenWhileShuttingDownIsThereInTheNextProcess) {
    // Owned by the parent, so it is still there for the second child after the first has ended.
    const test::TempFolder save;
    runInChild([&] {
        const Rig rig({.saveFolder = &save});
        // No tick follows, so this call can run only while the rig is being taken down. The store
        // must therefore be written after the waiting calls have run.
        director().post([] { store().setInt("gold", 5); });
    });
    runInChild([&] {
        // A new process has nothing in memory, so the 5 must come from the save folder.
        const Rig rig({.saveFolder = &save, .clockStart = {.year = 2030}});
        EXPECT_EQ(store().getInt("gold"), 5);
        EXPECT_EQ(wallClock().localNow().year, 2030);
    });
}

// Its resources may be other ones, and only they describe an armature.
TEST(RuntimeStart, TheNextOneInTheProcessFindsNoArmatureOfTheLast) {
    {
        const Rig rig;
        rig.resources.write("toad.ExportJson", R"({"armatures": {"toad": {"bones": []}}})");
        armatures().load("toad.ExportJson");
        ASSERT_NE(armatures().find("toad"), nullptr);
    }
    const Rig rig;
    EXPECT_EQ(armatures().find("toad"), nullptr);
}

// An armature of the last one held its pictures, and the next one must still read those of its own folder.
TEST(RuntimeStart, TheNextOneInTheProcessReadsItsOwnPictureWhereAnArmatureOfTheLastHeldOne) {
    {
        const Rig rig;
        test::writePicture(rig.resources, "toad.png", {40, 10});
        rig.resources.write(
            "toad.ExportJson",
            R"({"armatures": {"toad": {"bones": [{"name": "body", "picture": "toad.png"}]}}})");
        armatures().load("toad.ExportJson");
        ASSERT_EQ(pictures().get("toad.png")->size(), Size(40, 10));
    }
    const Rig rig;
    // Same name but another size, so a picture left from the last runtime would betray itself as
    // 40 by 10.
    test::writePicture(rig.resources, "toad.png", {20, 30});
    EXPECT_EQ(pictures().get("toad.png")->size(), Size(20, 30));
}

TEST(ChildProcess, WhateverGoesWrongInTheChildFailsTheTest) {
    // Dying is what this child is expected to do, so the failure recorded before it must be passed
    // on separately and not be lost with the process.
    const auto failThenDie = [] {
        ADD_FAILURE() << "on purpose";
        test::killThisChild();
    };
    EXPECT_NONFATAL_FAILURE(runInChild([] { FAIL() << "on purpose"; }), "failed");
    EXPECT_NONFATAL_FAILURE(runInChild([] { throw std::runtime_error("on purpose"); }), "failed");
    EXPECT_NONFATAL_FAILURE(runInChild(failThenDie, test::ChildEnd::IsKilled), "failed");
    // Here nobody announced the kill, so the death itself is the failure.
    EXPECT_NONFATAL_FAILURE(runInChild(test::killThisChild), "died");
}

}  // namespace
