/*
 * Holds the saved values in memory as text and writes back those that changed. Getters look only
 * at the map; setters alter it and list the entry in changed_, which commit() hands to SaveFile as
 * a single write. The end of a frame, flush() and the end of the outermost Batch lead there, while
 * an open batch holds them back. After a failed write the list stays for a later try.
 */
#include "engine/io/Store.h"

#include <charconv>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"

namespace engine {
namespace {

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";
// About three seconds at 60 frames a second.
constexpr int kFramesBetweenRetries = 180;

}  // namespace

Store::Store() = default;

Store::~Store() {
    close();
}

bool Store::open(const std::filesystem::path& folder, std::string& problem) {
    // Saves and leaves the former file first. Values set while no file was open are dropped here,
    // not carried over.
    close();
    SaveFile::Rows rows;
    file_ = SaveFile::open(folder, rows, problem);
    if (!file_) return false;
    values_.reserve(rows.size());
    for (auto& [key, text] : rows) values_.emplace(std::move(key), Value{std::move(text)});
    return true;
}

void Store::close() {
    if (file_) {
        file_->bePatient();
        // Closing is the last chance to save: what an open batch holds goes now, whole, rather than never.
        if (openBatches_ > 0)
            logWarning("the save is closed inside a batch; what the batch changed is saved now");
        // Calls commit() itself, since flush() would hold back inside a batch.
        if (!commit()) logError("the latest progress could not be saved");
    }
    file_.reset();
    // Its pointers lead into values_, so it is emptied first. openBatches_ stays as it is, because
    // living batches will still count it down.
    changed_.clear();
    values_.clear();
    failing_ = false;
    framesUntilRetry_ = 0;
}

const std::string* Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second.text;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const std::string* text = find(key);
    return text && (*text == kTrue || *text == kFalse) ? *text == kTrue : fallback;
}

int Store::getInt(std::string_view key, int fallback) const {
    const std::string* text = find(key);
    if (!text) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number that fits: "12abc" stops early and 99999999999 is out of
    // range, so both give the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

std::string Store::getText(std::string_view key, std::string_view fallback) const {
    const std::string* text = find(key);
    return text ? *text : std::string(fallback);
}

void Store::setBool(std::string_view key, bool value) {
    setText(key, value ? kTrue : kFalse);
}

void Store::setInt(std::string_view key, int value) {
    setText(key, fmt::format_int(value).c_str());
}

void Store::setText(std::string_view key, std::string_view value) {
    auto entry = values_.find(key);
    if (entry == values_.end()) {
        // A new key skips the comparison, so even an empty text is recorded for it.
        entry = values_.emplace(key, Value()).first;
    } else if (entry->second.text == value) {
        return;
    }
    entry->second.text = value;
    // An entry is listed once however often it changes, and its last text is what gets saved.
    if (!std::exchange(entry->second.changed, true)) changed_.push_back(&*entry);
}

bool Store::flush() {
    // Inside a batch, true means put off, not saved.
    return openBatches_ > 0 || commit();
}

bool Store::commit() {
    if (changed_.empty()) return true;
    if (!file_) return false;

    std::vector<SaveFile::Change> changes;
    changes.reserve(changed_.size());
    // The changes are views into the map, so no value may be altered until the write is over.
    for (const auto* entry : changed_) changes.push_back({entry->first, entry->second.text});

    if (std::string reason; !file_->write(changes, reason)) {
        // Only the first of a row of failures is logged.
        if (!std::exchange(failing_, true)) logError("cannot save, and will keep trying: {}", reason);
        framesUntilRetry_ = kFramesBetweenRetries;
        return false;
    }
    if (std::exchange(failing_, false)) logInfo("saving works again");
    framesUntilRetry_ = 0;
    for (auto* entry : changed_) entry->second.changed = false;
    changed_.clear();
    return true;
}

void Store::endFrame() {
    // Only this automatic try waits; flush() and the end of a batch write at once.
    if (framesUntilRetry_ > 0) {
        --framesUntilRetry_;
    } else {
        flush();
    }
}

Store::Batch::Batch() {
    ++store().openBatches_;
}

Store::Batch::~Batch() {
    // Batches nest, and an inner one only counts down.
    if (--store().openBatches_ == 0) store().flush();
}

Store& store() {
    static Immortal<Store> instance;
    return *instance;
}

}  // namespace engine
