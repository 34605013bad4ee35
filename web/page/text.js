// SPDX-License-Identifier: MIT
// Texts and bytes between the page and the game's memory: the game's texts are UTF-8 with a
// length, the page's go in as UTF-8 ending in a zero byte.

var TornelaMemory = (() => {
    const decoder = new TextDecoder();

    return {
        /// The game's text of `length` bytes at `address`.
        text(address, length) {
            return decoder.decode(HEAPU8.subarray(address, address + length));
        },

        /// Calls `use` with the address of a copy of `text` in the game's memory, freed afterwards.
        withText(text, use) {
            const address = allocateUTF8(text);
            try {
                return use(address);
            } finally {
                _free(address);
            }
        },

        /// Calls `use` with the address of a copy of `bytes` (a Uint8Array) and their count.
        withBytes(bytes, use) {
            // malloc(0) may give no address at all; an empty file still needs one.
            const address = _malloc(Math.max(bytes.length, 1));
            try {
                HEAPU8.set(bytes, address);
                return use(address, bytes.length);
            } finally {
                _free(address);
            }
        },
    };
})();
