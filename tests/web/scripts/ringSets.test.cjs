// SPDX-License-Identifier: MIT
// Where the ring set comes from: the player's own file, remembered by the browser and forgotten
// when asked, and the server's pr.ini otherwise, also when the browser's storage refuses or holds
// something else. The game is a recorder of the calls the page makes into it.

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {FakeDocument, FakeEvent, loadScripts, settle} = require('./fakePage.cjs');

const kRemembered = 'tornela.ringSet';
const kServerBytes = [0xca, 0xf0, 0x0d, 0x0a];

/// The browser's storage as a map; `refuses` names the calls that throw as a browser's may.
function storage(kept = {}, refuses = []) {
    const items = new Map(Object.entries(kept));
    const refusing = (name, call) => (...args) => {
        if (refuses.includes(name)) {
            throw new Error(`${name} refused`);
        }
        return call(...args);
    };
    return {
        items,
        getItem: refusing('getItem', (key) => (items.has(key) ? items.get(key) : null)),
        setItem: refusing('setItem', (key, value) => items.set(key, String(value))),
        removeItem: refusing('removeItem', (key) => items.delete(key)),
    };
}

/// The game's side of the page: its memory and the calls the page makes into it, recorded.
function game(acceptsPicks = true) {
    const heap = new Uint8Array(1 << 16);
    let free = 8;
    const malloc = (size) => {
        const address = free;
        free += size;
        return address;
    };
    const text = (address) => new TextDecoder().decode(heap.subarray(address, heap.indexOf(0, address)));
    const bytes = (start, length) => [...heap.subarray(start, start + length)];
    const calls = [];
    return {
        calls,
        globals: {
            HEAPU8: heap,
            _malloc: malloc,
            _free: () => {},
            allocateUTF8: (string) => {
                const encoded = new TextEncoder().encode(string);
                const address = malloc(encoded.length + 1);
                heap.set(encoded, address);
                heap[address + encoded.length] = 0;
                return address;
            },
            _tornela_ring_set_byte_limit: () => 1 << 20,
            _tornela_ring_set_read: (start, length, source) =>
                calls.push(['read', text(source), bytes(start, length)]),
            _tornela_ring_set_not_fetched: (address, status, statusText) =>
                calls.push(['not fetched', text(address), status, text(statusText)]),
            _tornela_ring_set_picked: (start, length, name) => {
                calls.push(['picked', text(name), bytes(start, length)]);
                return acceptsPicks;
            },
            _tornela_picked_file_not_read: (name, error) => calls.push(['not read', text(name), text(error)]),
            _tornela_ring_set_too_slow: (address, answered, seconds) =>
                calls.push(['too slow', text(address), answered, seconds]),
        },
    };
}

const kAbort = () => new DOMException('The request was aborted', 'AbortError');

/// pr.ini answered at once with kServerBytes.
function answerAtOnce() {
    return Promise.resolve(new Response(new Uint8Array(kServerBytes), {status: 200}));
}

/// pr.ini answered with `answer` (a Response or an error) once `released` resolves, or never.
function answerLater(released, answer) {
    return (signal) => new Promise((resolve, reject) => {
        signal.addEventListener('abort', () => reject(kAbort()));
        released.then(() => (answer instanceof Error ? reject(answer) : resolve(answer)));
    });
}

/// pr.ini's headers at once, then two bytes and nothing more, as a fetch's body that its abort
/// ends.
function stallAfterHeaders(signal) {
    const body = new ReadableStream({
        start(stream) {
            stream.enqueue(new Uint8Array([0xca, 0xf0]));
            signal.addEventListener('abort', () => stream.error(kAbort()));
        },
    });
    return Promise.resolve(new Response(body, {status: 200}));
}

/// A server that answers pr.ini as `answer` does, given the request's abort signal.
function server(answer) {
    const asked = [];
    const signals = [];
    return {
        asked,
        signals,
        fetch: (address, options) => {
            asked.push(address);
            signals.push(options.signal);
            return answer(options.signal);
        },
    };
}

/// Timers that go off only when a test says so.
function timers() {
    const set = new Map();
    let made = 0;
    return {
        setTimeout: (callback, milliseconds) => {
            set.set(++made, {callback, milliseconds});
            return made;
        },
        clearTimeout: (timer) => set.delete(timer),
        /// Fires every timer set, and returns their delays.
        fireAll() {
            const fired = [...set.values()];
            set.clear();
            fired.forEach((timer) => timer.callback());
            return fired.map((timer) => timer.milliseconds);
        },
    };
}

