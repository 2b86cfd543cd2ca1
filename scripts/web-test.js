// Plays the built page in headless Chromium as a phone (412 x 915 CSS px, DPR 2.625, touch):
// adoption by touch and a typed name, a reload, a second tab, a page hidden for 8 hours, an
// offline reload, a swipe in match-three, and every scenario script in the page against its
// native output. Also measures the first frame (warm and cold, 4x CPU slowdown), the wasm heap
// and match-three's step-and-draw times. Run by scripts/web-test.sh:
//
//   node web-test.js URL NATIVE_DIR SHOTS_DIR FIGURES_FILE
//
// NATIVE_DIR holds NAME.out and NAME.status of each script run natively. Prints one line per
// check ("ok - ..." or "FAIL - ..."); exits 1 when any check failed. With PETGAME_FIRST_FRAMES=N
// it only loads the page N times warm and N times cold and prints each step's median.
"use strict";

const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [baseUrl, nativeDir, shotsDir, figuresFile] = process.argv.slice(2);
const PHONE = {
  viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
  userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/120.0 Mobile Safari/537.36",
};
const CANVAS = {width: 1080, height: 1920};
const SEED = 7;

let failures = 0;
function check(ok, what, detail) {
  console.log((ok ? "ok - " : "FAIL - ") + what + (ok || !detail ? "" : " (" + detail + ")"));
  if (!ok) failures++;
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, test, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await sleep(100);
  }
}

async function phonePage(context) {
  const page = await context.newPage();
  await page.emulate(PHONE);
  page.on("pageerror", (e) => console.log("  page error: " + e.message));
  return page;
}

async function dump(page, what) {
  return page.evaluate((w) => {
    if (!window.Module || !Module._petgame_dump) return null;
    return JSON.parse(Module.UTF8ToString(Module._petgame_dump(Module.allocateUTF8(w))));
  }, what);
}

async function started(page) {
  await until("the first frame", () => page.evaluate(() => window.petgameFirstFrameMs), 30000);
}

async function scene(page) {
  const d = await dump(page, "scene");
  return d ? d.scene : null;
}

async function pref(page, key) {
  const prefs = await dump(page, "prefs");
  return prefs && prefs[key] ? prefs[key].value : undefined;
}

function findObject(sceneDump, name) {
  const walk = (objects) => {
    for (const o of objects) {
      if (o.name === name && o.shown) return o;
      const inner = walk(o.children || []);
      if (inner) return inner;
    }
    return null;
  };
  return walk(sceneDump.objects);
}

// Canvas pixels (the game's 1080 x 1920 UI space) to the page's CSS pixels.
async function toPage(page, x, y) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return [rect.left + (x / CANVAS.width) * rect.width, rect.top + (y / CANVAS.height) * rect.height];
}

// World units to canvas pixels through the scene's camera.
function worldToCanvas(camera, [wx, wy]) {
  const perUnit = CANVAS.height / 2 / camera.size;
  return [CANVAS.width / 2 + (wx - camera.position[0]) * perUnit,
    CANVAS.height / 2 - (wy - camera.position[1]) * perUnit];
}

async function tapObject(page, name) {
  const d = await dump(page, "scene");
  const o = d && findObject(d, name);
  if (!o) throw new Error("no shown " + name + " in " + (d && d.scene));
  const [x, y] = await toPage(page, o.position[0], o.position[1]);
  await page.touchscreen.tap(x, y);
  await sleep(300);
}

async function shot(page, name) {
  await page.screenshot({path: path.join(shotsDir, name + ".png")});
}

// Page hidden and shown, as a phone switching apps does; the game sees the page's own event.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, "visibilityState", {configurable: true, get: () => (h ? "hidden" : "visible")});
    Object.defineProperty(document, "hidden", {configurable: true, get: () => h});
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function noticeText(page) {
  return page.evaluate(() => {
    const n = document.getElementById("notice");
    return n && n.classList.contains("shown") ? document.getElementById("notice-text").textContent : "";
  });
}

