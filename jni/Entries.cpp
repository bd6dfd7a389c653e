// The natives of the activity com.zentrolo.OpMain and of the social plugin, over native::.
#include <jni.h>

#include "Classes/app/NativeEntries.h"
#include "jni/Host.h"
#include "jni/JavaStrings.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_signSucc(JNIEnv*, jobject) {
    jni::deliver(native::signSucc);
}

JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_exitApp(JNIEnv*, jobject) {
    jni::deliver(native::exitApp);
}

// A null product id is no product of ours, and buys nothing.
JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_paySucc(JNIEnv* env, jobject, jstring productId) {
    jni::deliver([id = jni::textOf(*env, productId).value_or("")] { native::paySucc(id); });
}

JNIEXPORT void JNICALL Java_com_zentrolo_OpMain_coinsReward(JNIEnv*, jobject) {
    jni::deliver(native::coinsReward);
}

JNIEXPORT void JNICALL Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback(JNIEnv* env, jclass, jint code,
                                                                              jstring text) {
    jni::deliver([code, text = jni::textOf(*env, text)] {
        native::nativeCallback(code, text ? text->c_str() : nullptr);
    });
}

}  // extern "C"