/// The page's ring-set notice and buttons, and its scripts loaded with the browser's `localStorage`
/// and a server that answers pr.ini as `answer` does.
function page({localStorage = storage(), acceptsPicks = true, answer = answerAtOnce, clock = timers()} = {}) {
    const document = new FakeDocument();
    document.build([
        ['span', 'ringSetServer'], ['span', 'ringSetOwn', {hidden: true}], ['span', 'ringSetNotKept', {hidden: true}],
        ['button', 'pickRingSet'], ['button', 'forgetRingSet', {hidden: true}], ['input', 'ringSetFile'],
    ]);
    for (const notice of ['ringSetOwn', 'ringSetNotKept']) {
        const name = document.createElement('span');
        name.className = 'ringSetName';
        document.getElementById(notice).append(name);
    }
    const theGame = game(acceptsPicks);
    const theServer = server(answer);
    const context = loadScripts(document, ['text.js', 'messageBox.js', 'ringSets.js'],
        {...theGame.globals, localStorage, fetch: theServer.fetch, setTimeout: clock.setTimeout,
            clearTimeout: clock.clearTimeout});
    return {document, context, calls: theGame.calls, asked: theServer.asked, signals: theServer.signals, localStorage,
        clock};
}

/// Which notice under the window shows, and the file's name in it.
function notice(document) {
    const shown = ['ringSetServer', 'ringSetOwn', 'ringSetNotKept'].filter((id) => !document.getElementById(id).hidden);
    assert.equal(shown.length, 1, `one notice: ${shown}`);
    const name = document.getElementById(shown[0]).querySelector('.ringSetName');
    return {shown: shown[0], name: name ? name.textContent : null,
        forget: !document.getElementById('forgetRingSet').hidden};
}

/// The player picks a file of `bytes` named `name`.
async function pick(document, name, bytes) {
    const picker = document.getElementById('ringSetFile');
    picker.files = [new File([new Uint8Array(bytes)], name)];
    picker.value = name;
    picker.dispatchEvent(new FakeEvent('change'));
    await settle();
}

test('with nothing remembered the game starts with the server\'s pr.ini', async () => {
    const {document, context, calls, asked} = page();
    context.TornelaRingSets.load();
    await settle();
    assert.deepEqual(asked, ['http://127.0.0.1:8000/pr.ini']);
    assert.deepEqual(calls, [['read', 'http://127.0.0.1:8000/pr.ini', kServerBytes]]);
    assert.deepEqual(notice(document), {shown: 'ringSetServer', name: null, forget: false});
});

test('a picked file is remembered, starts the next load, and is forgotten when asked', async () => {
    const localStorage = storage();
    const first = page({localStorage});
    first.context.TornelaRingSets.load();
    await settle();
    await pick(first.document, 'Мои кольца.ini', [1, 2, 255]);
    assert.deepEqual(first.calls.at(-1), ['picked', 'Мои кольца.ini', [1, 2, 255]]);
    assert.deepEqual(notice(first.document), {shown: 'ringSetOwn', name: 'Мои кольца.ini', forget: true});

    const second = page({localStorage});
    second.context.TornelaRingSets.load();
    await settle();
    assert.deepEqual(second.asked, [], 'the server is not asked');
    assert.deepEqual(second.calls, [['read', 'Мои кольца.ini', [1, 2, 255]]]);
    assert.deepEqual(notice(second.document), {shown: 'ringSetOwn', name: 'Мои кольца.ini', forget: true});

    second.document.getElementById('forgetRingSet').click();
    assert.equal(localStorage.items.has(kRemembered), false);
    assert.equal(notice(second.document).forget, false);
    const third = page({localStorage});
    third.context.TornelaRingSets.load();
    await settle();
    assert.deepEqual(third.calls, [['read', 'http://127.0.0.1:8000/pr.ini', kServerBytes]]);
});

test('a file the game refuses is not remembered', async () => {
    const {document, context, localStorage} = page({acceptsPicks: false});
    context.TornelaRingSets.load();
    await settle();
    await pick(document, 'bad.ini', [1]);
    assert.equal(localStorage.items.has(kRemembered), false);
    assert.deepEqual(notice(document), {shown: 'ringSetServer', name: null, forget: false});
});

