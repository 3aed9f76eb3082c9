// The browser build in Debian's chromium on a phone-sized touch screen.
// usage: node browser_test.js SITE_FOLDER NATIVE_TRAYRUSH   (tests/web/run passes both)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("./harness");

const site = path.resolve(process.argv[2] || path.join(h.root, "build", "web"));
const native = path.resolve(process.argv[3] || path.join(h.root, "build", "trayrush"));

let server;
let browser;
h.serveInBrowser(test, site, (s, b) => {
  server = s;
  browser = b;
});

// The menu once its buttons take taps.
async function menuReady(page) {
  return h.waitForState(page, (s) => s.scene === "room_menu" && h.tappable(s, "btn_play"), "the menu's Play button");
}

// Distinct colours, the share of pixels that are not black and the share that show the page's
// own background through the canvas, in a screenshot of the canvas decoded by the page itself.
async function canvasColours(page) {
  const shot = await (await page.$("#canvas")).screenshot({ encoding: "base64" });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let lit = 0;
    let page = 0;
    const backdrop = getComputedStyle(document.body).backgroundColor.match(/\d+/g).map(Number);
    for (let i = 0; i < px.length; i += 4 * 7) {
      colours.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
      if (px[i] + px[i + 1] + px[i + 2] > 30) lit++;
      if (px[i] === backdrop[0] && px[i + 1] === backdrop[1] && px[i + 2] === backdrop[2]) page++;
    }
    const samples = px.length / (4 * 7);
    return { colours: colours.size, lit: lit / samples, page: page / samples };
  }, shot);
}

test("the menu paints, crisp at the screen's pixel ratio", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, server.url, { waitFor: "menu" });
  await menuReady(page);
  const size = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, ratio: devicePixelRatio };
  });
  assert.equal(size.w, Math.floor(size.cssW * size.ratio));
  assert.equal(size.h, Math.floor(size.cssH * size.ratio));
  const seen = await canvasColours(page);
  assert.ok(seen.colours > 200, `only ${seen.colours} colours on the canvas`);
  // The canvas is the scene alone, filling the height of a landscape phone, centred.
  assert.ok(seen.lit > 0.9, `lit share ${seen.lit}`);
  assert.ok(Math.abs(size.cssW / size.cssH - 854 / 480) < 0.01, `${size.cssW} x ${size.cssH}`);
  assert.equal(size.cssH, h.PHONE.height);
  await context.close();
});

// Reduced motion follows the browser's setting: the title, breathing by the rules all the same,
// holds still on the canvas.
test("with prefers-reduced-motion the breathing title holds still, without it it breathes", async () => {
  for (const reduce of [true, false]) {
    const { context, page } = await h.openPhone(browser);
    await page.emulateMediaFeatures([
      { name: "prefers-reduced-motion", value: reduce ? "reduce" : "no-preference" },
    ]);
    await h.load(page, server.url, { waitFor: "menu" });
    await h.waitForState(page, (s) => {
      const title = s.objects.find((o) => o.kind === "titulo");
      return title && title.vars.empezar === 1 && title.vars.vel > 0.02;
    }, "the title breathing");
    const clip = await page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      const k = r.width / 854;
      return { x: r.left + 330 * k, y: r.top + 80 * k, width: 190 * k, height: 80 * k };
    });
    const first = await page.screenshot({ clip, encoding: "base64" });
    await new Promise((r) => setTimeout(r, 900));
    const second = await page.screenshot({ clip, encoding: "base64" });
    assert.equal(first === second, reduce, reduce ? "the title moved" : "the title stood still");
    await context.close();
  }
});

// The canvas keeps its pixels between frames and a frame paints only where it changed: the menu
// painted step by step shows what one painted whole at the same step shows.
test("the breathing title painted over the frame before is the menu painted whole", async () => {
  const shotAt = async (lines) => {
    const { context, page } = await h.openPhone(browser);
    await h.load(page, `${server.url}?script=1&seed=1`);
    for (const line of lines) {
      assert.equal(await h.command(page, line), "");
      // Frames paint the stopped world in between.
      await new Promise((r) => setTimeout(r, 700));
    }
    assert.equal((await h.dump(page)).scene, "room_menu");
    const shot = await (await page.$("#canvas")).screenshot({ encoding: "base64" });
    await context.close();
    return shot;
  };
  const painted = await shotAt(["step 400", "step 1", "step 1"]);
  const whole = await shotAt(["step 402"]);
  assert.ok(painted === whole, "the menu painted by its changes differs from the menu painted whole");
});