// A swap of two neighbours on the board that lines up three, from the scene's pieces.
function findScoringSwap(sceneDump) {
  const board = findObject(sceneDump, "Board");
  const grid = {};
  for (const o of board.children || []) {
    if (!o.shown || !o.tag || o.tag === "Untagged") continue;
    grid[o.position[0] + "," + o.position[1]] = {tag: o.tag, position: o.position};
  }
  const at = (x, y, g) => (g[x + "," + y] || {}).tag;
  const lines = (g, x, y) => {
    const t = at(x, y, g);
    if (!t) return false;
    const run = (dx, dy) => {
      let n = 0;
      for (let i = 1; at(x + dx * i, y + dy * i, g) === t; i++) n++;
      return n;
    };
    return run(1, 0) + run(-1, 0) >= 2 || run(0, 1) + run(0, -1) >= 2;
  };
  for (const key of Object.keys(grid)) {
    const [x, y] = key.split(",").map(Number);
    for (const [dx, dy, dir] of [[1, 0, "right"], [0, 1, "up"]]) {
      const other = grid[x + dx + "," + (y + dy)];
      if (!other) continue;
      const g = {...grid, [key]: other, [x + dx + "," + (y + dy)]: grid[key]};
      if (lines(g, x, y) || lines(g, x + dx, y + dy)) return {from: grid[key].position, dx, dy, dir};
    }
  }
  return null;
}

// The board's colours, top row first, for a failure's report.
function boardText(sceneDump) {
  const rows = [];
  for (const o of findObject(sceneDump, "Board").children || []) {
    if (!o.shown || !o.tag || o.tag === "Untagged") continue;
    const [x, y] = o.position;
    (rows[y] = rows[y] || [])[x] = o.tag.slice(0, 2);
  }
  return rows.map((r) => "    " + (r || []).join(" ")).reverse().join("\n");
}

async function swipe(page, camera, from, dx, dy) {
  const [x0, y0] = await toPage(page, ...worldToCanvas(camera, from));
  // Past the neighbour's middle: a swipe shorter than a cell is a tap.
  const [x1, y1] = await toPage(page, ...worldToCanvas(camera, [from[0] + 1.6 * dx, from[1] + 1.6 * dy]));
  // As slow as a finger: the press, the slide and the lift each get frames of their own.
  await page.touchscreen.touchStart(x0, y0);
  await sleep(80);
  for (let i = 1; i <= 8; i++) {
    await page.touchscreen.touchMove(x0 + ((x1 - x0) * i) / 8, y0 + ((y1 - y0) * i) / 8);
    await sleep(20);
  }
  await sleep(50);
  await page.touchscreen.touchEnd();
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
}

async function firstFrame(context, throttle) {
  const page = await phonePage(context);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", {rate: throttle});
  await page.goto(baseUrl);
  await started(page);
  // The whole wait, the part of it main() took, and when the page held its tab and when the
  // program was ready to run (the steps of loading it, from the page's start); `marks` has
  // every step the page and the program mark, for a closer look.
  const times = await page.evaluate(() => {
    const mark = (name) => performance.getEntriesByName(name, "mark")[0]?.startTime;
    const marks = {};
    for (const m of performance.getEntriesByType("mark")) {
      if (m.name.startsWith("petgame-") && !(m.name in marks)) marks[m.name] = m.startTime;
    }
    return {
      figures: {
        "": window.petgameFirstFrameMs,
        Main: window.petgameStartMs,
        TabHeld: mark("petgame-tab-held"),
        RuntimeReady: mark("petgame-runtime-ready"),
      },
      marks: {...marks, "first frame": window.petgameFirstFrameMs},
    };
  });
  await page.close();
  return times;
}

