// The page around the game's canvas: loading, the phone's conventions (full screen, landscape,
// the back button, a hidden page, sound after the first touch) and the automation call
// `trayrush.command(line)`. The game itself is trayrush.js; this file must load before it.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  const status = document.getElementById("status");
  const query = new URLSearchParams(location.search);
  const scripted = query.has("script") && !["0", "false", "no", "off"].includes(query.get("script"));
  const upright = window.matchMedia("(orientation: portrait) and (pointer: coarse)");
  const calm = window.matchMedia("(prefers-reduced-motion: reduce)");
  // The longest script line, as the game counts it (kLongestScriptLine in src/app/script.hpp).
  const LONGEST_LINE = 4096;

  // The page's own words in the player's language (page_words.js, made from the game's
  // catalogues): the one chosen in the game, else the first of the browser's that has them.
  const catalogues = window.trayrushWords || {};
  const language = (function () {
    let chosen = null;
    try { chosen = localStorage.getItem("trayrush-language"); } catch (e) { /* storage refused */ }
    const wanted = (chosen ? [chosen] : []).concat(navigator.languages || [navigator.language || "en"]);
    for (const name of wanted) {
      const code = String(name).replace("-", "_");
      for (const tried of [code, code.split("_")[0]]) {
        if (tried === "en" || catalogues[tried]) return tried;
      }
    }
    return "en";
  })();
  const words = catalogues[language] || {};
  function say(english) { return words[english] || english; }
  document.documentElement.lang = language.replace("_", "-");
  for (const element of document.querySelectorAll("[data-say]")) {
    element.textContent = say(element.textContent.trim());
  }

  let markReady;
  const api = {
    // Resolves once the game has booted and `command` answers.
    ready: new Promise((resolve) => { markReady = resolve; }),
    // One script line as `--script -` takes it; returns what that prints for it.
    command(line) {
      if (!api.booted) return "the game is not running yet";
      // Cut one character past the longest line the game takes (it names a longer one as such):
      // the bytes are handed over on the game's stack, which a huge line would overrun.
      const bytes = new TextEncoder().encode(String(line).slice(0, LONGEST_LINE + 1));
      const at = Module.ccall("trayrush_command", "number", ["array", "number"], [bytes, bytes.length]);
      return new TextDecoder().decode(Module.HEAPU8.subarray(at, at + Module._trayrush_answer_length()));
    },
    // The game services as the game sees them: { online, signed_in, player, tickets, waiting }.
    services() {
      if (!api.booted) return { online: false };
      const at = Module.ccall("trayrush_services", "number", [], []);
      return JSON.parse(new TextDecoder().decode(Module.HEAPU8.subarray(at, at + Module._trayrush_answer_length())));
    },
    // A save still on its way into the browser's storage (it starts at once after each save).
    get saving() {
      return Boolean(window.Module && Module.trayrushSaving && Module.trayrushSaving());
    },
    booted: false,
    ended: false,
    // Milliseconds since navigation at which the game was ready, painted its first picture and
    // its first picture of the main menu.
    progress: {},
    // The figures of ?bench=1, once measured.
    bench: null,
  };
  window.trayrush = api;

  // A shared replay travels in the address's fragment, which never reaches a server:
  // #replay= and the replay's text, deflated (raw) and written in base64url.
  const REPLAY_LINK = "#replay=";
  async function deflated(bytes, how) {
    const stream = new Blob([bytes]).stream().pipeThrough(
      how === "inflate" ? new DecompressionStream("deflate-raw") : new CompressionStream("deflate-raw"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }
  function base64url(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  function unbase64url(text) {
    const plain = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
    return Uint8Array.from(plain, (c) => c.charCodeAt(0));
  }
  // The link that opens this page straight into watching the replay.
  api.replayLink = async (text) => {
    const packed = base64url(await deflated(new TextEncoder().encode(text), "deflate"));
    return location.origin + location.pathname + location.search + REPLAY_LINK + packed;
  };
  // The replay a link's fragment carries, as text.
  api.replayOfLink = async (hash) => {
    const packed = hash.slice(hash.indexOf(REPLAY_LINK) + REPLAY_LINK.length);
    return new TextDecoder().decode(await deflated(unbase64url(packed), "inflate"));
  };
  // Why the address's replay is not being watched, or "" once it is; resolves after the boot.
  let markWatching;
  api.watching = new Promise((resolve) => { markWatching = resolve; });
  async function watchLinkedReplay() {
    if (!location.hash.startsWith(REPLAY_LINK)) return "no replay in the address";
    let text;
    try {
      text = await api.replayOfLink(location.hash);
    } catch (e) {
      return "the link's replay is damaged: " + e;
    }
    const bytes = new TextEncoder().encode(text);
    const at = Module.ccall("trayrush_watch", "number", ["array", "number"], [bytes, bytes.length]);
    return new TextDecoder().decode(Module.HEAPU8.subarray(at, at + Module._trayrush_answer_length()));
  }
  function watchLinked() {
    watchLinkedReplay().then((why) => {
      if (why && location.hash.startsWith(REPLAY_LINK)) {
        console.log("replay not shown: " + why);
        if (status) status.textContent = say("This replay cannot be shown: {why}").replace("{why}", why);
      }
      markWatching(why);
    });
  }
  window.addEventListener("hashchange", () => { if (api.booted) watchLinked(); });

  // The bar's share button: the phone's share sheet where there is one, else the clipboard.
  async function shareReplay(text) {
    const url = await api.replayLink(text);
    api.lastShared = url;
    if (navigator.share) {
      try {
        await navigator.share({ title: say("Tray Rush replay"), url });
        return 1;
      } catch (e) {
        if (e && e.name === "AbortError") return 1;  // the player closed the sheet
      }
    }
    try {
      await navigator.clipboard.writeText(url);
      return 2;
    } catch (e) {
      console.log("cannot copy the replay's link: " + e);
      return 0;
    }
  }

  function call(name, ...args) {
    const f = window.Module && Module["_" + name];
    if (api.booted && typeof f === "function") f(...args);
  }

  // Hidden page or a phone held upright: the game pauses its day and its sound, as when the
  // desktop window loses focus. (What another window saved meanwhile is read back before each
  // save, in saved_files.js.)
  let away = null;
  function updateAway() {
    const now = document.hidden || upright.matches;
    if (now === away) return;
    away = now;
    call("trayrush_away", now ? 1 : 0);
  }
  document.addEventListener("visibilitychange", updateAway);
  upright.addEventListener("change", updateAway);

  // The game asks the device to keep the screen on, which SDL cannot do in a browser: a screen
  // wake lock while the page is seen. The browser lets it go whenever the page is hidden, so it
  // is asked for again on the way back; the game's end lets the phone sleep again.
  let wakeLock = null;
  function keepScreenAwake() {
    if (scripted || !api.booted || api.ended || document.hidden || !navigator.wakeLock) return;
    if (wakeLock && !wakeLock.released) return;
    navigator.wakeLock.request("screen").then((lock) => { wakeLock = lock; }, () => {});
  }
  document.addEventListener("visibilitychange", keepScreenAwake);

  // A phone may take the WebGL context back while the page is away, or its graphics restart:
  // SDL cannot draw on it again, and the game would play on behind a blank screen. The page
  // starts afresh once it is seen (and no save is on its way): the saved game is read back, only
  // the day in progress goes, as it would with the blank screen.
  let drawingLost = false;
  function restartIfDrawingLost() {
    if (!drawingLost || document.hidden || api.ended) return;
    if (api.saving) {
      setTimeout(restartIfDrawingLost, 100);
      return;
    }
    location.reload();
  }
  canvas.addEventListener("webglcontextlost", () => {
    if (scripted) return;
    drawingLost = true;
    restartIfDrawingLost();
  });
  document.addEventListener("visibilitychange", restartIfDrawingLost);

  // The phone's back button or gesture is the game's back key: one extra history entry stands
  // between the game and the page before it, and is put back after every press.
  const guard = { trayrush: "back" };
  function guardHistory() {
    if (!scripted && !api.ended && !(history.state && history.state.trayrush)) {
      history.pushState(guard, "");
    }
  }
  window.addEventListener("popstate", () => {
    if (api.ended) return;
    call("trayrush_back");
    guardHistory();
  });

  function lockLandscape() {
    const o = screen.orientation;
    if (o && o.lock) o.lock("landscape").catch(() => {});
  }
  function goFullScreen() {
    const root = document.documentElement;
    if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen) {
      lockLandscape();
      return;
    }
    root.requestFullscreen({ navigationUI: "hide" }).then(lockLandscape, () => {});
  }
  const fullScreenButton = document.getElementById("full-screen");
  if (fullScreenButton) {
    if (!document.fullscreenEnabled) fullScreenButton.hidden = true;
    fullScreenButton.addEventListener("click", goFullScreen);
  }

  // Browsers allow sound only from inside a gesture's handler.
  let heard = false;
  function onGesture() {
    if (heard || !api.booted) return;
    heard = true;
    // The sound's context is made and started here and nothing more: the game opens its device
    // over it on its next frame (SDL takes a context it finds), so no one frame holds both.
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!scripted && Context && window.Module) {
      const sdl = (Module.SDL2 = Module.SDL2 || {});
      if (!sdl.audioContext) {
        try {
          sdl.audioContext = new Context();
          sdl.audioContext.resume().catch(() => {});
        } catch (e) {
          // The game's own open says why there is no sound.
        }
      }
    }
    call("trayrush_first_gesture");
    // Ask that the saved game be kept when the browser runs short of room (asked once played).
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    for (const type of ["touchend", "mousedown", "keydown"]) {
      window.removeEventListener(type, onGesture, true);
    }
  }
  for (const type of ["touchend", "mousedown", "keydown"]) {
    window.addEventListener(type, onGesture, true);
  }

  // A phone's first touch asks for full screen, and so does the first touch after every return
  // to the page: the browser drops full screen whenever the player switches away.
  let fullScreenWanted = true;
  function fullScreenOnTouch() {
    if (!fullScreenWanted || scripted) return;
    fullScreenWanted = false;
    goFullScreen();
  }
  function wantFullScreenOnReturn() {
    if (!document.hidden && !document.fullscreenElement) fullScreenWanted = true;
  }
  window.addEventListener("touchend", fullScreenOnTouch, true);
  document.addEventListener("visibilitychange", wantFullScreenOnReturn);

  // The canvas at the scene's proportions, as large as fits inside the part of the screen clear
  // of notches and the home bar, in whole CSS pixels (the game sizes its drawing buffer from
  // them); the page's own background shows beside it.
  const SCENE = { width: 854, height: 480 };
  const safeArea = document.getElementById("safe-area");
  function fitCanvas() {
    const box = safeArea.getBoundingClientRect();
    const pad = getComputedStyle(safeArea);
    const inset = (side) => parseFloat(pad["padding" + side]) || 0;
    const width = box.width - inset("Left") - inset("Right");
    const height = box.height - inset("Top") - inset("Bottom");
    const scale = Math.max(0, Math.min(width / SCENE.width, height / SCENE.height));
    const w = Math.max(1, Math.floor(SCENE.width * scale));
    const h = Math.max(1, Math.floor(SCENE.height * scale));
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
    canvas.style.left = Math.round(box.left + inset("Left") + (width - w) / 2) + "px";
    canvas.style.top = Math.round(box.top + inset("Top") + (height - h) / 2) + "px";
  }
  // Before the game's own handler of the same event, which reads the canvas's new size.
  window.addEventListener("resize", fitCanvas);
  fitCanvas();

  // No long-press menu, no pinch on the page around the canvas (iOS ignores the viewport's own).
  document.addEventListener("contextmenu", (e) => e.preventDefault());
  document.addEventListener("gesturestart", (e) => e.preventDefault());

  function showEnded() {
    api.ended = true;
    if (wakeLock) wakeLock.release().catch(() => {});
    document.getElementById("ended").hidden = false;
    // Drop our entry so that the next back leaves the page at once.
    if (history.state && history.state.trayrush) history.back();
  }
  const again = document.getElementById("play-again");
  if (again) again.addEventListener("click", () => location.reload());

  // The game paints again only what changed since the last frame (the breathing title, not the
  // whole menu), so the canvas must keep its pixels between frames.
  const getContext = canvas.getContext.bind(canvas);
  canvas.getContext = (type, attributes) =>
    getContext(type, /^(webgl|experimental-webgl)/.test(type) ? { ...attributes, preserveDrawingBuffer: true } : attributes);

  window.Module = {
    canvas,
    // The page downloads the game's large files itself (see the loading below): the wasm comes
    // compiled, the packed files come whole, and nothing is fetched a second time.
    instantiateWasm(imports, receive) {
      game.compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((e) => showLoadFailed(say("The game could not start."), e, false));
      return {};
    },
    getPreloadedPackage(name) {
      return name === game.files.data ? game.data : null;
    },
    locateFile(name) {
      return { "trayrush.wasm": game.files.wasm, "trayrush.data": game.files.data }[name] || name;
    },
    // The packed sounds and pictures are read by the game's own decoders, not the browser's.
    noAudioDecoding: true,
    noImageDecoding: true,
    setStatus() {},
    // Asked by the game every frame, so a change of the system's setting shows at once.
    trayrushReducedMotion() {
      return calm.matches;
    },
    // Called by the game as it comes up (see browser_page.hpp).
    trayrushProgress(what) {
      api.progress[what] = performance.now();
      if (performance.mark) performance.mark("trayrush-" + what);
      if (what === "ready") {
        api.booted = true;
        document.getElementById("loading").hidden = true;
        guardHistory();
        away = null;
        updateAway();
        keepScreenAwake();
        markReady();
        watchLinked();
      } else if (what === "ended") {
        showEnded();
      }
    },
    trayrushShareReplay(text) {
      shareReplay(text).then((how) => call("trayrush_shared", how));
    },
    // The language chosen in the game, for the page's own words on the next visit.
    trayrushLanguageChosen(code) {
      try {
        if (code) localStorage.setItem("trayrush-language", code);
        else localStorage.removeItem("trayrush-language");
      } catch (e) { /* the browser keeps no storage for this page */ }
    },
    trayrushBench(json) {
      api.bench = JSON.parse(json);
      console.log("Tray Rush bench: " + json);
    },
  };

  // Loading. The two large files come through fetch, so that the player sees a real progress bar
  // and the bytes go into the offline copy as they arrive; the program starts once both are in.
  const game = {
    files: document.getElementById("files").dataset,
    data: null,
    compiled: null,
    started: false,
  };
  const downloads = [
    { url: game.files.wasm, size: Number(game.files.wasmSize), got: 0, wire: 0, bytes: null },
    { url: game.files.data, size: Number(game.files.dataSize), got: 0, wire: 0, bytes: null },
  ];
  // A download that brings nothing for this long has stalled: the player is told, not left
  // looking at a bar that never moves.
  const STALL_MS = 30000;
  // The cache the page fills on a first visit; the service worker takes the files over from it
  // and deletes it (sw.js, "trayrush page SCOPE").
  const PAGE_CACHE = "trayrush page " + new URL("./", location.href).href;

  function showProgress() {
    if (loadFailed) return;
    const got = downloads.reduce((n, d) => n + d.got, 0);
    const size = downloads.reduce((n, d) => n + d.size, 0);
    // What the network moves: the bytes of a compressed file arrive in the same proportion.
    const wire = downloads.reduce((n, d) => n + (d.wire || d.size), 0);
    const share = size ? Math.min(1, got / size) : 0;
    const percent = Math.floor(share * 100);
    const mb = (n) => (n / 1e6).toFixed(1);
    status.textContent = say("Downloading… {percent}% ({got} of {size} MB)")
      .replace("{percent}", percent).replace("{got}", mb(share * wire)).replace("{size}", mb(wire));
    document.getElementById("tray-full").style.clipPath = `inset(0 ${100 - share * 100}% 0 0)`;
    document.querySelector(".tray-bar").setAttribute("aria-valuenow", String(percent));
  }

  // What went wrong is for the console; the player gets what to do about it.
  function showLoadFailed(what, error, canRetry) {
    console.log(`${what} (${error && error.message ? error.message : error})`);
    loadFailed = true;
    status.textContent = "";
    document.getElementById("load-failed-why").textContent =
      what + " " + (canRetry ? say("Check the connection, then try again.") : say("Try again to reload the page."));
    document.getElementById("load-failed").hidden = false;
    retryLoads = canRetry;
  }
  let loadFailed = false;
  let retryLoads = true;
  document.getElementById("retry").addEventListener("click", () => {
    document.getElementById("load-failed").hidden = true;
    loadFailed = false;
    if (retryLoads) loadGame();
    else location.reload();
  });

  async function download(item) {
    const stop = new AbortController();
    let watchdog = setTimeout(() => stop.abort(), STALL_MS);
    try {
      const response = await fetch(item.url, { signal: stop.signal });
      if (!response.ok) throw new Error(`${item.url}: the server answered ${response.status}`);
      item.wire = Number(response.headers.get("Content-Length")) || item.size;
      const kept = keepForOffline(item.url, response.clone());
      const reader = response.body.getReader();
      const chunks = [];
      item.got = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        item.got += value.length;
        clearTimeout(watchdog);
        watchdog = setTimeout(() => stop.abort(), STALL_MS);
        showProgress();
      }
      const bytes = new Uint8Array(item.got);
      let at = 0;
      for (const c of chunks) {
        bytes.set(c, at);
        at += c.length;
      }
      await kept;
      item.bytes = bytes.buffer;
    } catch (e) {
      item.got = 0;
      throw stop.signal.aborted ? new Error(`${item.url}: nothing arrived for ${STALL_MS / 1000} s`) : e;
    } finally {
      clearTimeout(watchdog);
    }
  }

  // A first visit puts what it downloads into the page's cache for the service worker; a visit
  // the worker already serves has nothing to add.
  function keepForOffline(url, response) {
    if (!window.caches || !navigator.serviceWorker || navigator.serviceWorker.controller) {
      return Promise.resolve();
    }
    return caches.open(PAGE_CACHE).then((cache) => cache.put(url, response))
      .catch((e) => console.log("no offline copy of " + url + ": " + e));
  }

  // Whether the origin that serves the page gives the game services too (trayrush-server --web):
  // its health, asked while the game downloads. "no" for a static host, which answers something
  // else; "unknown" without an answer (offline, the server down), where the game counts on them
  // if it signed in before. The game reads the answer as it starts.
  const HEALTH_MS = 3000;
  function askForServices() {
    const stop = typeof AbortController === "function" ? new AbortController() : null;
    const timer = setTimeout(() => stop && stop.abort(), HEALTH_MS);
    return fetch("/api/v1/health", { cache: "no-store", credentials: "omit", signal: stop && stop.signal })
      .then(async (response) => {
        if (response.status >= 500) return "unknown";
        const body = response.ok ? await response.json().catch(() => null) : null;
        return body && body.status === "ok" ? "yes" : "no";
      }, () => "unknown")
      .finally(() => clearTimeout(timer));
  }
  const servicesAsked = askForServices().then((answer) => { window.Module.trayrushServices = answer; });

  async function loadGame() {
    status.textContent = say("Loading…");
    showProgress();
    try {
      await Promise.all(downloads.filter((d) => !d.bytes).map(download));
    } catch (e) {
      showLoadFailed(say("The game could not be downloaded."), e, true);
      return;
    }
    status.textContent = say("Starting…");
    await servicesAsked;
    startProgram();
  }

  function startProgram() {
    if (game.started) return;
    game.started = true;
    const [wasm, data] = downloads;
    game.data = data.bytes;
    game.compiled = WebAssembly.compile(wasm.bytes);
    const program = document.createElement("script");
    program.src = game.files.program;
    program.onerror = () => {
      game.started = false;
      showLoadFailed(say("The game could not be downloaded."), new Error(game.files.program + " did not load"), false);
    };
    document.body.appendChild(program);
    registerWorker();
  }

  // The worker is registered once the page has its files, so that it finds them in the page's
  // cache (or the browser's) instead of downloading them a second time.
  function registerWorker() {
    if (!("serviceWorker" in navigator)) return;
    // A new build's worker is fetched on a later visit (browsers check at most once a minute).
    navigator.serviceWorker.register("sw.js").catch((e) => console.log("no offline copy: " + e));
  }

  loadGame();
})();
