// The page around the game's program (petgame.js): the saved data folder in IndexedDB, one
// tab at a time, the canvas fitted to the phone, the hidden text box the soft keyboard types
// into, the page being hidden as the app's pause, and the script mode (?script=NAME).
"use strict";

(() => {
  const DATA_ROOT = "/libsdl";
  const DATA_FOLDER = "/libsdl/petgame";
  const SCRIPT_FILE = "/tmp/scenario.txt";
  const LOCK_NAME = "petgame-tab";
  const canvas = document.getElementById("canvas");
  const box = document.getElementById("textbox");
  const query = new URLSearchParams(location.search);
  const scriptName = query.get("script");
  const scriptSeed = query.get("seed");

  // Shown instead of the game: another tab has it, or the program could not start.
  function notice(text, buttonText, onButton) {
    const button = document.getElementById("notice-button");
    document.getElementById("notice-text").textContent = text;
    button.hidden = !buttonText;
    button.textContent = buttonText || "";
    button.onclick = onButton || null;
    document.getElementById("notice").classList.add("shown");
  }

  function hideNotice() {
    document.getElementById("notice").classList.remove("shown");
  }

  // The canvas: the game's portrait shape, as large as the screen allows, centred, in whole
  // CSS pixels (the game's window is that size, and draws at the device's pixel ratio, so
  // text stays sharp). Each side is also a whole number of the device's pixels: a canvas
  // laid over a half pixel is resampled, and its last column darkens.
  function wholeDevicePixels(cssPixels) {
    const ratio = window.devicePixelRatio || 1;
    for (let css = cssPixels; css > cssPixels - 64 && css > 0; css--) {
      if (Math.abs(css * ratio - Math.round(css * ratio)) < 0.001) return css;
    }
    return cssPixels;
  }

  function fitCanvas() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const cssWidth = wholeDevicePixels(Math.floor(Math.min(width, (height * 9) / 16)));
    const cssHeight = wholeDevicePixels(Math.floor((cssWidth * 16) / 9));
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
    canvas.style.left = Math.floor((width - cssWidth) / 2) + "px";
    canvas.style.top = Math.floor((height - cssHeight) / 2) + "px";
  }

  // The program's code and data are fetched, and the code compiled, from the page's start:
  // meanwhile the page waits for its tab and reads petgame.js, so the first frame waits for
  // the slowest of these instead of their sum. A worker does it (loader.js), so that the
  // page's own thread, which does everything else before the first frame, is not also busy
  // taking in the program's bytes; where no worker starts, the page does it itself.
  const {program, programData, readSavedFolderInWorker} = loadInWorker();
  // The saved data folder's [path, record] entries as the worker read them (null: the page's file
  // system reads it), once asked for.
  let savedFolder = Promise.resolve(null);
  let fetchedData = null;
  program.then(() => performance.mark("petgame-program-compiled"), () => {});
  programData.then(() => performance.mark("petgame-data-fetched"), () => {});

  function loadHere(part) {
    if (part === "save") return Promise.resolve(null);
    if (part === "program") return WebAssembly.compileStreaming(fetch("petgame.wasm"));
    return fetch("petgame.data").then((response) =>
      response.ok ? response.arrayBuffer() : Promise.reject(new Error("HTTP " + response.status)));
  }

  function loadInWorker() {
    const waiting = {};
    const promises = {};
    for (const part of ["program", "data", "save"]) {
      promises[part] = new Promise((resolve, reject) => (waiting[part] = {resolve, reject}));
    }
    const here = (part) => {
      const {resolve, reject} = waiting[part];
      delete waiting[part];
      loadHere(part).then(resolve, reject);
    };
    let worker = null;
    try {
      worker = new Worker("loader.js");
      worker.onmessage = ({data: message}) => {
        if (!waiting[message.part]) return;
        if (message.failed) return here(message.part);
        waiting[message.part].resolve(message.value);
        delete waiting[message.part];
      };
      // A worker that cannot run (its script missing or refused) leaves what is left to the page.
      worker.onerror = (event) => {
        event.preventDefault();
        worker = null;
        for (const part of Object.keys(waiting)) here(part);
      };
    } catch (error) {
      for (const part of Object.keys(waiting)) here(part);
    }
    const readSavedFolderInWorker = () => {
      if (worker && waiting.save) worker.postMessage("read-saved-folder");
      else if (waiting.save) here("save");
      return promises.save;
    };
    return {program: promises.program, programData: promises.data, readSavedFolderInWorker};
  }

  const output = [];
  let lastError = "";
  const Module = (window.Module = {
    canvas,
    print: (text) => {
      output.push(text);
      console.log(text);
    },
    printErr: (text) => {
      lastError = text;
      console.warn(text);
    },
    preRun: [loadData],
    instantiateWasm: (imports, receive) => {
      program.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance))
        .catch((error) => notice("The game could not be loaded (" + error.message + "). Check the connection and reload."));
      return {};
    },
    // The data fetched at the start; without it the program fetches its own.
    getPreloadedPackage: () => {
      const data = fetchedData;
      fetchedData = null;
      return data;
    },
    onRuntimeInitialized: () => {
      performance.mark("petgame-runtime-ready");
      if (scriptName) runScript();
      else startGame();
    },
    onAbort: (what) => notice("The game stopped: " + what),
  });

  // The saved data folder: IndexedDB, read into memory before the program starts. Script mode
  // works on that copy and never writes it back. The worker reads the whole folder off the page's
  // thread (loader.js): its records are the file system's own, written here as its own read
  // would write them, so its copies out find them as it wrote them. Where the worker cannot, or
  // on any error, the file system's own read does it (it skips what is already here and alike).
  function loadData() {
    // petgame.js has run; its load event comes only after the first frame when the saved
    // folder is already here.
    performance.mark("petgame-js-run");
    const FS = Module.FS;
    const IDBFS = FS.filesystems.IDBFS;
    FS.mkdir(DATA_ROOT);
    FS.mount(IDBFS, {}, DATA_ROOT);
    Module.addRunDependency("petgame-data");
    const done = (error) => {
      if (error) console.warn("petgame: the saved game could not be read: " + error);
      performance.mark("petgame-saved-game-read");
      Module.removeRunDependency("petgame-data");
    };
    savedFolder.then((entries) => {
      if (!entries) return FS.syncfs(true, done);
      for (const [path, record] of entries) {
        let failed = null;
        IDBFS.storeLocalEntry(path, record, (e) => (failed = e));
        if (failed) return FS.syncfs(true, done);
      }
      done();
    });
  }

  // Copies the data folder out to IndexedDB; a copy asked for while one runs follows it.
  let copying = false;
  let copyAgain = false;
  Module.petgameCopyData = () => {
    if (scriptName) return;
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    Module.FS.syncfs(false, (error) => {
      copying = false;
      if (error) console.warn("petgame: the game could not be saved: " + error);
      if (copyAgain) {
        copyAgain = false;
        Module.petgameCopyData();
      }
    });
  };

  async function runScript() {
    let text;
    try {
      const response = await fetch(new URL(scriptName, location.href), {cache: "no-store"});
      if (!response.ok) throw new Error("HTTP " + response.status);
      text = await response.text();
    } catch (error) {
      finishScript(1, "cannot read the script \"" + scriptName + "\" (" + error.message + ")");
      return;
    }
    Module.FS.mkdirTree("/tmp");
    Module.FS.writeFile(SCRIPT_FILE, text);
    let status;
    try {
      const args = ["--headless", "--script", SCRIPT_FILE, "--data", DATA_FOLDER];
      if (scriptSeed !== null) args.push("--seed", scriptSeed);
      status = Module.callMain(args);
    } catch (error) {
      status = 1;
      lastError = String(error);
    }
    finishScript(status, lastError);
  }

  function finishScript(status, failure) {
    const last = status === 0 ? "script: ok" : "script: " + (failure || "failed with status " + status);
    console.log(last);
    window.petgameScript = {status, output, last};
  }

  // ---- Playing ----

  let started = false;

  function startGame() {
    if (started) return;
    started = true;
    const began = performance.now();
    Module.petgameStarted = () => {
      window.petgameFirstFrameMs = performance.now();
      window.petgameStartMs = performance.now() - began;
    };
    const status = Module.callMain([]);
    if (status && status !== 0) {
      notice("The game could not open its picture on this browser (WebGL is needed).");
      return;
    }
    followPage();
    bridgeTextBox();
    askForNotificationsWhenNeeded();
    registerServiceWorker();
  }

  // The page hidden is the phone's app pause: the game saves and stops; shown again, it starts
  // afresh and catches up on the time away. Closing the page copies what is left.
  function followPage() {
    document.addEventListener("visibilitychange", () => {
      if (!started || lostTab) return;
      if (document.visibilityState === "hidden") Module._petgame_page_hidden();
      else Module._petgame_page_shown();
    });
    window.addEventListener("pagehide", () => Module.petgameCopyData());
  }

  // ---- One tab at a time ----
  // Two tabs would each keep their own copy of the saved game, and the last to save would win.
  // The tab that plays holds a lock; another one says so and offers to take the game over:
  // the old tab then saves, stops and says where the game went.

  let lostTab = false;
  const channel = "BroadcastChannel" in window ? new BroadcastChannel(LOCK_NAME) : null;

  function loseTab() {
    if (lostTab) return;
    lostTab = true;
    if (started) Module._petgame_page_hidden();
    if (channel) channel.postMessage("released");
    notice("Pet Game is now open in another tab.", "Play here", () => location.reload());
  }

  // Waits (up to 2 s) for the tab that had the game to say it has saved.
  function afterRelease(then) {
    if (!channel) return setTimeout(then, 500);
    const timer = setTimeout(done, 2000);
    function done() {
      clearTimeout(timer);
      channel.removeEventListener("message", onMessage);
      then();
    }
    function onMessage(event) {
      if (event.data === "released") done();
    }
    channel.addEventListener("message", onMessage);
  }

  function offerTakeOver(takeOver) {
    notice("Pet Game is already open in another tab.", "Play here", () => {
      notice("Moving the game here\u2026");
      takeOver();
    });
  }

  function holdTab(onHeld) {
    if (navigator.locks) return holdWithLocks(onHeld);
    return holdWithHeartbeat(onHeld);
  }

  function holdWithLocks(onHeld) {
    const keep = () => new Promise(() => {});
    navigator.locks.request(LOCK_NAME, {ifAvailable: true}, (lock) => {
      if (lock) {
        onHeld();
        return keep();
      }
      offerTakeOver(() => {
        navigator.locks.request(LOCK_NAME, {steal: true}, () => {
          afterRelease(onHeld);
          return keep();
        }).catch(loseTab);
      });
      return null;
    }).catch(loseTab);
  }

  // Where the Web Locks API is missing: the playing tab writes its mark every second; a mark
  // younger than 3 s is a tab still playing.
  function holdWithHeartbeat(onHeld) {
    const key = LOCK_NAME;
    const me = Math.random().toString(36).slice(2);
    const read = () => {
      try {
        return JSON.parse(localStorage.getItem(key)) || {};
      } catch (error) {
        return {};
      }
    };
    const beat = () => localStorage.setItem(key, JSON.stringify({id: me, at: Date.now()}));
    const hold = () => {
      beat();
      setInterval(() => (read().id === me ? beat() : loseTab()), 1000);
      window.addEventListener("storage", (event) => {
        if (event.key === key && read().id !== me) loseTab();
      });
      window.addEventListener("pagehide", () => read().id === me && localStorage.removeItem(key));
    };
    const mark = read();
    if (mark.id && Math.abs(Date.now() - mark.at) < 3000) {
      offerTakeOver(() => {
        hold();
        afterRelease(onHeld);
      });
      return;
    }
    hold();
    onHeld();
  }

  // ---- The soft keyboard ----
  // The game opens the box while one of its text fields has the focus. Whatever the box holds
  // becomes the field's text in one call; the field's own limit cuts it, and the box shows
  // the result. The game's keys (L, R, ...) do not reach the game while typing: only Return
  // and Escape go through, to end or cancel the edit.

  function bridgeTextBox() {
    let wanted = false;
    let composing = false;
    const mirror = () => {
      const shown = Module.ccall("petgame_text_changed", "string", ["string"], [box.value]);
      if (!composing && shown !== box.value) box.value = shown;
    };
    Module.petgameTextBox = {
      open(text) {
        wanted = true;
        box.value = text;
        box.focus({preventScroll: true});
      },
      close() {
        wanted = false;
        if (document.activeElement === box) box.blur();
      },
    };
    box.addEventListener("input", mirror);
    box.addEventListener("compositionstart", () => (composing = true));
    box.addEventListener("compositionend", () => {
      composing = false;
      mirror();
    });
    for (const type of ["keydown", "keypress", "keyup"]) {
      box.addEventListener(type, (event) => {
        if (event.key !== "Enter" && event.key !== "Escape") event.stopPropagation();
      });
    }
    // A tap runs a frame at once, inside the tap: a phone raises its keyboard only for a focus
    // given while the player's touch is being handled.
    const tapEnded = () => {
      Module._petgame_tap_ended();
      if (wanted && document.activeElement !== box) box.focus({preventScroll: true});
    };
    canvas.addEventListener("touchend", tapEnded);
    canvas.addEventListener("mouseup", tapEnded);
  }

  // ---- Reminders ----
  // The game sets reminders as it goes to the background. Each one shows at its time through
  // the service worker while the page is still open, if the player allowed notifications; the
  // browser asks the player only during a tap, so the next tap after a reminder was set asks.
  let reminderSet = false;
  const reminderTimers = new Map();
  Module.petgameReminders = {
    schedule(id, delayMs, title, text) {
      this.stop(id);
      reminderSet = true;
      reminderTimers.set(id, setTimeout(() => {
        reminderTimers.delete(id);
        if (typeof Notification === "undefined" || Notification.permission !== "granted") return;
        navigator.serviceWorker.ready
          .then((worker) => worker.showNotification(title || "Pet Game", {body: text, tag: "petgame-" + id}))
          .catch(() => {});
      }, Math.max(0, delayMs)));
    },
    stop(id) {
      clearTimeout(reminderTimers.get(id));
      reminderTimers.delete(id);
    },
    stopAll() {
      for (const timer of reminderTimers.values()) clearTimeout(timer);
      reminderTimers.clear();
    },
  };

  function askForNotificationsWhenNeeded() {
    if (typeof Notification === "undefined") return;
    const ask = () => {
      if (!reminderSet || Notification.permission !== "default") return;
      Notification.requestPermission().catch(() => {});
    };
    canvas.addEventListener("touchend", ask);
    canvas.addEventListener("mouseup", ask);
  }

  function registerServiceWorker() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch((error) =>
      console.warn("petgame: the game will not load offline: " + error));
  }

  function loadProgram() {
    const load = () => {
      const script = document.createElement("script");
      script.src = "petgame.js";
      script.onerror = () => notice("The game could not be loaded. Check the connection and reload.");
      document.body.appendChild(script);
    };
    programData.then((data) => (fetchedData = data)).catch(() => {}).finally(load);
  }

  // A game is loaded (its saved data read) only once this tab holds the game; scripts never
  // save, so they need no hold.
  if (scriptName) {
    savedFolder = readSavedFolderInWorker();
    loadProgram();
  } else {
    fitCanvas();
    window.addEventListener("resize", fitCanvas);
    holdTab(() => {
      performance.mark("petgame-tab-held");
      savedFolder = readSavedFolderInWorker();
      hideNotice();
      loadProgram();
    });
  }
})();
