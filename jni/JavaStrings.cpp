/*
 * Converts texts between UTF-8 and Java's UTF-16, and turns a pending Java exception into a log
 * line. That line asks the exception for its own text, and whatever this throws in turn is
 * cleared, so none is left pending.
 */
#include "jni/JavaStrings.h"

#include <limits>

#include "engine/core/Log.h"
#include "jni/Utf16.h"

namespace jni {
namespace {

// Whatever goes wrong while asking is cleared with no more said.
bool fails(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

// What the exception says of itself.
std::string describe(JNIEnv& env, jthrowable thrown) {
    std::optional<std::string> description;
    if (jclass throwable = env.FindClass("java/lang/Throwable"); !fails(env)) {
        const jmethodID toString = env.GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        if (!fails(env)) {
            jobject text = env.CallObjectMethod(thrown, toString);
            if (!fails(env)) description = textOf(env, static_cast<jstring>(text));
            if (text) env.DeleteLocalRef(text);
        }
        env.DeleteLocalRef(throwable);
    }
    return description.value_or("an exception that will not say what it is");
}

}  // namespace

jstring newString(JNIEnv& env, std::string_view text) {
    const std::u16string units = utf16FromUtf8(text);
    // A jsize is a signed 32-bit number, so a greater length would not survive the cast below.
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        engine::logError("a text of {} bytes is too long for Java", text.size());
        return nullptr;
    }
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> textOf(JNIEnv& env, jstring string) {
    if (!string) return std::nullopt;
    // The length counts UTF-16 units, so a character beyond U+FFFF takes two. The region is copied
    // out, which leaves nothing to release.
    std::u16string units(static_cast<std::size_t>(env.GetStringLength(string)), u'\0');
    env.GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

bool takeException(JNIEnv& env, std::string_view doing) {
    jthrowable thrown = env.ExceptionOccurred();
    if (!thrown) return false;
    // Cleared before describe(), which calls Java and cannot do so with an exception pending. The
    // local reference keeps the exception itself.
    env.ExceptionClear();
    engine::logWarning("{}: {}", doing, describe(env, thrown));
    env.DeleteLocalRef(thrown);
    return true;
}

}  // namespace jni
