// SPDX-License-Identifier: MIT
// The page's start against servers that misbehave on purpose: the player's own file always wins
// over a late answer of the server, a file picked before the game's code came is used once it
// comes, every way of failing to start is named on the page, and every tab says where its rings
// came from. The screenshots of the failures stay in SHOT_FOLDER.
// Usage: node loading.cjs chromium|firefox SITE_FOLDER SHOT_FOLDER

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.cjs');

const [browserName, site, shots] = process.argv.slice(2);
fs.rmSync(shots, {recursive: true, force: true});
fs.mkdirSync(shots, {recursive: true});

// Two rings, where the server's pr.ini has five.
const kOwnFile = path.join(shots, 'own.ini');
fs.writeFileSync(kOwnFile, 'Сн\nФл\n');
const kOwnRings = /из 2 колец/;
const kResourceErrors = /Failed to load resource|status of (404|500)/;

/// Answers nothing, ever.
function neverAnswer() {}

/// Sends the headers and the first bytes of the file, then nothing more.
function stallAfterHeaders(type, file) {
    return (request, response) => {
        response.writeHead(200, {'Content-Type': type});
        response.write(fs.readFileSync(path.join(site, file)).subarray(0, 8));
    };
}

function answerWith(status, type, body) {
    return (request, response) => {
        response.writeHead(status, {'Content-Type': type});
        response.end(body);
    };
}

/// Opens the page without waiting for what the server holds back.
async function open(page, address) {
    await page.goto(address, {waitUntil: 'domcontentloaded'});
}

async function pickOwnFile(page) {
    const input = await page.$('#ringSetFile');
    await input.uploadFile(kOwnFile);
}

/// Plays one move and returns the log's entries.
async function playAMove(page) {
    const from = await lib.boxOf(page, '#Stolva_0');
    const to = await lib.boxOf(page, '#Stolva_1');
    await lib.drag(page, {x: from.left + 8, y: from.top + 12}, {x: to.left + 8, y: to.top + 12});
    await lib.waitUntil(page, 'the move in the log', () => document.querySelectorAll('#List1 [role=option]').length === 1);
}

/// What the player sees of the game after the server's late answer had every chance to arrive.
async function gameAfterLateAnswer(page, answered) {
    await answered;
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 2000)));
    return page.evaluate(() => ({
        log: [...document.querySelectorAll('#List1 [role=option]')].map((entry) => entry.textContent),
        box: document.querySelector('dialog[open]') !== null,
        ended: !document.getElementById('ended').hidden,
        source: ['ringSetServer', 'ringSetOwn', 'ringSetNotKept'].filter((id) => !document.getElementById(id).hidden),
    }));
}

/// A pr.ini held back until the player has played with their own file, then answered by `late`.
function latePrIni(late) {
    return async (page) => {
        const asked = lib.held();
        const prIni = lib.held();
        const finished = lib.held();
        const address = await lib.serveMisbehaving(site, {
            'pr.ini': async (request, response) => {
                asked.release();
                response.on('close', finished.release);
                await prIni.promise;
                late(response);
            },
        });
        await open(page, address);
        // The game's code asks for pr.ini once it runs.
        await asked.promise;
        await pickOwnFile(page);
        const box = await lib.messageBox(page);
        assert.match(box.text, kOwnRings, 'the picked file starts the game');
        await page.keyboard.press('Enter');
        await lib.noMessageBox(page);
        await playAMove(page);
        prIni.release();
        assert.deepEqual(await gameAfterLateAnswer(page, finished.promise),
            {log: ['01. Фл[1] - 2'], box: false, ended: false, source: ['ringSetOwn']});
        page.expectProblems(kResourceErrors);
    };
}

// Each way of failing to start: what the server does, and what the page then says.
const kFailures = [
    ['pr.ini never answered', {'pr.ini': neverAnswer}, {box: /\/pr\.ini:\nсервер не отдал его за 10 секунд\.\n/}],
    // Chromium hands the page a preloaded answer only once it is whole: the page cannot see that
    // the server began.
    ['pr.ini stalled after its headers', {'pr.ini': stallAfterHeaders('text/plain', 'pr.ini')},
        {box: browserName === 'chromium' ? /\/pr\.ini:\nсервер не отдал его за 10 секунд\.\n/ :
            /\/pr\.ini:\nсервер начал отдавать файл, но не отдал его целиком за 10 секунд\.\n/}],
    ['tornela.wasm never answered', {'tornela.wasm': neverAnswer}, {notice: 'codeLate', text: /за 10 секунд/}],
    ['tornela.wasm stalled after its headers', {'tornela.wasm': stallAfterHeaders('application/wasm', 'tornela.wasm')},
        {notice: 'codeLate', text: /за 10 секунд/}],
    ['tornela.wasm missing', {'tornela.wasm': answerWith(404, 'text/plain', 'Not Found')},
        {notice: 'codeMissing', text: /файл tornela\.wasm\s\(404 Not Found\)\.\sДело не в браузере/}],
    ['tornela.wasm corrupt', {'tornela.wasm': answerWith(200, 'application/wasm', Buffer.from('not the code'))},
        {notice: 'codeBroken', text: /испорчен.*как application\/wasm\)\.\sДело не в браузере/s}],
    ['tornela.wasm served as a web page', {'tornela.wasm': answerWith(200, 'text/html', '<!DOCTYPE html><p>Hello')},
        {notice: 'codeBroken', text: /как text\/html\)/}],
    ['tornela.js missing', {'tornela.js': answerWith(404, 'text/plain', 'Not Found')},
        {notice: 'scriptMissing', text: /файла\s+tornela\.js нет на сервере/}],
];

