// Runs part of a test in a process of its own, so that the singletons it makes die with it, as they do when
// the player quits. Call it from a plain TEST: the parent must not have started the engine.
//
//     const TempFolder save;
//     runInChild([&] { Rig rig({.saveFolder = &save}); store().setInt("gold", 5); });
//     runInChild([&] { Rig rig({.saveFolder = &save}); EXPECT_EQ(store().getInt("gold"), 5); });
#pragma once

#include <functional>

namespace test {

enum class ChildEnd {
    Returns,
    IsKilled,  // by calling `killThisChild`
};

// Waits for the child. A failed expectation, an exception or any other end than the one named fails the
// calling test, and gives false. The caller's place is found by builtins, as clang 14 has no source_location.
bool runInChild(const std::function<void()>& body, ChildEnd end = ChildEnd::Returns,
                const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());

// SIGKILL, here and now: no destructor runs.
[[noreturn]] void killThisChild();

// Root may read and write anything. For a child that wants permissions to count.
void dropPrivileges();

}  // namespace test
