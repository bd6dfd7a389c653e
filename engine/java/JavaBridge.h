// What a host provides for calls to static Java methods: real JNI under a JVM, JavaHandlers elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct JavaMethod {
    std::string_view className;  // "com/example/Shop"
    std::string_view name;
    std::string_view signature;  // "(ILjava/lang/String;)Z"
};

// An argument or a result.
class JavaValue {
public:
    enum class Type { Void, Bool, Int, Long, Float, Text };

    JavaValue() = default;
    JavaValue(bool value) : value_(value) {}
    JavaValue(std::int32_t value) : value_(value) {}
    JavaValue(long value) : value_(std::int64_t{value}) {}
    JavaValue(long long value) : value_(std::int64_t{value}) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(std::string text) : value_(Text(std::move(text))) {}
    JavaValue(std::string_view text) : value_(Text(text)) {}
    // A null pointer is Java's null string.
    JavaValue(const char* text) : value_(text ? Text(text) : Text()) {}
    JavaValue(std::nullptr_t) : value_(Text()) {}
    // Any other pointer would pass for a boolean.
    JavaValue(const void*) = delete;

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Text && !std::get<Text>(value_); }

    // Each gives false, 0 or "" for a value of another type.
    bool asBool() const { return as<bool>(); }
    std::int32_t asInt() const { return as<std::int32_t>(); }
    std::int64_t asLong() const { return as<std::int64_t>(); }
    float asFloat() const { return as<float>(); }
    std::string asText() const { return as<Text>().value_or(""); }

    bool operator==(const JavaValue&) const = default;

private:
    using Text = std::optional<std::string>;

    template <class T>
    T as() const {
        const T* value = std::get_if<T>(&value_);
        return value ? *value : T();
    }

    // In the order of Type.
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, Text> value_;
};

using JavaArguments = std::span<const JavaValue>;

class JavaBridge {
public:
    JavaBridge() = default;
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;
    // A bridge that is installed takes itself out.
    virtual ~JavaBridge();

    // Nothing when there is no such class or method. The arguments are known to match the signature, in
    // number and in type, and `resultType` is the signature's.
    virtual std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments,
                                          JavaValue::Type resultType) = 0;
};

}  // namespace engine
