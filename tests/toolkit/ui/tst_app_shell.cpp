// The shell: a change of language rebuilds every screen after the
// application had its say, sets the layout direction and Qt's own texts.
#include "sample_screens.h"
#include "tests/support/shown_shell.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/navigator_key.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace zq;
using zq::test::CountingScreen;

// Runs one AppShell through changes of language and checks what follows from each: screens and
// dialogs build again, the layout direction turns, Qt's own texts and the default locale change,
// and the font list is put in a new order. Each test starts from the shell that init() makes, in
// English and without a home screen, so a test that needs screens sets its home itself. The tests
// with a table take their language codes from the _data() method of the same name. The default
// locale and the application's layout direction belong to the whole process, not to one shell.
class AppShellTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_shell = new AppShell;
        m_shell->resize(400, 700);
        // The order counts: "ar" stands first, and the test of an unsupported code expects the
        // first entry as the fallback.
        m_shell->setSupportedLanguages({QStringLiteral("ar"), QStringLiteral("cs"),
            QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("he"),
            QStringLiteral("ja"), QStringLiteral("zh")});
        // Starting in English makes a later switch to "de" or "xx" a real change; setting the code
        // already in force tells nobody.
        m_shell->setLocaleCode(QStringLiteral("en"));
    }
    void cleanup() { test::closeShell(m_shell); }

    void languageChangeRebuildsEveryScreenAfterTheHook()
    {
        // One list takes the entries of all the screens and of the language signal, so the order
        // between them can be compared, not just their number.
        QStringList journal;
        auto *home = new CountingScreen(QStringLiteral("home"));
        auto *page = new CountingScreen(QStringLiteral("page"));
        home->journal = &journal;
        page->journal = &journal;
        m_shell->setHome(home);
        m_shell->navigator()->push(page);
        // A screen embedded in a page (as the pages under a navigation bar are).
        auto *inner = new CountingScreen(QStringLiteral("inner"));
        inner->journal = &journal;
        inner->setParent(page);
        // This screen is not pushed on the navigator, so it is started by hand; its parent alone
        // ties it to the page and to the page's rebuild.
        inner->start();
        int dialogBuilds = 0;
        showDialog(page, [&dialogBuilds] {
            // Counts the runs of the builder: one for the dialog as it opens and one for the
            // switch to German, which makes the 2 expected below.
            ++dialogBuilds;
            return new QLabel(QStringLiteral("dialog"));
        });
        connect(m_shell, &AppShell::languageChanged, this, [&journal](const QString &code) {
            journal.append(QStringLiteral("language:") + code);
        });
        // Drops the entries of the first builds, so that only what the switch causes is compared.
        journal.clear();

        m_shell->setLocaleCode(QStringLiteral("de"));
        // The application puts its catalogue in place first; then every screen
        // of the stack, bottom to top and outer before inner, builds again (and
        // starts no second time).
        QCOMPARE(journal,
            (QStringList{QStringLiteral("language:de"), QStringLiteral("home:build"),
                QStringLiteral("page:build"), QStringLiteral("inner:build")}));
        QCOMPARE(dialogBuilds, 2);
        // Stays at 1 although the screen was built twice: a rebuild must not repeat the work done
        // once per screen.
        QCOMPARE(home->initCount, 1);
        QCOMPARE(inner->initCount, 1);

        // The same language again changes nothing.
        journal.clear();
        m_shell->setLocaleCode(QStringLiteral("de"));
        QVERIFY(journal.isEmpty());
    }

    void layoutDirection_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
        QTest::newRow("Hebrew") << "he" << Qt::RightToLeft;
        QTest::newRow("Czech") << "cs" << Qt::LeftToRight;
        QTest::newRow("Japanese") << "ja" << Qt::LeftToRight;
    }
    void layoutDirection()
    {
        QFETCH(QString, code);
        QFETCH(Qt::LayoutDirection, direction);
        auto *home = new CountingScreen(QStringLiteral("home"));
        // The home screen is in place before the switch, so the direction has to reach a screen
        // that already exists.
        m_shell->setHome(home);
        m_shell->setLocaleCode(code);
        QCOMPARE(home->layoutDirection(), direction);
        QCOMPARE(QApplication::layoutDirection(), direction);
        // The way back matters for "ar" and "he": right-to-left must be undone, not only set. The
        // rows for "cs" and "ja" stay left-to-right throughout.
        m_shell->setLocaleCode(QStringLiteral("en"));
        QCOMPARE(home->layoutDirection(), Qt::LeftToRight);
    }

    void qtControlTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de"
                                << "Abbrechen";
        QTest::newRow("French") << "fr"
                                << "Annuler";
        QTest::newRow("Czech") << "cs"
                               << "Zrušit";
        QTest::newRow("Chinese (simplified)") << "zh"
                                              << "取消";
        // The shell is in English already, so this row checks the state that init() left.
        QTest::newRow("English") << "en"
                                 << "Cancel";
    }
    void qtControlTextsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        m_shell->setLocaleCode(code);
        // The context is one of Qt's own, not the application's. Without a catalogue of Qt's for
        // the language, translate() gives back the source text "Cancel", and each row but the
        // English one fails.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // The default locale's name has a territory after the language, as in "de_DE", so only its
        // first two letters are compared with the code.
        QCOMPARE(QLocale().name().left(2), code);
    }

    void unsupportedCodeTakesTheFirstSupportedLanguage()
    {
        // Made after init() has set English, so the count of 1 is for the unsupported code alone.
        QSignalSpy spy(m_shell, &AppShell::languageChanged);
        m_shell->setLocaleCode(QStringLiteral("xx"));
        QCOMPARE(m_shell->localeCode(), QStringLiteral("ar"));
        QCOMPARE(spy.count(), 1);
        // The signal carries the language taken, "ar", not the "xx" that was asked for.
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("ar"));
    }

    void fontsPutTheLanguagesOwnFacesFirst_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("first");
        // The first family with "CJK" in its name. Chinese, Japanese and Korean share code points
        // that they draw differently, so the first such face decides which shapes are seen; the
        // other languages here expect the simplified Chinese one.
        QTest::addColumn<QString>("firstCjk");
        QTest::newRow("Chinese") << "zh"
                                 << "Noto Sans"
                                 << "Noto Sans CJK SC";
        QTest::newRow("Japanese") << "ja"
                                  << "Noto Sans"
                                  << "Noto Sans CJK JP";
        QTest::newRow("Korean") << "ko"
                                << "Noto Sans"
                                << "Noto Sans CJK KR";
        QTest::newRow("Arabic") << "ar"
                                << "Noto Sans Arabic"
                                << "Noto Sans CJK SC";
        QTest::newRow("Hindi") << "hi"
                               << "Noto Sans Devanagari"
                               << "Noto Sans CJK SC";
        QTest::newRow("Vietnamese") << "vi"
                                    << "Noto Sans"
                                    << "Noto Sans CJK SC";
    }
    void fontsPutTheLanguagesOwnFacesFirst()
    {
        QFETCH(QString, code);
        QFETCH(QString, first);
        QFETCH(QString, firstCjk);
        // An empty list lifts the limit to supported languages. With the list from init(), "ko",
        // "hi" and "vi" would fall back to "ar" and get the Arabic face first.
        m_shell->setSupportedLanguages({});
        m_shell->setLocaleCode(code);
        const QStringList families = m_shell->font().families();
        // value() gives an empty string for an empty list, so a shell without families fails the
        // comparison instead of reading past the end.
        QCOMPARE(families.value(0), first);
        // Every script keeps a face.
        for (const char *face :
            {"Noto Sans", "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Devanagari",
                "Noto Sans Thai", "Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"}) {
            QVERIFY2(families.contains(QLatin1String(face)), face);
        }
        const auto cjk = std::find_if(families.begin(), families.end(),
            [](const QString &f) { return f.contains(QLatin1String("CJK")); });
        // The iterator can be dereferenced without a check: the loop above has left the test
        // unless the CJK faces are in the list.
        QCOMPARE(*cjk, firstCjk);
    }

    void navigatorKeyIsAttachedByTheShell()
    {
        NavigatorKey key;
        QVERIFY(!key.currentContext());
        // The key is set before there is a home, and it still finds the home that comes later.
        m_shell->setNavigatorKey(&key);
        auto *home = new CountingScreen(QStringLiteral("home"));
        m_shell->setHome(home);
        QCOMPARE(key.currentContext(), home);
    }

private:
    AppShell *m_shell = nullptr;
};

QTEST_MAIN(AppShellTest)
#include "tst_app_shell.moc"
