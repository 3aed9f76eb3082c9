// Figures of the browser build in headless chromium (not a test: speed is measured, never
// asserted; each figure stands beside its goal and, where it has one, a floor measured in the
// same run). usage: tests/web/run --bench [site] [part...]   parts: smooth visit figures (all)
//   smooth: on the phone with its processor slowed 4x (the DevTools protocol's CPU throttling),
//     the frames of the idle main menu and of day 20's floor filling up, and the processor time
//     of the whole browser on the idle menu against a floor page that only clears a canvas of
//     the same size every frame; the frame the first touch starts the sound in.
//   visit: a first visit through a server throttled to 1.6 Mbps with 150 ms latency, the
//     processor slowed 4x: from navigation to the main menu's Play taking a tap.
//   figures: time from navigation to the first picture and the first picture of the main menu;
//     step and paint time per frame on the busy day-20 floor (?bench=1) at the scene's own size
//     and on a phone-sized canvas; the processor time of day 1's floor, running and paused.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness");

const args = process.argv.slice(2);
const site = path.resolve(args[0] && !/^(smooth|visit|figures)$/.test(args[0]) ? args.shift() : path.join(h.root, "build", "web"));
const parts = new Set(args.length ? args : ["smooth", "visit", "figures"]);
const round = (n) => Math.round(n * 1000) / 1000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The processor slow-down of a mid-range phone against this machine.
const SLOWER = 4;
// The frame goal: none longer once a scene has had its first second.
const LONGEST_FRAME_MS = 50;
const SETTLE_MS = 1000;
// The idle menu's goal against the floor page, its processor time measured once the menu has
// had time to ready what it can show next (at rest, as a player reading it finds it).
const IDLE_TO_FLOOR = 1.5;
const AT_REST_MS = 12000;

// User and system time, in ms, of a process and everything it started.
function treeCpuMs(rootPid) {
  const parentOf = new Map();
  const ticks = new Map();
  for (const pid of fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      parentOf.set(Number(pid), Number(fields[1]));
      ticks.set(Number(pid), Number(fields[11]) + Number(fields[12]));
    } catch (e) {
      // Gone meanwhile.
    }
  }
  const ours = new Set([rootPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parentOf) {
      if (!ours.has(pid) && ours.has(parent)) {
        ours.add(pid);
        grew = true;
      }
    }
  }
  let total = 0;
  for (const pid of ours) total += ticks.get(pid) || 0;
  return total * 10;  // Linux counts in hundredths of a second
}

async function cpuMsPerSecond(browser, seconds) {
  const before = treeCpuMs(browser.process().pid);
  await sleep(seconds * 1000);
  return (treeCpuMs(browser.process().pid) - before) / seconds;
}

async function slowDown(page, rate = SLOWER) {
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  return cdp;
}

// Every animation frame's time since navigation, kept by the page from its start.
const FRAME_RECORDER = `(() => {
  const times = [];
  window.__benchFrames = times;
  const tick = (now) => { times.push(now); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
})();`;

async function pageNow(page) {
  return page.evaluate(() => performance.now());
}

// The frames' lengths that end within [from, to] of the page's clock.
async function frameLengths(page, from, to) {
  const times = await page.evaluate(() => window.__benchFrames.slice());
  const lengths = [];
  for (let i = 1; i < times.length; i++) {
    if (times[i] >= from && times[i] <= to) lengths.push({ at: times[i], ms: times[i] - times[i - 1] });
  }
  return lengths;
}

function frameFigures(lengths) {
  const ms = lengths.map((l) => l.ms).sort((a, b) => a - b);
  const span = lengths.reduce((n, l) => n + l.ms, 0);
  const at = (q) => ms[Math.min(ms.length - 1, Math.floor(q * ms.length))];
  return {
    frames: ms.length,
    fps: span ? (ms.length * 1000) / span : 0,
    median: at(0.5),
    p95: at(0.95),
    longest: ms[ms.length - 1] || 0,
    over: ms.filter((m) => m > LONGEST_FRAME_MS).length,
  };
}

function sayFrames(what, f) {
  console.log(`${what}: ${f.frames} frames, ${f.fps.toFixed(1)} a second, median ${Math.round(f.median)} ms, ` +
    `p95 ${Math.round(f.p95)} ms, longest ${Math.round(f.longest)} ms; over ${LONGEST_FRAME_MS} ms: ${f.over} ` +
    `(goal 0: ${f.over === 0 ? "met" : "not met"})`);
}

// Polls the game rarely (a dump costs a slowed page time of its own) until `test(dump)` holds;
// resolves to the page's clock then and the dump.
async function seen(page, test, what, timeoutMs = 120000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const state = await h.dump(page).catch(() => null);
    if (state && test(state)) return { at: await pageNow(page), state };
    await sleep(400);
  }
  throw new Error(`timed out waiting for ${what}`);
}

