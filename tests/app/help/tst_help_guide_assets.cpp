// Every picture a guide shows is part of the built program: it stands in the
// engine's assets folder of the build tree and reads as a picture.
#include <QtGui/QImageReader>
#include <QtTest/QtTest>

#include "app/help/help_data.h"

using namespace zq::app;

class HelpGuideAssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsBuilt_data()
    {
        QTest::addColumn<QString>("path");
        QSet<QString> seen;
        for (const HelpGuide *guide : allHelpGuides()) {
            for (const QString &path : guide->imagePaths) {
                if (!seen.contains(path)) {
                    seen.insert(path);
                    QTest::newRow(qPrintable(path)) << path;
                }
            }
        }
        // 55 step pictures and the question page's.
        QCOMPARE(seen.size(), 56);
    }

    void everyPictureIsBuilt()
    {
        QFETCH(QString, path);
        const QString bundle = qEnvironmentVariable("ZQ_TEST_BUNDLE_DIR");
        QVERIFY2(!bundle.isEmpty(), "ZQ_TEST_BUNDLE_DIR names the build tree");
        const QString file = bundle + QStringLiteral("/data/") + path;
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QImageReader reader(file);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QSize size = reader.size();
        QVERIFY2(size.width() >= 320 && size.height() >= 320, qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(HelpGuideAssetsTest)
#include "tst_help_guide_assets.moc"
