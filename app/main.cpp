#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "GameMessageBox.h"
#include "GameMessages.h"
#include "InstalledRingSet.h"
#include "RingSet.h"
#include "TornelaWindow.h"
#include "Utf8CharacterType.h"
#include "WaylandDecorations.h"
#include "platform/MaximiseRefusal.h"

int main(int argc, char* argv[]) {
    // The clock repaints its label every second. Over X11 shared memory each repaint costs Qt
    // extra round trips to the X server, waking the idle game four times a second instead of once;
    // the few bytes of a repaint travel just as well through the socket. A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    tornela::LeaveTitleBarsToACompositorThatDrawsThem();
    const QApplication app(argc, argv);
    tornela::UseUtf8CharacterType();
    tornela::RefuseMaximisingFixedWindows();
    tornela::TornelaWindow window;
    try {
        window.Load();
    } catch (const tornela::RingSetFileError& error) {
        const QString text = tornela::message::RingSetErrorText(error) +
                             tornela::InstalledRingSetHint(QCoreApplication::applicationDirPath());
        std::cerr << text.toStdString() << '\n';
        tornela::GameMessageBox::Show(nullptr, QMessageBox::Critical, tornela::message::kErrorCaption, text);
        return EXIT_FAILURE;
    }
    window.show();
    return QApplication::exec();
}
