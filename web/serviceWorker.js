// SPDX-License-Identifier: MIT
// The page's service worker: it keeps every file of one build of the page in a cache named after
// that build, so that a player who has opened the page once can play without a network. While the
// network answers, the page is always the server's, revalidated, so the load after an upgrade runs
// the new build; the cache answers only when the network does not. A new build brings a new
// version of this file, which the browser installs at once: it keeps the new build's files and
// drops every older cache, so no old code survives an upgrade.
// The build writes the version and the list of files in (web/ServiceWorker.cmake).

const kCache = 'tornela-@TORNELA_BUILD@';
const kFiles = ['./', @TORNELA_FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache)
        .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, {cache: 'no-cache'}))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('tornela-') && name !== kCache)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) {
        return;
    }
    event.respondWith(fetch(request, {cache: 'no-cache'}).catch(() =>
        caches.open(kCache)
            .then((cache) => cache.match(request, {ignoreSearch: true}))
            .then((kept) => kept || Response.error())));
});
