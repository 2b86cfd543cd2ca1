// Compiles the game's program and fetches its data for the page (page.js) off the page's own
// thread, which meanwhile takes its tab and lays the page out. Each part is handed over whole
// when it is ready; a part that fails here is named, and the page does it itself.
"use strict";

const parts = {
  program: () => WebAssembly.compileStreaming(fetch("petgame.wasm")),
  data: () => fetch("petgame.data").then((response) =>
    response.ok ? response.arrayBuffer() : Promise.reject(new Error("HTTP " + response.status))),
};

let left = Object.keys(parts).length;
for (const [part, load] of Object.entries(parts)) {
  load()
    .then((value) => postMessage({part, value}, value instanceof ArrayBuffer ? [value] : []))
    .catch(() => postMessage({part, failed: true}))
    .finally(() => --left || close());
}
