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
// wait for the first frame. Beside it, a second worker (this script again) opens the game's
// display in a canvas of its own and draws a first frame there, for the display's code.
// The copies keep their data folders in their own memory, never the player's save, print
// nothing, and the workers end with them. On one or two cores they would only slow the page,
// so there they do less or nothing.
"use strict";

const WARM_UP_FOLDER = "/tmp/warm-up";
const DISPLAY_WARM_UP = "display-warm-up";
// The display the display's warm-up pretends to have: a phone's, in CSS pixels.
const PHONE = {width: 412, height: 732, pixelRatio: 2.625};

let program = null;
let data = null;
let warmUpsLeft = 0;
const parts = {
  program: () => WebAssembly.compileStreaming(fetch("petgame.wasm")).then((module) => (program = module)),
  data: () => fetch("petgame.data")
    .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error("HTTP " + response.status))))
    .then((bytes) => {
      data = bytes.slice(0);
      return bytes;
    }),
};

// The same worker script, started once more by the loader, opens the game's display.
if (self.name === DISPLAY_WARM_UP) {
  onmessage = ({data: message}) => warmUpDisplay(message.program, message.data);
} else {
  load();
}

function load() {
  // What the copy plays (warm-up.txt): a first start into the room and a returning one.
  const warmUpScript = fetch("warm-up.txt")
    .then((response) => (response.ok ? response.text() : Promise.reject(new Error("HTTP " + response.status))));
  let left = Object.keys(parts).length;
  for (const [part, load] of Object.entries(parts)) {
    load()
      .then((value) => postMessage({part, value}, value instanceof ArrayBuffer ? [value] : []))
      .catch(() => postMessage({part, failed: true}))
      .finally(() => --left || warmUp(warmUpScript));
  }
}

async function warmUp(warmUpScript) {
  if (!program || !data || !(navigator.hardwareConcurrency > 1)) return close();
  warmUpsLeft = 1;
  // The display's worker starts only while this one is idle: it is under way before the start's.
  if (await startDisplayWarmUp()) warmUpsLeft++;
  warmUpScript.then(warmUpStart, warmUpEnded);
}

// The worker ends once its warm-ups have: the display's, in a worker started from here, would
// end with it.
function warmUpEnded() {
  if (--warmUpsLeft > 0) return;
  if (self.name === DISPLAY_WARM_UP) postMessage("ended");
  close();
}

function warmUpStart(script) {
  run((Module) => {
    Module.FS.mkdirTree(WARM_UP_FOLDER);
    Module.FS.writeFile(WARM_UP_FOLDER + ".txt", script);
    Module.callMain(["--screenshot", WARM_UP_FOLDER + ".png", "--script", WARM_UP_FOLDER + ".txt",
      "--data", WARM_UP_FOLDER]);
  });
}

// In a worker of its own, so that it runs beside the start's warm-up, with a copy of the data.
// True once the worker has its copy and is starting.
function startDisplayWarmUp() {
  if (typeof OffscreenCanvas === "undefined" || !(navigator.hardwareConcurrency > 2)) return false;
  return new Promise((resolve) => {
    try {
      const copy = data.slice(0);
      const worker = new Worker("loader.js", {name: DISPLAY_WARM_UP});
      worker.onmessage = ({data: message}) => (message === "started" ? resolve(true) : warmUpEnded());
      worker.onerror = () => {
        resolve(false);
        warmUpEnded();
      };
      worker.postMessage({program, data: copy}, [copy]);
    } catch (error) {
      resolve(false);
    }
  });
}

// The page's own start (a first visit's start menu, on a folder in this worker's memory) drawn
// into a canvas of the worker's own, so that SDL's video, the WebGL renderer and a frame's
// drawing are compiled here, not on the page's thread as it opens its display. SDL and
// the program's library reach for the page's document, window and canvas: stand-ins take their
// place (the sizes they read are a phone's), and no frame follows the first.
function warmUpDisplay(compiled, bytes) {
  program = compiled;
  data = bytes;
  warmUpsLeft = 1;
  postMessage("started");
  const canvas = new OffscreenCanvas(1, 1);
  canvas.style = {};
  canvas.getBoundingClientRect = () => ({left: 0, top: 0, width: PHONE.width, height: PHONE.height});
  self.devicePixelRatio = PHONE.pixelRatio;
  self.screen = {width: PHONE.width, height: PHONE.height};
  self.requestAnimationFrame = () => 0;
  run((Module) => {
    self.document = Object.assign(new EventTarget(), {title: "", querySelector: () => null});
    specialHTMLTargets[1] = document;
    specialHTMLTargets[2] = self;
    specialHTMLTargets["#canvas"] = canvas;
    Module.callMain([]);
  }, {canvas});
}

// Runs `play` once the copy of the program is ready; the warm-up ends then, or at any failure.
function run(play, settings = {}) {
  let ended = false;
  const end = () => ended || ((ended = true), warmUpEnded());
  self.Module = {
    ...settings,
    print() {},
    printErr() {},
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(program, imports).then(receive, end);
      return {};
    },
    getPreloadedPackage: () => data,
    onRuntimeInitialized: () => {
      try {
        play(Module);
      } finally {
        end();
      }
    },
    onAbort: end,
  };
  try {
    importScripts("petgame.js");
  } catch (error) {
    end();
  }
}
