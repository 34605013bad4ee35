// SPDX-License-Identifier: MIT
// The page's loading of the game's code against servers that answer in every way they can: the
// code is handed to the game once it compiles, and otherwise one notice says what went wrong and
// where. Node's own WebAssembly compiles, from the answers a browser would get.

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {FakeDocument, loadScripts, settle} = require('./fakePage.cjs');

/// The smallest module there is: no imports, no exports.
const kCode = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);
const kNotices = ['scriptMissing', 'codeLate', 'codeMissing', 'codeBroken', 'notLoaded', 'notServed'];

function answer(body, type, status = 200, statusText = 'OK') {
    return () => new Response(body, {status, statusText, headers: {'Content-Type': type}});
}

/// The page's notices and loading.js, the code asked for from a server that answers with `serve`.
/// Resolves, once all is settled, to what the page shows and asked for and whether the game got
/// its code.
async function load(serve) {
    const document = new FakeDocument();
    document.build(kNotices.map((id) => ['p', id, {hidden: id !== 'scriptMissing'}]));
    for (const [notice, detail] of [['codeMissing', 'codeStatus'], ['codeBroken', 'codeType']]) {
        const span = document.createElement('span');
        span.id = detail;
        document.getElementById(notice).append(span);
    }
    let requests = 0;
    const fetch = async () => {
        ++requests;
        return serve();
    };
    const context = loadScripts(document, ['loading.js'], {Module: {}, fetch, Headers, WebAssembly});
    let received = null;
    context.Module.instantiateWasm({}, (instance, module) => {
        received = {instance, module};
    });
    // Compiling takes the time it takes: the page is watched until the game has its code or a
    // notice shows, as a player would watch it.
    const shown = () => kNotices.filter((id) => !document.getElementById(id).hidden);
    while (received === null && shown().length === 0) {
        await settle();
    }
    // Anything asked for after that would still come.
    await settle();
    return {
        shown: shown(),
        status: document.getElementById('codeStatus').textContent,
        type: document.getElementById('codeType').textContent,
        requests,
        ran: received !== null && received.instance instanceof WebAssembly.Instance,
    };
}

const kServers = [
    ['the code, named as such', answer(kCode, 'application/wasm'),
        {shown: [], status: '', type: '', requests: 1, ran: true}],
    ['the code, its type not named: asked for again and compiled whole', answer(kCode, 'application/octet-stream'),
        {shown: [], status: '', type: '', requests: 2, ran: true}],
    ['no such file', answer('Not Found', 'text/plain', 404, 'Not Found'),
        {shown: ['codeMissing'], status: '404 Not Found', type: '', requests: 1, ran: false}],
    ['a broken file named as the code', answer('not the code', 'application/wasm'),
        {shown: ['codeBroken'], status: '', type: 'application/wasm', requests: 1, ran: false}],
    ['a web page in the code\'s place', answer('<!DOCTYPE html><p>Hello', 'text/html'),
        {shown: ['codeBroken'], status: '', type: 'text/html', requests: 2, ran: false}],
    ['no connection', () => {
        throw new TypeError('Failed to fetch');
    }, {shown: ['codeMissing'], status: 'Failed to fetch', type: '', requests: 1, ran: false}],
];

for (const [server, serve, expected] of kServers) {
    test(`a server that answers with ${server}`, async () => {
        assert.deepEqual(await load(serve), expected);
    });
}
