#include "engine/web/PageScript.h"

#include <emscripten.h>

#include "engine/scene/Director.h"

// The run's C++ stack is set aside while the browser draws (the build links with ASYNCIFY).
EM_ASYNC_JS(void, trinkettaWaitAnimationFrame, (), {
    await new Promise((resolve) => requestAnimationFrame(() => resolve()));
});

namespace eng {

void waitForAnimationFrame() {
    notePageFrameShown();
    trinkettaWaitAnimationFrame();
}

void notePageFrameShown() {
    // The game's clock as the page last showed it, for a check of the game's speed.
    EM_ASM({ Module.gameSeconds = $0; }, Director::getInstance()->getTotalTime());
    static bool noted = false;
    if (noted) return;
    noted = true;
    // The page's loading picture gives way to the game (web/shell.html).
    EM_ASM({
        Module.firstFrameAt = performance.now();
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

unsigned pageFramesPerDraw() {
    int n = EM_ASM_INT({ return Module.framesPerDraw | 0; });
    return n >= 1 && n <= 60 ? static_cast<unsigned>(n) : 1;
}

void tellPageScriptEnded(int status) {
    EM_ASM({ if (Module.onScriptEnd) Module.onScriptEnd($0); }, status);
}

}  // namespace eng
