// A finger's size on the phones the game was tried on: every control's tap box, as the page shows
// the scene, is at least 48 CSS pixels (9 mm) each way, and a touch beside a small picture but
// inside its box reaches it.
// usage: node fingers_test.js SITE_FOLDER   (tests/web/run passes it)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("path");
const h = require("./harness");

const site = path.resolve(process.argv[2] || path.join(h.root, "build", "web"));
// 64 scene pixels: 48 CSS pixels at 0.75. A 640 pixel wide phone shows the 854 pixel scene at
// 0.749, and the canvas is a whole number of pixels high, so a finger measures a little under 48
// there: the page's rounding is let through, no more.
const FINGER_SCENE = 64;
const FINGER_CSS = 47.5;
const SCENE = { width: 854, height: 480 };
const PHONES = [
  { width: 640, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
  { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true },
];
const MENU_CONTROLS = ["btn_play", "btn_exit", "btn_achievements", "btn_leaderboard", "cambiar_dia_desde_menu",
  "btn_musica"];
const FLOOR_CONTROLS = ["btn_pausa", "btn_menu", "btn_musica", "telefono", "basura", "comida1", "comida2", "comida3"];
const PANEL_CONTROLS = ["cerrar_cartel_comprar", "ok_cartel_comprar", "comprar_comida1"];

let server;
let browser;
h.serveInBrowser(test, site, (s, b) => {
  server = s;
  browser = b;
});

// CSS pixels per scene pixel, as the page letterboxes the scene.
async function sceneScale(page) {
  return page.evaluate((scene) => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return Math.min(r.width / scene.width, r.height / scene.height);
  }, SCENE);
}

// Where a tap must land: the kind's own area, else its picture.
function tapBox(o) {
  return o.tap || o.bbox;
}

// The smallest box seen, in CSS pixels, for the figures.
function expectFingerSized(t, state, kinds, scale, where) {
  let least = Infinity;
  for (const kind of kinds) {
    const o = h.tappable(state, kind);
    assert.ok(o, `${where}: ${kind} is on the scene`);
    const [left, top, right, bottom] = tapBox(o);
    const wide = Math.min(right, SCENE.width) - Math.max(left, 0);
    const high = Math.min(bottom, SCENE.height) - Math.max(top, 0);
    assert.ok(wide >= FINGER_SCENE && high >= FINGER_SCENE,
      `${where}: ${kind}'s tap box is ${wide} x ${high} scene px, less than ${FINGER_SCENE}`);
    assert.ok(wide * scale >= FINGER_CSS && high * scale >= FINGER_CSS,
      `${where}: ${kind}'s tap box is ${(wide * scale).toFixed(1)} x ${(high * scale).toFixed(1)} CSS px`);
    least = Math.min(least, wide * scale, high * scale);
  }
  t.diagnostic(`${where}: the smallest tap box is ${least.toFixed(2)} CSS px`);
}

for (const phone of PHONES) {
  test(`at ${phone.width} x ${phone.height} every control takes a finger and a touch beside a small picture reaches it`, async (t) => {
    const { context, page } = await h.openPhone(browser, phone);
    await h.load(page, `${server.url}?day=1`);
    const scale = await sceneScale(page);
    let state = await h.waitForState(page, (s) => s.scene === "room_game" && s.globals.isPaused === 0 &&
      h.tappable(s, "btn_pausa") && s.step > 400, "the running floor", 45000);
    expectFingerSized(t, state, FLOOR_CONTROLS, scale, "the floor");

    // The pause's picture is a third of a finger: a touch well outside it, inside its box.
    const pause = h.object(state, "btn_pausa");
    assert.ok(pause.bbox[2] < 55 && pause.tap[2] > 55, "the touch below lands beside the picture");
    await h.touch(page, 55, 55);
    await h.waitForState(page, (s) => s.globals.isPaused === 1, "the pause", 5000);
    await h.touch(page, 427, 240);
    await h.waitForState(page, (s) => s.globals.isPaused === 0, "the resume", 5000);

    await h.touchObject(page, h.object(state, "telefono"));
    state = await h.waitForState(page, (s) => h.tappable(s, "cerrar_cartel_comprar"), "the restock panel", 5000);
    expectFingerSized(t, state, PANEL_CONTROLS, scale, "the restock panel");
    const close = h.object(state, "cerrar_cartel_comprar");
    assert.ok(close.bbox[0] > 800, "the touch below lands beside the picture");
    await h.touch(page, 800, 55);
    await h.waitForState(page, (s) => !h.object(s, "cartel_comprar"), "the panel closed", 5000);

    await h.touchObject(page, h.object(state, "btn_menu"));
    state = await h.waitForState(page, (s) => s.scene === "room_menu" && s.step > 0 &&
      h.tappable(s, "btn_play") && h.object(s, "btn_play").xscale === 1, "the menu at rest", 30000);
    expectFingerSized(t, state, MENU_CONTROLS, scale, "the menu");
    await context.close();
  });
}
