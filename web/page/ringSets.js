// SPDX-License-Identifier: MIT
// Where the game's ring set comes from in a browser: pr.ini fetched from beside the page, or a file
// of the player's own, picked or dropped onto the page, which the browser remembers until the
// player asks it to forget it. The game reads the bytes; the page only fetches them, no more of
// them than one past the game's limit.

var TornelaRingSets = (() => {
    const kServerFile = 'pr.ini';
    const kRemembered = 'tornela.ringSet';
    const serverAddress = new URL(kServerFile, document.baseURI).href;
    const picker = document.getElementById('ringSetFile');

    /// The answer to the request for the server's file, asked for at once, while the game's code is
    /// still on its way, but only for a player who keeps no file of their own.
    let serverAnswer = remembered() ? null : fetchServerFile();

    function fetchServerFile() {
        // Asked for as index.html preloads it, so that the answer already on its way is the one
        // taken. The page's service worker revalidates it every time, as the desktop game reads
        // its file anew at each start.
        return fetch(serverAddress).catch(() => null);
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

    async function loadFromServer() {
        const answer = await (serverAnswer || fetchServerFile());
        serverAnswer = null;
        let bytes = null;
        if (answer && answer.ok) {
            bytes = await readBounded(answer.body).catch(() => null);
        }
        if (bytes) {
            TornelaMemory.withText(serverAddress, (address) =>
                TornelaMemory.withBytes(bytes, (start, length) => _tornela_ring_set_read(start, length, address)));
            return;
        }
        const status = answer && !answer.ok ? answer.status : 0;
        TornelaMemory.withText(serverAddress, (address) =>
            TornelaMemory.withText(answer ? answer.statusText : '', (statusText) =>
                _tornela_ring_set_not_fetched(address, status, statusText)));
    }

    /// A file the player chose: the game starts afresh with it when it reads it, and then the
    /// browser remembers it.
    async function pick(file) {
        let bytes;
        try {
            bytes = await readBounded(file.stream());
        } catch (error) {
            TornelaMemory.withText(file.name, (name) =>
                TornelaMemory.withText(error instanceof Error ? error.name : '', (browserError) =>
                    _tornela_picked_file_not_read(name, browserError)));
            return;
        }
        const started = TornelaMemory.withText(file.name, (name) =>
            TornelaMemory.withBytes(bytes, (start, length) => _tornela_ring_set_picked(start, length, name)));
        if (started) {
            showSource(file.name, remember(file.name, bytes));
        }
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
        showSource(null, false);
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
            refuseFolder(file.name);
        } else {
            pick(file);
        }
    });

    return {
        /// Hands the game the ring set it starts with: the remembered file, else the server's.
        load() {
            const own = remembered();
            if (!own) {
                showSource(null, false);
                loadFromServer();
                return;
            }
            showSource(own.name, true);
            TornelaMemory.withText(own.name, (name) =>
                TornelaMemory.withBytes(own.bytes, (start, length) =>
                    _tornela_ring_set_read(start, length, name)));
        },
    };
})();
