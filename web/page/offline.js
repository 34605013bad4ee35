// SPDX-License-Identifier: MIT
// Play without a network: the page's service worker keeps its files once the page has loaded, so
// that it takes nothing from the game's start. Browsers give service workers only to pages served
// over HTTPS or from the machine itself; elsewhere the page plays as before, online only.

if ('serviceWorker' in navigator) {
    addEventListener('load', () => {
        // A browser that refuses it (storage off, a private window) still plays the page online.
        navigator.serviceWorker.register('serviceWorker.js').catch(() => {});
    });
}
