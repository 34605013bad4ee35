// SPDX-License-Identifier: MIT
// The game played in a browser as a player plays it: served on 127.0.0.1 from a copy of the built
// page, with real mouse, keyboard and touch input; texts read from the page itself, colours from
// screenshots. The screenshots stay in SHOT_FOLDER.
// Usage: node play.cjs chromium|firefox SITE_FOLDER SHOT_FOLDER

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.cjs');

const [browserName, site, shots] = process.argv.slice(2);
fs.rmSync(shots, {recursive: true, force: true});
fs.mkdirSync(shots, {recursive: true});

const kTaskText = 'Как можно за меньшее число перетаски-\nваний переложите торнелу из 5 колец\nс первой площадки на третью.';
const kCaptions = ['Начать заново', 'Подсказка', 'О программе', 'Выход'];
const kClock = /^(\d+) ч\. (\d\d) мин\. (\d\d) с\.$/;
const kLightBlue = '00FFFF';

// Ring set files as editors save them. Windows-1251 holds the Cyrillic letters at 0xC0 to 0xFF.
function windows1251(text) {
    return Buffer.from([...text].map((letter) => {
        const code = letter.codePointAt(0);
        return code >= 0x410 && code <= 0x44f ? code - 0x410 + 0xc0 : code;
    }));
}
function utf16(text, bigEndian) {
    const bytes = Buffer.from(`\ufeff${text}`, 'utf16le');
    return bigEndian ? bytes.swap16() : bytes;
}
const kRingSets = [
    {name: 'utf16le.ini', bytes: utf16('Сн\r\nФл\r\n', false), colours: ['rgb(0, 0, 255)', 'rgb(159, 0, 159)']},
    {name: 'utf16be.ini', bytes: utf16('Бл\r\nСр\r\nЧр\r\n', true),
        colours: ['rgb(255, 255, 255)', 'rgb(127, 127, 127)', 'rgb(0, 0, 0)']},
    {name: 'utf8.ini', bytes: Buffer.from('\ufeffЖл,Зл\n'), colours: ['rgb(255, 255, 0)', 'rgb(0, 255, 0)']},
    {name: 'Мои кольца.ini', bytes: windows1251('Ор\r\n'), colours: ['rgb(255, 127, 0)']},
];

/// Whether a colour, RRGGBB, is within 3 of each channel of `wanted`, red, green and blue: the
/// rounding and dithering of a browser's gradients.
function near(colour, wanted) {
    return wanted.every((channel, at) => Math.abs(parseInt(colour.slice(2 * at, 2 * at + 2), 16) - channel) <= 3);
}

function sampleFile(name, bytes) {
    const folder = path.join(shots, 'files');
    fs.mkdirSync(folder, {recursive: true});
    const file = path.join(folder, name);
    fs.writeFileSync(file, bytes);
    return file;
}

async function logEntries(page) {
    return page.evaluate(() => {
        const list = document.getElementById('List1');
        return {
            role: list.getAttribute('role'),
            active: list.getAttribute('aria-activedescendant'),
            entries: [...list.children].map((entry) => ({
                id: entry.id, role: entry.getAttribute('role'), text: entry.textContent,
                selected: entry.getAttribute('aria-selected') === 'true'})),
        };
    });
}

/// Waits for the log to hold `count` entries, the last one selected, and returns them.
async function waitForLog(page, count) {
    await lib.waitUntil(page, `${count} log entries`, (wanted) =>
        document.querySelectorAll('#List1 [role=option]').length === wanted, count);
    const log = await logEntries(page);
    if (count > 0) {
        assert.equal(log.active, log.entries[count - 1].id, 'the new entry is the list box\'s selected one');
        assert.deepEqual(log.entries.map((entry) => entry.selected), log.entries.map((_, row) => row === count - 1));
    }
    return log;
}

async function clockSeconds(page) {
    await lib.waitUntil(page, 'the clock', (pattern) =>
        new RegExp(pattern).test(document.getElementById('lblTime').textContent), kClock.source);
    const [, hours, minutes, seconds] = kClock.exec(await page.$eval('#lblTime', (label) => label.textContent));
    return Number(hours) * 3600 + Number(minutes) * 60 + Number(seconds);
}

