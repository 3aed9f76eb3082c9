// The browser build served by the real trayrush-server (--web, SQLite in a scratch folder) in
// Debian's chromium: the page signs in, plays a day through trayrush.command, and the day is ranked
// on the server's board; a day played while the server is down waits in the queue and goes out
// once it answers again. A static host gives no services, as before.
// usage: node services_test.js SITE_FOLDER TRAYRUSH_SERVER TRAYRUSH_RECORD   (tests/web/run)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("./harness");

const site = path.resolve(process.argv[2] || path.join(h.root, "build", "web"));
const serverProgram = path.resolve(process.argv[3] || path.join(h.root, "build", "trayrush-server"));
const record = path.resolve(process.argv[4] || path.join(h.root, "build", "trayrush_record"));

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "trayrush-services-"));
let browser;
test.before(async () => {
  browser = await h.launch();
});
test.after(async () => {
  if (browser) await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// The server on its own database in the scratch folder, serving the site; resolves to
// { url, port, stop() } once it says where it listens. Port 0 picks a free one.
function startServer(name, port = 0) {
  return new Promise((resolve, reject) => {
    const child = spawn(serverProgram, [
      "--db", "sqlite:" + path.join(scratch, name + ".db"), "--listen", "127.0.0.1:" + port,
      "--web", site, "--rate-limit", "0",
    ], { stdio: ["ignore", "pipe", "pipe"] });
    let said = "";
    child.stderr.on("data", () => {});
    child.stdout.on("data", (chunk) => {
      said += chunk;
      const found = said.match(/127\.0\.0\.1:(\d+)/);
      if (!found) return;
      const taken = Number(found[1]);
      resolve({
        url: `http://127.0.0.1:${taken}/`,
        port: taken,
        stop: () => new Promise((done) => {
          child.on("exit", done);
          child.kill("SIGTERM");
        }),
      });
    });
    child.on("exit", (code) => reject(new Error(`trayrush-server ended (${code}): ${said}`)));
  });
}

async function api(server, what) {
  const response = await fetch(server.url + what.replace(/^\//, ""));
  return { status: response.status, body: await response.json() };
}

async function services(page) {
  return page.evaluate(() => window.trayrush.services());
}

async function waitForServices(page, test, what, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await services(page);
    if (test(last)) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; last ${JSON.stringify(last)}`);
}

// Waits until the browser's database holds a saved file that `test` accepts; returns its text.
async function waitForSaved(page, name, test, what) {
  const end = Date.now() + 30000;
  while (Date.now() < end) {
    const text = await h.savedText(page, name);
    if (text !== null && test(text)) return text;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the browser's database never held ${what}`);
}

// The paths the browser's database holds below a folder of the saved game.
async function savedUnder(page, folder) {
  return page.evaluate(async (prefix) => {
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open("/saves", 21);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const keys = await new Promise((resolve, reject) => {
      const request = db.transaction(["FILE_DATA"]).objectStore("FILE_DATA").getAllKeys();
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    db.close();
    return keys.filter((k) => String(k).startsWith(prefix));
  }, "/saves/" + folder + "/");
}

// A fresh page signs in on the server that serves it and stocks its tickets; returns the
// player's id and the bot's script of day 1 on that day's ticket.
async function signIn(page, server) {
  await h.load(page, server.url);
  const state = await waitForServices(page, (s) => s.signed_in && s.tickets >= 20, "the sign-in and the tickets");
  assert.equal(state.online, true);
  const tickets = await waitForSaved(page, "tickets.ini", (t) => /^ticket 1 /m.test(t), "the tickets");
  const account = await waitForSaved(page, "account.ini", (t) => t.includes(state.player), "the account");
  assert.match(account, /^secret = \S+/m);
  const seed = tickets.match(/^ticket 1 \S+ ([0-9a-f]{64}) /m)[1];
  const script = execFileSync(record, ["--day", "1", "--seed", "1", "--steps", "7900", "--day-seed", seed],
    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  return { player: state.player, lines: script.split("\n").filter((l) => l && !l.startsWith("#")) };
}

// The whole script in one call inside the page: no answer is taken in meanwhile anyway.
async function play(page, lines) {
  const answers = await page.evaluate((all) => all.map((l) => window.trayrush.command(l)), lines);
  assert.ok(!answers.some((a) => /^error|unknown/.test(a)), answers.find((a) => /^error|unknown/.test(a)));
}

async function onTheBoard(server, player) {
  const board = await api(server, "/api/v1/leaderboards/lb_total_score?limit=10");
  assert.equal(board.status, 200);
  return board.body.entries.find((e) => e.player === player);
}

test("a page served by trayrush-server signs in, and a day played through trayrush.command is ranked on its board", async () => {
  const server = await startServer("ranked");
  const { context, page, consoleLines } = await h.openPhone(browser);
  try {
    const { player, lines } = await signIn(page, server);
    assert.equal(await onTheBoard(server, player), undefined);
    await h.load(page, server.url + "?script=1&day=1&seed=1");
    await waitForServices(page, (s) => s.signed_in, "the sign-in again");
    await play(page, lines);
    await waitForServices(page, (s) => s.waiting === 0, "the day's post");
    assert.ok(consoleLines.some((l) => l.includes("services: day 1 posted, ranked")), consoleLines.join("\n"));
    const entry = await onTheBoard(server, player);
    assert.ok(entry, "the day is not on the board");
    assert.ok(entry.total > 0 && entry.days === 1, JSON.stringify(entry));
    assert.equal((await fetch(`${server.url}api/v1/replays/${player}/1`)).status, 200);

    // The board's entry, tapped on the menu's leaderboard, plays that day back.
    await h.load(page, server.url + "?script=1&seed=1");
    await waitForServices(page, (s) => s.signed_in && s.board === 1, "the sign-in and the board on the menu");
    await h.command(page, "step 330");
    const menu = await h.dump(page);
    const button = h.tappable(menu, "btn_leaderboard");
    assert.ok(button, "no leaderboard button on the menu");
    await h.command(page, `tap ${(button.bbox[0] + button.bbox[2]) / 2} ${(button.bbox[1] + button.bbox[3]) / 2}`);
    await h.command(page, "step 2");
    assert.equal((await h.dump(page)).overlay, "leaderboards");
    // The first cell of the board: the one ranked player.
    await h.command(page, "tap 267 184");
    await h.command(page, "step 1");
    let watched;
    for (const end = Date.now() + 15000; Date.now() < end;) {
      await h.command(page, "step 1");
      watched = await h.dump(page);
      if (watched.scene === "room_game") break;
      await new Promise((r) => setTimeout(r, 50));
    }
    assert.equal(watched.scene, "room_game", "the entry's day was not played back");
    assert.equal(watched.overlay, null);
    // The services' requests keep to the page's policy: nothing refused.
    assert.ok(!consoleLines.some((l) => /Content Security Policy|Refused to connect/.test(l)),
      consoleLines.filter((l) => /Content Security Policy|Refused/.test(l)).join("\n"));
  } finally {
    await context.close();
    await server.stop();
  }
});

test("a day played while the server is down waits in the queue and goes out once it answers", async () => {
  let server = await startServer("queued");
  const { context, page, consoleLines } = await h.openPhone(browser);
  try {
    const { player, lines } = await signIn(page, server);
    await h.load(page, server.url + "?script=1&day=1&seed=1");
    await waitForServices(page, (s) => s.signed_in, "the sign-in again");
    await server.stop();
    await play(page, lines);
    await waitForServices(page, (s) => s.waiting === 1, "the day in the queue");
    const end = Date.now() + 30000;
    while (!consoleLines.some((l) => l.includes("cannot be reached")) && Date.now() < end) {
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.ok(consoleLines.some((l) => l.includes("services: the server cannot be reached")), consoleLines.join("\n"));
    assert.equal((await savedUnder(page, "outbox")).length, 1, "the queued day is not in the browser's database");

    server = await startServer("queued", server.port);
    // The next try comes within the services' retry (10 s).
    await waitForServices(page, (s) => s.waiting === 0, "the queued day to go out", 40000);
    assert.ok(consoleLines.some((l) => l.includes("services: day 1 posted, ranked")), consoleLines.join("\n"));
    const entry = await onTheBoard(server, player);
    assert.ok(entry && entry.total > 0, "the queued day is not on the board");
    // Out of the queue for good: gone from the browser's database too, so a reload sends nothing.
    const end2 = Date.now() + 10000;
    while ((await savedUnder(page, "outbox")).length && Date.now() < end2) {
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.deepEqual(await savedUnder(page, "outbox"), []);
  } finally {
    await context.close();
    await server.stop();
  }
});

test("a static host gives the page no services: the game plays on this device's", async () => {
  const server = await h.serve(site);
  const { context, page } = await h.openPhone(browser);
  try {
    await h.load(page, server.url);
    assert.deepEqual(await services(page), { online: false });
  } finally {
    await context.close();
    server.close();
  }
});
