// SPDX-License-Identifier: MIT
// The move log's selection by the keys: each key from each place it can start, clamped at both
// ends, and the list scrolled to the entry it selects.

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {FakeDocument, FakeEvent, loadScripts} = require('./fakePage.cjs');

/// A log of `count` entries, the last one selected as the game leaves it, the list focused.
function logOf(count) {
    const document = new FakeDocument();
    const {TornelaMoveLog} = loadScripts(document, ['moveLog.js']);
    const list = document.createElement('div');
    list.id = 'List1';
    document.body.append(list);
    TornelaMoveLog.make(list);
    for (let entry = 1; entry <= count; ++entry) {
        TornelaMoveLog.add(list, `${String(entry).padStart(2, '0')}. ход`);
    }
    list.focus();
    return {document, list, TornelaMoveLog};
}

/// The row of the one selected entry, counted from 0, as it tells screen readers.
function selectedRow(list) {
    const rows = list.children.filter((entry) => entry.getAttribute('aria-selected') === 'true');
    assert.equal(rows.length, 1, 'one entry selected');
    assert.equal(list.getAttribute('aria-activedescendant'), rows[0].id);
    return Number(rows[0].getAttribute('aria-posinset')) - 1;
}

// [key, row before, row after] in a log of 10 rows, 4 rows to a page.
const kMoves = [
    ['ArrowUp', 9, 8],
    ['ArrowUp', 0, 0],
    ['ArrowDown', 3, 4],
    ['ArrowDown', 9, 9],
    ['Home', 6, 0],
    ['End', 2, 9],
    ['PageUp', 9, 5],
    ['PageUp', 2, 0],
    ['PageDown', 0, 4],
    ['PageDown', 7, 9],
];

for (const [key, from, to] of kMoves) {
    test(`${key} from row ${from} selects row ${to}`, () => {
        const {document, list} = logOf(10);
        list.children[from].click();
        assert.equal(selectedRow(list), from);
        document.press(key);
        assert.equal(selectedRow(list), to);
    });
}

test('the list scrolls to show the entry a key selects, and nothing more', () => {
    const {document, list} = logOf(10);
    // The last of 10 rows of 16 pixels in a list 80 high.
    assert.equal(list.scrollTop, 160 - 80);
    document.press('Home');
    assert.equal(list.scrollTop, 0);
    document.press('PageDown');
    assert.equal(list.scrollTop, 0, 'row 4 is in view already');
    document.press('ArrowDown');
    assert.equal(list.scrollTop, 0 + 16, 'row 5 comes into view at the bottom');
});

test('a long log makes elements only for the rows in view and the selected one', () => {
    const {document, list} = logOf(1000);
    assert.ok(list.children.length < 30, `${list.children.length} elements`);
    assert.equal(selectedRow(list), 999);
    document.press('Home');
    assert.equal(selectedRow(list), 0);
    assert.ok(list.children.length < 30, `${list.children.length} elements after Home`);
    assert.equal(list.children.at(-1).getAttribute('aria-setsize'), '1000');
});

test('a key with a modifier, another key, or a key in an empty log selects nothing', () => {
    const {document, list, TornelaMoveLog} = logOf(3);
    for (const modifier of ['altKey', 'ctrlKey', 'metaKey']) {
        document.press('Home', {[modifier]: true});
        assert.equal(selectedRow(list), 2, modifier);
    }
    document.press('a');
    assert.equal(selectedRow(list), 2);
    TornelaMoveLog.clear(list);
    assert.equal(list.getAttribute('aria-activedescendant'), null);
    document.press('End');
    assert.deepEqual(list.children, []);
});

test('the keys that move the selection keep the page from scrolling, others do not', () => {
    const {list} = logOf(3);
    const press = (key) => {
        const event = Object.assign(new FakeEvent('keydown', {cancelable: true}), {key});
        list.dispatchEvent(event);
        return event.defaultPrevented;
    };
    assert.equal(press('PageUp'), true);
    assert.equal(press('Tab'), false);
});