test("without WebGL the menu still fills the screen, drawn in software, and Play opens the floor", async () => {
  const plain = await h.launch(["--disable-webgl", "--disable-3d-apis"]);
  try {
    const { page } = await h.openPhone(plain);
    await h.load(page, server.url, { waitFor: "menu" });
    assert.equal(await page.evaluate(() => Boolean(document.createElement("canvas").getContext("webgl"))), false);
    const state = await menuReady(page);
    const seen = await canvasColours(page);
    assert.ok(seen.lit > 0.9 && seen.page < 0.01, `lit ${seen.lit}, page showing ${seen.page}`);
    await h.touchObject(page, h.tappable(state, "btn_play"));
    await h.waitForState(page, (s) => s.scene === "room_game", "the floor");
  } finally {
    await plain.close();
  }
});

test("one touch is one tap, and a touch on Play opens the floor", async () => {
  const { context, page, consoleLines } = await h.openPhone(browser);
  await h.load(page, server.url);
  let state = await menuReady(page);
  const day = state.globals.nivel;
  // The day selector counts every tap: a touch that also came as a mouse press would count two.
  await h.touchObject(page, h.tappable(state, "cambiar_dia_desde_menu"));
  state = await h.waitForState(page, (s) => s.globals.nivel !== day, "the day selector's tap");
  await new Promise((r) => setTimeout(r, 300));
  state = await h.dump(page);
  assert.equal(state.globals.nivel, day + 1);
  await h.touchObject(page, h.tappable(state, "btn_play"));
  state = await h.waitForState(page, (s) => s.scene === "room_game", "the floor");
  assert.equal(state.globals.nivel, day + 1);
  assert.deepEqual(consoleLines.filter((l) => l.startsWith("page error")), []);
  await context.close();
});

const SCRIPT = [
  "step 400", "dump", "tap 427 320", "step 300", "dump", "tap 150 330", "step 90", "tap 640 200",
  "step 240", "dump", "back", "step 60", "dump",
];

test("a script through trayrush.command gives the native headless dumps", async () => {
  const seed = 7;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-web-test-"));
  const expected = execFileSync(native, ["--headless", "--script", "-", "--seed", String(seed), "--data-dir", dir], {
    input: SCRIPT.join("\n") + "\n", stdio: ["pipe", "pipe", "ignore"],
  }).toString().split("\n").filter((l) => l);
  fs.rmSync(dir, { recursive: true, force: true });

  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?script=1&seed=${seed}`);
  const got = [];
  for (const line of SCRIPT) {
    const answer = await h.command(page, line);
    if (line === "dump") got.push(answer);
    else assert.equal(answer, "", line);
  }
  assert.equal(got.length, expected.length);
  for (let i = 0; i < got.length; i++) assert.equal(got[i], expected[i], `dump ${i + 1}`);

  // Nothing moves on its own, and a bad line says why and changes nothing.
  await new Promise((r) => setTimeout(r, 500));
  const still = await h.command(page, "dump");
  assert.equal(JSON.parse(still).step, JSON.parse(got[got.length - 1]).step);
  const bad = await h.command(page, "fly 3");
  assert.match(bad, /unknown command 'fly'/);
  assert.equal(JSON.parse(await h.command(page, "dump")).step, JSON.parse(still).step);
  await context.close();
});

// What `trayrush --headless --script -` prints for these lines on a fresh saved game.
function nativeOutput(lines, args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-web-test-"));
  try {
    return execFileSync(native, ["--headless", "--script", "-", "--data-dir", dir, ...args], {
      input: lines.join("\n") + "\n", stdio: ["pipe", "pipe", "ignore"], maxBuffer: 1 << 28,
    }).toString().split("\n").filter((l) => l);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The C libraries of the two builds round sin, cos and hypot apart in the last bit now and then:
// the menu's title breathes by sin and cos, and a walk turned midway is measured from where the
// waitress stands. Every step of both must print what the desktop prints.
test("the breathing title and a walk turned midway give the native dumps at every step", async () => {
  const runs = [
    { query: "seed=5", args: ["--seed", "5"], lines: Array(800).fill(["step", "dump"]).flat() },
    {
      query: "seed=1&day=1", args: ["--seed", "1", "--day", "1"],
      lines: ["step 400", "tap 200 405", "step 11", "tap 285 405", ...Array(40).fill(["step", "dump"]).flat()],
    },
  ];
  for (const run of runs) {
    const expected = nativeOutput(run.lines, run.args);
    const { context, page } = await h.openPhone(browser);
    await h.load(page, `${server.url}?script=1&${run.query}`);
    const got = await page.evaluate((ls) => ls.map((l) => window.trayrush.command(l)).filter((s) => s !== ""), run.lines);
    await context.close();
    assert.equal(got.length, expected.length, run.query);
    const first = got.findIndex((line, i) => line !== expected[i]);
    assert.equal(first, -1, `${run.query}: dump ${first + 1} differs`);
  }
});

test("a scripted page hidden or held upright still gives the native dumps", async () => {
  const expected = nativeOutput(["step 500", "step 1", "step 1", "dump"], ["--seed", "1", "--day", "1"]);
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?script=1&seed=1&day=1`);
  assert.equal(await h.command(page, "step 500"), "");
  const other = await context.newPage();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
  assert.equal(await h.command(page, "step 1"), "");
  await page.bringToFront();
  await page.setViewport({ ...h.PHONE, width: h.PHONE.height, height: h.PHONE.width, isLandscape: false });
  await page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display !== "none");
  assert.equal(await h.command(page, "step 1"), "");
  assert.deepEqual([await h.command(page, "dump")], expected);
  await context.close();
});

