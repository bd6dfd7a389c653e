// A Java side made of C++ functions, for the desktop and for tests.
//
//     handlers.on({kShop, "owns", "(Ljava/lang/String;)Z"}, [](JavaArguments args) { return args[0] == "hat";
//     }); java().setBridge(&handlers);
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/java/JavaBridge.h"

namespace engine {

class JavaHandlers : public JavaBridge {
public:
    // The handler returns the signature's result, or nothing for a void method, and replaces any earlier one.
    // It may call Java itself, and add or remove handlers, its own too.
    template <std::invocable<JavaArguments> Function>
    void on(const JavaMethod& method, Function handler) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, JavaArguments>>) {
            add(method, [handler = std::move(handler)](JavaArguments arguments) mutable {
                handler(arguments);
                return JavaValue();
            });
        } else {
            add(method, std::move(handler));
        }
    }
    void remove(const JavaMethod& method);

    std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments,
                                  JavaValue::Type resultType) override;

private:
    using Handler = std::function<JavaValue(JavaArguments)>;

    void add(const JavaMethod& method, Handler handler);

    std::unordered_map<std::string, std::shared_ptr<Handler>> handlers_;
};

}  // namespace engine
