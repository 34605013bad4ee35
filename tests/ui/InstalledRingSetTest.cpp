// Where an installed game points a player who has no ring set.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "InstalledRingSet.h"

using tornela::InstalledRingSetHint;
using tornela::OwnRingSetFolder;
using tornela::SharedRingSetFolder;

class InstalledRingSetTest : public QObject {
    Q_OBJECT

private slots:
    void sharedFolderFollowsTheInstallPrefix_data();
    void sharedFolderFollowsTheInstallPrefix();
    void hintNamesTheSampleOnlyWhereItIs();
};

// SharedRingSetFolder maps the program's folder to the folder holding the installed sample:
// /usr/games gives /etc/tornela, while /usr/local/games gives /usr/local/etc/tornela.
void InstalledRingSetTest::sharedFolderFollowsTheInstallPrefix_data() {
    QTest::addColumn<QString>("programFolder");
    // An empty string in this column stands for std::nullopt, since the test compares
    // value_or(QString()).
    QTest::addColumn<QString>("sharedFolder");  // empty: not an installed game
    QTest::newRow("Debian package") << "/usr/games"
                                    << "/etc/tornela";
    QTest::newRow("cmake --install") << "/usr/local/games"
                                     << "/usr/local/etc/tornela";
    QTest::newRow("own prefix") << "/opt/tornela/games"
                                << "/opt/tornela/etc/tornela";
    // The /usr rule holds under any root, so a package unpacked into /tmp/root points at
    // /tmp/root/etc/tornela.
    QTest::newRow("unpacked package") << "/tmp/root/usr/games"
                                      << "/tmp/root/etc/tornela";
    // A folder that is not a games folder under a prefix has no shared folder, and neither has the
    // root.
    QTest::newRow("build folder") << "/home/player/tornela/build/app"
                                  << "";
    QTest::newRow("root folder") << "/"
                                 << "";
}

void InstalledRingSetTest::sharedFolderFollowsTheInstallPrefix() {
    QFETCH(QString, programFolder);
    QFETCH(QString, sharedFolder);
    QCOMPARE(SharedRingSetFolder(programFolder).value_or(QString()), sharedFolder);
}

void InstalledRingSetTest::hintNamesTheSampleOnlyWhereItIs() {
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString games = root.filePath(QStringLiteral("usr/games"));
    const QString sample = root.filePath(QStringLiteral("etc/tornela/pr.ini"));
    QVERIFY(QDir().mkpath(games));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("etc/tornela"))));
    // The shared folder exists but holds no pr.ini yet, so there is no hint.
    QCOMPARE(InstalledRingSetHint(games), QString());

    // An empty file is enough here; the hint is given once the file exists, without reading it.
    QFile file(sample);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString hint = InstalledRingSetHint(games);
    QVERIFY2(hint.contains(sample), qPrintable(hint));
    QVERIFY2(hint.contains(OwnRingSetFolder()), qPrintable(hint));
    // The hint opens with a blank line, so it stands apart from the text it follows.
    QVERIFY2(hint.startsWith(QStringLiteral("\n\n")), qPrintable(hint));

    // A build folder gets no hint, even with a sample installed beside it.
    QCOMPARE(InstalledRingSetHint(root.filePath(QStringLiteral("build"))), QString());
}

QTEST_MAIN(InstalledRingSetTest)
#include "InstalledRingSetTest.moc"
