#include "tests/support/FileOpenings.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <sys/inotify.h>
#include <unistd.h>

namespace test {

// The system folds a report into the one before it when the two are alike and the first is still unread, so
// closings are asked for too: an opening then never follows an opening.
FileOpenings::FileOpenings(const std::filesystem::path& folder) : reports_(inotify_init1(IN_NONBLOCK)) {
    if (reports_ < 0 || inotify_add_watch(reports_, folder.c_str(), IN_OPEN | IN_CLOSE) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
}

FileOpenings::~FileOpenings() {
    close(reports_);
}

int FileOpenings::take(std::string_view name) {
    readReports();
    const auto found = openings_.find(name);
    if (found == openings_.end()) return 0;
    return std::exchange(found->second, 0);
}

void FileOpenings::readReports() {
    alignas(inotify_event) std::array<char, 1 << 16> reports{};
    for (ssize_t length; (length = read(reports_, reports.data(), reports.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* report = reinterpret_cast<const inotify_event*>(reports.data() + at);
            if ((report->mask & IN_OPEN) != 0 && report->len > 0) ++openings_[report->name];
            at += static_cast<ssize_t>(sizeof(inotify_event) + report->len);
        }
    }
}

}  // namespace test
