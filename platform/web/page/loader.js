// Compiles the game's program and fetches its data for the page (page.js) off the page's own
// thread, which meanwhile takes its tab and lays the page out. Each part is handed over whole
// when it is ready; a part that fails here is named, and the page does it itself.
//
// Then it plays the game's start once more, headless, in a copy of the program of its own
// (warm-up.txt). The browser compiles each function of the program only when it is first
// called, on the thread that calls it, and the program handed to the page shares its compiled
// functions with this copy: what the start menu, the adoption, the room, the saved game and a
// frame's pictures run is compiled here, on another core, while the page still reads
// petgame.js and the saved game, instead of on the page's thread, where it was half of the
// wait for the first frame (only the page's display, WebGL, is left for the page to compile).
// The copy keeps its data folder in its own memory, never the player's save, prints nothing,
// and the worker ends with it. On a single core it would only slow the page, so there the
// worker ends at once.
"use strict";

const WARM_UP_FOLDER = "/tmp/warm-up";

let program = null;
let data = null;
// What the copy plays (warm-up.txt): a first start into the room and a returning one.
const warmUpScript = fetch("warm-up.txt")
  .then((response) => (response.ok ? response.text() : Promise.reject(new Error("HTTP " + response.status))));

const parts = {
  program: () => WebAssembly.compileStreaming(fetch("petgame.wasm")).then((module) => (program = module)),
  data: () => fetch("petgame.data")
    .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error("HTTP " + response.status))))
    .then((bytes) => {
      data = bytes.slice(0);
      return bytes;
    }),
};

let left = Object.keys(parts).length;
for (const [part, load] of Object.entries(parts)) {
  load()
    .then((value) => postMessage({part, value}, value instanceof ArrayBuffer ? [value] : []))
    .catch(() => postMessage({part, failed: true}))
    .finally(() => --left || warmUp());
}

async function warmUp() {
  const script = await warmUpScript.catch(() => null);
  if (!program || !data || !script || !(navigator.hardwareConcurrency > 1)) return close();
  self.Module = {
    print() {},
    printErr() {},
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(program, imports).then(receive, () => close());
      return {};
    },
    getPreloadedPackage: () => data,
    onRuntimeInitialized: () => {
      try {
        Module.FS.mkdirTree(WARM_UP_FOLDER);
        Module.FS.writeFile(WARM_UP_FOLDER + ".txt", script);
        Module.callMain(["--screenshot", WARM_UP_FOLDER + ".png", "--script", WARM_UP_FOLDER + ".txt",
          "--data", WARM_UP_FOLDER]);
      } finally {
        close();
      }
    },
    onAbort: () => close(),
  };
  try {
    importScripts("petgame.js");
  } catch (error) {
    close();
  }
}
