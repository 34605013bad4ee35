// SPDX-License-Identifier: MIT
#include "InstalledPlatforms.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <algorithm>

namespace tornela::platform {

namespace {

// Where Qt looks for platform plugins, as QGuiApplication does.
QStringList PlatformFolders() {
    QStringList folders;
    // QT_QPA_PLATFORM_PLUGIN_PATH is searched first; when it is unset or empty it adds no folder.
    const QString playersFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!playersFolder.isEmpty()) {
        folders << playersFolder;
    }
    // Each of Qt's library paths keeps its platform plugins in a platforms subfolder, so a path P
    // gives P/platforms.
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    return folders;
}

}  // namespace

std::vector<std::string> InstalledPlatforms() {
    std::vector<std::string> names;
    for (const QString& folder : PlatformFolders()) {
        const QDir directory(folder);
        for (const QString& file : directory.entryList(QDir::Files)) {
            // metaData() reads the metadata stored in the plugin file without loading the library;
            // a file with no such metadata yields no keys.
            const QPluginLoader plugin(directory.filePath(file));
            const QJsonArray keys = plugin.metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            // One plugin may list several keys, and each is lowered so that it matches the lowered
            // names ListedPlatforms makes.
            for (const auto& key : keys) {
                names.push_back(key.toString().toLower().toStdString());
            }
        }
    }
    // Sorting is needed because ListedPlatforms uses binary_search on this list, and a key found
    // in two folders is kept only once.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace tornela::platform
