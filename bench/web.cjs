// SPDX-License-Identifier: MIT
// The web page's figures: the gzipped size of its WebAssembly and JavaScript, the time from
// navigation to its first painted task box and board against an empty page's first paint and
// against the least page that shows the same (webBaseline/), and the memory of the browser with the
// page open against the same browser with the empty page, in Chromium and in Firefox. Pages are
// served on 127.0.0.1, and in Chromium also as if from a server 50 ms away; each load is in a fresh
// context, with an empty cache; the pages take turns.
// Usage: node web.cjs SITE_FOLDER   (NODE_PATH: a node_modules with puppeteer-core, as
// build-web/tests/web/ has it after a build with tests). Environment: RUNS (default 7).

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const lib = require('../tests/web/lib.cjs');

const site = process.argv[2];
const runs = Number(process.env.RUNS || 7);
const kEmptyPage = '<!DOCTYPE html><html lang="ru"><meta charset="utf-8"><title>Пусто</title><p>Пустая страница</p>';

function kib(bytes) {
    return `${(bytes / 1024).toFixed(1)} KiB`;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function sizes() {
    let gzipped = 0;
    for (const name of ['tornela.wasm', 'tornela.js']) {
        const bytes = fs.readFileSync(path.join(site, name));
        const packed = zlib.gzipSync(bytes, {level: 9}).length;
        gzipped += packed;
        console.log(`${name}: ${kib(bytes.length)}, gzipped ${kib(packed)}`);
    }
    console.log(`WebAssembly + JavaScript gzipped: ${kib(gzipped)} (target: at most 128 KiB)`);
}

// Run in the page before anything else: notes the time, from navigation, of the frame after the
// one in which a thing first shows, which is when it has been painted. The task box is closed as
// soon as it has been painted, as a player's Enter would close it.
function watchPaints() {
    window.tornelaPainted = {};
    const painted = (name) => requestAnimationFrame(() => requestAnimationFrame((time) => {
        window.tornelaPainted[name] = time;
        if (name === 'taskBox') {
            document.querySelector('dialog[open] button').click();
        }
    }));
    const seen = new Set();
    const look = () => {
        const once = (name, shown) => {
            if (shown && !seen.has(name)) {
                seen.add(name);
                painted(name);
            }
        };
        once('page', document.body !== null && document.body.textContent.trim() !== '');
        once('taskBox', document.querySelector('dialog[open]') !== null);
        const board = document.getElementById('frmTornela');
        once('board', board !== null && !board.hidden);
    };
    new MutationObserver(look).observe(document, {childList: true, subtree: true, attributes: true});
}

/// A network as a player's may be, slower to answer than the machine's own: the round trip of a
/// server across a country, at 100 Mbit/s. Chromium alone lets a page's network be set so.
const kRemoteServer = {latency: 50, download: 12.5e6, upload: 12.5e6};

async function paintTimes(browser, address, wanted, network = null) {
    const page = await lib.openPage(browser);
    await page.evaluateOnNewDocument(watchPaints);
    if (network) {
        await page.emulateNetworkConditions(network);
    }
    await page.goto(address);
    await lib.waitUntil(page, wanted, (name) => window.tornelaPainted && name in window.tornelaPainted, wanted);
    const times = await page.evaluate(() => window.tornelaPainted);
    await page.closeContext();
    return times;
}

/// The proportional set size of the browser's processes, all of them, in bytes.
function browserMemory(browser) {
    const root = browser.process().pid;
    const parents = new Map();
    for (const entry of fs.readdirSync('/proc')) {
        if (/^\d+$/.test(entry)) {
            try {
                const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
                parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
            } catch (gone) {
                // The process ended while the list was read.
            }
        }
    }
    const inTree = (pid) => pid === root || (parents.has(pid) && pid > 1 && inTree(parents.get(pid)));
    let total = 0;
    for (const pid of parents.keys()) {
        if (inTree(pid)) {
            try {
                total += Number(/^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]) * 1024;
            } catch (gone) {
                // As above.
            }
        }
    }
    return total;
}

