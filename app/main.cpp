// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "BlockedWindowClose.h"
#include "Captions.h"
#include "DesktopTheme.h"
#include "DisplayChoice.h"
#include "DrawnTitleBar.h"
#include "GameFont.h"
#include "GameMessageBox.h"
#include "InstalledGameMessages.h"
#include "MaximiseRefusal.h"
#include "MenuEntryName.h"
#include "Messages.h"
#include "MutterDialogs.h"
#include "QtValues.h"
#include "RingSet.h"
#include "StandardStreams.h"
#include "TornelaWindow.h"
#include "WaylandExit.h"
#include "X11SharedMemory.h"
#include "X11TitleCharacterType.h"

// Starts the game: makes sure descriptors 0 to 2 are open, chooses a display, and ends with
// failure when none will do. It then applies the app-wide settings before and after the
// QApplication is built, loads the ring set into the window and runs the event loop. A ring set
// that cannot be read is reported on stderr and in a message box, and ends the program. Both ways
// out go through EndBeforeWaylandTeardown.
int main(int argc, char* argv[]) {
    // Before anything opens a file, so that no later file can take number 0, 1 or 2.
    tornela::OpenClosedStandardStreams();
    const tornela::platform::DisplayChoice display = tornela::platform::ChooseDisplay();
    // The message is printed even when start-up goes on, so it can be a warning as well as a
    // reason for stopping.
    if (!display.message.empty()) {
        std::cerr << display.message << '\n';
    }
    if (!display.goOn) {
        return EXIT_FAILURE;
    }
    tornela::platform::RepaintThroughTheX11Socket();
    tornela::platform::KeepQtsGenericThemeOnGtkDesktops();
    const QApplication app(argc, argv);
    // Qt lays out the empty text of each new label in the application's font before the label's
    // own; left at the desktop's, it loads a face only for that, which start-up would pay for.
    QApplication::setFont(tornela::MessageFont());
    tornela::platform::UseUtf8CharacterTypeForX11Titles();
    tornela::RefuseMaximisingFixedWindows();
    tornela::KeepBlockedWindowsOpen();
    tornela::NameWindowsAfterTheMenuEntry();
#ifdef TORNELA_WAYLAND
    tornela::CentreBoxesOnMutter();
#endif
    if (display.drawTitleBars) {
        tornela::DrawTitleBarsOnEveryWindow();
    }
    tornela::TornelaWindow window;
    try {
        window.Load();
    } catch (const tornela::RingSetFileError& error) {
        // The error text is followed by the hint built from the directory the executable runs
        // from.
        const std::string text =
            tornela::message::RingSetErrorText(error) +
            tornela::message::InstalledRingSetHint(QCoreApplication::applicationDirPath().toStdString());
        std::cerr << text << '\n';
        tornela::GameMessageBox::Show(nullptr, QMessageBox::Critical,
                                      tornela::ToQString(tornela::caption::kErrorBox),
                                      tornela::ToQString(text));
        // Ends before the event loop is ever entered.
        return tornela::EndBeforeWaylandTeardown(EXIT_FAILURE);
    }
    return tornela::EndBeforeWaylandTeardown(QApplication::exec());
}
