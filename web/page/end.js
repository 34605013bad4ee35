// SPDX-License-Identifier: MIT
// What the page shows once the game has ended: a page cannot close itself as a program ends, so it
// says that the game is over and offers to start it again, as starting the program again would.

var TornelaEnd = (() => {
    const notice = () => document.getElementById('ended');

    document.getElementById('playAgain').addEventListener('click', () => _tornela_open());

    return {
        show() {
            TornelaWindow.remove();
            notice().hidden = false;
            document.getElementById('playAgain').focus();
        },

        hide() {
            notice().hidden = true;
        },
    };
})();
