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
        } else {
            notice('codeType').textContent = answer.headers.get('Content-Type') || '—';
            notice('codeBroken').hidden = false;
        }
    }

    /// Asks for the code as the page's preload of it does, so that the browser uses that.
    function requestCode() {
        return fetch(kCodeFile, {credentials: 'same-origin'});
    }

    /// The code compiled while it streams in; only a server that does not name its type, which
    /// browsers do not stream, has it fetched again and compiled whole. Null, said on the page
    /// why, where it cannot be.
    async function compileFrom(request) {
        try {
            return await WebAssembly.compileStreaming(request);
        } catch (notStreamed) {
            // Told apart below.
        }
        let answer = await answerOf(request);
        if (answer.ok && answer.headers.get('Content-Type') !== 'application/wasm') {
            answer = await answerOf(requestCode());
            const module = answer.ok &&
                await answer.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)).catch(() => null);
            if (module) {
                return module;
            }
        }
        tellWhy(answer);
        return null;
    }

    /// Fetches and compiles the game's code, saying on the page when it is late.
    async function compile() {
        const late = setTimeout(() => {
            notice('codeLate').hidden = false;
        }, kPatienceSeconds * 1000);
        try {
            return await compileFrom(requestCode());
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
