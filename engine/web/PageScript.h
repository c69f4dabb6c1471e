#pragma once
// A driver script run in the browser page: every frame the page shows waits for the
// browser's next animation frame, so the page stays alive and shows the run as it
// plays on the virtual clock, and the page hears how the run ended.

namespace eng {

void waitForAnimationFrame();
// Each call notes the game's clock (Module.gameSeconds); the first also the time of the page's
// first drawn frame (Module.firstFrameAt, in milliseconds since the page was opened) and hands
// it to the page (Module.onFirstFrame: the loading picture goes).
void notePageFrameShown();
// How many frames of a scripted run pass for each one the page shows (Module.framesPerDraw,
// web/driver.js; 1 by default): a test plays faster, its screenshots and printed lines the same.
unsigned pageFramesPerDraw();
// Hands the run's exit status to the page (Module.onScriptEnd, web/driver.js).
void tellPageScriptEnded(int status);

}  // namespace eng