test("a huge line or a zero byte through trayrush.command is refused as the desktop refuses it", async () => {
  const bad = ["step 1" + " ".repeat(5000000), "step 1\u0000"];
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?script=1&seed=2`);
  for (let i = 0; i < bad.length; i++) {
    // As line i + 1 of a script on standard input.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-web-test-"));
    const said = spawnSync(native, ["--headless", "--script", "-", "--data-dir", dir], {
      input: "\n".repeat(i) + bad[i] + "\n", maxBuffer: 1 << 26,
    });
    fs.rmSync(dir, { recursive: true, force: true });
    assert.equal(said.status, 2);
    assert.equal(await page.evaluate((l) => window.trayrush.command(l), bad[i]), said.stderr.toString().trim());
  }
  assert.equal(JSON.parse(await h.command(page, "dump")).step, 0);
  assert.equal(await h.command(page, "step 1"), "");
  await context.close();
});

test("a step count past the page's cap is refused at once and runs nothing", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?script=1&seed=2`);
  const started = Date.now();
  const answer = await h.command(page, "step 2147483647");
  assert.ok(Date.now() - started < 5000, `${Date.now() - started} ms`);
  assert.equal(answer, "script line 1: at most 7776000 steps a line, not 2147483647 (a longer run takes several lines)");
  // Past what a browser's 32-bit long holds, the same answer.
  assert.match(await h.command(page, "step 9000000000"), /^script line 2: at most 7776000 steps a line, not 9000000000 /);
  assert.equal(JSON.parse(await h.command(page, "dump")).step, 0);
  assert.equal(await h.command(page, "step 7776000"), "");
  assert.equal(JSON.parse(await h.command(page, "dump")).step, 7776000);
  await context.close();
});

