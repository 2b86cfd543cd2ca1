// Keeps every file of the page, so the game loads offline after its first visit. The build
// writes the version (a hash of the files) and the list in; a new build replaces the old
// cache once every file of it is stored.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "petgame-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("petgame-") && n !== CACHE)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page's own files from the cache (the page's query, such as ?script=, does not make it
// another page); anything else, such as a scenario script, from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(request)));
});

// A tap on a reminder brings the game's page forward, or opens it.
self.addEventListener("notificationclick", (event) => {
  event.notification.close();
  event.waitUntil(self.clients.matchAll({type: "window"}).then((pages) =>
    pages.length ? pages[0].focus() : self.clients.openWindow("./")));
});
