// The page around the game as a phone meets it: what a first visit and an update download, how
// the server sends the files, the loading screen, full screen, the manifest and the page's
// content security policy.
// usage: node page_test.js SITE_FOLDER   (tests/web/run passes it)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const h = require("./harness");

const site = path.resolve(process.argv[2] || path.join(h.root, "build", "web"));

let server;
let browser;
h.serveInBrowser(test, site, (s, b) => {
  server = s;
  browser = b;
});

// The shipped files (not their compressed copies) whose names match.
function siteFiles(folder, pattern = /./) {
  return fs.readdirSync(folder).filter((f) => !/\.(br|gz)$/.test(f) && pattern.test(f));
}

// The whole site as a browser that takes brotli gets it.
function brotliSite(folder) {
  return siteFiles(folder).reduce((sum, f) => {
    const file = path.join(folder, f);
    return sum + fs.statSync(fs.existsSync(file + ".br") ? file + ".br" : file).size;
  }, 0);
}

async function workerActive(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const worker = registration.active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => worker.addEventListener("statechange", () => worker.state === "activated" && resolve()));
    }
  });
}

function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}

test("the server sends each file's compressed copy as the browser takes it, with its type and cache rule", async () => {
  const [wasm] = siteFiles(site, /^trayrush\.[0-9a-f]{12}\.wasm$/);
  const [data] = siteFiles(site, /^trayrush\.[0-9a-f]{12}\.data$/);
  assert.ok(wasm && data, "hashed names for the wasm and the packed files");
  const forever = "public, max-age=31536000, immutable";
  const cases = [
    { file: wasm, accept: "gzip, deflate, br", encoding: "br", type: "application/wasm", cache: forever },
    { file: wasm, accept: "gzip", encoding: "gzip", type: "application/wasm", cache: forever },
    { file: wasm, accept: "br;q=0, gzip;q=0.5", encoding: "gzip", type: "application/wasm", cache: forever },
    { file: wasm, accept: "", encoding: undefined, type: "application/wasm", cache: forever },
    { file: data, accept: "br", encoding: "br", type: "application/octet-stream", cache: forever },
    { file: "", accept: "br", encoding: "br", type: "text/html; charset=utf-8", cache: "no-cache" },
    { file: "sw.js", accept: "gzip", encoding: "gzip", type: "text/javascript", cache: "no-cache" },
    { file: "manifest.webmanifest", accept: "identity", encoding: undefined, type: "application/manifest+json", cache: "no-cache" },
  ];
  for (const c of cases) {
    const what = `${c.file || "./"} for '${c.accept}'`;
    const got = await get(server.url + c.file, { "Accept-Encoding": c.accept });
    assert.equal(got.status, 200, what);
    assert.equal(got.headers["content-encoding"], c.encoding, what);
    assert.equal(got.headers["content-type"], c.type, what);
    assert.equal(got.headers["cache-control"], c.cache, what);
    assert.match(got.headers.vary || "", /Accept-Encoding/, what);
    assert.equal(Number(got.headers["content-length"]), got.body.length, what);
    const plain = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync }[c.encoding] || ((b) => b);
    assert.ok(plain(got.body).equals(fs.readFileSync(path.join(site, c.file || "index.html"))), `${what}: the file's bytes`);
  }
  // An unchanged page is answered without its bytes.
  const first = await get(server.url, { "Accept-Encoding": "br" });
  const again = await get(server.url, { "Accept-Encoding": "br", "If-Modified-Since": first.headers["last-modified"] });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
});

test("a first visit moves the compressed site once, and a visit after it next to nothing", async (t) => {
  const proxy = await h.countingProxy(server.url);
  const { context, page } = await h.openPhone(browser);
  try {
    await h.load(page, proxy.url, { waitFor: "menu" });
    await workerActive(page);
    const compressed = brotliSite(site);
    t.diagnostic(`first visit: ${proxy.sent} bytes sent for a site of ${compressed} compressed`);
    assert.ok(proxy.sent <= 1.1 * compressed, `${proxy.sent} bytes sent for a site of ${compressed} compressed`);
    for (const big of siteFiles(site, /^trayrush\./)) {
      assert.equal(proxy.paths.filter((p) => p === "/" + big).length, 1, `${big} asked for once: ${proxy.paths.join(" ")}`);
    }
    proxy.reset();
    await page.reload();
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
    assert.ok(proxy.sent < 20000, `${proxy.sent} bytes on the second visit: ${proxy.paths.join(" ")}`);
  } finally {
    await context.close();
    proxy.close();
  }
});