test("the whole twenty-day game through trayrush.command ends on the celebration with the golden bytes", async () => {
  const golden = path.join(h.root, "tests", "fixtures", "golden");
  const lines = fs.readFileSync(path.join(golden, "whole_game.script"), "utf8").split("\n")
    .filter((l) => l.trim() && !l.startsWith("#"));
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?script=1&seed=3`);
  // One call for the whole game: a round trip per line would dwarf the game itself.
  const out = await page.evaluate((ls) => ls.map((l) => window.trayrush.command(l)).filter((s) => s !== "").join("\n") + "\n", lines);
  const last = JSON.parse(out.trim().split("\n").pop());
  assert.equal(last.scene, "room_completed");
  const sha = require("crypto").createHash("sha256").update(out).digest("hex");
  assert.equal(sha, fs.readFileSync(path.join(golden, "whole_game.sha256"), "utf8").trim());
  await context.close();
});

test("a reload keeps the saved game: the launch count goes up", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, server.url);
  const first = (await h.dump(page)).globals.veces_jugado;
  // The boot's save is on its way at once, not on a timer: it lands within moments.
  await page.waitForFunction(() => !window.trayrush.saving, { timeout: 2000 });
  await page.reload();
  await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
  const second = (await h.dump(page)).globals.veces_jugado;
  assert.equal(second, first + 1);
  await context.close();
});

test("a tab brought back reads what another tab of the game saved before it saves again", async () => {
  const { context, page: first } = await h.openPhone(browser);
  await h.load(first, server.url);
  await first.waitForFunction(() => !window.trayrush.saving, { timeout: 2000 });
  // A second launch in another tab, which hides the first.
  const second = await context.newPage();
  await second.setViewport(h.PHONE);
  await h.load(second, server.url);
  await second.waitForFunction(() => !window.trayrush.saving, { timeout: 2000 });
  assert.equal((await h.dump(second)).globals.veces_jugado, 2);
  await first.bringToFront();
  // The sound switch saves in the first tab: the second tab's launch must stay counted.
  const state = await h.waitForState(first, (s) => s.scene === "room_menu" && h.tappable(s, "btn_musica"), "the menu's switch");
  await h.touchObject(first, h.tappable(state, "btn_musica"));
  await h.waitForState(first, (s) => s.globals.musica === 0, "the switch off");
  await first.waitForFunction(() => !window.trayrush.saving, { timeout: 2000 });
  await second.close();
  await first.reload();
  await first.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
  const after = await h.dump(first);
  assert.equal(after.globals.veces_jugado, 3);
  assert.equal(after.globals.musica, 0);
  await context.close();
});

test("without browser storage the game plays with the defaults and says so", async () => {
  const { context, page, consoleLines } = await h.openPhone(browser);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "indexedDB", { get: () => undefined });
  });
  await h.load(page, server.url);
  const state = await h.dump(page);
  assert.equal(state.globals.veces_jugado, 1);
  assert.ok(consoleLines.some((l) => l.includes("keeps no saved game")), consoleLines.join("\n"));
  await menuReady(page);
  await context.close();
});

const settled = (page) => page.waitForFunction(() => !window.trayrush.saving, { timeout: 15000 });

// The menu's sound switch, touched and seen in the game's state.
async function switchSound(page, to) {
  const state = await h.waitForState(page, (s) => s.scene === "room_menu" && h.tappable(s, "btn_musica"), "the menu's switch");
  await h.touchObject(page, h.tappable(state, "btn_musica"));
  await h.waitForState(page, (s) => s.globals.musica === to, `the sound switch at ${to}`);
}

test("two windows of the game, both seen, keep each other's progress and achievements", async () => {
  const context = await browser.createBrowserContext();
  try {
    const a = await context.newPage();
    await a.setViewport(h.PHONE);
    await h.load(a, server.url);
    await settled(a);
    const b = await h.openWindow(browser, context);
    await h.load(b, `${server.url}?script=1&seed=3`);
    // Window B wins day 1 (the golden game's opening lines): its progress and its first posts.
    const lines = fs.readFileSync(path.join(h.root, "tests", "fixtures", "golden", "whole_game.script"), "utf8")
      .split("\n").filter((l) => l.trim() && !l.startsWith("#")).slice(0, 800);
    await b.evaluate((ls) => ls.forEach((l) => window.trayrush.command(l)), lines);
    assert.equal((await h.dump(b)).globals.nivel, 2);
    await settled(b);
    assert.deepEqual(await Promise.all([a, b].map((p) => p.evaluate(() => document.visibilityState))), ["visible", "visible"]);
    // Window A, idle in the menu all along, turns the sound off.
    await switchSound(a, 0);
    await settled(a);
    const game = await h.savedText(a, "velorkan.ini");
    assert.deepEqual(["vc", "nivel", "musica"].map((k) => h.savedKey(game, k)), [2, 2, 0], game);
    assert.ok(h.savedKey(game, "hscore") > 0, game);
    const services = await h.savedText(a, "services.ini");
    assert.match(services || "", /ach_recipe4 = 100/);
    assert.match(services || "", /lb_total_score = 2490/);
  } finally {
    await context.close();
  }
});

test("a window that keeps the saved game's lock for ever is waited for a while, then saved past", async () => {
  const context = await browser.createBrowserContext();
  try {
    // A page of the game's origin takes the lock and never lets it go.
    const holder = await context.newPage();
    await holder.goto(server.url + "manifest.webmanifest");
    await holder.evaluate(() => {
      navigator.locks.request("trayrush-saves", () => new Promise(() => {}));
    });
    const page = await h.openWindow(browser, context);
    const said = [];
    page.on("console", (m) => said.push(m.text()));
    await h.load(page, server.url);
    await settled(page);
    assert.equal(h.savedKey(await h.savedText(page, "velorkan.ini"), "vc"), 1);
    assert.ok(said.some((l) => l.includes("saving without waiting for it")), said.join("\n"));
  } finally {
    await context.close();
  }
});

// An entry IDBFS cannot take a timestamp from, hidden once: the game goes on, and a copy into
// the database that throws ends as one that fails, its save brought along by the next.
test("a saved entry with a bad timestamp, or a copy that throws, never holds the game", async () => {
  const { context, page, consoleLines } = await h.openPhone(browser);
  await h.plantSaves(page, server.url, {
    "/saves/velorkan.ini": { timestamp: "tuesday", mode: 0o100644, text: "[data]\nvc = 4\n" },
  });
  await h.load(page, server.url);
  assert.equal((await menuReady(page)).globals.veces_jugado, 5);
  await settled(page);
  const other = await context.newPage();
  await other.bringToFront();
  await page.bringToFront();
  await other.close();
  const back = await h.dump(page);
  await h.waitForState(page, (s) => s.step > back.step + 30, "the game going on", 10000);
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      IDBObjectStore.prototype.put = put;
      throw new Error("no room, this once");
    };
  });
  await switchSound(page, 0);
  await settled(page);
  assert.ok(consoleLines.some((l) => l.includes("could not be kept this time (no room, this once)")), consoleLines.join("\n"));
  assert.equal(h.savedKey(await h.savedText(page, "velorkan.ini"), "musica"), undefined);
  // Play saves the agreement: the sound's save, still waiting, goes in with it.
  await h.touchObject(page, h.tappable(await menuReady(page), "btn_play"));
  await h.waitForState(page, (s) => s.scene === "room_game", "the floor");
  await settled(page);
  const game = await h.savedText(page, "velorkan.ini");
  assert.deepEqual(["vc", "musica", "eula"].map((k) => h.savedKey(game, k)), [5, 0, 1], game);
  await context.close();
});

test("a damaged saved entry is taken as a damaged file: the defaults, and the next save replaces it", async () => {
  const cases = [
    { what: "a file without contents", launches: 1, entries: { "/saves/velorkan.ini": { timestamp: "now", mode: 0o100644 } } },
    { what: "a FIFO", launches: 1, entries: { "/saves/velorkan.ini": { timestamp: "now", mode: 0o10644, text: "[data]\nvc = 9\n" } } },
    {
      what: "a good file beside a damaged one", launches: 4, entries: {
        "/saves/velorkan.ini": { timestamp: "now", mode: 0o100644, text: "[data]\nvc = 3\n" },
        "/saves/services.ini": { timestamp: "now", mode: 0o10644 },
        "/saves/velorkan.ini.lock": { timestamp: "now", mode: 0o100644, contents: "not bytes" },
      },
    },
  ];
  for (const c of cases) {
    const { context, page, consoleLines } = await h.openPhone(browser);
    await h.plantSaves(page, server.url, c.entries);
    await h.load(page, server.url);
    assert.equal((await h.dump(page)).globals.veces_jugado, c.launches, c.what);
    await settled(page);
    // The next visit reads what this one saved.
    await page.reload();
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
    assert.equal((await h.dump(page)).globals.veces_jugado, c.launches + 1, c.what);
    assert.ok(consoleLines.some((l) => l.includes("is of no use")), `${c.what}: ${consoleLines.join("\n")}`);
    await context.close();
  }
});

test("storage that never answers: after a while the game plays with the defaults", async () => {
  const { context, page, consoleLines } = await h.openPhone(browser);
  await page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = function () {
      return {};
    };
  });
  const started = Date.now();
  await h.load(page, server.url);
  assert.ok(Date.now() - started < 20000, `${Date.now() - started} ms`);
  assert.equal((await menuReady(page)).globals.veces_jugado, 1);
  assert.ok(consoleLines.some((l) => l.includes("did not answer") && l.includes("playing with the defaults")), consoleLines.join("\n"));
  assert.equal(await page.evaluate(() => window.trayrush.saving), false);
  await context.close();
});

test("a save whose database stops answering gives up after a while and goes in with the next", async () => {
  const { context, page, consoleLines } = await h.openPhone(browser);
  await h.load(page, server.url);
  await settled(page);
  await page.evaluate(() => {
    const real = IDBDatabase.prototype.transaction;
    window.answerAgain = () => {
      IDBDatabase.prototype.transaction = real;
    };
    IDBDatabase.prototype.transaction = function () {
      return { objectStore: () => ({ openCursor: () => ({}), put() {} }), abort() {} };
    };
  });
  await switchSound(page, 0);
  await settled(page);
  assert.ok(consoleLines.some((l) => l.includes("could not be kept this time") && l.includes("did not answer")), consoleLines.join("\n"));
  await page.evaluate(() => window.answerAgain());
  await h.touchObject(page, h.tappable(await menuReady(page), "btn_play"));
  await h.waitForState(page, (s) => s.scene === "room_game", "the floor");
  await settled(page);
  const game = await h.savedText(page, "velorkan.ini");
  assert.deepEqual(["vc", "musica", "eula"].map((k) => h.savedKey(game, k)), [1, 0, 1], game);
  await context.close();
});

test("the phone's back button on the floor returns to the menu and stays on the page", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?day=1`);
  await h.waitForState(page, (s) => s.scene === "room_game", "the floor");
  const address = page.url();
  await page.goBack({ timeout: 5000 }).catch(() => {});
  await h.waitForState(page, (s) => s.scene === "room_menu", "the menu");
  assert.equal(page.url(), address);
  // And again: the back button keeps working, the page is still the game's.
  await h.waitForState(page, (s) => h.tappable(s, "btn_play"), "the menu's buttons");
  assert.equal(await page.evaluate(() => history.state && history.state.trayrush), "back");
  await context.close();
});

