// Writes the window icon as PNG files in the layout of the hicolor icon theme, so the icons a
// desktop shows come from the very drawing the window uses. Drawing into an image needs no
// display, so this runs anywhere the build does.
// Usage: tornela_icon_pngs OUTPUT_FOLDER SIZE...
//        writes OUTPUT_FOLDER/SIZExSIZE/apps/tornela.png for every SIZE.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "WindowIcon.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: tornela_icon_pngs OUTPUT_FOLDER SIZE...\n", stderr);
        return EXIT_FAILURE;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int index = 2; index < argc; ++index) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[index]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[index]);
            return EXIT_FAILURE;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = output.filePath(folder + QStringLiteral("/tornela.png"));
        if (!output.mkpath(folder) || !tornela::WindowIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
