// Package information read from the host's version entries.
#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include "toolkit/platform/package_info.h"

// Checks how an application name and a version entry become a PackageInfo. The data-driven test
// passes entries to fromEntries() and compares the version and build number with those of the row.
// The last test stores a name and an entry in QCoreApplication and expects fromApplication() to
// give the same kind of split. That test changes application-wide state and does not put it back.
class PackageInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsVersionAndBuildNumber_data();
    void splitsVersionAndBuildNumber();
    void readsTheApplicationsEntries();
};

void PackageInfoTest::splitsVersionAndBuildNumber_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("buildNumber");
    QTest::newRow("version and build") << "1.0.9+112"
                                       << "1.0.9"
                                       << "112";
    QTest::newRow("no build number") << "2.1.0"
                                     << "2.1.0"
                                     << "";
    QTest::newRow("empty build number") << "2.1.0+"
                                        << "2.1.0"
                                        << "";
    // The split is at the first plus: "1.0+5+6" gives version "1.0" and build number "5+6", the
    // second plus kept.
    QTest::newRow("only the first plus splits") << "1.0+5+6"
                                                << "1.0"
                                                << "5+6";
    // An empty entry is valid input: both parts come back empty, while the name is still filled
    // in.
    QTest::newRow("no entry") << ""
                              << ""
                              << "";
}

void PackageInfoTest::splitsVersionAndBuildNumber()
{
    QFETCH(QString, entry);
    QFETCH(QString, version);
    QFETCH(QString, buildNumber);
    const zq::PackageInfo info = zq::PackageInfo::fromEntries(QStringLiteral("zenqua"), entry);
    QCOMPARE(info.appName, QStringLiteral("zenqua"));
    QCOMPARE(info.version, version);
    QCOMPARE(info.buildNumber, buildNumber);
}

void PackageInfoTest::readsTheApplicationsEntries()
{
    // Both values must be set before fromApplication() is called, since it takes no arguments.
    QCoreApplication::setApplicationName(QStringLiteral("zenqua"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.9+112"));
    const zq::PackageInfo info = zq::PackageInfo::fromApplication();
    QCOMPARE(info.appName, QStringLiteral("zenqua"));
    QCOMPARE(info.version, QStringLiteral("1.0.9"));
    QCOMPARE(info.buildNumber, QStringLiteral("112"));
}

QTEST_GUILESS_MAIN(PackageInfoTest)
#include "tst_package_info.moc"
