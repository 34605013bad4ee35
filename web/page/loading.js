// SPDX-License-Identifier: MIT
// A page that cannot load the game says why, instead of staying empty: a page opened from a file,
// for which most browsers fetch nothing, how to serve it; any other, what browser it needs. A
// browser that does fetch for a page opened from a file plays it and says nothing.

function showNotLoaded() {
    document.getElementById(location.protocol === 'file:' ? 'notServed' : 'notLoaded').hidden = false;
}

Module.onAbort = showNotLoaded;
// The game's code compiled as it arrives; emscripten's own loader says nothing when the fetch fails.
Module.instantiateWasm = (imports, received) => {
    WebAssembly.instantiateStreaming(fetch('tornela.wasm', {credentials: 'same-origin'}), imports)
        .then((compiled) => received(compiled.instance), showNotLoaded);
    return {};
};
