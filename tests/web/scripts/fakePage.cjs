// SPDX-License-Identifier: MIT
// A document small enough to write and just large enough for the page's scripts that need no
// browser: elements in a tree with attributes, events that bubble, simple selectors, a modal
// dialog that closes as browsers close one, and keys that act as a browser's keys act on it. Every
// element is 80 pixels high inside, which makes the move log's pages 4 of its rows; it is told its
// size as soon as it watches it, and a frame comes at once.
// The scripts run as the page runs them, in one context whose globals they share.

const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const kContentHeight = 80;

class FakeEvent {
    constructor(type, init = {}) {
        Object.assign(this, {bubbles: false, cancelable: false}, init, {type, defaultPrevented: false});
    }

    preventDefault() {
        if (this.cancelable) {
            this.defaultPrevented = true;
        }
    }
}

class FakeEventTarget {
    constructor() {
        this.listeners = [];
    }

    addEventListener(type, listener, options = {}) {
        const entry = {type, listener};
        this.listeners.push(entry);
        if (options.signal) {
            options.signal.addEventListener('abort', () => this.listeners.splice(this.listeners.indexOf(entry), 1));
        }
    }

    /// Runs the listeners of this target, then, for an event that bubbles, its parents'.
    dispatchEvent(event) {
        event.target = event.target || this;
        for (let at = this; at; at = event.bubbles ? at.parentNode : null) {
            for (const {type, listener} of [...at.listeners]) {
                if (type === event.type) {
                    listener.call(at, event);
                }
            }
        }
        return !event.defaultPrevented;
    }
}

