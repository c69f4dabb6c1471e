#pragma once
// The native entry points through which the host application reports its
// events. Each is named by the platform's native-method rule,
// Java_<package>_<class>_<method>, with the package com.trinketta.game for
// every host class. A host may call them on any thread: each only copies its
// argument and posts the work to the engine's thread, where it runs at the
// start of the next frame.

#include <span>
#include <string_view>

extern "C" {

// Opaque stand-ins for the platform's environment and class handles; the game never looks inside.
typedef struct HostEnv HostEnv;
typedef struct HostClass HostClass;

#define TRINKETTA_NATIVE __attribute__((visibility("default")))

TRINKETTA_NATIVE void Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoSuccess(HostEnv* env, HostClass* clazz);
TRINKETTA_NATIVE void Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoClose(HostEnv* env, HostClass* clazz);
TRINKETTA_NATIVE void Java_com_trinketta_game_ADRewardVideoManager_onRewardVideoCloseComplete(HostEnv* env,
                                                                                              HostClass* clazz);
TRINKETTA_NATIVE void Java_com_trinketta_game_ADInterstialManager_onInterstitialSuccess(HostEnv* env, HostClass* clazz);
TRINKETTA_NATIVE void Java_com_trinketta_game_ADInterstialManager_onInterstitialCloseComplete(HostEnv* env,
                                                                                              HostClass* clazz);
TRINKETTA_NATIVE void Java_com_trinketta_game_ADBannerManager_onBannerSuccess(HostEnv* env, HostClass* clazz);
TRINKETTA_NATIVE void Java_com_trinketta_game_ADBannerManager_onBannerClose(HostEnv* env, HostClass* clazz);
// `list`: the installed applications' package names, comma-separated, UTF-8 (null counts as empty).
// The text form, under a name of our own: the phone runtime's native name below takes its string handle.
TRINKETTA_NATIVE void Trinketta_APPListManager_setAppListText(HostEnv* env, HostClass* clazz, const char* list);
}

#if defined(__ANDROID__)
#include <jni.h>
extern "C" TRINKETTA_NATIVE void Java_com_trinketta_game_APPListManager_setAppList(JNIEnv* env, jclass clazz,
                                                                                    jstring list);
#endif

// The entry points by host class and method, for hosts that fire them by name.
struct NativeCallback {
    const char* hostClass;
    const char* method;
    void (*plain)(HostEnv*, HostClass*);                  // set for the callbacks without arguments
    void (*withText)(HostEnv*, HostClass*, const char*);  // set for the one that takes text
};

std::span<const NativeCallback> nativeCallbacks();
// By "Class.method"; null when there is none.
const NativeCallback* findNativeCallback(std::string_view classDotMethod);
