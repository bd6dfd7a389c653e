/*
 * Calls static Java methods and brings their results back as JavaValue. A call opens a frame for
 * local references, finds the method, converts the arguments, invokes it and clears what Java
 * threw before closing the frame. Classes and methods that were found stay in two maps, and the
 * global class references keep the method ids valid. An empty result means that the method was not
 * reached for want of an environment, room or the method itself; a call that failed later gives
 * the neutral value.
 */
#include "jni/JniBridge.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "jni/JavaStrings.h"

namespace jni {
namespace {

using engine::JavaValue;
using Type = JavaValue::Type;

// The references that one call holds at most: each argument, and an exception with its class and text.
constexpr jint kReferencesBesideArguments = 4;

// False, 0 or nothing, as the method's type has it.
JavaValue neutral(Type type) {
    switch (type) {
        case Type::Bool: return JavaValue(false);
        case Type::Int: return JavaValue(std::int32_t{0});
        case Type::Long: return JavaValue(std::int64_t{0});
        case Type::Void:
        case Type::Float:
        case Type::Text: break;
    }
    return {};
}

// False, with an exception pending, when a text cannot be made.
bool toJava(JNIEnv& env, const JavaValue& argument, jvalue& value) {
    switch (argument.type()) {
        case Type::Bool: value.z = argument.asBool() ? JNI_TRUE : JNI_FALSE; break;
        case Type::Int: value.i = argument.asInt(); break;
        case Type::Long: value.j = argument.asLong(); break;
        case Type::Float: value.f = argument.asFloat(); break;
        case Type::Text:
            value.l = argument.isNull() ? nullptr : newString(env, argument.asText());
            // A null text is a valid argument; a null from newString() is a failure.
            return argument.isNull() || value.l;
        case Type::Void: break;
    }
    return true;
}

// Only Bool, Int and Long results are read; any other type is called as void and gives nothing.
JavaValue invoke(JNIEnv& env, jclass type, jmethodID method, const jvalue* values, Type resultType) {
    switch (resultType) {
        case Type::Bool: return JavaValue(env.CallStaticBooleanMethodA(type, method, values) == JNI_TRUE);
        case Type::Int: return JavaValue(std::int32_t{env.CallStaticIntMethodA(type, method, values)});
        case Type::Long: return JavaValue(std::int64_t{env.CallStaticLongMethodA(type, method, values)});
        case Type::Void:
        case Type::Float:
        case Type::Text: break;
    }
    env.CallStaticVoidMethodA(type, method, values);
    return {};
}

}  // namespace

JniBridge::~JniBridge() {
    JNIEnv* env = environment();
    if (!env) return;
    for (const auto& [name, type] : classes_) {
        if (type) env->DeleteGlobalRef(type);
    }
}

JNIEnv* JniBridge::environment() const {
    void* env = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for each time and not kept. GetEnv does not
    // attach a thread.
    if (vm_.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        engine::logError("Java was called from a thread that Java does not know");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniBridge::lookupFailed(JNIEnv& env, const std::string& method) {
    if (!env.ExceptionCheck()) return false;
    // The insert succeeds only the first time, so a method that is asked for every frame is logged
    // once.
    if (reported_.insert(method).second) {
        takeException(env, "looking up " + method);
    } else {
        env.ExceptionClear();
    }
    return true;
}

jclass JniBridge::findClass(JNIEnv& env, const std::string& name, const std::string& method) {
    if (const auto known = classes_.find(name); known != classes_.end()) return known->second;
    jclass local = env.FindClass(name.c_str());
    if (lookupFailed(env, method)) return nullptr;
    // The local reference ends with the frame that call() opened, so the class is kept through a
    // global one.
    auto* global = static_cast<jclass>(env.NewGlobalRef(local));
    env.DeleteLocalRef(local);
    if (takeException(env, "keeping a Java class") || !global) return nullptr;
    return classes_[name] = global;
}

const JniBridge::Target* JniBridge::find(JNIEnv& env, const engine::JavaMethod& method) {
    // The signature is part of the key, so that overloads stay apart: class a/B with f and (I)V
    // gives a/B.f(I)V.
    std::string key = fmt::format("{}.{}{}", method.className, method.name, method.signature);
    if (const auto known = targets_.find(key); known != targets_.end()) return &known->second;

    jclass type = findClass(env, std::string(method.className), key);
    if (!type) return nullptr;
    const jmethodID id =
        env.GetStaticMethodID(type, std::string(method.name).c_str(), std::string(method.signature).c_str());
    if (lookupFailed(env, key)) return nullptr;
    // The pointer stays good when later look-ups add entries, since an unordered_map does not move
    // its elements.
    return &targets_.emplace(std::move(key), Target{type, id}).first->second;
}

std::optional<JavaValue> JniBridge::call(const engine::JavaMethod& method, engine::JavaArguments arguments,
                                         Type resultType) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    // Two arguments ask for room for six references. Without the frame they would pile up until
    // the thread returned to Java.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + kReferencesBesideArguments) != JNI_OK) {
        takeException(*env, "making room for a call to Java");
        return std::nullopt;
    }

    std::optional<JavaValue> result;
    if (const Target* target = find(*env, method)) {
        std::vector<jvalue> values(arguments.size());
        bool ready = true;
        for (std::size_t i = 0; ready && i < arguments.size(); ++i)
            ready = toJava(*env, arguments[i], values[i]);
        if (ready) {
            // A count and not a flag: a call nested in another goes from 2 back to 1, and the
            // outer one still counts as running.
            ++calling_;
            result = invoke(*env, target->type, target->method, values.data(), resultType);
            --calling_;
        }
        // Covers both a text that could not be made and a method that threw, whose returned value
        // means nothing and is replaced below.
        if (env->ExceptionCheck()) {
            takeException(*env,
                          fmt::format("calling {}.{}{}", method.className, method.name, method.signature));
            ready = false;
        }
        if (!ready) result = neutral(resultType);
    }
    // Frees the local references of this call at once, so it comes after the exception has been
    // described.
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace jni