/// Whether `element` matches a compound selector: a tag, then any of #id, .class, [name] and
/// [name=value].
function matches(element, selector) {
    const parts = selector.match(/^[a-z0-9]+|#[\w-]+|\.[\w-]+|\[[\w-]+(=[^\]]*)?\]/gi) || [];
    if (parts.join('') !== selector) {
        throw new Error(`the fake document knows no selector ${selector}`);
    }
    return parts.every((part) => {
        if (part[0] === '#') {
            return element.id === part.slice(1);
        }
        if (part[0] === '.') {
            return element.classList.contains(part.slice(1));
        }
        if (part[0] === '[') {
            const [name, value] = part.slice(1, -1).split('=');
            const has = name === 'open' ? element.open : element.getAttribute(name);
            return value === undefined ? Boolean(has) : has === value.replace(/^['"]|['"]$/g, '');
        }
        return element.tagName === part.toUpperCase();
    });
}

class FakeElement extends FakeEventTarget {
    constructor(document, tag) {
        super();
        this.ownerDocument = document;
        this.tagName = tag.toUpperCase();
        this.children = [];
        this.parentNode = null;
        this.attributes = new Map();
        this.style = {
            setProperty(name, value) {
                this[name] = value;
            },
        };
        this.hidden = false;
        this.ownText = '';
        this.scrollTop = 0;
        const element = this;
        this.classList = {
            contains: (name) => element.className.split(' ').includes(name),
            toggle(name, on) {
                const names = element.className.split(' ').filter((kept) => kept && kept !== name);
                element.className = [...names, ...(on ? [name] : [])].join(' ');
            },
        };
        this.className = '';
        this.id = '';
    }

    get parentElement() {
        return this.parentNode instanceof FakeElement ? this.parentNode : null;
    }

    get firstElementChild() {
        return this.children[0] || null;
    }

    get nextElementSibling() {
        const siblings = this.parentNode ? this.parentNode.children : [];
        return siblings[siblings.indexOf(this) + 1] || null;
    }

    get textContent() {
        return this.ownText + this.children.map((child) => child.textContent).join('');
    }

    set textContent(text) {
        this.children.forEach((child) => (child.parentNode = null));
        this.children = [];
        this.ownText = String(text);
    }

    setAttribute(name, value) {
        this.attributes.set(name, String(value));
    }

    getAttribute(name) {
        return this.attributes.has(name) ? this.attributes.get(name) : null;
    }

    removeAttribute(name) {
        this.attributes.delete(name);
    }

    append(...children) {
        for (const child of children) {
            child.remove();
            child.parentNode = this;
            this.children.push(child);
        }
    }

    insertBefore(child, before) {
        if (!before) {
            this.append(child);
            return;
        }
        child.remove();
        child.parentNode = this;
        this.children.splice(this.children.indexOf(before), 0, child);
    }

    prepend(child) {
        child.remove();
        child.parentNode = this;
        this.children.unshift(child);
    }

    replaceChildren() {
        this.textContent = '';
    }

    remove() {
        if (this.parentNode) {
            this.parentNode.children.splice(this.parentNode.children.indexOf(this), 1);
            this.parentNode = null;
        }
    }

    contains(other) {
        for (let at = other; at; at = at.parentNode) {
            if (at === this) {
                return true;
            }
        }
        return false;
    }

    closest(selector) {
        for (let at = this; at instanceof FakeElement; at = at.parentNode) {
            if (matches(at, selector)) {
                return at;
            }
        }
        return null;
    }

    descendants() {
        return this.children.flatMap((child) => [child, ...child.descendants()]);
    }

    querySelectorAll(selector) {
        return this.descendants().filter((element) => matches(element, selector));
    }

    querySelector(selector) {
        return this.querySelectorAll(selector)[0] || null;
    }

    focus() {
        this.ownerDocument.activeElement = this;
    }

    /// A click, and what a browser does after it when no listener prevented it: a submit button
    /// submits its form, and a form whose method is "dialog" closes its dialog.
    click() {
        const click = new FakeEvent('click', {bubbles: true, cancelable: true});
        if (!this.dispatchEvent(click) || this.tagName !== 'BUTTON' || this.type === 'button') {
            return;
        }
        const form = this.closest('form');
        if (!form || !form.dispatchEvent(new FakeEvent('submit', {bubbles: true, cancelable: true}))) {
            return;
        }
        const dialog = form.method === 'dialog' ? form.closest('dialog') : null;
        if (dialog) {
            dialog.close();
        }
    }

    showModal() {
        this.open = true;
    }

    /// Closes the dialog; its close event comes a moment later, as browsers send it.
    close() {
        if (!this.open) {
            return;
        }
        this.open = false;
        setTimeout(() => this.dispatchEvent(new FakeEvent('close')), 0);
    }

    /// What the dialog's own way of closing does (its close box, a phone's back button, Escape):
    /// a cancel event, then the dialog closes unless that was prevented.
    requestClose() {
        if (this.dispatchEvent(new FakeEvent('cancel', {cancelable: true}))) {
            this.close();
        }
    }
}

class FakeDocument extends FakeEventTarget {
    constructor() {
        super();
        this.baseURI = 'http://127.0.0.1:8000/';
        this.documentElement = new FakeElement(this, 'html');
        this.body = new FakeElement(this, 'body');
        this.documentElement.append(this.body);
        this.documentElement.parentNode = this;
        this.activeElement = this.body;
    }

    createElement(tag) {
        return new FakeElement(this, tag);
    }

    getElementById(id) {
        return this.documentElement.descendants().find((element) => element.id === id) || null;
    }

    querySelectorAll(selector) {
        return this.documentElement.querySelectorAll(selector);
    }

    querySelector(selector) {
        return this.documentElement.querySelector(selector);
    }

    /// A key pressed as a player presses it: a keydown on the focused element, then what the
    /// browser does with the key unless a listener prevented it.
    press(key, modifiers = {}) {
        const target = this.activeElement;
        const down = new FakeEvent('keydown', {key, bubbles: true, cancelable: true, ...modifiers});
        if (!target.dispatchEvent(down)) {
            return;
        }
        const dialog = this.querySelector('dialog[open]');
        if (key === 'Escape' && dialog) {
            dialog.requestClose();
        } else if (key === 'Enter' && target.tagName === 'BUTTON') {
            target.click();
        }
    }

    /// Elements made from a table of [tag, id, attributes] rows, appended to the body.
    build(rows) {
        for (const [tag, id, attributes = {}] of rows) {
            const element = this.createElement(tag);
            element.id = id;
            Object.assign(element, attributes);
            this.body.append(element);
        }
    }
}

/// A context with the fake document and `globals`, in which the named scripts of web/page run in
/// the order given, as the page's one script.
function loadScripts(document, names, globals = {}) {
    const window = new FakeEventTarget();
    // The page's scripts call these as globals, with no object before them.
    window.addEventListener = window.addEventListener.bind(window);
    window.dispatchEvent = window.dispatchEvent.bind(window);
    class ResizeObserver {
        constructor(resized) {
            this.resized = resized;
        }

        observe() {
            this.resized([{contentRect: {height: kContentHeight}}]);
        }
    }
    const context = vm.createContext(Object.assign(window, {
        document, window, location: {protocol: 'http:'}, URL, TextDecoder, TextEncoder, AbortController,
        Uint8Array, atob, btoa, setTimeout, clearTimeout, setInterval, clearInterval, console, Promise,
        ResizeObserver, requestAnimationFrame: (frame) => frame(),
    }, globals));
    const folder = process.env.TORNELA_PAGE_SCRIPTS || path.join(__dirname, '../../../web/page');
    const script = names.map((name) => fs.readFileSync(path.join(folder, name), 'utf8')).join('\n');
    vm.runInContext(script, context);
    return context;
}

/// Lets events queued with a timer, and promises, come.
function settle() {
    return new Promise((resolve) => setTimeout(resolve, 5));
}

module.exports = {FakeDocument, FakeEvent, loadScripts, settle};