// The floor once its pause button would take a tap (the opening banners are gone).
async function floorRunning(page) {
  return h.waitForState(page, (s) => s.scene === "room_game" && s.globals.isPaused === 0 &&
    h.tappable(s, "btn_pausa") && !h.object(s, "cartel_comprar") && s.step > 400, "the running floor", 45000);
}

test("a hidden page pauses the day and its sound; coming back resumes the sound", async () => {
  const { context, page, consoleLines } = await h.openPhone(browser);
  await h.load(page, `${server.url}?day=1`);
  // No sound before the first touch, and no complaint about it either.
  await new Promise((r) => setTimeout(r, 500));
  assert.equal(await page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext)), false);
  assert.deepEqual(consoleLines.filter((l) => /page error|AudioContext was not allowed/.test(l)), []);
  // A first touch (on the floor, away from every button) lets the sound start.
  await h.touch(page, 427, 240);
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
    Module.SDL2.audioContext.state === "running", { timeout: 10000 });
  await floorRunning(page);
  const other = await context.newPage();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
  await page.bringToFront();
  const state = await h.dump(page);
  assert.equal(state.globals.isPaused, 1);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", { timeout: 10000 });
  await context.close();
});

test("a phone held upright shows the turn-your-phone screen and pauses the day", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?day=1`);
  await floorRunning(page);
  const visible = () => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
  assert.equal(await visible(), false);
  await page.setViewport({ ...h.PHONE, width: h.PHONE.height, height: h.PHONE.width, isLandscape: false });
  await page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display !== "none");
  await h.waitForState(page, (s) => s.globals.isPaused === 1, "the pause", 5000);
  await context.close();
});

// Counts the page's WebGL draws and clears, from before the game makes its context.
async function countDraws(page) {
  await page.evaluateOnNewDocument(() => {
    window.draws = 0;
    for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
      if (!type) continue;
      for (const name of ["drawArrays", "drawElements", "clear"]) {
        const plain = type.prototype[name];
        type.prototype[name] = function (...args) {
          window.draws++;
          return plain.apply(this, args);
        };
      }
    }
  });
}

test("a paused floor stays on the canvas without being drawn again", async () => {
  const { context, page } = await h.openPhone(browser);
  await countDraws(page);
  await h.load(page, `${server.url}?day=1`);
  const running = await floorRunning(page);
  const drawsWhileRunning = await page.evaluate(() => window.draws);
  await new Promise((r) => setTimeout(r, 300));
  assert.ok(await page.evaluate(() => window.draws) > drawsWhileRunning, "the running floor is drawn");
  await h.touchObject(page, h.tappable(running, "btn_pausa"));
  await h.waitForState(page, (s) => s.globals.isPaused === 1, "the pause", 5000);
  // Past the pause screen's own coming in.
  await new Promise((r) => setTimeout(r, 1500));
  const before = { state: await h.dump(page), draws: await page.evaluate(() => window.draws) };
  await new Promise((r) => setTimeout(r, 1000));
  const after = { state: await h.dump(page), draws: await page.evaluate(() => window.draws) };
  assert.ok(after.state.step >= before.state.step + 30, `the steps went on: ${before.state.step} -> ${after.state.step}`);
  assert.equal(after.draws, before.draws, "nothing drawn while the paused screen stands still");
  const seen = await canvasColours(page);
  assert.ok(seen.colours > 100 && seen.lit > 0.5, `the paused floor is still shown: ${JSON.stringify(seen)}`);
  await context.close();
});

test("a phone turned upright during the day's opening keeps the day waiting until it is turned back", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?day=1`);
  await h.waitForState(page, (s) => s.scene === "room_game" && h.object(s, "cartel_day"), "the day's banner");
  await page.setViewport({ ...h.PHONE, width: h.PHONE.height, height: h.PHONE.width, isLandscape: false });
  await page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display !== "none");
  const upright = await h.dump(page);
  await new Promise((r) => setTimeout(r, 2000));
  const later = await h.dump(page);
  assert.equal(later.step, upright.step);
  assert.equal(later.globals.clientes_sentados, 0);
  await page.setViewport(h.PHONE);
  await h.waitForState(page, (s) => s.step > later.step + 30, "the day going on");
  await context.close();
});