test('storage that refuses to keep a file: the game plays it and says the browser does not keep it', async () => {
    const {document, context} = page({localStorage: storage({}, ['setItem'])});
    context.TornelaRingSets.load();
    await settle();
    await pick(document, 'own.ini', [1]);
    assert.deepEqual(notice(document), {shown: 'ringSetNotKept', name: 'own.ini', forget: false});
});

const kUnreadable = [
    ['storage that refuses to be read', storage({}, ['getItem'])],
    ['text that is not JSON', storage({[kRemembered]: '{not json'})],
    ['JSON whose bytes are not base64', storage({[kRemembered]: JSON.stringify({name: 'x.ini', bytes: '%%%'})})],
    ['storage that refuses to forget', storage({}, ['getItem', 'removeItem'])],
];

for (const [what, localStorage] of kUnreadable) {
    test(`${what}: the game starts with the server's file`, async () => {
        const {document, context, calls} = page({localStorage});
        context.TornelaRingSets.load();
        await settle();
        assert.deepEqual(calls, [['read', 'http://127.0.0.1:8000/pr.ini', kServerBytes]]);
        document.getElementById('forgetRingSet').click();
        assert.deepEqual(notice(document), {shown: 'ringSetServer', name: null, forget: false});
    });
}

const kServerAddress = 'http://127.0.0.1:8000/pr.ini';

for (const [what, late] of [['file', new Response(new Uint8Array(kServerBytes))],
    ['error', new Response(null, {status: 500})], ['lost connection', new TypeError('Failed to fetch')]]) {
    test(`a file picked while pr.ini is on its way wins over the server's late ${what}`, async () => {
        let release;
        const released = new Promise((resolve) => (release = resolve));
        const {document, context, calls, signals} = page({answer: answerLater(released, late)});
        context.TornelaRingSets.load();
        await pick(document, 'own.ini', [1, 2]);
        assert.equal(signals[0].aborted, true, 'the request for the server\'s file is dropped');
        release();
        await settle();
        assert.deepEqual(calls, [['picked', 'own.ini', [1, 2]]]);
        assert.deepEqual(notice(document), {shown: 'ringSetOwn', name: 'own.ini', forget: true});
    });
}

test('a file picked before the game\'s code is there is what the game starts with', async () => {
    const {document, context, calls} = page();
    await pick(document, 'early.ini', [7]);
    assert.deepEqual(calls, [], 'nothing is handed to code that is not there');
    context.TornelaRingSets.load();
    await settle();
    assert.deepEqual(calls, [['picked', 'early.ini', [7]]]);
    assert.deepEqual(notice(document), {shown: 'ringSetOwn', name: 'early.ini', forget: true});
});

test('a file picked early that the game refuses leaves the server\'s file to start with', async () => {
    const {document, context, calls} = page({acceptsPicks: false});
    await pick(document, 'bad.ini', [7]);
    context.TornelaRingSets.load();
    await settle();
    assert.deepEqual(calls, [['picked', 'bad.ini', [7]], ['read', kServerAddress, kServerBytes]]);
});

for (const [what, answer, answered] of [['never answers', answerLater(new Promise(() => {})), false],
    ['stalls after its headers', stallAfterHeaders, true]]) {
    test(`a server that ${what} is named once the page's patience is out`, async () => {
        const {context, calls, clock} = page({answer});
        context.TornelaRingSets.load();
        await settle();
        assert.deepEqual(calls, []);
        assert.deepEqual(clock.fireAll(), [10000]);
        await settle();
        assert.deepEqual(calls, [['too slow', kServerAddress, answered, 10]]);
    });
}

test('a file forgotten in another tab is said to be no longer kept in this one', async () => {
    const localStorage = storage();
    const picker = page({localStorage});
    picker.context.TornelaRingSets.load();
    await settle();
    await pick(picker.document, 'own.ini', [3]);
    const other = page({localStorage});
    other.context.TornelaRingSets.load();
    await settle();
    assert.deepEqual(notice(other.document), {shown: 'ringSetOwn', name: 'own.ini', forget: true});

    picker.document.getElementById('forgetRingSet').click();
    other.context.window.dispatchEvent(new FakeEvent('storage', {key: kRemembered}));
    assert.deepEqual(notice(other.document), {shown: 'ringSetNotKept', name: 'own.ini', forget: false});
    assert.deepEqual(notice(picker.document), {shown: 'ringSetNotKept', name: 'own.ini', forget: false});
});
