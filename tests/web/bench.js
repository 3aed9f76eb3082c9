// Figures of the browser build in headless chromium, for the README (not a test: speed is
// measured, never asserted). usage: tests/web/run --bench
//   - time from navigation to the first picture and to the first picture of the main menu;
//   - ?bench=1: step and paint time per frame on the busy day-20 floor, at the scene's own size
//     and on a phone-sized canvas at three pixels per point;
//   - the processor time the whole browser (all its processes) takes on day 1's floor, running
//     and paused, on the phone.
"use strict";
const fs = require("fs");
const path = require("path");
const h = require("./harness");

const site = path.resolve(process.argv[2] || path.join(h.root, "build", "web"));
const round = (n) => Math.round(n * 1000) / 1000;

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
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return (treeCpuMs(browser.process().pid) - before) / seconds;
}

(async () => {
  const server = await h.serve(site);
  const browser = await h.launch();
  try {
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
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
