// SPDX-License-Identifier: MIT
// Shows a box like the game's task box, its text fixed, and, once it is closed, an empty window of
// the game's size.

const box = document.createElement('dialog');
box.className = 'tornela-box';
const caption = document.createElement('h2');
caption.textContent = 'Задание';
const text = document.createElement('p');
text.textContent = 'Как можно за меньшее число перетаски-\nваний переложите торнелу из 5 колец\n' +
    'с первой площадки на третью.';
const buttons = document.createElement('form');
buttons.method = 'dialog';
const ok = document.createElement('button');
ok.textContent = 'OK';
buttons.append(ok);
box.append(caption, text, buttons);
box.addEventListener('close', () => {
    const window = document.createElement('div');
    window.id = 'frmTornela';
    window.style.width = '667px';
    window.style.height = '342px';
    document.getElementById('game').append(window);
});
document.body.append(box);
box.showModal();
