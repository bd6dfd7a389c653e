// Declares a private value with its public getter and setter, on one line:
//
//     PROPERTY(int, getLevelStars, setLevelStars, levelStars_) = 0;
//
// What follows the last one in a class is private.
#pragma once

#include <utility>

#define PROPERTY(Type, getter, setter, member) \
public:                                        \
    Type getter() const {                      \
        return member;                         \
    }                                          \
    void setter(Type value) {                  \
        member = std::move(value);             \
    }                                          \
                                               \
private:                                       \
    Type member