function median(values) {
  const sorted = values.filter((v) => v !== undefined).sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// Each step's median over the loads, in the order the steps come, with every load's figure.
function printFirstFrames(kind, loads, slowdown) {
  const steps = [...new Set(loads.flatMap((load) => Object.keys(load.marks)))];
  const rows = steps.map((step) => {
    const values = loads.map((load) => load.marks[step]);
    return {step, median: median(values), values};
  }).sort((a, b) => a.median - b.median);
  const cpu = slowdown > 1 ? `${slowdown}x CPU slowdown` : "no CPU slowdown";
  console.log(`${kind} (${loads.length} loads, ms from the page's start, ${cpu}):`);
  for (const {step, median: m, values} of rows) {
    const each = values.map((v) => (v === undefined ? "-" : Math.round(v))).join(" ");
    console.log(`  ${step.replace(/^petgame-/, "").padEnd(22)} ${String(Math.round(m)).padStart(6)}   (${each})`);
  }
  const mains = loads.map((load) => load.figures.Main);
  console.log(`  ${"main() to first frame".padEnd(22)} ${String(Math.round(median(mains))).padStart(6)}   ` +
    `(${mains.map(Math.round).join(" ")})`);
}

// Only the first frame, warm and cold, over `loads` loads each: warm in a profile that has
// adopted a pet and loaded the page before (its caches filled), cold in a fresh one each time;
// warm both at the machine's own speed and with a 4x slower CPU, cold with the slower one.
async function firstFrames(browser, loads, figures) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  const cdp = await page.createCDPSession();
  await page.goto(baseUrl);
  await started(page);
  await tapObject(page, "petNameInput");
  await cdp.send("Input.insertText", {text: "Rex"});
  await page.keyboard.press("Enter");
  await adoptCat(page);
  await until("the service worker", () => page.evaluate(() => navigator.serviceWorker.controller !== null));
  await page.reload();
  await started(page);
  // A player's visit outlasts the writing of the pictures its first frame keeps (one a frame)
  // and their copy into the browser's storage; a page closed at once would leave them unkept.
  await sleep(4000);
  await page.close();
  const warm = [];
  const warmFull = [];
  for (let i = 0; i < loads; i++) {
    await untilTabFree(context);
    warm.push(await firstFrame(context, 4));
    await untilTabFree(context);
    warmFull.push(await firstFrame(context, 1));
  }
  await context.close();
  const cold = [];
  for (let i = 0; i < loads; i++) {
    const fresh = await browser.createBrowserContext();
    cold.push(await firstFrame(fresh, 4));
    await fresh.close();
  }
  printFirstFrames("warm", warmFull, 1);
  printFirstFrames("warm", warm, 4);
  printFirstFrames("cold", cold, 4);
  for (const [kind, runs] of [["WarmFullSpeed", warmFull], ["Warm", warm], ["Cold", cold]]) {
    for (const step of Object.keys(runs[0].figures)) {
      figures[`firstFrame${kind}${step}Ms`] = median(runs.map((run) => run.figures[step]));
    }
  }
}

// The cat card and the way to the room, once the name is typed.
async function adoptCat(page) {
  await tapObject(page, "ChooseCatTemplate");
  await sleep(500);
  await tapObject(page, "GoToMain");
  await until("the room", async () => (await scene(page)) === "Main Scene");
  await sleep(1500);
}

// Waits until no page of the context holds the game's tab, so the next load starts at once.
async function untilTabFree(context) {
  await until("the lock to go", async () => {
    const probe = await context.newPage();
    await probe.goto(baseUrl + "manifest.webmanifest");
    const free = await probe.evaluate(async () => (await navigator.locks.query()).held.length === 0);
    await probe.close();
    return free;
  });
}

