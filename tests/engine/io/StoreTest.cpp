/*
 * Checks that the key-value store keeps its data in save.db, an SQLite file, through restarts,
 * kills, full disks and damage. A Rig runs the engine on a temporary folder, and the end of its
 * scope closes the save; Outsider reads the same file over a connection of its own and so sees
 * only what is committed. Changes wait in memory until a flush, which is called directly or comes
 * with a frame, a suspension or the close. Whatever kills or alters the process runs in a child,
 * and the parent then opens the save that was left.
 */
#include "engine/io/Store.h"

#include <climits>
#include <csignal>
#include <numeric>

#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/io/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SaveLog.h"
#include "tests/support/Stage.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using test::ChildEnd;
using test::Rig;
using test::runInChild;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The save as another program sees it.
class Outsider {
public:
    // The result is not looked at here; a file that cannot be opened shows up as a failed ask.
    explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &database_); }
    ~Outsider() { sqlite3_close(database_); }

    // Gives the first column of each row, so a query must put what it wants there and never NULL.
    // A value is read as a C string and ends at its first zero byte. Several statements may stand
    // in one text.
    std::vector<std::string> ask(const char* sql) {
        std::vector<std::string> answers;
        // It captures nothing, as SQLite takes a plain function pointer; the list travels through
        // the void pointer. Returning anything but 0 would stop the query.
        const auto collect = [](void* into, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(into)->emplace_back(row[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database_, sql, collect, &answers, nullptr), SQLITE_OK) << sql;
        return answers;
    }
    // Sorted, so that tests do not depend on the order of writing.
    std::vector<std::string> rows() { return ask("SELECT key || '=' || value FROM kv ORDER BY key"); }

private:
    sqlite3* database_ = nullptr;
};

class StoreTest : public testing::Test {
protected:
    // A file that is not there reads as "none", which keeps it apart from an empty one.
    std::string read(const std::string& name) {
        return files().read((save.path() / name).string()).value_or("none");
    }
    // Needs no flush: the Rig closes the save when it goes.
    void saveGold(int gold) {
        Rig rig(options);
        store().setInt("gold", gold);
    }
    // Starts the engine anew, so the number comes from disk, or is 0 if there is none. The start
    // also sets a damaged save aside, so calling this can change the folder.
    int savedGold() {
        Rig rig(options);
        return store().getInt("gold");
    }
    // Only the save folder varies; the resource folder is always one that exists.
    std::string problemWith(const fs::path& folder) {
        std::string problem;
        EXPECT_FALSE(Runtime::start({.resourceFolders = {save.path()}, .saveFolder = folder}, problem));
        return problem;
    }

    test::TempFolder save;
    // Both this and options are made from save, which must therefore be declared before them.
    const fs::path file = save.path() / "save.db";
    const test::RigOptions options{.saveFolder = &save};
    test::LogCapture log;
};

TEST_F(StoreTest, AnyBytesComeBackAfterARestartAndAbsentKeysGiveTheFallback) {
    std::string bytes(256, '\0');
    // Every byte value once, from 0 to 255, including the zero byte.
    std::iota(bytes.begin(), bytes.end(), 0);
    // Texts that a database might turn into numbers, that are no valid UTF-8 or that would break
    // out of a quoted statement. Each is used in its key as well.
    const std::vector<std::string> texts{"",     "007",      "1e3",    " 1", "\x01\r\n",
                                         "\xc3", "\xff\xfe", "'); --", bytes};
    {
        Rig rig(options);
        for (const std::string& text : texts) store().setText("text" + text, text);
        store().setInt("least", INT_MIN);
        store().setBool("off", false);
    }
    // No engine runs between the two Rigs, and the store then answers as if it were empty.
    EXPECT_FALSE(store().contains("least"));

    Rig rig(options);
    for (const std::string& text : texts) EXPECT_EQ(store().getText("text" + text, "absent"), text);
    EXPECT_EQ(store().getInt("least"), INT_MIN);
    EXPECT_FALSE(store().getBool("off", true));
    // The text "1e3" is not read as 1 or 1000: what is no plain whole number gives the fallback.
    EXPECT_EQ(store().getInt("text1e3", 5), 5);
    EXPECT_TRUE(store().getBool("absent", true));
    EXPECT_EQ(store().getText("absent", "x"), "x");
    EXPECT_FALSE(store().contains("absent"));
}

TEST_F(StoreTest, OthersCanReadWhatAFrameOrSuspendingHasFlushed) {
    Rig rig(options);
    Outsider java(file);
    store().setInt("level", -12);
    EXPECT_THAT(java.rows(), IsEmpty());
    rig.tick();
    EXPECT_THAT(java.rows(), ElementsAre("level=-12"));

    store().setBool("music", true);
    store().setText("name", "Zoë");
    store().setText("scrambled", "\xff");
    // No frame need follow a suspension, so it has to flush by itself.
    director().suspend();
    EXPECT_THAT(java.rows(), ElementsAre("level=-12", "music=true", "name=Zoë", "scrambled=\xff"));
    // Bytes that are no valid UTF-8 are stored as another type, so that all values of type text
    // can be read as text by others.
    EXPECT_THAT(java.ask("SELECT key FROM kv WHERE typeof(value) != 'text'"), ElementsAre("scrambled"));
    EXPECT_THAT(java.ask("PRAGMA journal_mode"), ElementsAre("wal"));
}

