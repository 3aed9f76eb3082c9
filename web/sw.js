// Keeps every file of one build so the game starts with no network. A new build comes with a new
// cache name; the old caches of this worker's own scope go when it takes over. Another build kept
// in another folder of the same origin has caches of its own scope, which are left alone.
const SCOPE = self.registration.scope;
// A scope is a URL, which never holds a plain space.
const CACHE = "trayrush @VERSION@ " + SCOPE;
// What the page of a first visit downloaded itself (page.js), for this worker to take over.
const PAGE_CACHE = "trayrush page " + SCOPE;
const FILES = @FILES@;
// A name with its content's hash in it (script/web-pack) holds the same bytes wherever it is
// found: in the page's cache, in the copy of the build before, or in the browser's own cache.
const HASHED = /\.[0-9a-f]{12}\.[^./]+$/;

// Each file once: taken from a cache of this scope when its name is hashed, else fetched.
async function fill(cache, file) {
  const url = new URL(file, SCOPE).href;
  if (await cache.match(url)) return;
  if (HASHED.test(url)) {
    for (const name of await caches.keys()) {
      if (name === CACHE || !(await madeHere(name))) continue;
      const kept = await (await caches.open(name)).match(url);
      if (kept) return cache.put(url, kept);
    }
  }
  // A hashed name never changes, so the browser's cache may answer; the rest is asked again.
  const response = await fetch(url, { cache: HASHED.test(url) ? "default" : "no-cache" });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  return cache.put(url, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => fill(cache, file))))
    .then(() => self.skipWaiting()));
});

// Whether a cache other than ours was made by a worker (or the page) of this scope. Builds before
// the scope was in the name called theirs "trayrush-VERSION": such a cache is this scope's if it
// holds this scope's own page.
async function madeHere(name) {
  if (name === CACHE) return false;
  const words = name.split(" ");
  if (words.length === 3 && words[0] === "trayrush") return words[2] === SCOPE;
  if (!/^trayrush-[0-9a-f]+$/.test(name)) return false;
  const cache = await caches.open(name);
  return Boolean(await cache.match(SCOPE));
}

async function deleteOldCaches() {
  for (const name of await caches.keys()) {
    if (await madeHere(name)) await caches.delete(name);
  }
}

self.addEventListener("activate", (event) => {
  event.waitUntil(deleteOldCaches().then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // The page's query (?seed=, ?script=) picks a mode, not a different file.
  const options = event.request.mode === "navigate" ? { ignoreSearch: true } : {};
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, options))
      .then((hit) => hit || fetch(event.request)));
});
