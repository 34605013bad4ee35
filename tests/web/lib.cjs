// SPDX-License-Identifier: MIT
// End-to-end helpers for the web page: the page served on 127.0.0.1 from a folder of its own, one
// of Debian's browsers driven headless through puppeteer-core, real mouse, keyboard and touch
// input, and pixels read from screenshots with ImageMagick. Every process started here is ended
// when the test ends.

const assert = require('node:assert/strict');
const {execFileSync, spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const util = require('node:util');
const puppeteer = require('puppeteer-core');

/// How long, in milliseconds, a wait for the page lasts before the test fails: a loaded machine
/// may take seconds where an idle one takes milliseconds. How fast the page is belongs in the
/// benchmark (BENCHMARKS.md), not here.
const kPatience = 60000;
/// ctest's SKIP_RETURN_CODE for these tests: a machine without the tools is not a failed test.
const kSkipped = 77;
const kConvert = '/usr/bin/convert';

const kBrowsers = {
    chromium: {
        executablePath: '/usr/bin/chromium',
        launch: (profile) => ({
            browser: 'chrome',
            // As root Chromium runs only without its sandbox; the machine has no network, so
            // nothing that reaches out is started.
            args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
        }),
    },
    firefox: {
        executablePath: '/usr/bin/firefox-esr',
        launch: (profile) => ({browser: 'firefox', userDataDir: profile}),
    },
};

const cleanUps = [];

async function cleanUp() {
    while (cleanUps.length > 0) {
        await cleanUps.pop()().catch(() => {});
    }
}

/// Ends the test as skipped, naming what is missing, unless every program is there.
function requirePrograms(...programs) {
    const missing = programs.filter((program) => !fs.existsSync(program));
    if (missing.length > 0) {
        console.error(`e2e SKIPPED: ${missing.join(' ')} not found (scripts/install-deps.sh test installs them)`);
        process.exit(kSkipped);
    }
}

function temporaryFolder(name) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), `tornela-${name}-`));
    cleanUps.push(async () => fs.rmSync(folder, {recursive: true, force: true}));
    return folder;
}

/// Serves a copy of the page's folder on 127.0.0.1, on a port of the system's choosing, with
/// `change` applied to the copy first; resolves to the page's address.
async function serve(site, change = () => {}) {
    const folder = temporaryFolder('site');
    fs.cpSync(site, folder, {recursive: true});
    change(folder);
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
        {stdio: ['ignore', 'pipe', 'pipe']});
    cleanUps.push(async () => server.kill());
    return new Promise((resolve, reject) => {
        let said = '';
        const timer = setTimeout(() => reject(new Error(`the web server did not start: ${said}`)), kPatience);
        server.stdout.on('data', (chunk) => {
            said += chunk;
            const port = /port (\d+)/.exec(said);
            if (port) {
                clearTimeout(timer);
                resolve(`http://127.0.0.1:${port[1]}/`);
            }
        });
        server.on('exit', (code) => reject(new Error(`the web server ended (${code}): ${said}`)));
    });
}

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
    '.svg': 'image/svg+xml'};

