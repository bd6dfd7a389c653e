/*
 * Checks a call against the method's signature before the installed bridge sees it. A refused
 * call, a missing bridge and an unknown method all end in the same empty value, which the typed
 * calls read as false or 0. The bridge is a bare pointer held by the one `java()` instance, so it
 * has to be cleared before the bridge is gone.
 */
#include "engine/java/Java.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Type = JavaValue::Type;

std::string_view codeOf(Type type) {
    switch (type) {
        case Type::Void: return "V";
        case Type::Bool: return "Z";
        case Type::Int: return "I";
        case Type::Long: return "J";
        case Type::Float: return "F";
        case Type::Text: break;
    }
    return "Ljava/lang/String;";
}

// The signature's result type, if its parameters are exactly these arguments.
std::optional<Type> resultTypeFor(std::string_view signature, JavaArguments arguments) {
    const auto take = [&signature](std::string_view code) {
        if (!signature.starts_with(code)) return false;
        signature.remove_prefix(code.size());
        return true;
    };
    if (!take("(")) return std::nullopt;
    for (const JavaValue& argument : arguments) {
        // With a text and an int, "(Ljava/lang/String;I)V" is eaten piece by piece until "V" is
        // left. An empty value is refused as an argument, since its code "V" stands only for a
        // result.
        if (argument.type() == Type::Void || !take(codeOf(argument.type()))) return std::nullopt;
    }
    if (!take(")")) return std::nullopt;
    // The whole rest must match, so trailing characters are refused, and so are float and text
    // results.
    for (const Type type : {Type::Void, Type::Bool, Type::Int, Type::Long}) {
        if (signature == codeOf(type)) return type;
    }
    return std::nullopt;
}

std::string signatureOf(JavaArguments arguments, Type result) {
    std::string signature = "(";
    for (const JavaValue& argument : arguments) signature += codeOf(argument.type());
    return signature.append(")").append(codeOf(result));
}

}  // namespace

JavaBridge::~JavaBridge() {
    // A bridge that was already replaced must not unhook its successor.
    if (java().bridge() == this) java().setBridge(nullptr);
}

JavaValue Java::call(const JavaMethod& method, JavaArguments arguments, Type wanted) {
    const auto resultType = resultTypeFor(method.signature, arguments);
    if (!resultType || (wanted != Type::Void && wanted != *resultType)) {
        logError("refused to call {}.{}{} as {}", method.className, method.name, method.signature,
                 signatureOf(arguments, wanted));
        return {};
    }
    if (bridge_) {
        // The bridge is told the signature's type, even when the caller wanted nothing back.
        if (auto result = bridge_->call(method, arguments, *resultType)) return std::move(*result);
    }
    logDebug("there is no Java method {}.{}{}", method.className, method.name, method.signature);
    return {};
}

Java& java() {
    static Immortal<Java> instance;
    return *instance;
}

}  // namespace engine