// The site script/web-pack makes of this one's program with one byte more in trayrush.js.
function packChanged(folder) {
  const program = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-web-program-"));
  try {
    for (const ext of ["js", "wasm", "data"]) {
      const [file] = siteFiles(folder, new RegExp(`^trayrush\\.[0-9a-f]{12}\\.${ext}$`));
      fs.copyFileSync(path.join(folder, file), path.join(program, `trayrush.${ext}`));
    }
    for (const factor of ["wide", "narrow"]) {
      const [file] = siteFiles(folder, new RegExp(`^screenshot-${factor}\\.[0-9a-f]{12}\\.png$`));
      fs.copyFileSync(path.join(folder, file), path.join(program, `${factor}.png`));
    }
    fs.appendFileSync(path.join(program, "trayrush.js"), "\n");
    execFileSync(path.join(h.root, "script", "web-pack"), [program, folder, program], { stdio: "ignore" });
  } finally {
    fs.rmSync(program, { recursive: true, force: true });
  }
}

test("a new build is fetched only in the files that changed, and then starts with no network", async (t) => {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-web-update-"));
  const folder = path.join(top, "game");
  fs.cpSync(site, folder, { recursive: true });
  fs.writeFileSync(path.join(top, "index.html"), "");
  const served = await h.serve(top);
  const proxy = await h.countingProxy(served.url);
  const { context, page } = await h.openPhone(browser);
  try {
    await h.load(page, proxy.url + "game/");
    await workerActive(page);
    const before = new Set(siteFiles(folder));
    packChanged(folder);
    const changed = siteFiles(folder).filter((f) => !before.has(f) || ["index.html", "sw.js", "manifest.webmanifest"].includes(f));
    assert.deepEqual(changed.filter((f) => /\.(wasm|data)$/.test(f)), []);
    proxy.reset();
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      // Watched from before the check: a small update may install and activate before update()
      // resolves, leaving neither an installing nor a waiting worker to look at afterwards.
      const activated = new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error("no new worker")), 30000);
        registration.addEventListener("updatefound", () => {
          const next = registration.installing;
          const done = () => next.state === "activated" && (clearTimeout(timer), resolve());
          next.addEventListener("statechange", done);
          done();
        });
      });
      await registration.update();
      await activated;
    });
    const asked = proxy.paths.map((p) => p.replace("/game/", "")).filter((p) => p !== "");
    for (const file of asked) assert.ok(changed.includes(file), `${file} asked for, unchanged: ${asked.join(" ")}`);
    t.diagnostic(`update: ${proxy.sent} bytes for ${asked.join(" ")}`);
    assert.ok(proxy.sent < 100000, `${proxy.sent} bytes for the update: ${asked.join(" ")}`);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
    const program = await page.evaluate(() => [...document.scripts].map((s) => s.src).find((s) => /trayrush\.[0-9a-f]+\.js$/.test(s)));
    assert.ok(changed.includes(path.basename(program)), `the new build runs: ${program}`);
  } finally {
    await context.close();
    proxy.close();
    served.close();
    fs.rmSync(top, { recursive: true, force: true });
  }
});

// What the loading screen said, every change of its words and of the tray's fill.
async function watchLoading(page) {
  await page.evaluateOnNewDocument(() => {
    window.loadingSeen = [];
    document.addEventListener("DOMContentLoaded", () => {
      const status = document.getElementById("status");
      const tray = document.getElementById("tray-full");
      new MutationObserver(() => {
        window.loadingSeen.push({ text: status.textContent, fill: tray.style.clipPath });
      }).observe(document.getElementById("loading"), { subtree: true, childList: true, characterData: true, attributes: true });
    });
  });
}

test("the loading screen shows the game's title and a tray filling with percent and megabytes", async () => {
  const { context, page } = await h.openPhone(browser);
  await watchLoading(page);
  await h.load(page, server.url);
  const seen = await page.evaluate(() => window.loadingSeen);
  const counts = seen.map((s) => s.text.match(/^Downloading… (\d+)% \(([\d.]+) of ([\d.]+) MB\)$/)).filter(Boolean);
  assert.ok(counts.length >= 3, seen.map((s) => s.text).join(" | "));
  const percents = counts.map((m) => Number(m[1]));
  assert.deepEqual(percents, [...percents].sort((a, b) => a - b), "the percent only grows");
  assert.equal(percents[percents.length - 1], 100);
  const last = counts[counts.length - 1];
  assert.equal(last[2], last[3]);
  // The megabytes the network moves: the two large files as the server sent them.
  const sent = siteFiles(site, /^trayrush\.[0-9a-f]{12}\.(wasm|data)$/)
    .reduce((sum, f) => sum + fs.statSync(path.join(site, f + ".br")).size, 0);
  assert.ok(Math.abs(Number(last[3]) - sent / 1e6) < 0.06, `${last[0]}: ${sent} bytes sent`);
  // The tray's colours show from the left as far as the bytes have come: part way, then whole.
  const shown = seen.map((s) => s.fill.match(/^inset\(0px ([\d.]+)% 0px 0px\)$/)).filter(Boolean).map((m) => 100 - Number(m[1]));
  assert.ok(shown.some((p) => p > 0 && p < 100), seen.map((s) => s.fill).join(" | "));
  assert.equal(shown[shown.length - 1], 100);
  const art = await page.evaluate(() => [...document.querySelectorAll("#loading img")].map((i) => ({ src: i.src, w: i.naturalWidth })));
  assert.ok(art.some((a) => /title\.[0-9a-f]+\.svg$/.test(a.src) && a.w > 0), JSON.stringify(art));
  assert.ok(art.some((a) => /tray\.[0-9a-f]+\.svg$/.test(a.src) && a.w > 0), JSON.stringify(art));
  assert.equal(await page.evaluate(() => document.getElementById("loading").hidden), true);
  await context.close();
});

