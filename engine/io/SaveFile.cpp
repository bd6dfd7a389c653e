/*
 * Keeps the saved pairs in an SQLite database and tries to hold its folder for one process.
 * Opening makes the folder, takes the lock and only then loads the database, which is checked and
 * read in one go. If it proves damaged, its files are renamed and a second try begins an empty
 * save. SQLite's errors travel as Failure exceptions inside and come out as false or null with a
 * reason. Later writes use statements prepared at opening, one transaction for each call.
 */
#include "engine/io/SaveFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kPatientWaitMs = 1000;
// For writes during play, which would otherwise hold up the frame while another process has the
// database locked.
constexpr int kBriefWaitMs = 5;
// SQLite finds a database's companions by these endings, so they are renamed along with it.
constexpr std::array kFileEndings{"", "-wal", "-shm", "-journal"};

struct Finalise {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalise>;

// Thrown by Database and caught in load and write. The code decides whether the file is set aside;
// the reason is a copy, as SQLite's own message does not outlive the handle.
struct Failure {
    int code;
    std::string reason;

    // A plain error from statements as fixed as ours means a format or a table that is not what we wrote.
    bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

// Validate copies what it reads to an output, so it gets one that drops everything. A zero byte
// makes the bytes unreadable, and so does a character cut off at the end. No bytes at all are
// readable.
bool isReadableText(std::string_view bytes) {
    struct {
        void Put(char) {}
    } nowhere;
    rapidjson::MemoryStream stream(bytes.data(), bytes.size());
    while (stream.Tell() < bytes.size()) {
        if (stream.Peek() == '\0' || !rapidjson::UTF8<>::Validate(stream, nowhere)) return false;
    }
    return true;
}

// Other readers choke on a text that is not UTF-8, so such bytes go in as a blob.
int bindBytes(sqlite3_stmt* statement, int place, std::string_view bytes) {
    // SQLITE_STATIC means that SQLite keeps only the pointer, so the bytes must stay in place
    // until the statement has run. The same bytes take the same form each time, so a key that went
    // in as a blob meets its own row again.
    return isReadableText(bytes)
               ? sqlite3_bind_text64(statement, place, bytes.data(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8)
               : sqlite3_bind_blob64(statement, place, bytes.data(), bytes.size(), SQLITE_STATIC);
}

// Serves texts and blobs alike. SQLite gives a null pointer for a blob of no length, and a string
// must not be built from that.
std::string columnBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

// Asks about the name itself, so a link that leads nowhere still counts as there.
bool isThere(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// SQLite would delete such a log unread, though it may be all that is left of the player's progress.
bool hasOnlyItsLog(const fs::path& file) {
    std::error_code error;
    // A log that is absent or empty holds nothing to keep. A save.db of 0 bytes beside a filled
    // save.db-wal does count.
    const auto logSize = fs::file_size(file.string() + "-wal", error);
    return !error && logSize > 0 && (!isThere(file) || fs::file_size(file, error) == 0);
}

// All four names must be free, because a rename would replace what is there. If only
// save.damaged-1.db-wal exists, number 1 is passed over and 2 is taken.
std::string unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        std::string name = file.parent_path() / fmt::format("save.damaged-{}.db", number);
        if (std::ranges::none_of(kFileEndings, [&](auto ending) { return isThere(name + ending); }))
            return name;
    }
}

// The database must be closed by now, or SQLite would go on using the renamed files. A companion
// that does not exist is no error, since a database seldom has all of them.
bool setAside(const fs::path& file, std::string_view damage, std::string& problem) {
    const std::string name = unusedNameBeside(file);
    for (const char* ending : kFileEndings) {
        std::error_code error;
        fs::rename(file.string() + ending, name + ending, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            problem = fmt::format("The saved game {} is damaged and cannot be moved aside: {}.",
                                  file.string(), error.message());
            return false;
        }
    }
    logWarning("the saved game is damaged ({}); it is kept as {} and a new one begins", damage, name);
    return true;
}

}  // namespace

// Throws a Failure whenever SQLite reports one.
class SaveFile::Database {
public:
    // Leaves the database checked, read and ready for write(), or throws. After a throw the object
    // is only good for being destroyed.
    void open(const fs::path& file, Rows& rows) {
        sqlite3* handle = nullptr;
        const int opened =
            sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Taken over before the check, because SQLite mostly gives a handle even when opening
        // fails. It has to be closed, and check() reads the message from it.
        handle_.reset(handle);
        check(opened);
        // SQLite falls back to reading alone when the file may not be written. That is not damage,
        // so the file stays where it is.
        if (sqlite3_db_readonly(handle, "main")) throw Failure{SQLITE_READONLY, "it is read-only"};

        // Until the file is known to be sound, closing must not fold the log into it and delete that.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        setWait(kPatientWaitMs);
        checkIntegrity();
        execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        // A kv table with other columns fails here with a plain SQLITE_ERROR, which isDamage()
        // counts as damage.
        rows = readAll();
        // IMMEDIATE asks for the write lock at once, so another writer is met here and not halfway
        // through the changes.
        begin_ = prepare("BEGIN IMMEDIATE");
        put_ = prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
        commit_ = prepare("COMMIT");
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        setWait(kBriefWaitMs);
    }