TEST_F(StoreTest, AnUnchangedValueNeedsNoWriteAndAChangedOneOutlastsAnotherWriter) {
    saveGold(5);
    Rig rig(options);
    Outsider java(file);
    // This takes the write lock, so any write by the store fails. The flush of an equal value
    // succeeds nevertheless, which shows that it wrote nothing.
    java.ask("BEGIN IMMEDIATE");
    store().setInt("gold", 5);
    EXPECT_TRUE(store().flush());
    store().setInt("gold", 6);
    EXPECT_FALSE(store().flush());
    java.ask("COMMIT");
    // The 6 that could not be written was kept, so this flush needs no new setInt.
    EXPECT_TRUE(store().flush());
    EXPECT_THAT(java.rows(), ElementsAre("gold=6"));
}

TEST_F(StoreTest, WhatWasFlushedSurvivesAKillAndTheLockDoesNot) {
    runInChild(
        [&] {
            Rig rig(options);
            store().setInt("gold", 5);
            store().flush();
            // Never flushed, so the kill loses it and the 5 remains.
            store().setInt("gold", 6);
            test::killThisChild();
        },
        ChildEnd::IsKilled);
    // A lock that outlived its process would make this start fail as a second copy.
    EXPECT_EQ(savedGold(), 5);
    EXPECT_THAT(log.problems, IsEmpty());
}

// A price and what it pays for: a kill inside the batch keeps neither, and its end commits both at once.
TEST_F(StoreTest, WhatABatchChangesIsCommittedTogetherWhenTheBatchEnds) {
    runInChild(
        [&] {
            Rig rig(options);
            // Still open at the kill, so neither flush below commits, not even the one after the
            // inner batch has ended.
            const Store::Batch batch;
            store().setInt("gold", 5);
            store().flush();
            {
                const Store::Batch inner;
                store().setInt("lives", 100);
            }
            store().flush();
            test::killThisChild();
        },
        ChildEnd::IsKilled);
    EXPECT_EQ(savedGold(), 0);

    Rig rig(options);
    Outsider java(file);
    // Hides the fixture's log of the same name. takeCommits counts from the previous call, hence 1
    // and then 2.
    test::SaveLog log(save.path());
    {
        const Store::Batch batch;
        store().setInt("gold", 5);
        // Success here means that nothing went wrong, not that anything is on disk yet.
        EXPECT_TRUE(store().flush());
        store().setInt("lives", 100);
        EXPECT_THAT(java.rows(), IsEmpty());
    }
    EXPECT_THAT(java.rows(), ElementsAre("gold=5", "lives=100"));
    EXPECT_EQ(log.takeCommits(), 1);
    store().setInt("gold", 6);
    store().flush();
    store().setInt("lives", 90);
    store().flush();
    EXPECT_EQ(log.takeCommits(), 2);
}