// A scene point no object of the dump covers, so that a touch there starts the sound and
// nothing else.
function emptyPoint(state) {
  const inside = (o, x, y) => o.bbox && x >= o.bbox[0] - 8 && x <= o.bbox[2] + 8 && y >= o.bbox[1] - 8 && y <= o.bbox[3] + 8;
  for (const [x, y] of [[20, 470], [834, 470], [20, 10], [834, 10], [427, 470], [427, 10], [20, 240], [834, 240]]) {
    if (!state.objects.some((o) => o.active && inside(o, x, y))) return { x, y };
  }
  return { x: 20, y: 470 };
}

// A page that only clears a WebGL canvas of the game canvas's size every frame: the least any
// page showing that canvas costs.
function floorPage(css) {
  return `<!doctype html><html><body style="margin:0;background:#000">
<canvas id="c" style="position:absolute;left:${css.left}px;top:${css.top}px;width:${css.width}px;height:${css.height}px"></canvas>
<script>
  ${FRAME_RECORDER}
  const c = document.getElementById("c");
  c.width = Math.floor(${css.width} * devicePixelRatio);
  c.height = Math.floor(${css.height} * devicePixelRatio);
  const gl = c.getContext("webgl");
  let shade = 0;
  const frame = () => {
    shade = (shade + 1) % 64;
    gl.clearColor(shade / 255, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
</script></body></html>`;
}

async function smooth(server, browser) {
  const idleSeconds = 8;
  console.log(`== smooth: the phone (${h.PHONE.width}x${h.PHONE.height} at ${h.PHONE.deviceScaleFactor}x), ` +
    `processor ${SLOWER}x slower; frames counted from ${SETTLE_MS} ms into each scene`);
  let canvasBox;
  let idleCpu;
  {
    const { context, page } = await h.openPhone(browser);
    await page.evaluateOnNewDocument(FRAME_RECORDER);
    await slowDown(page);
    await page.goto(server.url);
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 120000, polling: 500 });
    const menu = await seen(page, (s) => s.scene === "room_menu" && h.tappable(s, "btn_play"), "the menu's Play");
    await sleep(SETTLE_MS);
    const from = await pageNow(page);
    await sleep(AT_REST_MS - SETTLE_MS);
    idleCpu = await cpuMsPerSecond(browser, idleSeconds);
    sayFrames("idle menu", frameFigures(await frameLengths(page, from, await pageNow(page))));
    canvasBox = await page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    // The first touch starts the sound.
    const at = emptyPoint(menu.state);
    const touched = await pageNow(page);
    await h.touch(page, at.x, at.y);
    await sleep(2500);
    const around = await frameLengths(page, touched, touched + 2000);
    const longest = around.reduce((m, l) => Math.max(m, l.ms), 0);
    console.log(`first touch (the sound starts): longest frame within 2 s of it ${Math.round(longest)} ms ` +
      `(goal ${LONGEST_FRAME_MS}: ${longest <= LONGEST_FRAME_MS ? "met" : "not met"})`);
    await context.close();
  }
  {
    const { context, page } = await h.openPhone(browser);
    await page.setContent(floorPage(canvasBox));
    await slowDown(page);
    await sleep(1000 + SETTLE_MS);
    const from = await pageNow(page);
    const floorCpu = await cpuMsPerSecond(browser, idleSeconds);
    sayFrames("floor page", frameFigures(await frameLengths(page, from, await pageNow(page))));
    console.log(`idle menu from ${AT_REST_MS / 1000} s, the whole browser: ${Math.round(idleCpu)} ms of CPU per s; floor page (clears the ` +
      `canvas every frame): ${Math.round(floorCpu)} ms per s; ${(idleCpu / floorCpu).toFixed(2)}x the floor ` +
      `(goal ${IDLE_TO_FLOOR}x: ${idleCpu <= IDLE_TO_FLOOR * floorCpu ? "met" : "not met"})`);
    await context.close();
  }
  {
    const { context, page, consoleLines } = await h.openPhone(browser);
    await page.evaluateOnNewDocument(FRAME_RECORDER);
    await slowDown(page);
    await page.goto(`${server.url}?day=20`);
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 120000, polling: 500 });
    const floor = await seen(page, (s) => s.scene === "room_game", "day 20's floor");
    // With its sound: a touch where nothing is.
    const at = emptyPoint(floor.state);
    await h.touch(page, at.x, at.y);
    const seconds = 30;
    await sleep(SETTLE_MS + seconds * 1000);
    const lengths = await frameLengths(page, floor.at + SETTLE_MS, floor.at + SETTLE_MS + seconds * 1000);
    const state = await h.dump(page);
    sayFrames(`day 20's floor, ${seconds} s from its start (step ${state.step}, ` +
      `${state.globals.clientes_sentados} seated)`, frameFigures(lengths));
    const long = lengths.filter((l) => l.ms > LONGEST_FRAME_MS).map((l) => `${Math.round(l.ms)} at ${((l.at - floor.at) / 1000).toFixed(1)} s`);
    if (long.length) console.log(`  over ${LONGEST_FRAME_MS} ms: ${long.join(", ")}`);
    const said = consoleLines.filter((l) => /cannot|error/i.test(l));
    if (said.length) console.log("  the page said: " + said.slice(0, 5).join(" | "));
    await context.close();
  }
}