async function play(browser, figures) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  const cdp = await page.createCDPSession();
  await page.goto(baseUrl);
  await started(page);
  await sleep(500);
  check((await scene(page)) === "Start Menu", "the start menu is drawn", await scene(page));
  await shot(page, "start-menu");

  // The name, the way a soft keyboard sends it, cut to the field's 12 letters.
  await tapObject(page, "petNameInput");
  const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
  check(focused === "textbox", "a tap on the name field focuses the keyboard's text box", focused);
  await cdp.send("Input.insertText", {text: "Maximilianusss"});
  await page.keyboard.press("Enter");
  await sleep(300);
  check((await pref(page, "_name")) === "Maximilianus", "a long name is cut to 12 letters", await pref(page, "_name"));
  // Typed again: the box is emptied as a fast run of deletes would, then a name with the
  // game's own keys in it.
  await tapObject(page, "petNameInput");
  await page.evaluate(() => {
    const box = document.getElementById("textbox");
    box.value = "";
    box.dispatchEvent(new Event("input"));
  });
  await cdp.send("Input.insertText", {text: "Rex"});
  await page.keyboard.type("lr");
  await shot(page, "typing-a-name");
  await page.keyboard.press("Enter");
  await sleep(300);
  check((await pref(page, "_name")) === "Rexlr", "typed letters arrive once each, L and R as letters", await pref(page, "_name"));
  await adoptCat(page);
  check(true, "a typed name and a tap on the cat card adopt the pet");
  await shot(page, "room");

  await page.reload();
  await started(page);
  await until("the room after a reload", async () => (await scene(page)) === "Main Scene");
  check((await pref(page, "_name")) === "Rexlr", "a reload shows the same pet", await pref(page, "_name"));

  // A second tab is refused, and can take the game over; the first then says where it went.
  const second = await phonePage(context);
  await second.goto(baseUrl);
  await sleep(1500);
  const refused = await noticeText(second);
  check(/already open in another tab/.test(refused) && !(await second.evaluate(() => window.petgameFirstFrameMs)),
    "a second tab is refused", refused);
  await shot(second, "second-tab");
  await second.click("#notice-button");
  await started(second);
  await until("the first tab letting go", async () => /now open in another tab/.test(await noticeText(page)));
  check((await pref(second, "_name")) === "Rexlr", "the second tab takes the game over with the same pet");
  await second.close();
  await until("the closed tab's lock to go", () => page.evaluate(async () =>
    (await navigator.locks.query()).held.length === 0));
  await page.reload();
  await started(page);
  await until("the room again", async () => (await scene(page)) === "Main Scene");

  // Hidden, then shown 8 hours later: the needs catch up (the food bar shows the hunger).
  const foodBar = async () => findObject(await dump(page, "scene"), "foodBar").fill;
  const hungerBefore = await foodBar();
  await setHidden(page, true);
  await sleep(300);
  const stoppedWhileHidden = (await dump(page, "prefs")) === null;
  await page.evaluate(() => {
    const realNow = Date.now;
    const shift = 8 * 3600 * 1000;
    Date.now = () => realNow() + shift;
  });
  await setHidden(page, false);
  await sleep(1000);
  const hungerAfter = await foodBar();
  check(stoppedWhileHidden && hungerAfter <= hungerBefore - 0.3,
    "a page shown 8 hours after it was hidden shows caught-up needs",
    `hunger ${hungerBefore} -> ${hungerAfter}, stopped while hidden: ${stoppedWhileHidden}`);
  await page.reload();
  await started(page);

  // Offline: the service worker serves every file.
  await until("the service worker", () => page.evaluate(() => navigator.serviceWorker.controller !== null));
  await page.setOfflineMode(true);
  await page.reload();
  await started(page);
  await until("the room offline", async () => (await scene(page)) === "Main Scene");
  check(true, "an offline reload still plays");
  await page.setOfflineMode(false);

  // Match-three by touch.
  await tapObject(page, "GameSelect");
  await until("the game selection", async () => (await scene(page)) === "Game Select");
  await tapObject(page, "GoPlay");
  await until("match-three", async () => (await scene(page)) === "Match3");
  await sleep(1500);
  await page.evaluate(() => Module._petgame_pass_times());
  let scored = false;
  for (let attempt = 0; attempt < 5 && !scored; attempt++) {
    const d = await dump(page, "scene");
    const move = findScoringSwap(d);
    if (!move) break;
    await swipe(page, d.camera, move.from, move.dx, move.dy);
    await sleep(2000);
    const score = findObject(await dump(page, "scene"), "scoreText");
    scored = score && /Score: [1-9]/.test(score.text);
    if (!scored) console.log("  swipe " + JSON.stringify(move) + " left " + (score && score.text) + "\n" + boardText(d));
  }
  check(scored, "a swipe by touch in match-three scores");
  await shot(page, "match3");
  for (let i = 0; i < 4; i++) {
    const d = await dump(page, "scene");
    const move = findScoringSwap(d);
    if (move) await swipe(page, d.camera, move.from, move.dx, move.dy);
    await sleep(1500);
  }
  const times = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._petgame_pass_times())));
  figures.match3Passes = times.length;
  figures.match3StepDrawP50Ms = percentile(times, 50);
  figures.match3StepDrawP99Ms = percentile(times, 99);
  figures.wasmHeapMB = (await page.evaluate(() => Module.HEAP8.length)) / (1024 * 1024);

  // First frames with a 4x slower CPU: warm (this profile, caches filled) and cold (fresh); and
  // warm at the machine's own speed.
  await page.close();
  await untilTabFree(context);
  for (const [step, ms] of Object.entries((await firstFrame(context, 4)).figures)) figures[`firstFrameWarm${step}Ms`] = ms;
  await untilTabFree(context);
  for (const [step, ms] of Object.entries((await firstFrame(context, 1)).figures)) figures[`firstFrameWarmFullSpeed${step}Ms`] = ms;
  await context.close();
  const fresh = await browser.createBrowserContext();
  for (const [step, ms] of Object.entries((await firstFrame(fresh, 4)).figures)) figures[`firstFrameCold${step}Ms`] = ms;
  await fresh.close();
}

