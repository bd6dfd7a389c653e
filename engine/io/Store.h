// The player's save: booleans, integers and texts by key. Reads come from memory; changes reach the disk at
// the next `flush`, at the latest when the frame ends. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SaveFile;

class Store {
public:
    Store();
    ~Store();

    // Makes the folder if need be and keeps every other store out of it. A damaged save is set aside and the
    // store starts empty. On failure `problem` says why, in a line that is fit for a player.
    bool open(const std::filesystem::path& folder, std::string& problem);
    // Flushes, also inside a batch, lets go of the folder and forgets the values. What is changed after it,
    // until the next `open`, is not saved.
    void close();

    // Every value is kept as text: "true" or "false", a decimal number, or any bytes at all. The fallback
    // stands in for a key that is absent or holds something of another kind.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setText(std::string_view key, std::string_view value);

    // Commits all changes or none, and is free when there are none. Changes that could not be written are
    // kept for the next try. Inside a batch it waits for the batch's end.
    bool flush();
    // The flush of the frame's end, which leaves a failing disk alone for a while between tries.
    void endFrame();

    // Keeps changes that belong together, such as a price and what it pays for, in one commit: the flushes
    // asked for while a batch is open are made as one when the outermost batch closes. Held on the stack,
    // never across frames.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    struct Value {
        std::string text;
        bool changed = false;
    };
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    const std::string* find(std::string_view key) const;
    bool commit();

    std::unique_ptr<SaveFile> file_;
    Values values_;
    std::vector<Values::value_type*> changed_;
    bool failing_ = false;
    int framesUntilRetry_ = 0;
    int openBatches_ = 0;
};

Store& store();

}  // namespace engine
