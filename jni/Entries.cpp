// The natives of the activity com.zentrolo.OpMain and of the social plugin, over native::.
#include <jni.h>

#include "Classes/app/NativeEntries.h"
#include "engine/core/Log.h"
#include "jni/Host.h"
#include "jni/JavaStrings.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_signSucc(JNIEnv*, jobject) {
    jni::deliver(native::signSucc);
}

JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_exitApp(JNIEnv*, jobject) {
    jni::deliver(native::exitApp);
}

JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_paySucc(JNIEnv* env, jobject, jstring productId) {
    // Converted here, since the Java string and the JNIEnv are good only during this native call,
    // while the delivered call may run later.
    auto id = jni::textOf(*env, productId);
    if (!id) {
        engine::logWarning("a purchase without a product id buys nothing");
        return;
    }
    jni::deliver([id = std::move(*id)] { native::paySucc(id); });
}

JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_coinsReward(JNIEnv*, jobject) {
    jni::deliver(native::coinsReward);
}

JNIEXPORT void JNICALL Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback(JNIEnv* env, jclass, jint code,
                                                                              jstring text) {
    // The text is copied now for the same reason. A null string stays null for the game, and the
    // pointer passed on lasts only as long as the call that owns the text.
    jni::deliver([code, text = jni::textOf(*env, text)] {
        native::nativeCallback(code, text ? text->c_str() : nullptr);
    });
}

}  // extern "C"
