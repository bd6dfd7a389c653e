/*
 * Forks a process for each task, with a limit on how many run at once, and gets its report back in
 * two parts: the line through a pipe, and good or bad as the exit status. The parent takes
 * whichever child ends first, but holds its report until those of the earlier tasks are printed.
 */
#include "tools/playtest/Jobs.h"

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace playtest {
namespace {

struct Child {
    int task;
    int pipe;
};

// Runs in the child and must not return, or the child would carry on with its parent's loop. An
// exception leaves the report empty and bad, so the task fails.
[[noreturn]] void work(int task, int pipe, const std::function<Report(int)>& run) {
    Report report;
    try {
        report = run(task);
    } catch (const std::exception& problem) {
        engine::logError("{}", problem.what());
    }
    const bool isTold = write(pipe, report.line.data(), report.line.size()) == std::ssize(report.line);
    std::exit(report.isGood && isTold ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::pair<pid_t, Child> start(int task, const std::function<Report(int)>& run) {
    // Output still in a buffer would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start another process");
    if (child == 0) work(task, ends[1], run);
    // While the parent held a write end, reading from a child that wrote nothing would never end.
    close(ends[1]);
    return {child, {task, ends[0]}};
}

Report collect(const Child& child, int status) {
    std::string line(BUFSIZ, '\0');
    line.resize(std::max<ssize_t>(read(child.pipe, line.data(), line.size()), 0));
    close(child.pipe);
    if (WIFSIGNALED(status)) engine::logError("run {} died of signal {}", child.task + 1, WTERMSIG(status));
    return {line, WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS};
}

}  // namespace

// There must be at least one job, since wait needs a child to wait for. A count of 0 prints
// nothing and answers true.
bool runTasks(int count, int jobs, const std::function<Report(int)>& run) {
    const bool showsProgress = isatty(STDERR_FILENO) && count > 1;
    std::map<pid_t, Child> children;
    std::vector<std::optional<Report>> reports(count);
    bool allGood = true;

    for (int started = 0, printed = 0; printed < count;) {
        while (started < count && std::ssize(children) < jobs) children.insert(start(started++, run));
        int status = 0;
        const Child child = children.extract(wait(&status)).mapped();
        reports[child.task] = collect(child, status);

        if (showsProgress) std::fputs("\r\033[K", stderr);
        for (; printed < count && reports[printed]; ++printed) {
            if (!reports[printed]->line.empty()) std::puts(reports[printed]->line.c_str());
            allGood &= reports[printed]->isGood;
        }
        std::fflush(stdout);
        if (showsProgress && printed < count) fmt::print(stderr, "{} of {}", printed, count);
    }
    return allGood;
}

}  // namespace playtest
