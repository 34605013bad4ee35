// SPDX-License-Identifier: MIT
// The page's side of web/PageBridge.h: each function the game calls, handed on to the part of the
// page that does it, with the game's texts turned into the page's.

mergeInto(LibraryManager.library, {
    tornela_page_open_window: function (width, height, families, familiesLength) {
        TornelaWindow.open(width, height, TornelaMemory.text(families, familiesLength));
    },
    tornela_page_remove_window: function () {
        TornelaWindow.remove();
    },
    tornela_page_show_window: function () {
        TornelaWindow.show();
    },
    tornela_page_start_timer: function (milliseconds) {
        TornelaWindow.startTimer(milliseconds, () => _tornela_timer_fired());
    },
    tornela_page_stop_timer: function () {
        TornelaWindow.stopTimer();
    },
    tornela_page_add_picture: function (element, name, nameLength, bordered, reportsPress) {
        TornelaWindow.addPicture(element, TornelaMemory.text(name, nameLength), bordered, reportsPress);
    },
    tornela_page_add_label: function (element, name, nameLength, bordered) {
        TornelaWindow.addLabel(element, TornelaMemory.text(name, nameLength), bordered);
    },
    tornela_page_add_list: function (element, name, nameLength) {
        TornelaWindow.addList(element, TornelaMemory.text(name, nameLength));
    },
    tornela_page_add_button: function (element, name, nameLength, text, textLength) {
        TornelaWindow.addButton(element, TornelaMemory.text(name, nameLength), TornelaMemory.text(text, textLength));
    },
    tornela_page_place: function (element, left, top, width, height) {
        TornelaWindow.place(element, left, top, width, height);
    },
    tornela_page_set_background: function (element, colour, colourLength) {
        TornelaWindow.setBackground(element, TornelaMemory.text(colour, colourLength));
    },
    tornela_page_set_text_colour: function (element, colour, colourLength) {
        TornelaWindow.setTextColour(element, TornelaMemory.text(colour, colourLength));
    },
    tornela_page_set_font_size: function (element, pixels) {
        TornelaWindow.setFontSize(element, pixels);
    },
    tornela_page_set_peg_picture: function (element, width, height, gradient, gradientLength) {
        TornelaWindow.setPegPicture(element, width, height, TornelaMemory.text(gradient, gradientLength));
    },
    tornela_page_set_shown: function (element, shown) {
        TornelaWindow.setShown(element, shown);
    },
    tornela_page_set_text: function (element, text, textLength) {
        TornelaWindow.setText(element, TornelaMemory.text(text, textLength));
    },
    tornela_page_clear_list: function (element) {
        TornelaWindow.clearList(element);
    },
    tornela_page_add_list_entry: function (element, text, textLength) {
        TornelaWindow.addListEntry(element, TornelaMemory.text(text, textLength));
    },
    tornela_page_show_message: function (caption, captionLength, text, textLength, owner) {
        TornelaMessageBox.show(TornelaMemory.text(caption, captionLength), TornelaMemory.text(text, textLength),
            () => _tornela_message_closed(owner));
    },
    tornela_page_show_end: function () {
        TornelaEnd.show();
    },
    tornela_page_hide_end: function () {
        TornelaEnd.hide();
    },
    tornela_page_load_ring_set: function () {
        TornelaRingSets.load();
    },
});
