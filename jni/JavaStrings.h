// Texts across the JNI boundary, converted through UTF-16 (see Utf16.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <jni.h>

namespace jni {

// Null, with an exception pending, when Java is out of memory.
jstring newString(JNIEnv& env, std::string_view text);
// A null string gives nothing.
std::optional<std::string> textOf(JNIEnv& env, jstring string);

// Clears the pending exception, if there is one, and logs it with what was being done. True if there was one.
bool takeException(JNIEnv& env, std::string_view doing);

}  // namespace jni
