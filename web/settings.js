// Before the game starts: the settings folder is the browser's IndexedDB, read back
// into the page's file system so the game finds last visit's settings.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdirTree("/settings");
  FS.mount(IDBFS, {}, "/settings");
  Module.addRunDependency("settings");
  FS.syncfs(true, (err) => {
    if (err) console.warn("trinketta: settings not read from the browser's storage: " + err);
    Module.removeRunDependency("settings");
  });
});
