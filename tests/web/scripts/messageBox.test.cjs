// SPDX-License-Identifier: MIT
// The page's message boxes: every way a player closes one tells the game once, and a box taken
// away with the window tells it nothing.

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {FakeDocument, loadScripts, settle} = require('./fakePage.cjs');

function openBox() {
    const document = new FakeDocument();
    const {TornelaMessageBox} = loadScripts(document, ['messageBox.js']);
    const closed = [];
    TornelaMessageBox.show('Задание', 'Первая строка\rвторая', () => closed.push('closed'));
    const box = document.querySelector('dialog[open]');
    return {document, TornelaMessageBox, closed, box};
}

const kWaysToClose = [
    ['its OK button', ({box}) => box.querySelector('button').click()],
    ['Enter', ({document}) => document.press('Enter')],
    ['Escape', ({document}) => document.press('Escape')],
    ['its close box, the dialog\'s cancel', ({box}) => box.requestClose()],
];

for (const [way, close] of kWaysToClose) {
    test(`a box closed with ${way} tells the game once and leaves the page`, async () => {
        const opened = openBox();
        assert.ok(opened.box, 'the box is open');
        assert.equal(opened.document.activeElement, opened.box.querySelector('button'), 'OK has the focus');
        assert.equal(opened.TornelaMessageBox.isOpen(), true);
        close(opened);
        await settle();
        assert.deepEqual(opened.closed, ['closed']);
        assert.equal(opened.TornelaMessageBox.isOpen(), false);
        assert.equal(opened.document.querySelector('dialog'), null, 'the box is out of the page');
    });
}

test('a box shows its caption and its text, lines broken where the game broke them', () => {
    const {box} = openBox();
    assert.equal(box.querySelector('h2').textContent, 'Задание');
    assert.equal(box.querySelector('p').textContent, 'Первая строка\nвторая');
    assert.equal(box.getAttribute('aria-labelledby'), box.querySelector('h2').id);
});

test('boxes taken away with the window tell the game nothing', async () => {
    const opened = openBox();
    opened.TornelaMessageBox.show('Подсказка', 'текст', () => opened.closed.push('second'));
    opened.TornelaMessageBox.removeAll();
    await settle();
    assert.deepEqual(opened.closed, []);
    assert.equal(opened.document.querySelector('dialog'), null);
    assert.equal(opened.TornelaMessageBox.isOpen(), false);
});
