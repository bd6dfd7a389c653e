/*
 * Runs a test body in a forked child and turns the way the child ends into a pass or a failure in
 * the parent. The child collects its own gtest results, prints those that failed and sums them up
 * in its exit status, or kills itself if the body asks for that. The parent waits, compares the
 * ending with the one expected and reports a mismatch at the caller's line.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"

namespace test {
namespace {

// Not 0, so that a stray exit does not pass for success.
constexpr int kPassed = 70;
constexpr int kFailed = 71;
constexpr uid_t kNobody = 65534;

// The child's own results, apart from any that the parent had before.
const testing::TestPartResultArray* childResults = nullptr;

void exitIfFailed() {
    bool failed = false;
    for (int i = 0; i < childResults->size(); ++i) {
        const testing::TestPartResult& result = childResults->GetTestPartResult(i);
        if (result.failed()) std::cout << result;
        failed |= result.failed();
    }
    // Neither _exit nor SIGKILL writes out buffered output, and one of them follows even when
    // nothing failed.
    std::fflush(nullptr);
    if (failed) _exit(kFailed);
}

[[noreturn]] void liveAsChild(const std::function<void()>& body, const TempFolder& scratch) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent clears away the folders that a killed child leaves.
    setenv("TMPDIR", scratch.path().c_str(), 1);
    testing::TestPartResultArray results;
    const testing::ScopedFakeTestPartResultReporter reporter(&results);
    childResults = &results;
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The child threw: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "The child threw";
    }
    exitIfFailed();
    // Leaving by _exit skips destructors and exit handlers, so the child does not remove the
    // scratch folder, which is the parent's to clear.
    _exit(kPassed);
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return std::string("died: ") + strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) == kFailed) return "failed, as printed above";
    if (WEXITSTATUS(status) == kPassed) return "returned instead of being killed";
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

bool runInChild(const std::function<void()>& body, ChildEnd end, const char* callerFile, int callerLine) {
    const TempFolder scratch;
    // Text still in the buffers would be copied by fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) liveAsChild(body, scratch);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    const bool passed = end == ChildEnd::Returns ? WIFEXITED(status) && WEXITSTATUS(status) == kPassed
                                                 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!passed) ADD_FAILURE_AT(callerFile, callerLine) << "The child " << describe(status);
    return passed;
}

// Only for a body under runInChild: elsewhere childResults is null.
void killThisChild() {
    exitIfFailed();
    raise(SIGKILL);
    std::abort();
}

void dropPrivileges() {
    // The group goes first, because a process that has given up root may no longer change it.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        throw std::system_error(errno, std::generic_category(), "setuid");
}

}  // namespace test