test("a download that fails says so with a retry button, and the retry starts the game", async () => {
  const { context, page } = await h.openPhone(browser);
  await page.setRequestInterception(true);
  let refused = 0;
  page.on("request", (request) => {
    if (/trayrush\.[0-9a-f]+\.data$/.test(request.url()) && refused === 0) {
      refused++;
      request.abort("internetdisconnected");
    } else {
      request.continue();
    }
  });
  await page.goto(server.url);
  await page.waitForFunction(() => !document.getElementById("load-failed").hidden, { timeout: 30000 });
  const said = await page.evaluate(() => document.getElementById("load-failed").textContent);
  assert.match(said, /could not be downloaded/);
  assert.match(said, /Try again/);
  assert.equal(await page.evaluate(() => Boolean(window.trayrush.booted)), false);
  // The other file may still be arriving: the words stay the failure's, not a percent.
  await new Promise((r) => setTimeout(r, 500));
  assert.doesNotMatch(await page.evaluate(() => document.getElementById("loading").textContent), /%/);
  const button = await page.$("#retry");
  await button.tap();
  await page.waitForFunction(() => window.trayrush.booted, { timeout: 60000 });
  assert.equal(refused, 1);
  await context.close();
});

test("full screen is asked for on the first touch and again on the first touch after every return", async () => {
  const { context, page } = await h.openPhone(browser);
  await page.evaluateOnNewDocument(() => {
    window.fullScreenAsked = 0;
    Object.defineProperty(Document.prototype, "fullscreenEnabled", { get: () => true });
    Element.prototype.requestFullscreen = function () {
      window.fullScreenAsked++;
      return Promise.resolve();
    };
  });
  await h.load(page, server.url);
  const asked = () => page.evaluate(() => window.fullScreenAsked);
  await h.touch(page, 427, 240);
  assert.equal(await asked(), 1);
  await h.touch(page, 427, 240);
  assert.equal(await asked(), 1, "once per return, not on every touch");
  for (const expected of [2, 3]) {
    const other = await context.newPage();
    await other.bringToFront();
    await page.bringToFront();
    await other.close();
    await h.touch(page, 427, 240);
    await h.touch(page, 427, 240);
    assert.equal(await asked(), expected);
  }
  await context.close();
});

test("the scene stays inside the screen's safe area, and the bars beside it are not black", async () => {
  const { context, page } = await h.openPhone(browser);
  const cdp = await page.createCDPSession();
  const insets = { top: 0, topMax: 0, left: 48, leftMax: 48, bottom: 21, bottomMax: 21, right: 48, rightMax: 48 };
  await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
  await h.load(page, server.url, { waitFor: "menu" });
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
  assert.ok(box.left >= insets.left && box.right <= h.PHONE.width - insets.right, JSON.stringify(box));
  assert.ok(box.top >= insets.top && box.bottom <= h.PHONE.height - insets.bottom, JSON.stringify(box));
  assert.ok(Math.abs((box.right - box.left) / (box.bottom - box.top) - 854 / 480) < 0.01, JSON.stringify(box));
  // A column of the page beside the scene, as the screen shows it.
  const shot = await page.screenshot({ encoding: "base64", clip: { x: 2, y: 0, width: 20, height: h.PHONE.height } });
  const dark = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let black = 0;
    for (let i = 0; i < px.length; i += 4) if (px[i] + px[i + 1] + px[i + 2] < 24) black++;
    return black / (px.length / 4);
  }, shot);
  assert.ok(dark < 0.01, `${dark} of the bar is black`);
  await cdp.detach();
  await context.close();
});