test("a lost WebGL context brings the game back afresh, with its saved game, instead of a blank screen", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, server.url, { waitFor: "menu" });
  const first = (await menuReady(page)).globals.veces_jugado;
  await page.waitForFunction(() => !window.trayrush.saving, { timeout: 2000 });
  // What a phone does to a page it has put away; a hidden page waits until it is seen again.
  const other = await context.newPage();
  await other.bringToFront();
  await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const gl = canvas.getContext("webgl") || canvas.getContext("webgl2");
    gl.getExtension("WEBGL_lose_context").loseContext();
  });
  await new Promise((r) => setTimeout(r, 500));
  assert.equal(await page.evaluate(() => window.trayrush.booted), true);
  const restarted = page.waitForNavigation({ timeout: 60000 });
  await page.bringToFront();
  await restarted;
  await page.waitForFunction(() => window.trayrush && window.trayrush.progress.menu, { timeout: 60000 });
  const state = await menuReady(page);
  assert.equal(state.globals.veces_jugado, first + 1);
  const seen = await canvasColours(page);
  assert.ok(seen.colours > 200 && seen.lit > 0.6, `${seen.colours} colours, lit ${seen.lit}`);
  await context.close();
});

test("the screen stays awake while the game is seen, again after it was hidden, until the game ends", async () => {
  const { context, page } = await h.openPhone(browser);
  // The page's wake locks, counted; the browser lets one go while the page is hidden.
  await page.evaluateOnNewDocument(() => {
    window.wakeLocks = [];
    Object.defineProperty(navigator, "wakeLock", {
      value: {
        request(type) {
          const lock = { type, released: false, release() { lock.released = true; return Promise.resolve(); } };
          window.wakeLocks.push(lock);
          return Promise.resolve(lock);
        },
      },
    });
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) for (const lock of window.wakeLocks) lock.released = true;
    });
  });
  await h.load(page, server.url);
  const held = () => page.evaluate(() => window.wakeLocks.filter((l) => !l.released && l.type === "screen").length);
  await page.waitForFunction(() => window.wakeLocks.length === 1);
  assert.equal(await held(), 1);
  const other = await context.newPage();
  await other.bringToFront();
  assert.equal(await held(), 0);
  await page.bringToFront();
  await page.waitForFunction(() => window.wakeLocks.length === 2);
  assert.equal(await held(), 1);
  const menu = await menuReady(page);
  await h.touchObject(page, h.tappable(menu, "btn_exit"));
  await page.waitForFunction(() => window.trayrush.ended, { timeout: 10000 });
  await page.waitForFunction(() => window.wakeLocks.every((l) => l.released));
  await context.close();
});

