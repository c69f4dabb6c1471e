// What the page's tests ask the game between its frames (tests/web/web_phone_test.py): the
// music comes in the second package and must start once that lands.

#include <emscripten.h>

#include "engine/audio/AudioEngine.h"

extern "C" EMSCRIPTEN_KEEPALIVE int trinkettaMusicPlaying() {
    return eng::AudioEngine::getInstance()->isBackgroundMusicPlaying() ? 1 : 0;
}
