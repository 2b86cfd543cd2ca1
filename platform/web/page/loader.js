// Compiles the game's program and fetches its data for the page (page.js) off the page's own
// thread, which meanwhile takes its tab and lays the page out. Each part is handed over whole
// when it is ready; a part that fails here is named, and the page does it itself. Once the page
// holds its tab it asks for its saved data folder, which is read here too.
//
// Two more workers (this script again, started from here while this one is still idle) warm the
// program up. The browser compiles each function of the program only when it is first called,
// on the thread that calls it, and the program handed to the page shares its compiled functions
// with their copies of it: what they run is compiled on other cores while the page still reads
// petgame.js and the saved game, instead of on the page's thread, where it was half of the wait
// for the first frame. One plays the game's start (warm-up.txt): the start menu, the adoption,
// the room, the saved game and a frame's pictures. The other plays the page's own start, on a
// copy of the saved folder read for the page, into a canvas of its own: the display's code and
// the very frame the page is about to draw. Their copies keep their data folders in their own
// memory and never write the player's save, and print nothing; each ends with its copy, and
// this worker once they have and the saved folder is read. On one or two cores they would only
// slow the page, so there they do less or nothing.
"use strict";

const START_WARM_UP = "start-warm-up";
const DISPLAY_WARM_UP = "display-warm-up";
const WARM_UP_FOLDER = "/tmp/warm-up";
// The display the display's warm-up pretends to have: a phone's, in CSS pixels.
const PHONE = {width: 412, height: 732, pixelRatio: 2.625};

if (self.name === START_WARM_UP) {
  onmessage = ({data: message}) => warmUpStart(message.program, message.data);
} else if (self.name === DISPLAY_WARM_UP) {
  const canvas = warmUpCanvas();
  const savedFolder = new Promise((resolve) => {
    onmessage = ({data: message}) => {
      if ("program" in message) return warmUpDisplay(message.program, message.data, canvas, savedFolder);
      resolve(message.savedFolder);
    };
  });
} else {
  load();
}

// ---- The page's loader ----

function load() {
  const warmUps = startWarmUps();
  let left = warmUps.length + 1;
  const ended = () => --left || close();
  const stops = warmUps.map((worker) => {
    let stopped = false;
    const stop = () => stopped || ((stopped = true), worker.terminate(), ended());
    worker.onmessage = worker.onerror = stop;
    return stop;
  });
  // The display's warm-up plays on a copy of the saved folder: the page's own start.
  const display = warmUps.find((worker) => worker.name === DISPLAY_WARM_UP);
  onmessage = () => readSavedFolder((entries) => {
    if (display) display.postMessage({savedFolder: entries}, entries ? contentsOf(entries) : []);
    ended();
  });

  const program = WebAssembly.compileStreaming(fetch("petgame.wasm"));
  const data = fetch("petgame.data")
    .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error("HTTP " + response.status))));
  program.then((value) => postMessage({part: "program", value}), () => postMessage({part: "program", failed: true}));
  // Each warm-up takes a copy of the data, before the page's is handed over.
  data.then((value) => {
    const copies = warmUps.map(() => value.slice(0));
    postMessage({part: "data", value}, [value]);
    return copies;
  }, () => postMessage({part: "data", failed: true}))
    .then((copies) => Promise.all([program, copies]))
    .then(([compiled, copies]) => warmUps.forEach((worker, i) =>
      worker.postMessage({program: compiled, data: copies[i]}, [copies[i]])))
    .catch(() => stops.forEach((stop) => stop()));
}

function startWarmUps() {
  const names = [];
  if (navigator.hardwareConcurrency > 1) names.push(START_WARM_UP);
  if (navigator.hardwareConcurrency > 2 && typeof OffscreenCanvas !== "undefined") names.push(DISPLAY_WARM_UP);
  const workers = [];
  for (const name of names) {
    try {
      workers.push(Object.assign(new Worker("loader.js", {name}), {name}));
    } catch (error) {
      // Without it the page compiles what it would have, as it would anyway.
    }
  }
  return workers;
}

// The page's saved data folder, read when the page asks: once it holds its tab, so that a tab
// that had the game has saved. The program's IndexedDB file system would walk the folder's
// index one record a round trip to the browser's storage, then ask for each file, on the page's
// thread; here the whole folder comes in two requests, its paths and their records (the file
// system's own, in the database it names by the folder it is mounted on), and each file's
// contents go over whole, not copied. Anything but such records, or any error, leaves the read
// to the file system.
const SAVED_FOLDER = {database: "/libsdl", store: "FILE_DATA"};

