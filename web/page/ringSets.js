// SPDX-License-Identifier: MIT
// Where the game's ring set comes from in a browser: pr.ini fetched from beside the page, or a file
// of the player's own, picked or dropped onto the page, which the browser remembers until the
// player asks it to forget it. The game reads the bytes; the page only fetches them, no more of
// them than one past the game's limit.

var TornelaRingSets = (() => {
    const kServerFile = 'pr.ini';
    const kRemembered = 'tornela.ringSet';
    /// How long the server's file may take to come whole before the game says it did not.
    const kPatienceSeconds = 10;
    const serverAddress = new URL(kServerFile, document.baseURI).href;
    const picker = document.getElementById('ringSetFile');

    /// Whether the game's code is there to be called: the game has asked for its first ring set.
    let codeReady = false;
    let markCodeReady;
    /// Resolves once codeReady, for what needs the game's code.
    const codeReadyPromise = new Promise((resolve) => (markCodeReady = resolve));
    /// A file the player picked before the code was there, which the game starts with once it is.
    let earlyPick = null;
    /// The pick being read now, as a promise of whether it started a game.
    let picking = null;
    /// Counts the requests for a ring set and the picks that started a game: an answer of the
    /// server is handed on only while its request is the last of them.
    let requests = 0;
    /// Where the rings of the game now running came from: {name, bytes} of the player's file, or
    /// null for the server's.
    let current = null;

    /// The request for the server's file, asked for at once, while the game's code is still on its
    /// way, but only for a player who keeps no file of their own.
    let serverRequest = remembered() ? null : requestServerFile();

    /// Fetches the server's file, up to one byte past the game's limit, within kPatienceSeconds.
    /// Returns {abort, outcome}, the outcome a promise of {bytes}, {status, statusText} or
    /// {tooSlow, answered}.
    function requestServerFile() {
        const stop = new AbortController();
        let tooSlow = false;
        const timer = setTimeout(() => {
            tooSlow = true;
            stop.abort();
        }, kPatienceSeconds * 1000);
        let answered = false;
        const outcome = (async () => {
            try {
                // As the page's preload asks for it, so that the browser hands this request the
                // preload's answer. Chromium hands it over only once it is whole, so a server
                // that stalls after its headers reads there as one that did not answer. The
                // service worker revalidates it, as the desktop game reads its file anew.
                const answer = await fetch(serverAddress, {signal: stop.signal});
                answered = true;
                if (!answer.ok) {
                    return {status: answer.status, statusText: answer.statusText};
                }
                return {bytes: await readBounded(answer.body)};
            } catch (failed) {
                return tooSlow ? {tooSlow, answered} : {status: 0, statusText: ''};
            } finally {
                clearTimeout(timer);
            }
        })();
        return {abort: () => stop.abort(), outcome};
    }

    /// Drops the request for the server's file, and any answer on its way: the player's file won.
    function abandonServerFile() {
        ++requests;
        if (serverRequest) {
            serverRequest.abort();
            serverRequest = null;
        }
    }

    /// The player's own file as the browser keeps it, {name, bytes}, or null.
    function remembered() {
        try {
            const kept = JSON.parse(localStorage.getItem(kRemembered));
            return kept ? {name: String(kept.name), bytes: fromBase64(kept.bytes)} : null;
        } catch (refused) {
            // Nothing kept, storage refused, or something else's text under the game's key.
            return null;
        }
    }

    function toBase64(bytes) {
        let binary = '';
        const kChunk = 0x8000;
        for (let start = 0; start < bytes.length; start += kChunk) {
            binary += String.fromCharCode.apply(null, bytes.subarray(start, start + kChunk));
        }
        return btoa(binary);
    }

    function fromBase64(text) {
        return Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
    }

    /// The bytes of a stream up to one past the game's limit: enough to tell a file that is too
    /// long, which may never end.
    async function readBounded(stream) {
        await codeReadyPromise;
        const wanted = _tornela_ring_set_byte_limit() + 1;
        const reader = stream.getReader();
        const bytes = new Uint8Array(wanted);
        let length = 0;
        while (length < wanted) {
            const chunk = await reader.read();
            if (chunk.done) {
                break;
            }
            const taken = Math.min(chunk.value.length, wanted - length);
            bytes.set(chunk.value.subarray(0, taken), length);
            length += taken;
        }
        reader.cancel().catch(() => {});
        return bytes.subarray(0, length);
    }

    /// Says under the window where the rings of the game now running came from.
    function showCurrent() {
        if (current === null) {
            showSource(null, false);
            return;
        }
        const kept = remembered();
        showSource(current.name, kept !== null && kept.name === current.name &&
            kept.bytes.length === current.bytes.length && kept.bytes.every((byte, at) => byte === current.bytes[at]));
    }

    function showSource(name, kept) {
        document.getElementById('ringSetServer').hidden = name !== null;
        document.getElementById('ringSetOwn').hidden = name === null || !kept;
        document.getElementById('ringSetNotKept').hidden = name === null || kept;
        document.getElementById('forgetRingSet').hidden = name === null || !kept;
        for (const shown of document.querySelectorAll('.ringSetName')) {
            shown.textContent = name === null ? '' : name;
        }
    }

    function remember(name, bytes) {
        try {
            localStorage.setItem(kRemembered, JSON.stringify({name, bytes: toBase64(bytes)}));
            return true;
        } catch (full) {
            return false;
        }
    }

    /// Hands the game the server's answer to request number `request`, unless the player's file
    /// won meanwhile: a pick under way is waited for first.
    async function loadFromServer(request) {
        // Kept while it is on its way, for a pick to drop.
        const sent = serverRequest || requestServerFile();
        serverRequest = sent;
        const answer = await sent.outcome;
        if (serverRequest === sent) {
            serverRequest = null;
        }
        if (picking) {
            await picking;
        }
        if (request !== requests) {
            return;
        }
        current = null;
        showCurrent();
        TornelaMemory.withText(serverAddress, (address) => {
            if (answer.bytes) {
                TornelaMemory.withBytes(answer.bytes, (start, length) => _tornela_ring_set_read(start, length, address));
            } else if (answer.tooSlow) {
                _tornela_ring_set_too_slow(address, answer.answered, kPatienceSeconds);
            } else {
                TornelaMemory.withText(answer.statusText, (statusText) =>
                    _tornela_ring_set_not_fetched(address, answer.status, statusText));
            }
        });
    }

    /// A file the player chose: the game starts afresh with it when it reads it, and then the
    /// browser remembers it. One chosen before the game's code is there waits for it. Resolves to
    /// whether the game started with it.
    function pick(file) {
        if (!codeReady) {
            earlyPick = file;
            return Promise.resolve(false);
        }
        const read = (async () => {
            let bytes;
            try {
                bytes = await readBounded(file.stream());
            } catch (error) {
                TornelaMemory.withText(file.name, (name) =>
                    TornelaMemory.withText(error instanceof Error ? error.name : '', (browserError) =>
                        _tornela_picked_file_not_read(name, browserError)));
                return false;
            }
            const started = TornelaMemory.withText(file.name, (name) =>
                TornelaMemory.withBytes(bytes, (start, length) => _tornela_ring_set_picked(start, length, name)));
            if (started) {
                abandonServerFile();
                remember(file.name, bytes);
                current = {name: file.name, bytes};
                showCurrent();
            }
            return started;
        })();
        picking = read;
        read.then(() => {
            if (picking === read) {
                picking = null;
            }
        });
        return read;
    }

    function refuseFolder(name) {
        TornelaMemory.withText(name, (shown) =>
            TornelaMemory.withText('folder', (browserError) => _tornela_picked_file_not_read(shown, browserError)));
    }

    document.getElementById('pickRingSet').addEventListener('click', () => picker.click());
    picker.addEventListener('change', () => {
        if (picker.files.length > 0) {
            pick(picker.files[0]);
        }
        picker.value = '';
    });
    document.getElementById('forgetRingSet').addEventListener('click', () => {
        try {
            localStorage.removeItem(kRemembered);
        } catch (refused) {
            // A browser that keeps nothing has nothing to forget.
        }
        showCurrent();
    });
    // Another tab of the page picked or forgot a file: this tab's game goes on with its rings, but
    // whether the browser still keeps them may have changed.
    addEventListener('storage', (event) => {
        if (event.key === kRemembered || event.key === null) {
            showCurrent();
        }
    });

    // A file dropped anywhere on the page, never opened by the browser in the game's place; while a
    // message box is open the page waits for it, as a drop on the desktop window would.
    addEventListener('dragover', (event) => {
        event.preventDefault();
        event.dataTransfer.dropEffect = TornelaMessageBox.isOpen() ? 'none' : 'copy';
    });
    addEventListener('drop', (event) => {
        event.preventDefault();
        const item = [...event.dataTransfer.items].find((dropped) => dropped.kind === 'file');
        if (!item || TornelaMessageBox.isOpen()) {
            return;
        }
        const file = item.getAsFile();
        const entry = item.webkitGetAsEntry && item.webkitGetAsEntry();
        if (entry && entry.isDirectory) {
            // Before the game's code is there, no box can say why the folder is refused.
            if (codeReady) {
                refuseFolder(file.name);
            }
        } else {
            pick(file);
        }
    });

    /// Hands the game the ring set it starts with: a file picked while its code was on its way,
    /// else the remembered file, else the server's.
    async function load() {
        codeReady = true;
        markCodeReady();
        const request = ++requests;
        if (earlyPick) {
            const file = earlyPick;
            earlyPick = null;
            if (await pick(file)) {
                return;
            }
        }
        const own = remembered();
        if (!own) {
            loadFromServer(request);
            return;
        }
        abandonServerFile();
        current = own;
        showCurrent();
        TornelaMemory.withText(own.name, (name) =>
            TornelaMemory.withBytes(own.bytes, (start, length) => _tornela_ring_set_read(start, length, name)));
    }

    return {load};
})();
