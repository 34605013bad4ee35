// SPDX-License-Identifier: MIT
// The move log as a list box: one entry a row, one of them selected, chosen by a click or by the
// arrow keys, Home, End, Page Up and Page Down, and told to screen readers as a list box and its
// options. A long game's log holds thousands of entries: the list keeps their texts and makes
// elements only for the rows in view and the selected one, so that a new entry costs the browser
// the same at the ten-thousandth move as at the first. Each row says where it stands among all of
// them (aria-posinset, aria-setsize), as a screen reader needs from a list it cannot see whole.

var TornelaMoveLog = (() => {
    const kRowHeight = 16;
    /// Rows made beyond each edge of the view, so that a short scroll shows rows already there.
    const kSpareRows = 8;
    /// Each list box's entries' texts, its selected row (-1 for none), its rows' elements, and its
    /// scroll position and height as last laid out or asked for: known without asking the browser,
    /// which would lay out the page anew in the middle of a move to tell.
    const logs = new WeakMap();
    /// The row each element shows.
    const rowOf = new WeakMap();

    function entryId(list, row) {
        return `${list.id}-${row + 1}`;
    }

    function makeEntry(list, log, row) {
        const entry = document.createElement('div');
        entry.setAttribute('role', 'option');
        entry.id = entryId(list, row);
        entry.setAttribute('aria-posinset', String(row + 1));
        entry.setAttribute('aria-selected', String(row === log.selected));
        entry.style.top = `${row * kRowHeight}px`;
        entry.textContent = log.texts[row];
        rowOf.set(entry, row);
        return entry;
    }

    /// Makes the elements of the rows in view and of the selected row, in their order, and takes
    /// away all others.
    function showRows(list, log) {
        const count = log.texts.length;
        const first = Math.max(0, Math.floor(log.top / kRowHeight) - kSpareRows);
        const last = Math.min(count - 1, Math.ceil((log.top + log.height) / kRowHeight) + kSpareRows);
        const wanted = (row) => (row >= first && row <= last) || row === log.selected;
        log.shown.forEach((entry, row) => {
            if (!wanted(row)) {
                entry.remove();
                log.shown.delete(row);
            }
        });
        const rows = [];
        if (log.selected >= 0 && log.selected < first) {
            rows.push(log.selected);
        }
        for (let row = first; row <= last; ++row) {
            rows.push(row);
        }
        if (log.selected > last) {
            rows.push(log.selected);
        }
        let next = list.firstElementChild;
        for (const row of rows) {
            let entry = log.shown.get(row);
            if (!entry) {
                entry = makeEntry(list, log, row);
                log.shown.set(row, entry);
                list.insertBefore(entry, next);
            } else if (entry !== next) {
                list.insertBefore(entry, next);
            }
            entry.setAttribute('aria-setsize', String(count));
            next = entry.nextElementSibling;
        }
    }

    /// The scroll position that shows `row` whole, moving the list as little as it can.
    function topShowing(log, row) {
        const top = row * kRowHeight;
        const bottom = top + kRowHeight;
        if (top < log.top) {
            return top;
        }
        return Math.max(0, bottom > log.top + log.height ? bottom - log.height : log.top);
    }

    /// Scrolls the list itself, and nothing around it, at the next frame, when the browser lays
    /// out the page anyway.
    function scrollLater(list, log) {
        if (!log.scrollAsked) {
            log.scrollAsked = true;
            requestAnimationFrame(() => {
                log.scrollAsked = false;
                list.scrollTop = log.top;
            });
        }
    }

    function select(list, row) {
        const log = logs.get(list);
        const previous = log.shown.get(log.selected);
        if (previous) {
            previous.setAttribute('aria-selected', 'false');
        }
        log.selected = row;
        log.top = topShowing(log, row);
        showRows(list, log);
        log.shown.get(row).setAttribute('aria-selected', 'true');
        list.setAttribute('aria-activedescendant', entryId(list, row));
        scrollLater(list, log);
    }

    /// How many rows a Page Up or Page Down moves: what the list shows, less one row of overlap.
    function page(list) {
        return Math.max(1, Math.floor(logs.get(list).height / kRowHeight) - 1);
    }

    /// The row a key moves the selection to from `row`, or undefined for other keys.
    function rowAfterKey(list, key, row) {
        const last = logs.get(list).texts.length - 1;
        const moves = {
            ArrowUp: row - 1,
            ArrowDown: row + 1,
            PageUp: row - page(list),
            PageDown: row + page(list),
            Home: 0,
            End: last,
        };
        return key in moves ? Math.min(Math.max(moves[key], 0), last) : undefined;
    }

    return {
        /// Makes `list`, an empty element, the list box.
        make(list) {
            const log = {texts: [], selected: -1, shown: new Map(), top: 0, height: 0, scrollAsked: false};
            logs.set(list, log);
            list.setAttribute('role', 'listbox');
            list.setAttribute('aria-label', 'Ходы');
            list.style.setProperty('--tornela-row-height', `${kRowHeight}px`);
            list.tabIndex = 0;
            list.addEventListener('click', (event) => {
                const entry = event.target.closest('[role=option]');
                if (entry && rowOf.has(entry)) {
                    select(list, rowOf.get(entry));
                }
            });
            list.addEventListener('keydown', (event) => {
                if (log.texts.length === 0 || event.altKey || event.ctrlKey || event.metaKey) {
                    return;
                }
                const row = rowAfterKey(list, event.key, log.selected);
                if (row !== undefined) {
                    event.preventDefault();
                    select(list, row);
                }
            });
            list.addEventListener('scroll', () => {
                // While a scroll of the list's own is asked for, a scroll that comes is an older
                // one, and the position asked for is the one to keep.
                if (!log.scrollAsked) {
                    log.top = list.scrollTop;
                    showRows(list, log);
                }
            });
            new ResizeObserver((sizes) => {
                log.height = sizes[0].contentRect.height;
                showRows(list, log);
            }).observe(list);
        },

        clear(list) {
            const log = logs.get(list);
            log.texts = [];
            log.selected = -1;
            log.top = 0;
            log.shown.clear();
            list.replaceChildren();
            list.style.setProperty('--tornela-rows', '0');
            list.removeAttribute('aria-activedescendant');
        },

        /// Adds an entry at the end, selected and in view.
        add(list, text) {
            const log = logs.get(list);
            log.texts.push(text);
            list.style.setProperty('--tornela-rows', String(log.texts.length));
            select(list, log.texts.length - 1);
        },
    };
})();