test("after the first visit the game starts with no network", async () => {
  const { context, page } = await h.openPhone(browser);
  await h.load(page, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
  await menuReady(page);
  await context.close();
});

// Two builds in two folders of one origin, each with its own worker: a build's copy of its files
// is left alone by the other's worker, and goes only when a newer build of its own folder takes
// over.
test("two builds on one origin keep their own offline copies", async () => {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-web-scopes-"));
  const version = (folder, tag) => {
    const file = path.join(top, folder, "sw.js");
    const text = fs.readFileSync(file, "utf8").replace(/("trayrush[- ][0-9a-f]+)/, `$1${tag}`);
    fs.writeFileSync(file, text);
  };
  for (const folder of ["a", "b"]) fs.cpSync(site, path.join(top, folder), { recursive: true });
  version("b", "b");
  fs.writeFileSync(path.join(top, "index.html"), "");
  const both = await h.serve(top);
  const { context, page } = await h.openPhone(browser);
  const activeWorker = (p) => p.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const worker = registration.active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => worker.addEventListener("statechange", () => worker.state === "activated" && resolve()));
    }
  });
  const cacheNames = () => page.evaluate(() => caches.keys());
  try {
    await h.load(page, both.url + "a/");
    await activeWorker(page);
    const [cacheA] = await cacheNames();
    const other = await context.newPage();
    await h.load(other, both.url + "b/");
    await activeWorker(other);
    assert.ok((await cacheNames()).includes(cacheA), "a/'s copy is still there");
    assert.equal((await cacheNames()).length, 2);
    await other.close();
    // A newer build in a/: its worker replaces a/'s copy and leaves b/'s.
    version("a", "c");
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      await registration.update();
      const next = registration.installing || registration.waiting;
      if (next) {
        await new Promise((resolve) => next.addEventListener("statechange", () => next.state === "activated" && resolve()));
      }
    });
    const after = await cacheNames();
    assert.equal(after.length, 2, after.join(", "));
    assert.ok(!after.includes(cacheA), after.join(", "));
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
    await page.goto(both.url + "b/");
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
  } finally {
    await context.close();
    both.close();
    fs.rmSync(top, { recursive: true, force: true });
  }
});

