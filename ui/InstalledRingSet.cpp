/*
 * Decides from the program folder's name alone whether the game sits in a games folder, and if so
 * finds the shared ring set folder beside its prefix. InstalledRingSetHint then checks that a
 * sample pr.ini exists there and asks SampleRingSetHint for a paragraph naming it and the player's
 * own configuration folder.
 */
#include "InstalledRingSet.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "Messages.h"
#include "QtValues.h"

namespace tornela {

std::optional<QString> SharedRingSetFolder(const QString& programFolder) {
    // Only names are looked at: the folders need not exist, as under a staging root.
    const QFileInfo program(QDir::cleanPath(programFolder));
    // cleanPath drops a trailing slash first, so "/usr/games/" still yields "games".
    if (program.fileName() != QStringLiteral("games")) {
        return std::nullopt;
    }
    const QFileInfo prefix(program.path());
    // For example, /usr/games gives "/" and so /etc/tornela; /opt/t/games gives
    // /opt/t/etc/tornela; /stage/usr/games gives /stage/etc/tornela.
    const QDir configurationParent(prefix.fileName() == QStringLiteral("usr") ? prefix.path()
                                                                              : prefix.filePath());
    return configurationParent.filePath(QStringLiteral("etc/tornela"));
}

QString OwnRingSetFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tornela");
}

QString InstalledRingSetHint(const QString& programFolder) {
    const std::optional<QString> shared = SharedRingSetFolder(programFolder);
    if (!shared) {
        return {};
    }
    const QString sample = *shared + QStringLiteral("/pr.ini");
    // Without an existing sample file there is nothing to point to, so no hint is shown.
    if (!QFileInfo(sample).isFile()) {
        return {};
    }
    return ToQString(message::SampleRingSetHint(QDir::toNativeSeparators(sample).toStdString(),
                                                QDir::toNativeSeparators(OwnRingSetFolder()).toStdString()));
}

}  // namespace tornela
