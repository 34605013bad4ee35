// SPDX-License-Identifier: MIT
// A page that cannot load the game says why, instead of staying empty: the game's code fetched
// here, so that a missing, broken or late file is told apart from a browser that cannot run it,
// and a page opened from a file, for which most browsers fetch nothing, from a server's fault. A
// browser that does fetch for a page opened from a file plays it and says nothing.

(() => {
    const kCodeFile = 'tornela.wasm';
    /// How long the code may take to come before the page says it has not.
    const kPatienceSeconds = 10;

    const notice = (id) => document.getElementById(id);

    /// Whether this browser runs WebAssembly with exceptions, which the game's code needs: the
    /// smallest module that declares an exception tag.
    function runsTheCode() {
        try {
            return WebAssembly.validate(new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
                0x01, 0x04, 0x01, 0x60, 0x00, 0x00, 0x0d, 0x03, 0x01, 0x00, 0x00]));
        } catch (missing) {
            return false;
        }
    }

    /// The code compiled from the server's answer: streamed where the server names its type, as
    /// browsers stream only then, else from all its bytes.
    async function compile(answer, imports) {
        if (answer.headers.get('Content-Type') === 'application/wasm') {
            return WebAssembly.instantiateStreaming(answer, imports);
        }
        return WebAssembly.instantiate(await answer.arrayBuffer(), imports);
    }

    /// Fetches and compiles the game's code, saying on the page what went wrong, if anything.
    async function load(imports) {
        const late = setTimeout(() => {
            notice('codeLate').hidden = false;
        }, kPatienceSeconds * 1000);
        let answer;
        try {
            // As the page's preload of the code asks for it, so that the browser uses that.
            answer = await fetch(kCodeFile, {credentials: 'same-origin'});
        } catch (failed) {
            answer = {ok: false, status: failed.message, statusText: ''};
        }
        try {
            if (!answer.ok && location.protocol === 'file:') {
                notice('notServed').hidden = false;
                return null;
            }
            if (!answer.ok) {
                notice('codeStatus').textContent = `${answer.status} ${answer.statusText}`.trim();
                notice('codeMissing').hidden = false;
                return null;
            }
            try {
                return await compile(answer, imports);
            } catch (broken) {
                if (!runsTheCode()) {
                    notice('notLoaded').hidden = false;
                } else {
                    notice('codeType').textContent = answer.headers.get('Content-Type') || '—';
                    notice('codeBroken').hidden = false;
                }
                return null;
            }
        } finally {
            clearTimeout(late);
            notice('codeLate').hidden = true;
        }
    }

    notice('scriptMissing').hidden = true;
    if (!runsTheCode()) {
        // The code is not even fetched: it could only fail.
        notice('notLoaded').hidden = false;
        Module.instantiateWasm = () => ({});
    } else {
        Module.instantiateWasm = (imports, receive) => {
            load(imports).then((compiled) => {
                if (compiled) {
                    receive(compiled.instance, compiled.module);
                }
            });
            return {};
        };
    }
})();
