// What the browser tests share: the site served on 127.0.0.1 by script/web-serve, Debian's
// chromium driven through puppeteer-core on a phone-sized touch screen, touches at scene points
// and the game's own automation call.
"use strict";
const { spawn } = require("child_process");
const path = require("path");

const root = path.resolve(__dirname, "..", "..");
const modules = process.env.TRAYRUSH_NODE_MODULES;
if (!modules) throw new Error("TRAYRUSH_NODE_MODULES must name the folder holding puppeteer-core (tests/web/run sets it)");
const puppeteer = require(path.join(modules, "puppeteer-core"));

const SCENE = { width: 854, height: 480 };
// A phone on its side: 844 x 390 CSS pixels at three device pixels each.
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

// Serves the site; resolves to { url, close() } once the server says where it listens.
function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(root, "script", "web-serve"), [site, "--port", "0"], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const found = said.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve({ url: found[0], close: () => server.kill() });
    });
    server.stderr.on("data", () => {});
    server.on("exit", (code) => reject(new Error(`script/web-serve ended (${code}) before serving: ${said}`)));
  });
}

// A proxy in front of a served site that counts what goes over the wire: every byte the server
// sends (headers included) and the path of every request. Resolves to
// { url, sent, paths, reset(), close() }.
function countingProxy(target) {
  const net = require("net");
  const { port } = new URL(target);
  const counter = { sent: 0, paths: [] };
  const sockets = new Set();
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(port), "127.0.0.1");
    sockets.add(client);
    sockets.add(upstream);
    let asked = "";
    client.on("data", (chunk) => {
      asked += chunk.toString("latin1");
      for (let end = asked.indexOf("\r\n\r\n"); end >= 0; end = asked.indexOf("\r\n\r\n")) {
        const line = asked.slice(0, asked.indexOf("\r\n"));
        counter.paths.push(line.split(" ")[1]);
        asked = asked.slice(end + 4);
      }
      upstream.write(chunk);
    });
    upstream.on("data", (chunk) => {
      counter.sent += chunk.length;
      client.write(chunk);
    });
    // An end is passed on once what came before it is written; an error ends both at once.
    client.on("end", () => upstream.end());
    upstream.on("end", () => client.end());
    const drop = () => {
      client.destroy();
      upstream.destroy();
    };
    client.on("error", drop).on("close", () => sockets.delete(client));
    upstream.on("error", drop).on("close", () => sockets.delete(upstream));
  });
  return new Promise((resolve) => {
    proxy.listen(0, "127.0.0.1", () => {
      resolve(Object.assign(counter, {
        url: `http://127.0.0.1:${proxy.address().port}/`,
        reset() {
          counter.sent = 0;
          counter.paths = [];
        },
        close() {
          for (const s of sockets) s.destroy();
          proxy.close();
        },
      }));
    });
  });
}

// A proxy in front of a served site that moves its bytes as a slow mobile network would: every
// request waits `latencyMs` before it reaches the server, a new connection as long again (its
// handshake), and what the server sends shares one link of `bitsPerSecond`, in order of arrival.
// Resolves to { url, close() }.
function throttledProxy(target, { bitsPerSecond, latencyMs }) {
  const net = require("net");
  const { port } = new URL(target);
  const bytesPerMs = bitsPerSecond / 8 / 1000;
  const sockets = new Set();
  // The link is free again at this time (ms of Date.now()).
  let linkFreeAt = 0;
  const proxy = net.createServer((client) => {
    client.pause();
    const upstream = net.connect(Number(port), "127.0.0.1");
    sockets.add(client);
    sockets.add(upstream);
    setTimeout(() => client.resume(), latencyMs);
    client.on("data", (chunk) => setTimeout(() => upstream.write(chunk), latencyMs));
    let last = Promise.resolve();
    upstream.on("data", (chunk) => {
      const now = Date.now();
      linkFreeAt = Math.max(linkFreeAt, now) + chunk.length / bytesPerMs;
      const due = linkFreeAt - now;
      last = last.then(() => new Promise((r) => setTimeout(r, Math.max(0, due - (Date.now() - now)))))
        .then(() => { if (!client.destroyed) client.write(chunk); });
    });
    client.on("end", () => upstream.end());
    upstream.on("end", () => last.then(() => client.end()));
    const drop = () => {
      client.destroy();
      upstream.destroy();
    };
    client.on("error", drop).on("close", () => sockets.delete(client));
    upstream.on("error", drop).on("close", () => sockets.delete(upstream));
  });
  return new Promise((resolve) => {
    proxy.listen(0, "127.0.0.1", () => {
      resolve({
        url: `http://127.0.0.1:${proxy.address().port}/`,
        close() {
          for (const s of sockets) s.destroy();
          proxy.close();
        },
      });
    });
  });
}

// `extraArgs`: more chromium flags, for a browser that lacks something.
function launch(extraArgs = []) {
  return puppeteer.launch({
    executablePath: process.env.TRAYRUSH_CHROMIUM || "/usr/bin/chromium",
    headless: "new",
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required", ...extraArgs],
  });
}

