// The tally of resources that were asked for and were missing or broken. The asker carries on with a
// harmless stand-in; tests and the play-tester fail on any miss.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Misses {
public:
    // Logs and counts it, the first time. `kind` is a noun such as "picture"; without a reason the thing
    // is taken to be missing.
    void report(std::string_view kind, std::string_view name, std::string_view reason = {});

    int count() const { return static_cast<int>(reported_.size()); }
    // Each as "kind name", in the order in which they happened.
    const std::vector<std::string>& all() const { return reported_; }
    void clear() { reported_.clear(); }

private:
    std::vector<std::string> reported_;
};

Misses& misses();

}  // namespace engine
