// Figures of the browser build in headless chromium, for the README (not a test: speed is
// measured, never asserted). usage: tests/web/run --bench
//   - time from navigation to the first picture and to the first picture of the main menu;
//   - ?bench=1: step and paint time per frame on the busy day-20 floor, at the scene's own size
//     and on a phone-sized canvas at three pixels per point.
"use strict";
const path = require("path");
const h = require("./harness");

const site = path.resolve(process.argv[2] || path.join(h.root, "build", "web"));
const round = (n) => Math.round(n * 1000) / 1000;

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
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