// Closing is the last chance to save, so a batch that is still open then is committed whole, once, and said
// to be a mistake. Its end afterwards has nothing left to do, and what is changed after the close is lost.
TEST_F(StoreTest, ClosingInsideABatchCommitsItAndItsEndWritesNothingMore) {
    {
        Rig rig(options);
        Outsider java(file);
        {
            const Store::Batch outer;
            store().setInt("gold", 5);
            {
                const Store::Batch inner;
                store().setInt("lives", 100);
                store().close();
                EXPECT_THAT(java.rows(), ElementsAre("gold=5", "lives=100"));
                EXPECT_THAT(log.problems, ElementsAre(HasSubstr("inside a batch")));
                // Set after the close, so it must not turn up after the restart.
                store().setInt("late", 1);
            }
        }
        EXPECT_FALSE(store().flush());
        EXPECT_THAT(java.rows(), ElementsAre("gold=5", "lives=100"));
        EXPECT_THAT(log.problems, testing::SizeIs(1));
    }
    Rig rig(options);
    EXPECT_EQ(store().getInt("lives"), 100);
    EXPECT_FALSE(store().contains("late"));
    // The count of open batches came back to naught: a flush commits at once again.
    Outsider java(file);
    store().setInt("gold", 6);
    EXPECT_TRUE(store().flush());
    EXPECT_THAT(java.rows(), ElementsAre("gold=6", "lives=100"));
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndLosesNothing) {
    saveGold(5);
    // In a child, because the file size limit and the signal setting hold for a whole process.
    runInChild([&] {
        Rig rig(options);
        Outsider java(file);
        // Passing the limit raises this signal, which by default ends the process; ignored, it
        // leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit is lowered, so it can be raised again below. The 200,000 letters
        // cannot fit into files of 50,000 bytes.
        const rlimit full{50'000, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);

        store().setInt("gold", 6);
        store().setText("long", std::string(200'000, 'x'));
        const bool flushed = store().flush();
        // Frames go on while the disk is full, yet the complaint must come only once.
        rig.wait(10);
        store().flush();
        setrlimit(RLIMIT_FSIZE, &roomy);
        // The checks wait until the limit is lifted, since it applies to every file this process
        // writes.
        EXPECT_FALSE(flushed);
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr("cannot save")));
        EXPECT_EQ(store().getInt("gold"), 6);

        // The last flush failed just before, so a wait of 1 is too short for another try and 5
        // more are enough.
        rig.wait(1);
        EXPECT_THAT(java.rows(), ElementsAre("gold=5")) << "tried again too soon";
        rig.wait(5);
        EXPECT_THAT(java.ask("SELECT length(value) FROM kv ORDER BY key"), ElementsAre("1", "200000"));
    });
    EXPECT_EQ(savedGold(), 6);
}

TEST_F(StoreTest, EachDamagedSaveIsKeptUnderANameOfItsOwn) {
    saveGold(5);
    const std::string sound = read("save.db");
    // No database at all, one cut off after 4096 bytes, and one that begins well and goes on as
    // rubbish.
    const std::vector<std::string> damaged{std::string(5000, 'x'), sound.substr(0, 4096),
                                           sound.substr(0, 4096) + std::string(4096, '\x7f')};
    for (const std::string& content : damaged) {
        save.write("save.db", content);
        EXPECT_EQ(savedGold(), 0);
        // Taking the problems out empties the log for the next round.
        EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre(HasSubstr("damaged")));
        saveGold(7);
        EXPECT_EQ(savedGold(), 7);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(read(fmt::format("save.damaged-{}.db", i + 1)) == damaged[i]) << i;
}

TEST_F(StoreTest, TheLogOfADamagedSaveIsKeptWithIt) {
    int number = 0;
    for (const std::string& content : {std::string(8192, 'x'), std::string()}) {
        saveGold(5);
        // The kill leaves the write-ahead log behind, which an orderly close would fold into the
        // database and remove.
        runInChild(
            [&] {
                Rig rig(options);
                store().setInt("gold", 6);
                store().flush();
                test::killThisChild();
            },
            ChildEnd::IsKilled);
        const std::string wal = read("save.db-wal");
        ASSERT_GT(wal.size(), 4096u);
        // Only the database is replaced; its log stays beside it. Left there, that log would lie
        // next to the new save, to which it does not belong.
        save.write("save.db", content);

        EXPECT_EQ(savedGold(), 0);
        const std::string aside = fmt::format("save.damaged-{}.db", ++number);
        EXPECT_TRUE(read(aside) == content);
        EXPECT_TRUE(read(aside + "-wal") == wal);
        EXPECT_TRUE(fs::exists(save.path() / (aside + "-shm")));
    }
}

TEST_F(StoreTest, ASaveThatIsBusyOrOutOfReachIsNotTakenForDamaged) {
    saveGold(5);
    {
        Outsider hog(file);
        // Holds the file against readers and writers until hog goes out of scope.
        hog.ask("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        EXPECT_THAT(problemWith(save.path()), HasSubstr("locked"));
    }
    // The folder and the lock file are open to everyone, so the child without privileges is
    // stopped by save.db and nothing earlier.
    fs::permissions(save.path(), fs::perms::all);
    fs::permissions(save.path() / "save.lock", fs::perms::all);
    for (const fs::perms allowed : {fs::perms(0), fs::perms(0444)}) {
        fs::permissions(file, allowed);
        runInChild([&] {
            // File permissions do not bind root, and dropped privileges stay dropped, hence the
            // child.
            test::dropPrivileges();
            EXPECT_THAT(problemWith(save.path()), HasSubstr("save.db cannot be opened"));
        });
    }
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(savedGold(), 5);
}

TEST_F(StoreTest, ASecondCopyIsTurnedAwayUntilTheFirstHasClosed) {
    Store first;
    std::string problem;
    ASSERT_TRUE(first.open(save.path(), problem));
    // Another process tries while this one holds the save; the close below must give the lock back
    // before savedGold.
    runInChild([&] { EXPECT_THAT(problemWith(save.path()), HasSubstr("already running")); });
    first.setInt("gold", 5);
    first.close();
    EXPECT_EQ(savedGold(), 5);
}

TEST_F(StoreTest, AFolderThatCannotBeMadeOrWrittenStopsTheStart) {
    save.write("file", "");
    // A plain file stands where a folder would be needed.
    EXPECT_THAT(problemWith(save.path() / "file/below"), HasSubstr("file/below\" cannot be made"));
    EXPECT_THAT(problemWith(""), HasSubstr("cannot be made"));

    fs::permissions(save.path(), fs::perms(0555));
    runInChild([&] {
        test::dropPrivileges();
        EXPECT_THAT(problemWith(save.path()), HasSubstr("cannot be written to"));
    });
    fs::permissions(save.path(), fs::perms::owner_all);
    // A start that fails tells its caller through problem and logs nothing.
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
