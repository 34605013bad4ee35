// SPDX-License-Identifier: MIT
// The game's window in the page: made whole out of the page, with no layout asked for, before it
// is put in the page and fitted; and taken away with its boxes, whether it was made or not.

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {FakeDocument, loadScripts, settle} = require('./fakePage.cjs');

/// The page's scripts of the window in a page whose room for the window is `room` pixels wide,
/// counting each time they ask the page's layout for a size.
function pageWithRoom(room) {
    const document = new FakeDocument();
    document.build([['main', 'game'], ['p', 'holdSideways', {hidden: true}]]);
    const layout = {reads: 0};
    const measured = (size) => ({
        get() {
            layout.reads += 1;
            return size;
        },
    });
    Object.defineProperty(document.getElementById('game'), 'clientWidth', measured(room));
    Object.defineProperty(document.documentElement, 'clientHeight', measured(600));
    const scripts = loadScripts(document, ['messageBox.js', 'moveLog.js', 'window.js'], {
        matchMedia: () => ({matches: false}),
    });
    return {document, layout, ...scripts};
}

test('the window is made out of the page and put in it, fitted, only when shown', () => {
    const {document, layout, TornelaWindow} = pageWithRoom(333.5);
    TornelaWindow.open(667, 342, 'sans-serif');
    TornelaWindow.addPicture(0, 'Stolva_0', false, true);
    TornelaWindow.place(0, 8, 16, 100, 20);
    TornelaWindow.addList(1, 'List1');
    TornelaWindow.addListEntry(1, '01. Гл[1] - 3');
    assert.equal(document.getElementById('frmTornela'), null, 'nothing of the window in the page');
    assert.equal(layout.reads, 0, 'no layout asked for');

    TornelaWindow.show();
    const surface = document.getElementById('frmTornela');
    const frame = surface.parentElement;
    assert.equal(frame.parentElement, document.getElementById('game'));
    assert.equal(document.getElementById('Stolva_0').style.top, '16px');
    assert.equal(document.getElementById('List1-1').textContent, '01. Гл[1] - 3');
    assert.equal(frame.style.width, '333.5px', 'the window fits its room');
    assert.equal(surface.style.transform, 'scale(0.5)');
});

for (const made of [false, true]) {
    test(`taking away a window ${made ? 'made' : 'not made yet'} takes its boxes too, telling nothing`, async () => {
        const {document, TornelaWindow, TornelaMessageBox} = pageWithRoom(800);
        const closed = [];
        TornelaMessageBox.show('Задание', 'текст', () => closed.push('closed'));
        if (made) {
            TornelaWindow.open(667, 342, 'sans-serif');
            TornelaWindow.show();
        }
        TornelaWindow.remove();
        await settle();
        assert.equal(document.querySelector('dialog'), null);
        assert.equal(document.getElementById('frmTornela'), null);
        assert.deepEqual(closed, []);
    });
}
