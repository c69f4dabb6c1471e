// Fixes to emscripten's page helpers, linked as a JS library (web/WebApp.cmake).
mergeInto(LibraryManager.library, {
  // SDL's sound asks this helper to resume the page's audio at the first key, mouse button or
  // touch start; a touch start is no gesture to a browser, so on a phone the resume was
  // refused (with a warning) and never asked again. web/shell.html resumes it at every
  // gesture, the end of a touch included, instead.
  $autoResumeAudioContext: function(ctx, elements) {},

  // WebGL 2 reads a length of 0 as "the rest of the source", here the rest of the whole wasm
  // heap, and refuses the call with a warning ("bufferSubData: buffer overflow"). SDL's
  // renderer uploads its vertices even when a frame drew none (a loading screen's first
  // frame), so an empty upload is skipped, as OpenGL ES does.
  // (SDL looks its GL calls up by name and gets the emscripten_ twin of each.)
  glBufferSubData__sig: "viiii",
  glBufferSubData: function(target, offset, size, data) {
    if (!size) return;
    GLctx.bufferSubData(target, offset, HEAPU8, data, size);
  },
  emscripten_glBufferSubData__sig: "viiii",
  emscripten_glBufferSubData: "glBufferSubData",
});
