// SPDX-License-Identifier: MIT
// The move log as a list box: one entry a row, one of them selected, chosen by a click or by the
// arrow keys, Home, End, Page Up and Page Down, and told to screen readers as a list box and its
// options.

var TornelaMoveLog = (() => {
    function entries(list) {
        return list.children;
    }

    function selected(list) {
        const id = list.getAttribute('aria-activedescendant');
        return id ? document.getElementById(id) : null;
    }

    /// Scrolls the list itself, and nothing around it, so that `entry` can be seen whole.
    function scrollTo(list, entry) {
        const top = entry.offsetTop;
        const bottom = top + entry.offsetHeight;
        if (top < list.scrollTop) {
            list.scrollTop = top;
        } else if (bottom > list.scrollTop + list.clientHeight) {
            list.scrollTop = bottom - list.clientHeight;
        }
    }

    function select(list, entry) {
        const previous = selected(list);
        if (previous) {
            previous.setAttribute('aria-selected', 'false');
        }
        entry.setAttribute('aria-selected', 'true');
        list.setAttribute('aria-activedescendant', entry.id);
        scrollTo(list, entry);
    }

    /// How many rows a Page Up or Page Down moves: what the list shows, less one row of overlap.
    function page(list) {
        const first = entries(list)[0];
        const row = first ? first.offsetHeight : 1;
        return Math.max(1, Math.floor(list.clientHeight / row) - 1);
    }

    /// The row a key moves the selection to from `row`, or undefined for other keys.
    function rowAfterKey(list, key, row) {
        const last = entries(list).length - 1;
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
            list.setAttribute('role', 'listbox');
            list.tabIndex = 0;
            list.addEventListener('click', (event) => {
                const entry = event.target.closest('[role=option]');
                if (entry) {
                    select(list, entry);
                }
            });
            list.addEventListener('keydown', (event) => {
                const rows = entries(list);
                if (rows.length === 0 || event.altKey || event.ctrlKey || event.metaKey) {
                    return;
                }
                const current = selected(list);
                const row = rowAfterKey(list, event.key, current ? Array.prototype.indexOf.call(rows, current) : -1);
                if (row !== undefined) {
                    event.preventDefault();
                    select(list, rows[row]);
                }
            });
        },

        clear(list) {
            list.replaceChildren();
            list.removeAttribute('aria-activedescendant');
        },

        /// Adds an entry at the end, selected and in view.
        add(list, text) {
            const entry = document.createElement('div');
            entry.setAttribute('role', 'option');
            entry.setAttribute('aria-selected', 'false');
            entry.id = `${list.id}-${entries(list).length + 1}`;
            entry.textContent = text;
            list.append(entry);
            select(list, entry);
        },
    };
})();
