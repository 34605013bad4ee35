// SPDX-License-Identifier: MIT
// The move log of a long game: of its hundreds of entries only the rows in view are elements, each
// telling its place among all of them, and the keys, a click and the mouse wheel still reach every
// entry, the selected one always in view.
// Usage: node longLog.cjs chromium|firefox SITE_FOLDER SHOT_FOLDER

const assert = require('node:assert/strict');
const fs = require('node:fs');
const lib = require('./lib.cjs');

const [browserName, site, shots] = process.argv.slice(2);
fs.rmSync(shots, {recursive: true, force: true});
fs.mkdirSync(shots, {recursive: true});

const kMoves = 300;

/// The log as the page holds it: its rows' elements, the selected one, and whether that one lies
/// whole within the list's box.
async function logState(page) {
    return page.evaluate(() => {
        const list = document.getElementById('List1');
        const rows = [...list.querySelectorAll('[role=option]')];
        const selected = list.querySelector('[aria-selected=true]');
        const box = list.getBoundingClientRect();
        const row = selected.getBoundingClientRect();
        return {
            count: rows.length,
            sizes: [...new Set(rows.map((entry) => entry.getAttribute('aria-setsize')))],
            places: rows.map((entry) => Number(entry.getAttribute('aria-posinset'))),
            active: list.getAttribute('aria-activedescendant'),
            selected: selected.id,
            selectedPlace: Number(selected.getAttribute('aria-posinset')),
            inView: row.top >= box.top - 0.5 && row.bottom <= box.bottom + 0.5,
        };
    });
}

/// Waits for the selection to settle where `wanted` says, in view once the list has scrolled.
async function selectedInView(page, wanted) {
    await lib.waitUntil(page, `entry ${wanted} selected and in view`, (place) => {
        const list = document.getElementById('List1');
        const selected = list.querySelector('[aria-selected=true]');
        const box = list.getBoundingClientRect();
        const row = selected.getBoundingClientRect();
        return Number(selected.getAttribute('aria-posinset')) === place && row.top >= box.top - 0.5 &&
            row.bottom <= box.bottom + 0.5;
    }, wanted);
    const state = await logState(page);
    assert.equal(state.active, state.selected, 'the list box names its selected entry');
    assert.equal(state.selected, `List1-${wanted}`);
    assert.deepEqual(state.sizes, [String(kMoves)], 'every row tells the whole count');
    assert.ok(state.count < 60, `only the rows in view are elements: ${state.count}`);
    assert.deepEqual(state.places, [...state.places].sort((a, b) => a - b), 'rows in their order');
    return state;
}

async function main() {
    const browser = await lib.launch(browserName);
    const address = await lib.serve(site);
    const page = await lib.openPage(browser);

    await lib.run(page, shots, [
        [`after ${kMoves} moves the last entry is selected and in view, the others not made`, async () => {
            await page.goto(address);
            await lib.messageBox(page);
            await page.keyboard.press('Enter');
            await lib.noMessageBox(page);
            await lib.windowShown(page);
            // The top ring back and forth between the first two platforms, through the page's own
            // handlers of a drag: as many moves as a long game, in a moment.
            await page.evaluate((moves) => {
                for (let move = 0; move < moves; ++move) {
                    const target = document.getElementById(`Stolva_${1 - move % 2}`).getBoundingClientRect();
                    document.getElementById(`Stolva_${move % 2}`).dispatchEvent(
                        new PointerEvent('pointerdown', {bubbles: true, pointerId: 1, isPrimary: true}));
                    document.dispatchEvent(new PointerEvent('pointerup', {bubbles: true, pointerId: 1, isPrimary: true,
                        clientX: target.left + 8, clientY: target.top + 12}));
                }
            }, kMoves);
            await selectedInView(page, kMoves);
            await lib.screenshot(page, shots, 'long-log');
        }],
        ['the keys reach every entry, and the selected one is always in view', async () => {
            await page.click(`#List1-${kMoves - 1}`);
            await selectedInView(page, kMoves - 1);
            await page.keyboard.press('Home');
            await selectedInView(page, 1);
            // A page is what the list shows, less one row of overlap.
            const rows = await page.$eval('#List1', (list) =>
                Math.floor(list.clientHeight / list.querySelector('[role=option]').offsetHeight) - 1);
            assert.ok(rows > 5, `${rows} rows a page`);
            await page.keyboard.press('PageDown');
            await selectedInView(page, 1 + rows);
            await page.keyboard.press('End');
            await selectedInView(page, kMoves);
            await page.keyboard.press('PageUp');
            await page.keyboard.press('ArrowUp');
            await selectedInView(page, kMoves - rows - 1);
        }],
        ['the mouse wheel shows the rows it scrolls to', async () => {
            const list = await lib.boxOf(page, '#List1');
            await page.mouse.move(list.x, list.y);
            await page.mouse.wheel({deltaY: -1600});
            await lib.waitUntil(page, 'rows made where the list has scrolled to', () => {
                const shown = document.getElementById('List1');
                const under = document.elementFromPoint(
                    shown.getBoundingClientRect().left + 10, shown.getBoundingClientRect().top + 20);
                return shown.scrollTop < shown.scrollHeight - 2 * shown.clientHeight &&
                    under !== null && under.getAttribute('role') === 'option';
            });
        }],
    ]);
}

main().catch((error) => {
    console.error(`e2e FAILED: ${error.stack || error}`);
    process.exit(1);
});
