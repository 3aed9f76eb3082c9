// Keeps every file of one build so the game starts with no network. A new build comes with a new
// cache name; the old caches of this worker's own scope go when it takes over. Another build kept
// in another folder of the same origin has caches of its own scope, which are left alone.
const SCOPE = self.registration.scope;
// A scope is a URL, which never holds a plain space.
const CACHE = "trayrush @VERSION@ " + SCOPE;
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  // Past the browser's HTTP cache, which may still hold files of the build before.
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

// Whether a cache other than ours was made by a worker of this scope. Builds before the scope was
// in the name called theirs "trayrush-VERSION": such a cache is this scope's if it holds this
// scope's own page.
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