/// Serves the page's folder on 127.0.0.1 as a server that misbehaves on purpose: a request for a
/// file named in `answers` (by its name in the folder) is answered by that function, called with
/// the request, the response and a function that sends the file as the server would; every other
/// file is sent as it is. Resolves to the page's address.
async function serveMisbehaving(site, answers) {
    const http = require('node:http');
    const send = (response, name) => {
        const file = path.join(site, name);
        if (!fs.existsSync(file)) {
            response.writeHead(404, 'Not Found').end();
            return;
        }
        response.writeHead(200, {'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream'});
        response.end(fs.readFileSync(file));
    };
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1/').pathname.slice(1)) || 'index.html';
        (answers[name] || ((_, answer) => send(answer, name)))(request, response, () => send(response, name));
    });
    cleanUps.push(async () => {
        server.closeAllConnections();
        server.close();
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return `http://127.0.0.1:${server.address().port}/`;
}

/// A promise with its resolve function, for an answer held back until a test lets it go.
function held() {
    let release;
    const promise = new Promise((resolve) => (release = resolve));
    return {promise, release};
}

/// Starts the browser headless with a fresh profile.
async function launch(name) {
    const kind = kBrowsers[name];
    requirePrograms(kind.executablePath, kConvert);
    const profile = temporaryFolder(`${name}-profile`);
    const browser = await puppeteer.launch({
        executablePath: kind.executablePath,
        headless: true,
        protocolTimeout: kPatience,
        ...kind.launch(profile),
    });
    cleanUps.unshift(async () => browser.close());
    return browser;
}

/// A page in a context of its own, so that what one test remembers (localStorage) no other sees.
async function openPage(browser, viewport = {width: 800, height: 520, deviceScaleFactor: 1}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(kPatience);
    await page.setViewport(viewport);
    // Errors thrown in the page and errors it writes to its console fail the check they came in,
    // unless that check expected them.
    const problems = [];
    page.on('pageerror', (error) => problems.push(`thrown: ${error.message}`));
    page.problems = problems;
    const said = [];
    page.on('console', (message) => {
        said.push(`${message.type()}: ${message.text()}`);
        if (message.type() === 'error') {
            problems.push(`console: ${message.text()}`);
        }
    });
    page.said = said;
    /// Takes the problems a check expects (matching `pattern`) out of those that fail it.
    page.expectProblems = (pattern) =>
        problems.splice(0, problems.length, ...problems.filter((problem) => !pattern.test(problem)));
    page.closeContext = () => context.close();
    return page;
}

/// Runs a check of the page in the browser until it holds; fails, naming `what`, when it never does.
async function waitUntil(page, what, check, ...args) {
    try {
        await page.waitForFunction(check, {timeout: kPatience, polling: 100}, ...args);
    } catch (error) {
        throw new Error(`${what}: never seen (${error.message})`);
    }
}

/// Waits for the game's window, which the page makes only when the game shows it.
async function windowShown(page) {
    await waitUntil(page, 'the game window', () => document.getElementById('frmTornela') !== null);
}

/// The open message box, once there is one: its caption and text as the page holds them.
async function messageBox(page) {
    await waitUntil(page, 'a message box', () => document.querySelector('dialog[open]') !== null);
    return page.evaluate(() => {
        const box = document.querySelector('dialog[open]');
        return {caption: box.querySelector('h2').textContent, text: box.querySelector('p').textContent};
    });
}

async function noMessageBox(page) {
    await waitUntil(page, 'every message box closed', () => document.querySelector('dialog[open]') === null);
}

/// The box of an element of the page in CSS pixels of the viewport, and its centre.
async function boxOf(page, selector) {
    const box = await page.$eval(selector, (element) => {
        const rect = element.getBoundingClientRect();
        return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
    });
    return {...box, x: box.left + box.width / 2, y: box.top + box.height / 2};
}

/// A real drag with the mouse, pressing `button` at one point and releasing it at the other.
async function drag(page, from, to, button = 'left') {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down({button});
    await page.mouse.move(to.x, to.y, {steps: 4});
    await page.mouse.up({button});
}

/// The page as the screen shows it, saved as NAME.png in `folder`; returns its path.
async function screenshot(page, folder, name) {
    const shot = path.join(folder, `${name}.png`);
    await page.screenshot({path: shot});
    return shot;
}

/// The colour at a point of a screenshot, in device pixels, as RRGGBB in upper case.
function pixel(shot, x, y) {
    return execFileSync(kConvert, [shot, '-format', `%[hex:p{${Math.round(x)},${Math.round(y)}}]`, 'info:'])
        .toString().slice(0, 6).toUpperCase();
}

/// The colours of `count` pixels of a screenshot's row from a point on, as RRGGBB.
function pixelRow(shot, x, y, count) {
    const text = execFileSync(kConvert, [shot, '-crop', `${count}x1+${Math.round(x)}+${Math.round(y)}`, '+repage',
        '-depth', '8', 'txt:-']).toString();
    return [...text.matchAll(/#([0-9A-F]{6})/gi)].map((match) => match[1].toUpperCase());
}

/// Runs the named checks in order, each one's time printed, and ends the process: 0 when all
/// passed, 1 at the first that failed, with a screenshot of `page` as at-failure.png in `folder`
/// and what the page said on its console.
async function run(page, folder, checks) {
    let status = 0;
    let current = 'starting';
    try {
        for (const [name, check] of checks) {
            current = name;
            const started = Date.now();
            await check();
            assert.deepEqual(page.problems, [], 'no errors in the page');
            console.log(`ok - ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
        }
    } catch (error) {
        console.error(`not ok - ${current}\n${error.message}`);
        if (error instanceof assert.AssertionError) {
            console.error(`expected: ${util.inspect(error.expected)}\nsaw: ${util.inspect(error.actual)}`);
        }
        console.error(`e2e FAILED: ${error.stack || error}`);
        console.error(`--- the page's console ---\n${page.said.join('\n')}`);
        await screenshot(page, folder, 'at-failure').catch(() => {});
        console.error(`Screenshots kept in ${folder}`);
        status = 1;
    } finally {
        await cleanUp();
    }
    process.exit(status);
}

module.exports = {boxOf, cleanUp, drag, held, launch, messageBox, noMessageBox, openPage, pixel, pixelRow, run, screenshot, serve,
    serveMisbehaving, waitUntil, windowShown};