    // A throw may leave the transaction open, so the caller has to call rollBack() before the next
    // write.
    void write(std::span<const Change> changes) {
        run(begin_);
        for (const Change& change : changes) {
            check(bindBytes(put_.get(), 1, change.key));
            check(bindBytes(put_.get(), 2, change.value));
            run(put_);
        }
        run(commit_);
    }

    void rollBack() {
        // Autocommit is on when no transaction is open, either because BEGIN failed or because
        // SQLite has already rolled back by itself.
        if (!sqlite3_get_autocommit(handle_.get()))
            sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    void setWait(int milliseconds) { sqlite3_busy_timeout(handle_.get(), milliseconds); }

private:
    int check(int code) const {
        // A row and the end of the rows are successes too, and the code is handed back so that
        // readAll() can tell them apart.
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw Failure{code, sqlite3_errmsg(handle_.get())};
    }

    void execute(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    void run(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        // Reset before the check, so that the statement can be bound and run again even after a
        // failure. The reset keeps the error message of the failed step.
        sqlite3_reset(statement.get());
        check(code);
    }

    void checkIntegrity() {
        const Statement query = prepare("PRAGMA integrity_check(1)");
        check(sqlite3_step(query.get()));
        // A sound database answers with the single row "ok"; otherwise the row describes the first
        // fault, which becomes the reason.
        if (std::string verdict = columnBytes(query.get(), 0); verdict != "ok")
            throw Failure{SQLITE_CORRUPT, std::move(verdict)};
    }

    Rows readAll() {
        Rows rows;
        const Statement query = prepare("SELECT key, value FROM kv");
        // A failed step throws, so rows that were read only in part are not taken for the whole
        // save.
        while (check(sqlite3_step(query.get())) == SQLITE_ROW)
            rows.emplace_back(columnBytes(query.get(), 0), columnBytes(query.get(), 1));
        return rows;
    }

    // Declared before the statements and so destroyed after them: sqlite3_close refuses to close
    // while a statement is left.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, sqlite3_close};
    Statement begin_;
    Statement put_;
    Statement commit_;
};

SaveFile::SaveFile() = default;

SaveFile::~SaveFile() {
    // The database closes before the lock goes, so that another copy of the game cannot start on
    // files that are still being finished.
    database_.reset();
    if (lock_ >= 0) ::close(lock_);
}

std::unique_ptr<SaveFile> SaveFile::open(const fs::path& folder, Rows& rows, std::string& problem) {
    std::error_code error;
    // Absolute, because SQLite reads a name that begins with "file:" as an address.
    const fs::path place = fs::absolute(folder, error);
    if (!error) fs::create_directories(place, error);
    if (error) {
        problem = fmt::format("The save folder \"{}\" cannot be made: {}.", folder.string(), error.message());
        return nullptr;
    }
    std::unique_ptr<SaveFile> file(new SaveFile);
    // The lock comes first, because loading may already rename or change files. On failure the
    // SaveFile is destroyed, which lets go of both.
    if (!file->lockFolder(place, problem) || !file->load(place / "save.db", rows, problem)) return nullptr;
    return file;
}

bool SaveFile::lockFolder(const fs::path& folder, std::string& problem) {
    // SQLite has to create files beside the database, so a writable save.lock in a closed folder
    // is not enough. If access fails, lock_ stays -1 and errno still tells why.
    if (access(folder.c_str(), W_OK) == 0)
        lock_ = ::open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_ < 0) {
        problem = fmt::format("The save folder \"{}\" cannot be written to: {}.", folder.string(),
                              std::strerror(errno));
        return false;
    }
    // The lock dies with the process. A file system that has no locks is no reason not to play.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        problem = fmt::format("The game is already running with the save folder \"{}\". Close it first.",
                              folder.string());
        return false;
    }
    return true;
}

// Tries twice at most. The first damage moves the files away and starts afresh; a second failure,
// or one that is no damage, such as a locked database, is reported and leaves the files in place.
bool SaveFile::load(const fs::path& file, Rows& rows, std::string& problem) {
    if (hasOnlyItsLog(file) && !setAside(file, "only its log is left", problem)) return false;
    for (bool afresh = false;; afresh = true) {
        try {
            database_ = std::make_unique<Database>();
            database_->open(file, rows);
            return true;
        } catch (const Failure& failure) {
            // Closed before setAside renames the files.
            database_.reset();
            if (afresh || !failure.isDamage()) {
                problem =
                    fmt::format("The saved game {} cannot be opened: {}.", file.string(), failure.reason);
                return false;
            }
            if (!setAside(file, failure.reason, problem)) return false;
        }
    }
}

bool SaveFile::write(std::span<const Change> changes, std::string& reason) {
    try {
        database_->write(changes);
        return true;
    } catch (const Failure& failure) {
        // Ends the transaction that the failure may have left open, without which the next BEGIN
        // would fail. The reason is safe from this, being a copy.
        database_->rollBack();
        reason = failure.reason;
        return false;
    }
}

void SaveFile::bePatient() {
    database_->setWait(kPatientWaitMs);
}

}  // namespace engine