// `then` gets a copy of the entries given to the page (null if it got none).
function readSavedFolder(then) {
  onmessage = null;
  const failed = () => {
    postMessage({part: "save", failed: true});
    then(null);
  };
  let open;
  try {
    open = indexedDB.open(SAVED_FOLDER.database);
  } catch (error) {
    return failed();
  }
  // Nothing saved yet: the page's file system makes the database as it wants it.
  open.onupgradeneeded = () => open.transaction.abort();
  open.onerror = (event) => {
    event.preventDefault();
    failed();
  };
  open.onsuccess = () => {
    const db = open.result;
    try {
      const store = db.transaction([SAVED_FOLDER.store], "readonly").objectStore(SAVED_FOLDER.store);
      const paths = store.getAllKeys();
      const records = store.getAll();
      records.onerror = paths.onerror = (event) => {
        event.preventDefault();
        db.close();
        failed();
      };
      records.onsuccess = () => {
        db.close();
        const entries = folderEntries(paths.result, records.result);
        if (!entries) return failed();
        const copy = structuredClone(entries);
        postMessage({part: "save", value: entries}, contentsOf(entries));
        then(copy);
      };
    } catch (error) {
      db.close();
      failed();
    }
  };
}

// [path, record] in ascending paths (a folder before what it holds), each file's contents in a
// buffer of its own; null if a record is not the file system's.
function folderEntries(paths, records) {
  const entries = [];
  for (let i = 0; i < paths.length; i++) {
    const record = records[i];
    if (typeof paths[i] !== "string" || !record || typeof record.mode !== "number") return null;
    if ("contents" in record) {
      const contents = record.contents;
      // Whatever view of bytes the file system kept (what the program wrote comes as an Int8Array).
      if (!ArrayBuffer.isView(contents)) return null;
      if (contents.byteOffset !== 0 || contents.byteLength !== contents.buffer.byteLength) {
        record.contents = contents.slice();
      }
    }
    entries.push([paths[i], record]);
  }
  return entries.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}

function contentsOf(entries) {
  return entries.flatMap(([, record]) => (record.contents ? [record.contents.buffer] : []));
}

// ---- The warm-ups ----

// What the copy plays (warm-up.txt): a first start into the room and a returning one.
function warmUpStart(program, data) {
  fetch("warm-up.txt")
    .then((response) => (response.ok ? response.text() : Promise.reject(new Error("HTTP " + response.status))))
    .then((script) => run(program, data, (Module) => {
      Module.FS.mkdirTree(WARM_UP_FOLDER);
      Module.FS.writeFile(WARM_UP_FOLDER + ".txt", script);
      Module.callMain(["--screenshot", WARM_UP_FOLDER + ".png", "--script", WARM_UP_FOLDER + ".txt",
        "--data", WARM_UP_FOLDER]);
    }), end);
}

// The page's own start, on a copy of the saved folder in this worker's memory (a first visit's
// start menu when there is none), drawn into a canvas of the worker's own, so that SDL's video,
// the WebGL renderer and the page's first frame are compiled here, a little ahead of the page,
// instead of on the page's thread. SDL and the program's library reach for the page's
// document, window and canvas: stand-ins take their place (the sizes they read are a phone's),
// and no frame follows the first.
function warmUpDisplay(program, data, canvas, savedFolder) {
  canvas.style = {};
  canvas.getBoundingClientRect = () => ({left: 0, top: 0, width: PHONE.width, height: PHONE.height});
  self.devicePixelRatio = PHONE.pixelRatio;
  self.screen = {width: PHONE.width, height: PHONE.height};
  self.requestAnimationFrame = () => 0;
  run(program, data, (Module) => {
    self.document = Object.assign(new EventTarget(), {title: "", querySelector: () => null});
    specialHTMLTargets[1] = document;
    specialHTMLTargets[2] = self;
    specialHTMLTargets["#canvas"] = canvas;
    Module.callMain([]);
  }, {canvas, preRun: [() => copySavedFolder(savedFolder)]});
}

// Before the program starts: the saved folder's entries, once they come, written as the page
// writes them.
function copySavedFolder(savedFolder) {
  Module.addRunDependency("saved-folder");
  savedFolder.then((entries) => {
    try {
      for (const [path, record] of entries || []) Module.FS.filesystems.IDBFS.storeLocalEntry(path, record, () => {});
    } finally {
      Module.removeRunDependency("saved-folder");
    }
  });
}

// The display's canvas, its WebGL context made at once: a worker's context waits for the page's
// thread, which from the program's start to its first frame is busy for a long while; made now,
// while the page still loads, it is the one the program gets when it asks (with the settings
// the program asks for: no alpha, depth, stencil or smoothing).
function warmUpCanvas() {
  const canvas = new OffscreenCanvas(1, 1);
  try {
    canvas.getContext("webgl", {alpha: false, depth: false, stencil: false, antialias: false});
  } catch (error) {
    // The program's own request will say.
  }
  return canvas;
}

// Runs `play` once the copy of the program is ready; the warm-up ends then, or at any failure.
function run(program, data, play, settings = {}) {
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

// A warm-up's end, told to the loader, which ends once they all have.
function end() {
  postMessage("ended");
  close();
}
