// SPDX-License-Identifier: MIT
// What a move costs the web page in a long game, in Chromium and in Firefox: the page's script,
// style and layout of one move, from the press on a platform to the page laid out with its new log
// entry, at several lengths of the log up to 10,000 entries, and what the page's memory grows by
// over those entries against the size of their texts. Paint is the browser's own and not counted.
// Moves go between the first two platforms, the top ring back and forth, so the game never ends.
// Usage: node webLongGame.cjs SITE_FOLDER   (NODE_PATH as for web.cjs). Environment: MOVES (the
// longest log, default 10000), TIMED (moves timed at each length, default 101).

const lib = require('../tests/web/lib.cjs');

const site = process.argv[2];
const longest = Number(process.env.MOVES || 10000);
const timed = Number(process.env.TIMED || 101);
const lengths = [100, 1000, 2000, 5000, longest];

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// Firefox's clock for pages moves in steps of a millisecond: a single move reads 0 or 1 ms, and only
// the mean of many, started at random places between steps, tells what one costs. The slowest tenth
// is left out: on a busy machine those are the moves the system held back for other work.
function usualMean(values) {
    const kept = [...values].sort((a, b) => a - b).slice(0, Math.ceil(values.length * 0.9));
    return kept.reduce((sum, value) => sum + value, 0) / kept.length;
}

// Run in the page: a move as the player's drag makes it, through the page's own handlers, and the
// entries' texts counted as they are logged.
function prepareMoves() {
    window.tornelaLogged = {entries: 0, characters: 0};
    const add = TornelaMoveLog.add;
    TornelaMoveLog.add = (list, text) => {
        ++window.tornelaLogged.entries;
        window.tornelaLogged.characters += text.length;
        add(list, text);
    };
    let from = 0;
    window.tornelaMove = () => {
        const source = document.getElementById(`Stolva_${from}`);
        const target = document.getElementById(`Stolva_${1 - from}`).getBoundingClientRect();
        source.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, pointerId: 1, isPrimary: true}));
        document.dispatchEvent(new PointerEvent('pointerup', {bubbles: true, pointerId: 1, isPrimary: true,
            clientX: target.left + 8, clientY: target.top + 12}));
        from = 1 - from;
    };
    /// Moves until the log holds `count` entries, a frame now and then as a player's pace gives.
    window.tornelaMovesUntil = async (count) => {
        while (window.tornelaLogged.entries < count) {
            window.tornelaMove();
            if (window.tornelaLogged.entries % 200 === 0) {
                await new Promise(requestAnimationFrame);
            }
        }
    };
    /// The milliseconds of each of `count` moves, each after a frame: its script, style and layout.
    window.tornelaTimeMoves = async (count) => {
        const times = [];
        for (let move = 0; move < count; ++move) {
            await new Promise(requestAnimationFrame);
            const started = performance.now();
            window.tornelaMove();
            // Reading a laid out size makes the browser lay out the page now, as its next frame would.
            void document.body.offsetHeight;
            times.push(performance.now() - started);
        }
        return times;
    };
}

async function memory(page, session) {
    const wasm = await page.evaluate(() => HEAPU8.length);
    if (!session) {
        return {wasm};
    }
    await session.send('HeapProfiler.collectGarbage');
    const heap = await session.send('Runtime.getHeapUsage');
    const dom = await session.send('Memory.getDOMCounters');
    return {wasm, js: heap.usedSize, nodes: dom.nodes};
}

async function measure(browserName, address) {
    const browser = await lib.launch(browserName);
    const page = await lib.openPage(browser);
    await page.goto(address);
    await lib.messageBox(page);
    await page.keyboard.press('Enter');
    await lib.noMessageBox(page);
    await lib.waitUntil(page, 'the window', () => document.getElementById('frmTornela') && !document.getElementById('frmTornela').hidden);
    await page.evaluate(prepareMoves);
    const session = browserName === 'chromium' ? await page.createCDPSession() : null;
    console.log(`\n${browserName}: one move's script, style and layout, ${timed} moves at each length of the log`);
    let before = null;
    for (const length of lengths) {
        await page.evaluate((count) => window.tornelaMovesUntil(count), length);
        if (before === null) {
            before = {...(await memory(page, session)), logged: await page.evaluate(() => ({...window.tornelaLogged}))};
        }
        const times = await page.evaluate((count) => window.tornelaTimeMoves(count), timed);
        const shown = await page.evaluate(() => document.querySelectorAll('#List1 > *').length);
        console.log(`  ${String(length).padStart(6)} entries: mean ${usualMean(times).toFixed(2)} ms without the slowest ` +
            `tenth (target: at most 2 ms), median ${median(times).toFixed(2)} ms, slowest ` +
            `${Math.max(...times).toFixed(2)} ms; ${shown} rows are elements`);
    }
    const after = {...(await memory(page, session)), logged: await page.evaluate(() => ({...window.tornelaLogged}))};
    const entries = after.logged.entries - before.logged.entries;
    const textBytes = 2 * (after.logged.characters - before.logged.characters);
    const perEntry = (bytes) => `${(bytes / entries).toFixed(1)} bytes an entry`;
    console.log(`  memory over the last ${entries} entries, whose texts are ${perEntry(textBytes)} as UTF-16:`);
    console.log(`    the game's WebAssembly memory grew ${perEntry(after.wasm - before.wasm)}`);
    if (session) {
        console.log(`    the JavaScript heap, after garbage collection, grew ${perEntry(after.js - before.js)}; ` +
            `the page's DOM nodes ${before.nodes} before, ${after.nodes} after`);
    }
    if (page.problems.length > 0) {
        throw new Error(`errors in the page: ${page.problems.join('; ')}`);
    }
    await browser.close();
}

async function main() {
    const address = await lib.serve(site);
    for (const browserName of ['chromium', 'firefox']) {
        await measure(browserName, address);
    }
}

main().then(lib.cleanUp, async (error) => {
    console.error(error);
    await lib.cleanUp();
    process.exit(1);
});
