// The automation driver in the page: trinketta.html?script=URL plays the script at URL
// (same origin, or a data: URL carrying the script itself) as `--script` does on the
// desktop; &frames-per-draw=N shows one frame in N (1 to 60) to play faster. Other ?arg=... options still apply (--size WxH, --data-dir DIR, ...). The run
// keeps its settings in memory unless --data-dir says otherwise, writes its screenshots
// and dumps under /driver in the page's files, prints to the console, and ends by
// setting Module.scriptStatus and printing "trinketta: script ended with status N".
(() => {
  const source = new URLSearchParams(location.search).get("script");
  if (!source) return;
  Module.framesPerDraw = Number(new URLSearchParams(location.search).get("frames-per-draw")) || 1;
  Module.arguments = Module.arguments || [];
  Module.arguments.push("--script", "/driver/script.txt");
  if (!Module.arguments.includes("--data-dir")) Module.arguments.push("--data-dir", "/driver/data");
  Module.onScriptEnd = (status) => {
    Module.scriptStatus = status;
    console.log("trinketta: script ended with status " + status);
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdirTree("/driver/data");
    FS.chdir("/driver");
    Module.addRunDependency("script");
    fetch(source)
      .then((answer) => {
        if (!answer.ok) throw new Error("HTTP " + answer.status);
        return answer.text();
      })
      .then((text) => FS.writeFile("/driver/script.txt", text))
      .catch((err) => console.warn("trinketta: cannot fetch the script " + source + ": " + err))
      .finally(() => Module.removeRunDependency("script"));
  });
})();
