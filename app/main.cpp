#include <QApplication>
#include <QMessageBox>
#include <iostream>

#include "GameMessages.h"
#include "RingSet.h"
#include "TornelaWindow.h"

int main(int argc, char* argv[]) {
    const QApplication app(argc, argv);
    tornela::TornelaWindow window;
    try {
        window.Load();
    } catch (const tornela::RingSetFileError& error) {
        const QString text = tornela::message::RingSetErrorText(error);
        std::cerr << text.toStdString() << '\n';
        QMessageBox::critical(nullptr, tornela::message::kErrorCaption, text);
        return EXIT_FAILURE;
    }
    window.show();
    return QApplication::exec();
}
