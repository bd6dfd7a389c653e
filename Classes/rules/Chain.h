// Pieces that match one another, in the order in which they were found. The board is scanned in every still
// frame, so a chain lives on the stack.
#pragma once

#include <algorithm>
#include <array>

#include "Classes/data/qova_LevelData.h"

class qova_GameObj;

class Chain {
public:
    static constexpr int kShortestLine = 3;

    Chain() {}
    Chain(const Chain& other) { *this = other; }
    Chain& operator=(const Chain& other) {
        size_ = other.size_;
        std::copy_n(other.pieces_.begin(), size_, pieces_.begin());
        return *this;
    }

    void add(qova_GameObj* piece) { pieces_[size_++] = piece; }
    int size() const { return size_; }
    bool isLine() const { return size_ >= kShortestLine; }
    bool endsWith(const qova_GameObj* piece) const {
        return piece == pieces_[0] || piece == pieces_[size_ - 1];
    }

    qova_GameObj* const* begin() const { return pieces_.data(); }
    qova_GameObj* const* end() const { return pieces_.data() + size_; }

private:
    // Room for a whole row and a whole column.
    std::array<qova_GameObj*, 2 * LevelContent::kLongestSide> pieces_;
    int size_ = 0;
};
