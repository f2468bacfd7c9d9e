// Qt's control texts for the languages whose Qt translation the system lacks.

#include "toolkit/ui/qt_fallback_texts.h"
#include "toolkit/ui/qt_translations.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest/QtTest>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

// Both tests run over this list, and both fail on a code for which QtFallbackTexts::table gives no
// table, so a language added here needs its table first.
const QStringList kWithoutSystemTranslation
    = {QStringLiteral("hi"), QStringLiteral("id"), QStringLiteral("no"), QStringLiteral("ro"),
        QStringLiteral("sv"), QStringLiteral("th"), QStringLiteral("vi")};

} // namespace

class QtFallbackTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesCoverEveryControlText_data();
    void tablesCoverEveryControlText();
    void standardButtonsFollowTheLanguage();
};

void QtFallbackTextsTest::tablesCoverEveryControlText_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kWithoutSystemTranslation)
        QTest::newRow(qPrintable(code)) << code;
}

// Proves that a language's table holds exactly the texts of qtControlTexts: each entry must be a
// wanted one, none may come twice, and the numbers must agree at the end.
void QtFallbackTextsTest::tablesCoverEveryControlText()
{
    QFETCH(QString, code);
    int count = 0;
    const zq::QtControlTranslation *table = zq::QtFallbackTexts::table(code, &count);
    QVERIFY2(table, qPrintable(code));

    int controlCount = 0;
    const zq::QtControlText *controls = zq::qtControlTexts(&controlCount);
    std::set<std::pair<std::string, std::string>> wanted;
    for (int i = 0; i < controlCount; ++i)
        wanted.insert({controls[i].context, controls[i].source});

    std::set<std::pair<std::string, std::string>> given;
    for (int i = 0; i < count; ++i) {
        // Context and source form the key together, so one source text may stand under several
        // contexts. As std::string they compare by their characters, where bare char pointers
        // would compare by address.
        const std::pair<std::string, std::string> entry{table[i].context, table[i].source};
        QVERIFY2(wanted.count(entry), qPrintable(QString::fromStdString(entry.second)));
        // insert() gives false in second for a pair already seen, which makes a duplicate entry
        // fail here.
        QVERIFY2(given.insert(entry).second, qPrintable(QString::fromStdString(entry.second)));
        const QString text = QString::fromUtf16(table[i].text);
        QVERIFY2(!text.isEmpty(), table[i].source);
        // Placeholders and line breaks travel with the text.
        QCOMPARE(text.count(u"%1"), QString::fromUtf8(table[i].source).count(u"%1"));
        QCOMPARE(text.count(u'\n'), QString::fromUtf8(table[i].source).count(u'\n'));
    }
    // The given pairs are a subset of the wanted ones by now, so equal sizes mean that none is
    // missing.
    QCOMPARE(given.size(), wanted.size());
}

void QtFallbackTextsTest::standardButtonsFollowTheLanguage()
{
    for (const QString &code : kWithoutSystemTranslation) {
        int count = 0;
        const zq::QtControlTranslation *table = zq::QtFallbackTexts::table(code, &count);
        QVERIFY2(table, qPrintable(code));
        QString cancel;
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(table[i].context, "QPlatformTheme") == 0
                && std::strcmp(table[i].source, "Cancel") == 0)
                cancel = QString::fromUtf16(table[i].text);
        }
        // Made anew for each language and before the box: the button is created after the load,
        // and the box goes before the translations do.
        zq::QtTranslations translations;
        QVERIFY2(translations.load(code), qPrintable(code));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
    }
    // A code without translations must be reported by false, not taken as loaded.
    zq::QtTranslations none;
    QVERIFY(!none.load(QStringLiteral("xx")));
}

QTEST_MAIN(QtFallbackTextsTest)
#include "tst_qt_fallback_texts.moc"
