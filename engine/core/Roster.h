// A list kept in order of arrival that may be changed from inside its own callbacks. Timers, actions,
// animations and observers all need that.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// An entry leaves by setting its `bool ended`. It stays in memory until `sweep`, so a callback may end the
// entry that it belongs to.
template <class Entry>
class Roster {
public:
    Entry& add(Entry entry) { return *entries_.emplace_back(std::make_unique<Entry>(std::move(entry))); }

    // Visits the entries that were there at the start and have not ended by their turn.
    template <class Visit>
    void forEach(Visit&& visit) {
        ++visits_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (Entry& entry = *entries_[i]; !entry.ended) visit(entry);
        }
        --visits_;
    }

    void sweep() {
        if (visits_ > 0) return;
        // Destroying an entry can destroy what it captured, which may come back here: set them aside first.
        for (auto& entry : entries_) {
            if (entry->ended) swept_.push_back(std::move(entry));
        }
        if (swept_.empty()) return;
        std::erase(entries_, nullptr);
        ++visits_;
        swept_.clear();
        --visits_;
    }

    void clear() {
        for (auto& entry : entries_) entry->ended = true;
        sweep();
    }

private:
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> swept_;
    int visits_ = 0;
};

}  // namespace engine