async function scripts(browser) {
  const names = fs.readdirSync(nativeDir).filter((f) => f.endsWith(".out")).map((f) => f.slice(0, -4)).sort();
  for (const name of names) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${baseUrl}?script=scripts/${name}.txt&seed=${SEED}`);
    const result = await until("script " + name, () => page.evaluate(() => window.petgameScript), 120000);
    const nativeText = fs.readFileSync(path.join(nativeDir, name + ".out"), "utf8").replace(/\n$/, "");
    const native = nativeText === "" ? [] : nativeText.split("\n");
    const nativeStatus = Number(fs.readFileSync(path.join(nativeDir, name + ".status"), "utf8"));
    const web = result.output;
    let firstDiff = -1;
    for (let i = 0; i < Math.max(native.length, web.length); i++) {
      if (native[i] !== web[i]) {
        firstDiff = i;
        break;
      }
    }
    const around = (line, at) => JSON.stringify((line || "").slice(Math.max(0, at - 60), at + 60));
    let detail = `status ${result.status} against ${nativeStatus}`;
    if (firstDiff >= 0) {
      const a = web[firstDiff] || "";
      const b = native[firstDiff] || "";
      let at = 0;
      while (at < a.length && a[at] === b[at]) at++;
      detail = `output line ${firstDiff + 1}, character ${at + 1}: page ${around(a, at)}, native ${around(b, at)}`;
    }
    check(firstDiff < 0 && nativeStatus === result.status,
      `script ${name} gives the same output in the page as natively (${result.last})`, detail);
    await context.close();
  }
}

(async () => {
  fs.mkdirSync(shotsDir, {recursive: true});
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
    "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, args});
  const figures = {};
  try {
    const only = process.env.PETGAME_WEB_TEST_ONLY || "";
    const firstFrameLoads = Number(process.env.PETGAME_FIRST_FRAMES || 0);
    if (firstFrameLoads > 0) {
      await firstFrames(browser, firstFrameLoads, figures);
    } else {
      if (only !== "scripts") await play(browser, figures);
      if (only !== "play") await scripts(browser);
    }
  } catch (error) {
    check(false, "the page plays through", error.stack);
  } finally {
    await browser.close();
  }
  fs.writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + "\n");
  console.log(failures ? `web test: ${failures} failed` : "web test: all passed");
  process.exit(failures ? 1 : 0);
})();