function failureCheck([what, answers, said]) {
    return [`${what}: the page says so`, async (page) => {
        await open(page, await lib.serveMisbehaving(site, answers));
        if (said.box) {
            const box = await lib.messageBox(page);
            assert.equal(box.caption, 'Ошибка запуска');
            assert.match(box.text, said.box);
        } else {
            await lib.waitUntil(page, `the notice ${said.notice}`, (id) => !document.getElementById(id).hidden, said.notice);
            const shown = await page.$$eval('main > p', (notices) => notices.filter((notice) => !notice.hidden)
                .map((notice) => notice.id));
            assert.deepEqual(shown, [said.notice], 'one notice');
            assert.match(await page.$eval(`#${said.notice}`, (notice) => notice.textContent), said.text);
        }
        await lib.screenshot(page, shots, `failure-${what.replace(/\W+/g, '-')}`);
        page.expectProblems(kResourceErrors);
    }];
}

async function main() {
    const browser = await lib.launch(browserName);
    const page = await lib.openPage(browser);
    const checks = [
        ['a file picked while pr.ini is delayed keeps the player\'s game', latePrIni((response) =>
            response.writeHead(200, {'Content-Type': 'text/plain'}).end(fs.readFileSync(path.join(site, 'pr.ini'))))],
        ['a late failure of pr.ini keeps the player\'s game', latePrIni((response) =>
            response.writeHead(500, 'Internal Server Error').end())],
        ['a file picked before the game\'s code came is what the game starts with', async () => {
            const code = lib.held();
            const address = await lib.serveMisbehaving(site, {
                'tornela.wasm': async (request, response, send) => {
                    await code.promise;
                    send();
                },
            });
            await open(page, address);
            await pickOwnFile(page);
            code.release();
            assert.match((await lib.messageBox(page)).text, kOwnRings);
            await page.keyboard.press('Enter');
            await lib.windowShown(page);
            assert.deepEqual(await page.$$eval('#ringSets span[id]', (notices) => notices.filter((notice) => !notice.hidden)
                .map((notice) => notice.id)), ['ringSetOwn']);
        }],
        ['a file forgotten in one tab is no longer said to be kept in another', async () => {
            await open(page, await lib.serveMisbehaving(site, {}));
            await lib.messageBox(page);
            await page.keyboard.press('Enter');
            await pickOwnFile(page);
            await lib.messageBox(page);
            await page.keyboard.press('Enter');
            await lib.noMessageBox(page);
            const other = await page.browserContext().newPage();
            other.setDefaultTimeout(page.getDefaultTimeout());
            await other.goto(page.url());
            assert.match((await lib.messageBox(other)).text, kOwnRings, 'the other tab starts with the remembered file');
            await lib.waitUntil(other, 'the file said to be kept', () => !document.getElementById('ringSetOwn').hidden);
            await page.bringToFront();
            await page.click('#forgetRingSet');
            await lib.waitUntil(other, 'the file said to be no longer kept', () =>
                !document.getElementById('ringSetNotKept').hidden && document.getElementById('ringSetOwn').hidden);
            await other.close();
        }],
        ...kFailures.map(failureCheck),
        // Last: the page keeps the change for every page it opens from now on.
        ['a browser without WebAssembly exceptions is told it is too old', async () => {
            await page.evaluateOnNewDocument(() => {
                WebAssembly.validate = () => false;
            });
            await open(page, await lib.serveMisbehaving(site, {}));
            await lib.waitUntil(page, 'the notice', () => !document.getElementById('notLoaded').hidden);
            assert.deepEqual(await page.$$eval('main > p', (notices) => notices.filter((notice) => !notice.hidden)
                .map((notice) => notice.id)), ['notLoaded']);
            await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
            assert.equal(await page.$('dialog, #frmTornela'), null, 'no game is tried');
            await lib.screenshot(page, shots, 'failure-browser-too-old');
        }],
    ];
    await lib.run(page, shots, checks.map(([name, check]) => [name, () => check(page)]));
}

main().catch((error) => {
    console.error(`e2e FAILED: ${error.stack || error}`);
    process.exit(1);
});