// A page in a browser context of its own (its own storage), on the phone, with the page's
// console kept for the test to read.
async function openPhone(browser, viewport = PHONE) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const consoleLines = [];
  page.on("console", (m) => consoleLines.push(m.text()));
  page.on("pageerror", (e) => consoleLines.push("page error: " + e.message));
  return { context, page, consoleLines };
}

async function load(page, url, { waitFor = "ready" } = {}) {
  await page.goto(url);
  await page.waitForFunction(() => window.trayrush && window.trayrush.booted, { timeout: 60000 });
  if (waitFor === "menu") {
    await page.waitForFunction(() => window.trayrush.progress.menu, { timeout: 60000 });
  }
}

async function command(page, line) {
  return page.evaluate((l) => window.trayrush.command(l), line);
}

async function dump(page) {
  return JSON.parse(await command(page, "dump"));
}

// Polls the game's state until `test(dump)` holds.
async function waitForState(page, test, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await dump(page);
    if (test(last)) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; last at step ${last && last.step} in ${last && last.scene}`);
}

function object(state, kind) {
  return state.objects.find((o) => o.kind === kind);
}

// An object that takes taps: a picture with a size.
function tappable(state, kind) {
  const o = object(state, kind);
  return o && o.active && o.bbox && o.bbox[2] > o.bbox[0] && o.bbox[3] > o.bbox[1] ? o : null;
}

// Page point of a scene point, by the same letterbox as the game's.
async function pagePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / SCENE.width, box.height / SCENE.height);
  return {
    x: box.left + (box.width - SCENE.width * scale) / 2 + x * scale,
    y: box.top + (box.height - SCENE.height * scale) / 2 + y * scale,
  };
}

// One finger down and up at a scene point, through the DevTools protocol as a touch screen
// sends it.
async function touch(page, x, y) {
  const at = await pagePoint(page, x, y);
  const cdp = await page.createCDPSession();
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function touchObject(page, o) {
  await touch(page, (o.bbox[0] + o.bbox[2]) / 2, (o.bbox[1] + o.bbox[3]) / 2);
}

// A page of the same browser context in a window of its own: both windows stay seen, where a
// second tab would hide the first.
async function openWindow(browser, context, viewport = PHONE) {
  const cdp = await browser.target().createCDPSession();
  const { targetId } = await cdp.send("Target.createTarget", {
    url: "about:blank", newWindow: true, browserContextId: context.id,
  });
  await cdp.detach();
  const target = await browser.waitForTarget((t) => t._targetId === targetId);
  const page = await target.page();
  await page.setViewport(viewport);
  return page;
}

// The saved game's database as the page keeps it (the layout of emscripten's IDBFS), opened in
// the page: runs `use(db)` inside the page and returns what it resolves to.
const openSaves = `new Promise((resolve, reject) => {
  const request = indexedDB.open("/saves", 21);
  request.onupgradeneeded = () => {
    request.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", { unique: false });
  };
  request.onsuccess = () => resolve(request.result);
  request.onerror = () => reject(request.error);
})`;

// Writes entries into the saved game's database before the game loads, from a page of the same
// origin that is not the game. `entries`: path -> entry; an entry's `text` becomes its
// `contents`, and a `timestamp` of "now" a date.
async function plantSaves(page, url, entries) {
  await page.goto(url + "manifest.webmanifest");
  await page.evaluate(async (opener, list) => {
    const db = await eval(opener);
    await new Promise((resolve, reject) => {
      const transaction = db.transaction(["FILE_DATA"], "readwrite");
      for (const [path, given] of list) {
        const entry = { ...given };
        if (typeof entry.text === "string") entry.contents = new TextEncoder().encode(entry.text);
        delete entry.text;
        if (entry.timestamp === "now") entry.timestamp = new Date();
        transaction.objectStore("FILE_DATA").put(entry, path);
      }
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    });
    db.close();
  }, openSaves, Object.entries(entries));
}

// The text of a saved file as the database holds it, null when it holds none.
async function savedText(page, name) {
  return page.evaluate(async (opener, path) => {
    const db = await eval(opener);
    const entry = await new Promise((resolve, reject) => {
      const request = db.transaction(["FILE_DATA"]).objectStore("FILE_DATA").get(path);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    db.close();
    return entry && entry.contents ? new TextDecoder().decode(entry.contents) : null;
  }, openSaves, "/saves/" + name);
}

// A key of a saved INI text, as a number; undefined when missing.
function savedKey(text, key) {
  const found = (text || "").match(new RegExp("^" + key + "\\s*=\\s*(\\S+)", "m"));
  return found ? Number(found[1]) : undefined;
}

// One server of the site and one browser for a whole test file: made before its first test, gone
// after its last; `took(server, browser)` hands them to the file.
function serveInBrowser(test, site, took) {
  let server;
  let browser;
  test.before(async () => {
    server = await serve(site);
    browser = await launch();
    took(server, browser);
  });
  test.after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
  });
}

module.exports = {
  root, PHONE, serve, serveInBrowser, countingProxy, throttledProxy, launch, openPhone, openWindow, load, command, dump,
  waitForState, object,
  tappable, touch, touchObject, plantSaves, savedText, savedKey,
};
