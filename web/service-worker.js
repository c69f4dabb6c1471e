// The page's service worker (tools/web/finish_build.py writes it into the build with the
// build's version and files): keeps the built files for the next visit and for playing
// offline. Each build has a cache of its own, filled whole before it takes over, so an
// update replaces every file at once; requests for anything else (scripts handed to the
// page, the promotion and policy servers) go to the network as without it.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "trinketta-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("trinketta-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const file = url.pathname.slice(scope.pathname.length) || "trinketta.html";
  if (!FILES.includes(file)) return;
  // The page's address carries its options (?arg=...): the one page serves them all.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(file))
    .then((kept) => kept || fetch(request)));
});