/// Closes the open message box with a key, as a player would.
async function closeBox(page, key = 'Enter') {
    await page.keyboard.press(key);
    await lib.noMessageBox(page);
}

/// Closes the open message box as its close box, or a phone's back button, does.
async function requestClose(page) {
    await page.evaluate(() => document.querySelector('dialog[open]').requestClose());
    await lib.noMessageBox(page);
}

/// Opens the page and plays past the task box, which must come first.
async function startGame(page, address) {
    await page.goto(address);
    assert.equal((await lib.messageBox(page)).text, kTaskText);
    await closeBox(page);
    await lib.windowShown(page);
}

/// Where a drag picks or drops a platform: its bare base area, left of its peg, over no ring.
async function baseArea(page, platform) {
    const box = await lib.boxOf(page, `#Stolva_${platform}`);
    return {x: box.left + 8, y: box.top + 12};
}

async function main() {
    const browser = await lib.launch(browserName);
    const address = await lib.serve(site);
    const page = await lib.openPage(browser);
    const shot = (name) => lib.screenshot(page, shots, name);
    let secondsBeforeNewGame = 0;

    await lib.run(page, shots, [
        ['the task box comes before the window, with the texts of the game', async () => {
            await page.goto(address);
            const box = await lib.messageBox(page);
            assert.equal(box.caption, 'Задание');
            assert.equal(box.text, kTaskText);
            assert.equal(await page.$('.tornela-frame, #frmTornela'), null, 'no window is made while the task box is open');
            const taskShot = await shot('task-box');
            await closeBox(page);
            await lib.windowShown(page);
            const ring = await lib.boxOf(page, '#Ring1_0');
            assert.equal(lib.pixel(await shot('first-board'), ring.x, ring.y), 'FF0000');
            assert.notEqual(lib.pixel(taskShot, ring.x, ring.y), 'FF0000', 'no board behind the task box');
            assert.deepEqual(await page.$$eval('button.tornela-button', (buttons) => buttons.map((b) => b.textContent)),
                kCaptions);
            await clockSeconds(page);
        }],
        ['a real mouse drag moves the top ring and logs the move, selected', async () => {
            const ringBefore = await lib.boxOf(page, '#Ring5_0');
            await lib.drag(page, ringBefore, await baseArea(page, 2));
            const log = await waitForLog(page, 1);
            assert.equal(log.role, 'listbox');
            assert.deepEqual(log.entries.map((entry) => [entry.role, entry.text]), [['option', '01. Гл[1] - 3']]);
            const ringAfter = await lib.boxOf(page, '#Ring5_2');
            const board = await shot('board-ratio-1');
            assert.equal(lib.pixel(board, ringAfter.x, ringAfter.y), kLightBlue, 'the ring stands on platform 3');
            assert.notEqual(lib.pixel(board, ringBefore.x, ringBefore.y), kLightBlue, 'and has left platform 1');
        }],
        ['any mouse button drags, refused moves are not logged', async () => {
            await page.evaluate(() => {
                window.menusRefused = [];
                addEventListener('contextmenu', (event) => window.menusRefused.push(event.defaultPrevented));
            });
            await lib.drag(page, await baseArea(page, 0), await lib.boxOf(page, '#Peg_1'), 'right');
            assert.equal((await waitForLog(page, 2)).entries[1].text, '02. Зл[1] - 2');
            const menus = await page.evaluate(() => window.menusRefused);
            assert.ok(menus.length > 0 && menus.every((refused) => refused), `no menu on the board: ${menus}`);
            // A larger ring onto a smaller one, and a drag that ends outside the window.
            await lib.drag(page, await lib.boxOf(page, '#Peg_0'), await baseArea(page, 1), 'middle');
            await lib.drag(page, await baseArea(page, 2), await lib.boxOf(page, '#ringSets'));
            await lib.drag(page, await lib.boxOf(page, '#Ring5_2'), await lib.boxOf(page, '#Ring4_1'));
            assert.equal((await waitForLog(page, 3)).entries[2].text, '03. Гл[3] - 2');
        }],
        ['the move log is a list box: a click and the keys select its entries', async () => {
            await page.click('#List1-1');
            const selectedText = () => page.$eval('#List1 [aria-selected=true]', (entry) => entry.textContent);
            assert.equal(await selectedText(), '01. Гл[1] - 3');
            assert.ok(await page.$eval('#List1', (list) => list === document.activeElement), 'the list has the focus');
            for (const [key, text] of [['ArrowDown', '02. Зл[1] - 2'], ['End', '03. Гл[3] - 2'],
                ['ArrowUp', '02. Зл[1] - 2'], ['Home', '01. Гл[1] - 3'], ['PageDown', '03. Гл[3] - 2']]) {
                await page.keyboard.press(key);
                assert.equal(await selectedText(), text, `after ${key}`);
            }
        }],
        ['the clock ticks under the hint box', async () => {
            await page.click('#CmdRefer');
            const box = await lib.messageBox(page);
            assert.equal(box.caption, 'Подсказка');
            assert.match(box.text, /^Имеются 3 площадки, .*\nиз 5 колец разного диаметра/);
            const shown = await page.$eval('#lblTime', (label) => label.textContent);
            await lib.waitUntil(page, 'a tick under the box', (before) =>
                document.getElementById('lblTime').textContent !== before &&
                document.querySelector('dialog[open]') !== null, shown);
            await shot('hint-box');
            await closeBox(page, 'Escape');
        }],
        ['the clock keeps time when the browser holds its timer back', async () => {
            // A hidden page's timers come once a minute in Chromium; a page kept busy has the same
            // effect, in every browser: seconds pass with no tick.
            const before = await clockSeconds(page);
            const started = Date.now();
            await page.evaluate(() => {
                for (const end = performance.now() + 3500; performance.now() < end;) {
                    // Busy: no timer of the page runs meanwhile.
                }
            });
            await lib.waitUntil(page, 'a tick after the wait', (from) =>
                !document.getElementById('lblTime').textContent.endsWith(from), ` ${String(before % 60).padStart(2, '0')} с.`);
            const passed = Math.floor((Date.now() - started) / 1000);
            const counted = (await clockSeconds(page)) - before;
            assert.ok(counted >= passed - 1, `${counted} seconds counted of the ${passed} that passed`);
        }],
        ['the about box closes with its OK button', async () => {
            await page.click('#CmdAbout');
            const box = await lib.messageBox(page);
            assert.equal(box.caption, 'О программе');
            assert.match(box.text, /^Программа "Торнела"\.\n\n/);
            await page.click('dialog[open] button');
            await lib.noMessageBox(page);
            secondsBeforeNewGame = await clockSeconds(page);
        }],
        ['start over: the board afresh under the task box, an empty log, the clock from zero', async () => {
            await lib.waitUntil(page, 'two seconds on the clock', (from) =>
                Number(/(\d\d) с\.$/.exec(document.getElementById('lblTime').textContent)[1]) >= from,
            Math.max(secondsBeforeNewGame, 3));
            const before = await clockSeconds(page);
            await page.click('#CmdNew');
            assert.equal((await lib.messageBox(page)).text, kTaskText);
            await waitForLog(page, 0);
            const board = await shot('new-game');
            for (let ring = 1; ring <= 5; ++ring) {
                const box = await lib.boxOf(page, `#Ring${ring}_0`);
                assert.notEqual(lib.pixel(board, box.x, box.y), 'EFEFEF', `ring ${ring} is back on platform 1`);
            }
            await closeBox(page);
            await lib.waitUntil(page, 'the clock from zero', (from) => {
                const seconds = /(\d\d) с\.$/.exec(document.getElementById('lblTime').textContent);
                return seconds && Number(seconds[1]) < from;
            }, before);
        }],
        ['exit ends the game in the page, its clock stopped, and it can be played again', async () => {
            await page.click('#CmdEnd');
            await lib.waitUntil(page, 'the notice of the end', () =>
                !document.getElementById('ended').hidden && document.getElementById('frmTornela') === null);
            assert.equal(await page.$eval('#ended p', (notice) => notice.textContent), 'Игра окончена.');
            // A clock left running would tick on the removed window within its second and throw.
            await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 3000)));
            assert.deepEqual(page.problems, [], 'no errors on the end page');
            await page.click('#playAgain');
            assert.equal((await lib.messageBox(page)).caption, 'Задание');
            await closeBox(page);
            await lib.windowShown(page);
        }],
        ['Escape and the close box close every box of the game, the first task box too', async () => {
            await page.goto(address);
            assert.equal((await lib.messageBox(page)).caption, 'Задание');
            await closeBox(page, 'Escape');
            await lib.windowShown(page);
            for (const [button, caption] of [['#CmdRefer', 'Подсказка'], ['#CmdAbout', 'О программе']]) {
                for (const close of [(opened) => closeBox(opened, 'Escape'), requestClose]) {
                    await page.click(button);
                    assert.equal((await lib.messageBox(page)).caption, caption);
                    await close(page);
                }
            }
            await page.click('#CmdNew');
            assert.equal((await lib.messageBox(page)).caption, 'Задание');
            await requestClose(page);
            await lib.drag(page, await baseArea(page, 0), await baseArea(page, 1));
            assert.equal((await waitForLog(page, 1)).entries[0].text, '01. Гл[1] - 2', 'the game answers');
        }],
        ['the first task box closed by its close box shows the window', async () => {
            await page.reload();
            assert.equal((await lib.messageBox(page)).caption, 'Задание');
            await requestClose(page);
            await lib.windowShown(page);
        }],
        ['a picked ring set in each encoding starts a game with it, and the browser remembers it', async () => {
            for (const ringSet of kRingSets) {
                const input = await page.$('#ringSetFile');
                await input.uploadFile(sampleFile(ringSet.name, ringSet.bytes));
                const box = await lib.messageBox(page);
                assert.match(box.text, new RegExp(`из ${ringSet.colours.length} колец`), ringSet.name);
                await closeBox(page);
                await lib.windowShown(page);
                const colours = await page.evaluate((count) => [...Array(count).keys()].map((k) =>
                    getComputedStyle(document.getElementById(`Ring_${k + 1}`)).backgroundColor), ringSet.colours.length);
                assert.deepEqual(colours, ringSet.colours, ringSet.name);
            }
            const last = kRingSets[kRingSets.length - 1];
            await page.reload();
            assert.match((await lib.messageBox(page)).text, /из 1 колец/, 'the remembered set after a reload');
            assert.equal(await page.$eval('#ringSetOwn .ringSetName', (name) => name.textContent), last.name);
            await closeBox(page);
            await page.click('#forgetRingSet');
            await page.reload();
            assert.equal((await lib.messageBox(page)).text, kTaskText, 'the server\'s set once forgotten');
            await closeBox(page);
        }],
        ['a picked file past the byte limit is refused and the game goes on', async () => {
            await lib.drag(page, await baseArea(page, 0), await baseArea(page, 1));
            await waitForLog(page, 1);
            const input = await page.$('#ringSetFile');
            await input.uploadFile(sampleFile('long.ini', Buffer.alloc((1 << 20) + 1, 'Кр\n')));
            const box = await lib.messageBox(page);
            assert.equal(box.caption, 'Ошибка запуска');
            assert.match(box.text, /^Игра «Торнела» не может начаться с этим набором колец.*\nlong\.ini:\n.*больше 1 МБ/s);
            await closeBox(page, 'Escape');
            assert.equal((await waitForLog(page, 1)).entries[0].text, '01. Гл[1] - 2', 'the game goes on');
        }],
        ['a file dropped onto the page starts a game with it', async () => {
            await page.evaluate((bytes) => {
                const files = new DataTransfer();
                files.items.add(new File([new Uint8Array(bytes)], 'dropped.ini'));
                document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: files, bubbles: true, cancelable: true}));
            }, [...windows1251('Кр\r\nФл\r\n')]);
            assert.match((await lib.messageBox(page)).text, /из 2 колец/);
            await closeBox(page);
            await page.click('#forgetRingSet');
        }],
        ['a pr.ini the server does not have: the start-up error names its address', async () => {
            const bare = await lib.serve(site, (folder) => fs.rmSync(path.join(folder, 'pr.ini')));
            await page.goto(bare);
            const box = await lib.messageBox(page);
            assert.equal(box.caption, 'Ошибка запуска');
            assert.match(box.text, /^Игра «Торнела» не может начаться: не удалось прочитать файл с набором колец\n/);
            assert.ok(box.text.includes(`\n${bare}pr.ini:\nтакого файла нет.\n`), box.text);
            assert.equal(await page.$('#frmTornela'), null, 'no game window');
            await shot('missing-pr-ini');
            page.expectProblems(/404|Failed to load resource/);
            await requestClose(page);
            await lib.waitUntil(page, 'the notice of the end', () => !document.getElementById('ended').hidden);
            const input = await page.$('#ringSetFile');
            await input.uploadFile(sampleFile(kRingSets[0].name, kRingSets[0].bytes));
            assert.match((await lib.messageBox(page)).text, /из 2 колец/, 'a picked file starts the game');
            await closeBox(page);
            await lib.windowShown(page);
            await page.click('#forgetRingSet');
        }],
        ['a page opened from a file says that it wants a web server, unless the browser lets it play', async () => {
            await page.goto(`file://${path.resolve(site, 'index.html')}`);
            if (browserName === 'firefox') {
                // Firefox lets a page opened from a file fetch the files beside it.
                assert.equal((await lib.messageBox(page)).caption, 'Задание');
                assert.equal(await page.$eval('#notServed', (notice) => notice.hidden), true, 'no notice over the game');
                return;
            }
            await lib.waitUntil(page, 'the notice', () => !document.getElementById('notServed').hidden);
            assert.match(await page.$eval('#notServed', (notice) => notice.textContent), /python3 -m http\.server/);
            // The one error expected: the game's loader could not fetch its code.
            page.expectProblems(/fetch|tornela\.wasm|Failed to load resource|CORS|file:/i);
        }],
        ['on a narrow screen the window is scaled down whole and drags still hit their platforms', async () => {
            await page.setViewport({width: 360, height: 640, deviceScaleFactor: 2});
            await startGame(page, address);
            const frame = await lib.boxOf(page, '#frmTornela');
            const page_ = await page.evaluate(() => document.documentElement.clientWidth);
            assert.ok(Math.abs(frame.width - (page_ - 16)) <= 1, `the window fits the page: ${frame.width}`);
            assert.ok(Math.abs(frame.height / frame.width - 342 / 667) < 0.01, 'in its proportions');
            await shot('narrow');
            await lib.drag(page, await lib.boxOf(page, '#Ring5_0'), await lib.boxOf(page, '#Peg_2'));
            assert.equal((await waitForLog(page, 1)).entries[0].text, '01. Гл[1] - 3');
        }],
        ['a finger drags as the mouse does', async () => {
            const from = await lib.boxOf(page, '#Ring4_0');
            const to = await baseArea(page, 1);
            await page.touchscreen.touchStart(from.x, from.y);
            await page.touchscreen.touchMove(to.x, to.y);
            await page.touchscreen.touchEnd();
            assert.equal((await waitForLog(page, 2)).entries[1].text, '02. Зл[1] - 2');
        }],
        ...[2, 3].map((ratio) => [`sharp at device pixel ratio ${ratio}: one-pixel borders, the peg picture at the ` +
            'screen\'s density', async () => {
            await page.setViewport({width: 800, height: 520, deviceScaleFactor: ratio});
            await startGame(page, address);
            const board = await shot(`board-ratio-${ratio}`);
            const peg = await lib.boxOf(page, '#Peg_1');
            const left = Math.round(peg.left * ratio);
            const middle = Math.round(peg.y * ratio);
            const width = Math.round(peg.width * ratio);
            const row = lib.pixelRow(board, left, middle, width);
            assert.deepEqual(row.slice(0, ratio + 1).map((colour) => colour === '000000'),
                [...Array(ratio).fill(true), false], `a border ${ratio} device pixels wide: ${row}`);
            // The picture, 17 pixels wide, shades from tan at its sides to pale yellow at its centre:
            // drawn at the screen's density, each device pixel is the shade at that pixel's own
            // centre, not that of a pixel of the picture drawn larger. The peg, cut at its edge, shows
            // the picture within its border.
            const edge = [252, 209, 156];
            const centre = [255, 255, 208];
            for (let x = ratio; x < width - ratio; ++x) {
                const away = Math.abs((x + 0.5) / ratio - 8.5) / 8.5;
                const wanted = centre.map((channel, at) => channel + (edge[at] - channel) * away);
                assert.ok(near(row[x], wanted), `device pixel ${x} of the peg: ${row[x]}, wanted ${wanted}`);
            }
        }]),
    ]);
}

main().catch((error) => {
    console.error(`e2e FAILED: ${error.stack || error}`);
    process.exit(1);
});
