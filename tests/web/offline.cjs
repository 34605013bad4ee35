// SPDX-License-Identifier: MIT
// The page as an installed app: under its Content-Security-Policy, with its manifest, and played
// without a network once it has been opened, then upgraded by a new build on the server. The page
// is served from the built site by a server of the test's own, which can stop answering
// as a network that is gone does, and whose folder can be swapped for a new build.
// Usage: node offline.cjs chromium|firefox SITE_FOLDER SHOT_FOLDER CMAKE WEB_SOURCE_FOLDER

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const lib = require('./lib.cjs');

const [browserName, site, shots, cmake, webSources] = process.argv.slice(2);
fs.rmSync(shots, {recursive: true, force: true});
fs.mkdirSync(shots, {recursive: true});

const kTypes = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml', '.ini': 'text/plain',
    '.txt': 'text/plain; charset=utf-8',
};

/// A static server on 127.0.0.1 of `served.folder`, which drops every connection while
/// `served.online` is false.
function serve(served) {
    const server = http.createServer((request, response) => {
        if (!served.online) {
            request.socket.destroy();
            return;
        }
        const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).slice(1) || 'index.html';
        const file = path.join(served.folder, name);
        if (name.includes('..') || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream'});
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/// A copy of the site as a new build of it would be: its code changed, and its service worker
/// written again from that, as the build writes it.
function newBuild(folder) {
    const copy = path.join(shots, 'new-build');
    fs.cpSync(folder, copy, {recursive: true});
    fs.appendFileSync(path.join(copy, 'tornela.js'), '\nwindow.tornelaNewBuild = true;\n');
    execFileSync(cmake, [`-DSITE=${copy}`, `-DTEMPLATE=${path.join(webSources, 'serviceWorker.js.in')}`,
        '-P', path.join(webSources, 'ServiceWorker.cmake')]);
    return copy;
}

/// The names of the page's caches once its service worker is active.
async function cachesOnceReady(page) {
    return page.evaluate(() => navigator.serviceWorker.ready.then(() => caches.keys()));
}

function cacheOf(folder) {
    const worker = fs.readFileSync(path.join(folder, 'serviceWorker.js'), 'utf8');
    return `tornela-${/const kCache = 'tornela-([0-9a-f]+)'/.exec(worker)[1]}`;
}

/// Loads the page, closes its task box, and makes a move with a real drag, which the log shows.
async function playOneMove(page, load) {
    await load();
    assert.equal((await lib.messageBox(page)).caption, 'Задание');
    await page.keyboard.press('Enter');
    await lib.noMessageBox(page);
    await lib.windowShown(page);
    const stand = await lib.boxOf(page, '#Stolva_1');
    await lib.drag(page, await lib.boxOf(page, '#Ring5_0'), {x: stand.left + 8, y: stand.top + 12});
    await lib.waitUntil(page, 'the move in the log', () =>
        document.querySelectorAll('#List1 [role=option]').length === 1);
}

async function main() {
    const browser = await lib.launch(browserName);
    const served = {folder: site, online: true};
    const server = await serve(served);
    const address = `http://127.0.0.1:${server.address().port}/`;
    const page = await lib.openPage(browser);
    const reload = () => page.reload();

    await lib.run(page, shots, [
        ['under its Content-Security-Policy the page plays, and an injected inline script is refused', async () => {
            await playOneMove(page, () => page.goto(address));
            assert.equal(await page.$eval('#List1', (list) => list.getAttribute('aria-label')), 'Ходы');
            const refused = await page.evaluate(() => new Promise((resolve) => {
                addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective));
                const script = document.createElement('script');
                script.textContent = 'window.tornelaInjected = true;';
                document.body.append(script);
            }));
            assert.match(refused, /^script-src/);
            assert.equal(await page.evaluate(() => window.tornelaInjected), undefined, 'the injected script never ran');
            // The one error expected: both browsers report the refusal as one.
            page.expectProblems(/Content[- ]Security[- ]Policy/);
            assert.equal(await page.$eval('#notServed', (notice) => notice.hidden), true, 'no notice over a game');
        }],
        ...(browserName === 'chromium' ? [['installable: Chromium finds nothing missing', async () => {
            // A browser installs nothing from a private context, as the test's other pages are.
            const ordinary = await browser.newPage();
            await ordinary.goto(address);
            await lib.messageBox(ordinary);
            const session = await ordinary.createCDPSession();
            const manifest = await session.send('Page.getAppManifest');
            assert.deepEqual(manifest.errors, [], 'the manifest parses');
            const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, []);
            await ordinary.close();
        }]] : []),
        ['after a first visit the page loads and plays with the network off', async () => {
            assert.deepEqual(await cachesOnceReady(page), [cacheOf(site)]);
            served.online = false;
            await playOneMove(page, reload);
            await lib.screenshot(page, shots, 'offline');
        }],
        ['a new build on the server runs at the next load, and is the one kept for play offline', async () => {
            served.folder = newBuild(site);
            served.online = true;
            await playOneMove(page, reload);
            assert.equal(await page.evaluate(() => window.tornelaNewBuild), true, 'the new build runs');
            const newCache = cacheOf(served.folder);
            await lib.waitUntil(page, 'only the new build kept', (wanted) =>
                caches.keys().then((names) => names.length === 1 && names[0] === wanted), newCache);
            served.online = false;
            await playOneMove(page, reload);
            assert.equal(await page.evaluate(() => window.tornelaNewBuild), true, 'the new build runs offline');
        }],
    ]);
}

main().catch((error) => {
    console.error(`e2e FAILED: ${error.stack || error}`);
    process.exit(1);
});
