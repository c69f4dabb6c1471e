#pragma once
// The phone runtime hands text over as its own string handle, not as bytes.
// Copies it as UTF-8 through the runtime's environment and gives the runtime's
// buffer back at once; a null handle or a failed conversion gives "".
// Templated on the environment so it is checked against a stand-in of our own.

#include <string>

template <class Env, class Handle>
std::string copyPlatformString(Env* env, Handle text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};  // the runtime is out of memory and has raised an error of its own
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}
