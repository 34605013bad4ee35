// SPDX-License-Identifier: MIT
// The page on a phone's touch screen, as Chromium's device emulation gives it: held upright it asks
// to be turned, held sideways the window has the whole width the screen allows and a finger plays;
// the page's own buttons are large enough for a finger. The screenshots stay in SHOT_FOLDER.
// Usage: node phone.cjs chromium SITE_FOLDER SHOT_FOLDER

const assert = require('node:assert/strict');
const fs = require('node:fs');
const lib = require('./lib.cjs');

const [browserName, site, shots] = process.argv.slice(2);
fs.rmSync(shots, {recursive: true, force: true});
fs.mkdirSync(shots, {recursive: true});

const kPhone = {deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const kHoldSideways = 'Игра удобнее, если держать телефон горизонтально: поверните его.';

async function startGame(page, address) {
    await page.goto(address);
    await lib.messageBox(page);
    await page.keyboard.press('Enter');
    await lib.noMessageBox(page);
    await lib.windowShown(page);
}

async function main() {
    const browser = await lib.launch(browserName);
    const address = await lib.serve(site);
    const page = await lib.openPage(browser, {width: 320, height: 568, isLandscape: false, ...kPhone});

    await lib.run(page, shots, [
        ['held upright, the page asks above the window to be turned; its buttons take a finger', async () => {
            await startGame(page, address);
            const notice = await lib.boxOf(page, '#holdSideways');
            assert.equal(await page.$eval('#holdSideways', (shown) => shown.textContent), kHoldSideways);
            assert.ok(notice.height > 0 && notice.top + notice.height <= (await lib.boxOf(page, '#frmTornela')).top,
                'the notice is shown, above the window');
            const button = await lib.boxOf(page, '#pickRingSet');
            assert.ok(button.height >= 44 && button.width >= 44, `the button is ${button.width} × ${button.height}`);
            await lib.screenshot(page, shots, 'upright-320x568');
        }],
        // The window is 667 × 342: the first screen is narrower than its proportions, the second wider.
        ...[[568, 320, 568], [844, 390, 390 * 667 / 342]].map(([width, height, wanted]) => [`held sideways at ` +
            `${width} × ${height}, the window fills the width the screen's height allows, and a finger plays`, async () => {
            await page.setViewport({width, height, isLandscape: true, ...kPhone});
            await startGame(page, address);
            assert.equal(await page.$eval('#holdSideways', (shown) => shown.hidden), true, 'no notice');
            const frame = await lib.boxOf(page, '#frmTornela');
            assert.ok(Math.abs(frame.width - wanted) <= 1 && Math.abs(frame.left - (width - wanted) / 2) <= 1 &&
                frame.top + frame.height <= height + 0.5, `the window: ${JSON.stringify(frame)}`);
            const from = await lib.boxOf(page, '#Ring5_0');
            const to = await lib.boxOf(page, '#Peg_1');
            await page.touchscreen.touchStart(from.x, from.y);
            await page.touchscreen.touchMove(to.x, to.y);
            await page.touchscreen.touchEnd();
            await lib.waitUntil(page, 'the move in the log', () =>
                document.querySelectorAll('#List1 [role=option]').length === 1);
            await lib.screenshot(page, shots, `sideways-${width}x${height}`);
        }]),
    ]);
}

main().catch((error) => {
    console.error(`e2e FAILED: ${error.stack || error}`);
    process.exit(1);
});
