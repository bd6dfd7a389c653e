// Calls static Java methods, on the main thread. A missing bridge or method gives false, 0 or nothing.
// Answers that come later reach the game through `director().post`.
//
//     java().callVoid({"com/example/Shop", "buy", "(Ljava/lang/String;I)V"}, productId, 3);
#pragma once

#include <array>

#include "engine/java/JavaBridge.h"

namespace engine {

class Java {
public:
    // Null when there is no Java side. The host owns it.
    JavaBridge* bridge() const { return bridge_; }
    void setBridge(JavaBridge* bridge) { bridge_ = bridge; }

    // A call whose arguments or result are not exactly the signature's is logged as an error and not made.
    // `callVoid` also serves for a method whose result is of no interest.
    template <class... Args>
    void callVoid(const JavaMethod& method, const Args&... args) {
        call(method, pack(args...), JavaValue::Type::Void);
    }
    template <class... Args>
    bool callBool(const JavaMethod& method, const Args&... args) {
        return call(method, pack(args...), JavaValue::Type::Bool).asBool();
    }
    template <class... Args>
    std::int32_t callInt(const JavaMethod& method, const Args&... args) {
        return call(method, pack(args...), JavaValue::Type::Int).asInt();
    }
    template <class... Args>
    std::int64_t callLong(const JavaMethod& method, const Args&... args) {
        return call(method, pack(args...), JavaValue::Type::Long).asLong();
    }

private:
    template <class... Args>
    static std::array<JavaValue, sizeof...(Args)> pack(const Args&... args) {
        return {JavaValue(args)...};
    }
    JavaValue call(const JavaMethod& method, JavaArguments arguments, JavaValue::Type wanted);

    JavaBridge* bridge_ = nullptr;
};

Java& java();

}  // namespace engine
