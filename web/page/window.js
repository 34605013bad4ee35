// SPDX-License-Identifier: MIT
// The game's window in the page: the elements the game makes in it, in their places, colours and
// type, scaled down as a whole where the page is narrower than the window, and the drags that
// make moves, with any mouse button or a finger.

var TornelaWindow = (() => {
    let frame = null;
    let surface = null;
    let size = null;
    /// The window's elements by their place in the game's table, and the reverse.
    let elements = [];
    const idOf = new WeakMap();
    /// The pointer of the drag under way: the one that last pressed a platform's element.
    let dragPointer = null;
    /// The interval timer of the game's clock, while it runs.
    let timer = null;

    /// The window's element that `node` is or lies in, or -1.
    function elementAt(node) {
        for (; node && node !== surface; node = node.parentElement) {
            if (idOf.has(node)) {
                return idOf.get(node);
            }
        }
        return -1;
    }

    /// A phone held sideways: the window fills the screen's width, larger than designed if need be,
    /// since a finger needs all the room there is, but no taller than the screen, so that it is
    /// played whole without scrolling. Held upright, the page asks the player to turn it.
    const heldSideways = matchMedia('(orientation: landscape) and (max-height: 500px) and (pointer: coarse)');
    const heldUpright = matchMedia('(orientation: portrait) and (pointer: coarse)');

    /// The scale that lets the whole window fit the width of the page, never above 1 but on a phone
    /// held sideways, where it fits the screen.
    function fit() {
        if (!frame) {
            return;
        }
        document.documentElement.classList.toggle('tornela-sideways', heldSideways.matches);
        const room = frame.parentElement.clientWidth / size.width;
        document.getElementById('holdSideways').hidden = !(heldUpright.matches && room < 1);
        const scale = heldSideways.matches ?
            Math.min(room, document.documentElement.clientHeight / size.height) : Math.min(1, room);
        frame.style.width = `${size.width * scale}px`;
        frame.style.height = `${size.height * scale}px`;
        surface.style.transform = scale !== 1 ? `scale(${scale})` : '';
    }

    function add(id, name, element, className) {
        element.id = name;
        element.className = className;
        elements[id] = element;
        idOf.set(element, id);
        surface.append(element);
        return element;
    }

    function press(event) {
        const element = event.target.closest('.tornela-platform');
        if (element && surface.contains(element)) {
            dragPointer = event.pointerId;
            _tornela_press(idOf.get(element));
        }
    }

    // A release is looked for in the whole page: a drag may end outside the window, over nothing
    // that is a platform's.
    document.addEventListener('pointerup', (event) => {
        if (event.pointerId !== dragPointer) {
            return;
        }
        dragPointer = null;
        _tornela_release(elementAt(document.elementFromPoint(event.clientX, event.clientY)));
    });
    document.addEventListener('pointercancel', (event) => {
        if (event.pointerId === dragPointer) {
            dragPointer = null;
        }
    });
    addEventListener('resize', fit);

    return {
        /// Makes the window out of the page, where its elements are made too: the page lays out
        /// and draws none of them before show puts the whole window in it.
        open(width, height, families) {
            size = {width, height};
            frame = document.createElement('div');
            frame.className = 'tornela-frame';
            surface = document.createElement('div');
            surface.id = 'frmTornela';
            surface.style.width = `${width}px`;
            surface.style.height = `${height}px`;
            surface.style.fontFamily = families;
            surface.addEventListener('pointerdown', press);
            // Any mouse button drags: the right one brings no menu, the middle one no scrolling,
            // and no button selects text on the board.
            surface.addEventListener('contextmenu', (event) => event.preventDefault());
            surface.addEventListener('mousedown', (event) => {
                if (event.target.closest('.tornela-platform')) {
                    event.preventDefault();
                }
            });
            frame.append(surface);
        },

        remove() {
            TornelaMessageBox.removeAll();
            if (frame) {
                frame.remove();
            }
            frame = surface = null;
            elements = [];
            dragPointer = null;
        },

        /// Puts the window in the page, fitted to its width: the one layout its showing needs.
        show() {
            document.getElementById('game').prepend(frame);
            fit();
        },

        startTimer(milliseconds, fired) {
            this.stopTimer();
            timer = setInterval(fired, milliseconds);
        },

        stopTimer() {
            clearInterval(timer);
            timer = null;
        },

        addPicture(id, name, bordered, reportsPress) {
            const picture = add(id, name, document.createElement('div'), 'tornela-picture');
            picture.classList.toggle('tornela-bordered', bordered);
            picture.classList.toggle('tornela-platform', reportsPress);
        },

        addLabel(id, name, bordered) {
            add(id, name, document.createElement('div'), 'tornela-label').classList.toggle('tornela-bordered', bordered);
        },

        addList(id, name) {
            TornelaMoveLog.make(add(id, name, document.createElement('div'), 'tornela-list'));
        },

        addButton(id, name, text) {
            const button = add(id, name, document.createElement('button'), 'tornela-button');
            button.type = 'button';
            button.textContent = text;
            button.addEventListener('click', () => _tornela_click(id));
        },

        place(id, left, top, width, height) {
            const style = elements[id].style;
            style.left = `${left}px`;
            style.top = `${top}px`;
            style.width = `${width}px`;
            style.height = `${height}px`;
            // A box of no size shows nothing, not even its border.
            elements[id].classList.toggle('tornela-empty', width === 0 || height === 0);
        },

        setBackground(id, colour) {
            elements[id].style.backgroundColor = colour;
        },

        setTextColour(id, colour) {
            elements[id].style.color = colour;
        },

        setFontSize(id, pixels) {
            elements[id].style.fontSize = `${pixels}px`;
        },

        /// A picture at the element's corner at its natural size, cut at the element's edge: drawn
        /// by the browser at the screen's own density, so it stays sharp at any zoom.
        setPegPicture(id, width, height, gradient) {
            const style = elements[id].style;
            style.backgroundImage = gradient;
            style.backgroundSize = `${width}px ${height}px`;
        },

        setShown(id, shown) {
            elements[id].hidden = !shown;
        },

        setText(id, text) {
            elements[id].textContent = text;
        },

        clearList(id) {
            TornelaMoveLog.clear(elements[id]);
        },

        addListEntry(id, text) {
            TornelaMoveLog.add(elements[id], text);
        },
    };
})();