// A first visit on a slow network: every file comes through the throttled proxy, nothing from
// a cache (a browser context of its own).
async function visit(server, browser) {
  const network = { bitsPerSecond: 1.6e6, latencyMs: 150 };
  const proxy = await h.throttledProxy(server.url, network);
  try {
    console.log(`== visit: first visit through a proxy at ${network.bitsPerSecond / 1e6} Mbps and ` +
      `${network.latencyMs} ms latency, processor ${SLOWER}x slower`);
    const { context, page } = await h.openPhone(browser);
    await slowDown(page);
    await page.goto(proxy.url, { timeout: 300000 });
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 300000, polling: 500 });
    const play = await seen(page, (s) => s.scene === "room_menu" && h.tappable(s, "btn_play"), "the menu's Play", 300000);
    const progress = await page.evaluate(() => window.trayrush.progress);
    console.log(`first visit: Play takes a tap ${(play.at / 1000).toFixed(1)} s after navigation ` +
      `(game ready ${(progress.ready / 1000).toFixed(1)} s, first menu picture ${(progress.menu / 1000).toFixed(1)} s)`);
    await context.close();
  } finally {
    proxy.close();
  }
}

async function figures(server, browser) {
  console.log("== figures: at full speed");
  const starts = [];
  for (let i = 0; i < 3; i++) {
    const { context, page } = await h.openPhone(browser);
    await h.load(page, server.url, { waitFor: "menu" });
    starts.push(await page.evaluate(() => window.trayrush.progress));
    await context.close();
  }
  for (const s of starts) {
    console.log(`navigation to: ready ${Math.round(s.ready)} ms, first picture ${Math.round(s.frame)} ms, ` +
      `first menu picture ${Math.round(s.menu)} ms`);
  }
  const screens = [
    { name: "scene size 854x480 at 1x", viewport: { width: 854, height: 480, deviceScaleFactor: 1 } },
    { name: "phone 780x360 at 3x", viewport: { ...h.PHONE, width: 780, height: 360 } },
  ];
  for (const screen of screens) {
    const { context, page } = await h.openPhone(browser, screen.viewport);
    await page.goto(`${server.url}?bench=1`);
    await page.waitForFunction(() => window.trayrush && window.trayrush.bench, { timeout: 180000, polling: 500 });
    const b = await page.evaluate(() => window.trayrush.bench);
    console.log(`${screen.name} (canvas ${b.canvas.join("x")}): step ${round(b.step_in_a_loop_us)} us ` +
      `(per frame mean ${round(b.step_ms.mean)} ms), paint mean ${round(b.paint_ms.mean)} ms ` +
      `median ${round(b.paint_ms.median)} ms p95 ${round(b.paint_ms.p95)} ms ` +
      `(handing over ${round(b.submit_ms.mean)} ms), frame interval ${round(b.frame_interval_ms.mean)} ms`);
    console.log(JSON.stringify(b));
    await context.close();
  }
  {
    const { context, page } = await h.openPhone(browser);
    await h.load(page, `${server.url}?day=1`);
    const floor = await h.waitForState(page, (s) => s.scene === "room_game" && s.globals.isPaused === 0 &&
      h.tappable(s, "btn_pausa") && !h.object(s, "cartel_comprar") && s.step > 400, "the running floor", 45000);
    const running = await cpuMsPerSecond(browser, 5);
    await h.touchObject(page, h.tappable(floor, "btn_pausa"));
    await h.waitForState(page, (s) => s.globals.isPaused === 1, "the pause", 5000);
    await new Promise((r) => setTimeout(r, 1500));
    const paused = await cpuMsPerSecond(browser, 5);
    console.log(`day 1 on the phone, the whole browser: running ${Math.round(running)} ms of CPU per s, ` +
      `paused ${Math.round(paused)} ms per s`);
    await context.close();
  }
}

(async () => {
  const server = await h.serve(site);
  const browser = await h.launch();
  try {
    console.log(`site ${site}`);
    if (parts.has("smooth")) await smooth(server, browser);
    if (parts.has("visit")) await visit(server, browser);
    if (parts.has("figures")) await figures(server, browser);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
