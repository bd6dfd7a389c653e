// One kind of thing on the board, place by place. A loop over it visits what is there row by row, passes over
// the empty places, and sees the changes that are made ahead of it.
#pragma once

#include <algorithm>
#include <vector>

#include "Classes/board/BoardTerms.h"
#include "engine/core/Ref.h"

template <class T>
class Matrix {
    using Entry = engine::RefPtr<T>;

public:
    class Iterator {
    public:
        Iterator(const Entry* at, const Entry* end) : at_(at), end_(end) { skipEmpty(); }

        T& operator*() const { return **at_; }
        bool operator==(const Iterator&) const = default;
        void operator++() {
            ++at_;
            skipEmpty();
        }

    private:
        void skipEmpty() {
            while (at_ != end_ && !*at_) ++at_;
        }

        const Entry* at_;
        const Entry* end_;
    };

    void reset(int rows = 0, int cols = 0) {
        rows_ = rows;
        cols_ = cols;
        entries_.assign(static_cast<std::size_t>(rows) * cols, nullptr);
    }

    bool contains(Place at) const { return at.row >= 0 && at.row < rows_ && at.col >= 0 && at.col < cols_; }
    // Null for a place that is empty or off the board.
    T* operator[](Place at) const { return contains(at) ? entries_[at.row * cols_ + at.col].get() : nullptr; }
    void set(Place at, T* node) {
        if (contains(at)) entries_[at.row * cols_ + at.col] = node;
    }

    Iterator begin() const { return {entries_.data(), entries_.data() + entries_.size()}; }
    Iterator end() const { return {entries_.data() + entries_.size(), entries_.data() + entries_.size()}; }

    template <class Test>
    bool any(Test test) const {
        return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry && test(*entry); });
    }
    template <class Test>
    std::vector<T*> select(Test test) const {
        std::vector<T*> chosen;
        for (T& node : *this) {
            if (test(node)) chosen.push_back(&node);
        }
        return chosen;
    }

private:
    std::vector<Entry> entries_;
    int rows_ = 0;
    int cols_ = 0;
};
