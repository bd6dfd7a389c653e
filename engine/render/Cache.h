// Shared things by name. Forgetting one only lets go of it, so it never harms whoever still holds it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

template <class T>
class Cache {
public:
    using Ptr = std::shared_ptr<const T>;

    // Calls `load` for a name that is not known. A null answer is passed on and not remembered.
    template <class Load>
    Ptr get(std::string_view name, Load load) {
        if (const auto known = entries_.find(name); known != entries_.end()) return known->second;
        Ptr loaded = load();
        if (loaded) entries_.emplace(name, loaded);
        return loaded;
    }

    void forgetUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::map<std::string, Ptr, std::less<>> entries_;
};

}  // namespace engine
