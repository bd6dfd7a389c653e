// Calls to static Java methods through the JNI, for the engine's `java()`. Classes and methods are looked up
// once and kept; whatever Java throws, a missing class or method included, is cleared and logged, and the
// call answers false, 0 or nothing.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include <jni.h>

#include "engine/java/JavaBridge.h"

namespace jni {

class JniBridge : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM& vm) : vm_(vm) {}
    // Lets go of the classes, so it needs the thread that used them to be attached.
    ~JniBridge() override;

    std::optional<engine::JavaValue> call(const engine::JavaMethod& method, engine::JavaArguments arguments,
                                          engine::JavaValue::Type resultType) override;
    // While the game waits for a Java method, which may call a native in turn.
    bool isCalling() const { return calling_ > 0; }

private:
    struct Target {
        jclass type;  // a global reference
        jmethodID method;
    };

    JNIEnv* environment() const;
    // Null when there is no such class or method. Looks up again each time, but says so only once.
    const Target* find(JNIEnv& env, const engine::JavaMethod& method);
    jclass findClass(JNIEnv& env, const std::string& name, const std::string& method);
    // Clears the exception of a failed look-up, and logs it the first time for that method.
    bool lookupFailed(JNIEnv& env, const std::string& method);

    JavaVM& vm_;
    std::unordered_map<std::string, jclass> classes_;
    std::unordered_map<std::string, Target> targets_;
    std::unordered_set<std::string> reported_;
    int calling_ = 0;
};

}  // namespace jni
