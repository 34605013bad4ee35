// SPDX-License-Identifier: MIT
// Play without a network: the page's service worker keeps its files. It is asked for at the
// player's first press or key, once the game has started, so that its fetching of every file
// takes nothing from the start. Browsers give service workers only to pages served over HTTPS or
// from the machine itself; elsewhere the page plays as before, online only.

if ('serviceWorker' in navigator) {
    const keep = () => {
        removeEventListener('pointerdown', keep, true);
        removeEventListener('keydown', keep, true);
        // A browser that refuses it (storage off, a private window) still plays the page online.
        navigator.serviceWorker.register('serviceWorker.js').catch(() => {});
    };
    addEventListener('pointerdown', keep, true);
    addEventListener('keydown', keep, true);
}
