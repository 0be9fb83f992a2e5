// SPDX-License-Identifier: MIT
// The page's service worker: its own files kept in a cache at install;
// every request of the page's origin goes to the network, whose answer
// refreshes the cache, and is answered from the cache when the network
// fails, so that once loaded the page works without one.
const VERSION = '@LUNARI_WEB_VERSION@';
const CACHE = `lunari-${VERSION}`;
const FILES = ['./', 'index.html', 'page.js', 'page.css', 'manifest.webmanifest', 'icon.svg',
  'lunari/index.js', 'lunari/zone.js', 'lunari/lunari_wasm.js', 'lunari/lunari_wasm.wasm'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(keys
    .filter((key) => key.startsWith('lunari-') && key !== CACHE)
    .map((key) => caches.delete(key)))).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.open(CACHE).then((cache) => cache.match(event.request,
    { ignoreSearch: true })).then((hit) => hit ?? Response.error())));
});
