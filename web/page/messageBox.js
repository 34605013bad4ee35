// SPDX-License-Identifier: MIT
// Message boxes as elements of the page: a caption, the text and one OK button, over everything
// else, which waits meanwhile (the page's timers go on: the game's clock ticks under a box).
// Enter and Escape close a box as OK does.

var TornelaMessageBox = (() => {
    /// Each box open now, with what stops it telling of its closing.
    const open = new Map();
    let made = 0;

    return {
        /// Shows a box; `closed` is called once the player has closed it.
        show(caption, text, closed) {
            const box = document.createElement('dialog');
            box.className = 'tornela-box';
            const number = ++made;
            const title = document.createElement('h2');
            title.id = `tornela-box-${number}-caption`;
            title.textContent = caption;
            const body = document.createElement('p');
            body.id = `tornela-box-${number}-text`;
            // The game's texts break their lines with a lone carriage return, which a page shows
            // as a space.
            body.textContent = text.replace(/\r\n?/g, '\n');
            const buttons = document.createElement('form');
            buttons.method = 'dialog';
            const ok = document.createElement('button');
            ok.textContent = 'OK';
            buttons.append(ok);
            box.setAttribute('aria-labelledby', title.id);
            box.setAttribute('aria-describedby', body.id);
            box.append(title, body, buttons);

            const listening = new AbortController();
            // Escape closes the box (its cancel), Enter and a click close it through the OK button.
            box.addEventListener('close', () => {
                open.delete(box);
                box.remove();
                closed();
            }, {signal: listening.signal});
            open.set(box, listening);
            document.body.append(box);
            box.showModal();
            ok.focus();
        },

        isOpen() {
            // A box that has just closed stays in the map until its close event comes.
            return [...open.keys()].some((box) => box.open);
        },

        /// Takes every open box away without telling of its closing.
        removeAll() {
            open.forEach((listening, box) => {
                listening.abort();
                box.remove();
            });
            open.clear();
        },
    };
})();
