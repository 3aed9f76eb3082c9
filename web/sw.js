// Keeps every file of one build so the game starts with no network. A new build comes with a new
// cache name; the old caches go when it takes over.
const CACHE = "trayrush-@VERSION@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  // Past the browser's HTTP cache, which may still hold files of the build before.
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith("trayrush-") && name !== CACHE)
          .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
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
