// SPDX-License-Identifier: MIT
// A page that cannot load the game says why, instead of staying empty.

// Browsers fetch nothing for a page opened from a file, the game's own code included.
if (location.protocol === 'file:') {
    document.getElementById('notServed').hidden = false;
}
Module.onAbort = () => {
    if (location.protocol !== 'file:') {
        document.getElementById('notLoaded').hidden = false;
    }
};