test("the manifest names the game, says what it is and shows it wide and narrow", async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.id, "./");
  assert.ok(manifest.description.length > 40, manifest.description);
  assert.ok(manifest.categories.includes("games"));
  const pngSize = (file) => {
    const bytes = fs.readFileSync(path.join(site, file));
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
  };
  for (const icon of manifest.icons) assert.equal(pngSize(icon.src), icon.sizes, icon.src);
  const shots = manifest.screenshots || [];
  for (const factor of ["wide", "narrow"]) {
    const shot = shots.find((s) => s.form_factor === factor);
    assert.ok(shot, `a ${factor} screenshot`);
    assert.equal(pngSize(shot.src), shot.sizes, shot.src);
    assert.equal(shot.type, "image/png");
    assert.ok(shot.label, shot.src);
  }
});

test("the page runs under its content security policy: no inline script, nothing refused while playing", async () => {
  const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const policy = (html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/) || [])[1];
  assert.ok(policy, "the page states its policy");
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
  assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'/);
  assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>/, "a script without src");
  assert.doesNotMatch(html, /\sstyle=|<style|\son[a-z]+=/, "inline style or handler");

  const { context, page } = await h.openPhone(browser);
  await page.evaluateOnNewDocument(() => {
    window.refused = [];
    document.addEventListener("securitypolicyviolation", (e) => window.refused.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  await h.load(page, server.url, { waitFor: "menu" });
  const menu = await h.waitForState(page, (s) => s.scene === "room_menu" && h.tappable(s, "btn_play"), "the menu's Play button");
  await h.touchObject(page, h.tappable(menu, "btn_play"));
  await h.waitForState(page, (s) => s.scene === "room_game" && s.step > 300, "the floor going on", 45000);
  assert.equal(await page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext)), true, "the sound started");
  assert.deepEqual(await page.evaluate(() => window.refused), []);
  // The policy is in force and its refusals are heard: an inline script is one.
  await page.evaluate(() => {
    const inline = document.createElement("script");
    inline.textContent = "window.inlineRan = true";
    document.head.appendChild(inline);
  });
  await page.waitForFunction(() => window.refused.some((r) => r.startsWith("script-src")), { timeout: 5000 });
  assert.equal(await page.evaluate(() => window.inlineRan), undefined);
  await context.close();
});

test("the maskable icon keeps its picture inside the circle a phone may cut it to", async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
  const { context, page } = await h.openPhone(browser);
  await page.goto(server.url + "manifest.webmanifest");
  for (const icon of manifest.icons.filter((i) => i.purpose === "maskable")) {
    const data = fs.readFileSync(path.join(site, icon.src)).toString("base64");
    const seen = await page.evaluate(async (png) => {
      const image = new Image();
      image.src = "data:image/png;base64," + png;
      await image.decode();
      const c = document.createElement("canvas");
      c.width = image.width;
      c.height = image.height;
      const g = c.getContext("2d");
      g.drawImage(image, 0, 0);
      const px = g.getImageData(0, 0, c.width, c.height).data;
      let seeThrough = 0;
      let darkOutside = 0;
      const r = 0.4 * c.width;
      for (let y = 0; y < c.height; y++) {
        for (let x = 0; x < c.width; x++) {
          const i = 4 * (y * c.width + x);
          if (px[i + 3] < 255) seeThrough++;
          const outside = Math.hypot(x + 0.5 - c.width / 2, y + 0.5 - c.height / 2) > r;
          // The outlines are dark brown; the background's warm gradient never is.
          if (outside && px[i] + px[i + 1] + px[i + 2] < 250) darkOutside++;
        }
      }
      return { seeThrough, darkOutside };
    }, data);
    assert.deepEqual(seen, { seeThrough: 0, darkOutside: 0 }, icon.src);
  }
  await context.close();
});

test("the page and the game speak the browser's language, and the game's choice from then on", async () => {
  const { context, page } = await h.openPhone(browser);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["de-AT", "de", "en"] });
  });
  await h.load(page, `${server.url}?script=1&seed=1`);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
  assert.equal(await page.$eval("#retry", (e) => e.textContent), "Nochmal versuchen");
  assert.equal(await page.$eval("#play-again", (e) => e.textContent), "Nochmal spielen");

  // The menu's globe, then Spanish (the plates in the order of their codes: en de es / fr pt_BR).
  await h.command(page, "step 700");
  await h.command(page, "tap 160 418");
  await h.command(page, "step 1");
  assert.equal((await h.dump(page)).overlay, "options");
  await h.command(page, "tap 617 170");
  await h.command(page, "step 1");
  await page.waitForFunction(() => !window.trayrush.saving, { timeout: 10000 });
  const settings = await h.savedText(page, "settings.ini");
  assert.match(settings || "", /^language = es$/m);
  assert.equal(await page.evaluate(() => localStorage.getItem("trayrush-language")), "es");

  await page.goto(server.url);
  await page.waitForFunction(() => document.documentElement.lang === "es", { timeout: 10000 });
  assert.equal(await page.$eval("#retry", (e) => e.textContent), "Reintentar");
  await context.close();
});
