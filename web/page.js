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
  // The longest script line, as the game counts it (kLongestScriptLine in src/app/script.hpp).
  const LONGEST_LINE = 4096;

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
        if (status) status.textContent = "This replay cannot be shown: " + why;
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
        await navigator.share({ title: "Tray Rush replay", url });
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

  // Browsers allow sound only from inside a gesture's handler; the first touch of a phone also
  // asks for full screen.
  let heard = false;
  let triedFullScreen = false;
  function onGesture(event) {
    if (!heard && api.booted) {
      heard = true;
      call("trayrush_first_gesture");
      // Ask that the saved game be kept when the browser runs short of room (asked once played).
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    }
    if (!triedFullScreen && event.type === "touchend" && !scripted) {
      triedFullScreen = true;
      goFullScreen();
    }
    if (heard && triedFullScreen) {
      for (const type of ["touchend", "mousedown", "keydown"]) {
        window.removeEventListener(type, onGesture, true);
      }
    }
  }
  for (const type of ["touchend", "mousedown", "keydown"]) {
    window.addEventListener(type, onGesture, true);
  }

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

  window.Module = {
    canvas,
    setStatus(text) {
      if (status) status.textContent = text;
    },
    // Called by the game as it comes up (see browser_page.hpp).
    trayrushProgress(what) {
      api.progress[what] = performance.now();
      if (performance.mark) performance.mark("trayrush-" + what);
      if (what === "ready") {
        api.booted = true;
        if (status) status.textContent = "";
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
    trayrushBench(json) {
      api.bench = JSON.parse(json);
      console.log("Tray Rush bench: " + json);
    },
  };

  if ("serviceWorker" in navigator) {
    // A new build's worker is fetched on a later visit (browsers check at most once a minute).
    navigator.serviceWorker.register("sw.js").catch((e) => console.log("no offline copy: " + e));
  }
})();
