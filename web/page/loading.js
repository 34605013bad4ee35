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

    /// The server's answer for the code, or, where there was none, what stands in for it.
    async function answerOf(request) {
        try {
            return await request;
        } catch (failed) {
            return {ok: false, status: failed.message, statusText: '', headers: new Headers()};
        }
    }

    /// Says on the page why the code did not come or did not compile from `answer`.
    function tellWhy(answer) {
        if (!answer.ok && location.protocol === 'file:') {
            notice('notServed').hidden = false;
        } else if (!answer.ok) {
            notice('codeStatus').textContent = `${answer.status} ${answer.statusText}`.trim();
            notice('codeMissing').hidden = false;
        } else if (!runsTheCode()) {
            notice('notLoaded').hidden = false;
        } else {
            notice('codeType').textContent = answer.headers.get('Content-Type') || '—';
            notice('codeBroken').hidden = false;
        }
    }

    /// Fetches and compiles the game's code, saying on the page what went wrong, if anything. The
    /// code compiles while it streams in; only a server that does not name its type, which
    /// browsers do not stream, has it fetched again whole.
    async function compile() {
        const late = setTimeout(() => {
            notice('codeLate').hidden = false;
        }, kPatienceSeconds * 1000);
        // As the page's preload of the code asks for it, so that the browser uses that.
        const request = fetch(kCodeFile, {credentials: 'same-origin'});
        try {
            try {
                return await WebAssembly.compileStreaming(request);
            } catch (notStreamed) {
                let answer = await answerOf(request);
                if (answer.ok && answer.headers.get('Content-Type') !== 'application/wasm') {
                    answer = await answerOf(fetch(kCodeFile, {credentials: 'same-origin'}));
                    if (answer.ok) {
                        try {
                            return await WebAssembly.compile(await answer.arrayBuffer());
                        } catch (broken) {
                            // Told below.
                        }
                    }
                }
                tellWhy(answer);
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
        // Asked for as this script starts, before the rest of it is read, and compiled meanwhile.
        const compiled = compile();
        Module.instantiateWasm = (imports, receive) => {
            compiled.then(async (module) => {
                if (module) {
                    receive(await WebAssembly.instantiate(module, imports), module);
                }
            });
            return {};
        };
    }
})();