// Day 20 as the desktop plays it from the recorded script and keeps it: the replay file's text.
function playedDay20() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-web-test-"));
  try {
    execFileSync(native, ["--headless", "--script", path.join(h.root, "tests", "fixtures", "day20.script"),
      "--seed", "20", "--day", "20", "--data-dir", dir], { stdio: "ignore" });
    const kept = path.join(dir, "replays");
    const [name] = fs.readdirSync(kept);
    return { file: path.join(kept, name), text: fs.readFileSync(path.join(kept, name), "utf8"), dir };
  } catch (e) {
    fs.rmSync(dir, { recursive: true, force: true });
    throw e;
  }
}

const WATCH_SCRIPT = ["step 300", "dump", "step 7200", "dump"];

test("a #replay= link opens the page straight into watching the day, with the desktop's dumps, offline too", async () => {
  const day = playedDay20();
  let expected;
  try {
    expected = execFileSync(native, ["--replay", day.file, "--headless", "--script", "-"], {
      input: WATCH_SCRIPT.join("\n") + "\n", stdio: ["pipe", "pipe", "ignore"], maxBuffer: 1 << 28,
    }).toString().split("\n").filter((l) => l);
  } finally {
    fs.rmSync(day.dir, { recursive: true, force: true });
  }
  const { context, page } = await h.openPhone(browser);
  await h.load(page, `${server.url}?script=1`);
  const link = await page.evaluate((text) => window.trayrush.replayLink(text), day.text);
  assert.ok(link.startsWith(`${server.url}?script=1#replay=`), link.slice(0, 80));
  assert.match(link.slice(link.indexOf("#replay=") + 8), /^[A-Za-z0-9_-]+$/);
  console.log(`a played day 20 of ${day.text.length} bytes is a link of ${link.length} characters`);
  await page.evaluate(() => navigator.serviceWorker.ready);

  for (const offline of [false, true]) {
    await page.setOfflineMode(offline);
    const watcher = await context.newPage();
    await watcher.setViewport(h.PHONE);
    await watcher.goto(link);
    await watcher.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
    assert.equal(await watcher.evaluate(() => window.trayrush.watching), "", offline ? "offline" : "online");
    const got = [];
    for (const line of WATCH_SCRIPT) {
      const answer = await h.command(watcher, line);
      if (line === "dump") got.push(answer);
    }
    assert.equal(got.length, expected.length);
    for (let i = 0; i < got.length; i++) assert.equal(got[i], expected[i], `dump ${i + 1}`);
    assert.ok(JSON.parse(got[1]).objects.some((o) => o.kind === "level_completed"));
    await watcher.close();
  }
  await page.setOfflineMode(false);

  // A damaged link says so and leaves the game as it was.
  const damaged = await context.newPage();
  await damaged.goto(`${server.url}?script=1#replay=AAAA`);
  await damaged.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
  assert.match(await damaged.evaluate(() => window.trayrush.watching), /damaged|malformed|replay/);
  assert.equal((await h.dump(damaged)).scene, "room_init");
  await context.close();
});

test("the bar's share button copies the day's link where there is no share sheet, and the link holds the day", async () => {
  const day = playedDay20();
  fs.rmSync(day.dir, { recursive: true, force: true });
  const { context, page, consoleLines } = await h.openPhone(browser);
  await context.overridePermissions(server.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.evaluateOnNewDocument(() => { delete Navigator.prototype.share; });
  await h.load(page, server.url);
  const link = await page.evaluate((text) => window.trayrush.replayLink(text), day.text);
  await page.goto("about:blank");
  await page.goto(link);
  await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
  assert.equal(await page.evaluate(() => window.trayrush.watching), "");
  await page.bringToFront();
  await h.touch(page, 427, 300);  // brings the bar back if it has gone
  await new Promise((r) => setTimeout(r, 300));
  await h.touch(page, 496, 40);  // share
  await page.waitForFunction(() => window.trayrush.lastShared, { timeout: 10000 });
  const shared = await page.evaluate(() => window.trayrush.lastShared);
  assert.ok(shared.startsWith(`${server.url}#replay=`), shared.slice(0, 80));
  await page.waitForFunction(async () => (await navigator.clipboard.readText()).includes("#replay="), { timeout: 10000 });
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), shared);
  assert.equal(await page.evaluate((l) => window.trayrush.replayOfLink(l), shared), day.text);
  assert.deepEqual(consoleLines.filter((l) => l.startsWith("page error")), []);
  await context.close();
});

test("the whole download, compressed, is within 5 MB", () => {
  execFileSync(path.join(h.root, "script", "web-size"), [site, "5"], { stdio: "inherit" });
});
