/*
 * Answers Java calls from a table of C++ functions, keyed by class, name and signature together,
 * so that overloads are separate entries.
 */
#include "engine/java/JavaHandlers.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string keyOf(const JavaMethod& method) {
    return fmt::format("{}.{}{}", method.className, method.name, method.signature);
}

}  // namespace

void JavaHandlers::add(const JavaMethod& method, Handler handler) {
    // Replacing swaps the pointer and leaves the old function intact, so a handler that is running
    // can be replaced by its own code.
    handlers_[keyOf(method)] = std::make_shared<Handler>(std::move(handler));
}

void JavaHandlers::remove(const JavaMethod& method) {
    handlers_.erase(keyOf(method));
}

std::optional<JavaValue> JavaHandlers::call(const JavaMethod& method, JavaArguments arguments,
                                            JavaValue::Type resultType) {
    const auto found = handlers_.find(keyOf(method));
    if (found == handlers_.end()) return std::nullopt;
    // Held, because the handler may take itself out of the table.
    const std::shared_ptr<Handler> handler = found->second;
    JavaValue result = (*handler)(arguments);
    // The odd result is still passed on, and a typed call then reads it as false or 0.
    if (result.type() != resultType) logError("the handler of {} gave another type of result", keyOf(method));
    return result;
}

}  // namespace engine