/// The memory of a fresh browser with one page open and settled.
async function memoryWith(browserName, address, wanted) {
    const browser = await lib.launch(browserName);
    const page = await lib.openPage(browser);
    await page.evaluateOnNewDocument(watchPaints);
    await page.goto(address);
    await lib.waitUntil(page, wanted, (name) => window.tornelaPainted && name in window.tornelaPainted, wanted);
    await new Promise((settled) => setTimeout(settled, 3000));
    const memory = browserMemory(browser);
    const heap = await page.evaluate(() => ({
        wasm: typeof HEAPU8 === 'undefined' ? 0 : HEAPU8.length,
        js: performance.memory ? performance.memory.usedJSHeapSize : null,
    }));
    await browser.close();
    return {memory, heap};
}

/// Times the game, the baseline and the empty page, loaded in turns, and prints the medians.
async function paintFigures(browser, what, game, baseline, empty, network = null) {
    const times = {taskBox: [], board: [], baselineTaskBox: [], baselineBoard: [], empty: []};
    for (let run = 0; run < runs; ++run) {
        const gameTimes = await paintTimes(browser, game, 'board', network);
        times.taskBox.push(gameTimes.taskBox);
        times.board.push(gameTimes.board);
        const baselineTimes = await paintTimes(browser, baseline, 'board', network);
        times.baselineTaskBox.push(baselineTimes.taskBox);
        times.baselineBoard.push(baselineTimes.board);
        times.empty.push((await paintTimes(browser, empty, 'page', network)).page);
    }
    const emptyTime = median(times.empty);
    console.log(`\n${what}, ${runs} loads each, median from navigation, empty page ${emptyTime.toFixed(1)} ms:`);
    for (const [shown, values, baselineValues] of [['task box painted', times.taskBox, times.baselineTaskBox],
        ['board painted', times.board, times.baselineBoard]]) {
        const time = median(values);
        const baselineTime = median(baselineValues);
        console.log(`  ${shown}: ${time.toFixed(1)} ms, ratio to the empty page ${(time / emptyTime).toFixed(2)}; ` +
            `baseline ${baselineTime.toFixed(1)} ms, ratio ${(baselineTime / emptyTime).toFixed(2)}; ` +
            `game / baseline ${(time / baselineTime).toFixed(2)}`);
    }
}

async function measure(browserName, game, baseline, empty) {
    const browser = await lib.launch(browserName);
    await paintFigures(browser, browserName, game, baseline, empty);
    if (browserName === 'chromium') {
        await paintFigures(browser, `${browserName} with a ${kRemoteServer.latency} ms round trip to the server`,
            game, baseline, empty, kRemoteServer);
    }
    await browser.close();
    const memories = {game: [], empty: []};
    let heap = null;
    for (let run = 0; run < Math.min(runs, 3); ++run) {
        const withGame = await memoryWith(browserName, game, 'board');
        memories.game.push(withGame.memory);
        heap = withGame.heap;
        memories.empty.push((await memoryWith(browserName, empty, 'page')).memory);
    }
    const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;
    const gameMemory = median(memories.game);
    const emptyMemory = median(memories.empty);
    console.log(`  browser memory (PSS of all its processes): game ${mib(gameMemory)}, empty page ` +
        `${mib(emptyMemory)}, difference ${mib(gameMemory - emptyMemory)}`);
    console.log(`  the game's WebAssembly memory ${mib(heap.wasm)}` +
        (heap.js === null ? '' : `, JavaScript heap in use ${mib(heap.js)}`));
}

async function main() {
    sizes();
    const address = await lib.serve(site, (folder) => {
        fs.writeFileSync(path.join(folder, 'empty.html'), kEmptyPage);
        for (const name of ['baseline.html', 'baseline.js']) {
            fs.copyFileSync(path.join(__dirname, 'webBaseline', name), path.join(folder, name));
        }
    });
    for (const browserName of ['chromium', 'firefox']) {
        await measure(browserName, address, `${address}baseline.html`, `${address}empty.html`);
    }
}

main().then(lib.cleanUp, async (error) => {
    console.error(error);
    await lib.cleanUp();
    process.exit(1);
});
