// The application shell: it owns the one tournament state and the one locale
// state, starts in the language the user chose, and follows a new choice.
#include "app/l10n/app_localizations.h"
#include "app/main.h"
#include "app/providers/locale_provider.h"
#include "app/providers/tournament_provider.h"
#include "app/state/app_state.h"
#include "app/widgets/language_dialog.h"
#include "tests/support/fresh_preferences.h"
#include "tests/support/keyboard.h"
#include "tests/support/read_only_store.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/screen.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include <qcoro/qcorotask.h>

using namespace zq::app;

class AppShellStateTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test's shell is gone at its end; its routes complete through the
    // event queue and run now, so no waiting step is left parked.
    void cleanup() { QCoreApplication::sendPostedEvents(); }

    void startsInTheStoredLanguage_data()
    {
        QTest::addColumn<QString>("stored"); // empty: none stored
        QTest::addColumn<QString>("shown");
        QTest::newRow("none stored") << QString() << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("de");
        QTest::newRow("Ukrainian, not in the dialog")
            << QStringLiteral("uk") << QStringLiteral("uk");
    }
    void startsInTheStoredLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        zq::test::TestPreferences preferences;
        if (!stored.isEmpty())
            QCoro::waitFor(preferences.preferences().setString(
                QStringLiteral("selected_language_code"), stored));

        MyApp shell;
        QCOMPARE(shell.state().locale().locale(), stored.isEmpty() ? QStringLiteral("en") : stored);
        QCOMPARE(shell.localeCode(), shown);
        QCOMPARE(AppLocalizations::current()->localeCode(), shown);
        QCOMPARE(shell.title(), AppLocalizations::current()->app_title());
        // Nothing is written until the user picks a language.
        QCOMPARE(preferences.preferences().contains(QStringLiteral("selected_language_code")),
            !stored.isEmpty());
    }

    void everyScreenReachesTheOneState()
    {
        zq::test::TestPreferences preferences;
        MyApp shell;
        auto *deep = new QLabel(&shell);
        AppState *state = AppState::of(deep);
        QVERIFY(state);
        QCOMPARE(state, &shell.state());
        // Code without a screen of its own reaches the same state.
        QCOMPARE(AppState::of(nullptr), &shell.state());
        QCOMPARE(&AppState::of(deep)->tournament(), &shell.state().tournament());
    }

    void aNewChoiceTakesEffectAndIsStored()
    {
        zq::test::TestPreferences preferences;
        MyApp shell;
        QSignalSpy changes(&shell.state().locale(), &zq::Observable::changed);
        shell.state().locale().setLocale(QStringLiteral("ar"));
        QCOMPARE(shell.localeCode(), QStringLiteral("ar"));
        QCOMPARE(shell.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(AppLocalizations::current()->localeCode(), QStringLiteral("ar"));
        QCOMPARE(shell.title(), AppLocalizations::current()->app_title());
        QCOMPARE(preferences.preferences().getString(QStringLiteral("selected_language_code")),
            std::optional<QString>(QStringLiteral("ar")));
        // The language that is already current again: no write, no change.
        shell.state().locale().setLocale(QStringLiteral("ar"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(shell.state().locale().getCurrentLanguageName(*AppLocalizations::current()),
            QStringLiteral("English"));
        shell.state().locale().setLocale(QStringLiteral("cs"));
        QCOMPARE(shell.state().locale().getCurrentLanguageName(*AppLocalizations::current()),
            QStringLiteral("\u010Ce\u0161tina"));
    }

    // The highlighted language is the one the keys pick, whichever of them.
    void theKeysPickTheHighlightedLanguage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("code");
        QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("ar");
        QTest::newRow("Enter") << int(Qt::Key_Enter) << QStringLiteral("fr");
        QTest::newRow("Space") << int(Qt::Key_Space) << QStringLiteral("de");
    }
    void theKeysPickTheHighlightedLanguage()
    {
        QFETCH(int, key);
        QFETCH(QString, code);
        zq::test::TestPreferences preferences;
        MyApp shell;
        shell.resize(480, 900);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        QApplication::setActiveWindow(&shell);
        // The first start asks for the language by itself.
        const QString name = QStringLiteral("language_") + code;
        QVERIFY(zq::test::waitUntil([&] { return shell.findChild<QPushButton *>(name); }));
        QVERIFY(zq::test::tabUntil([&name](QWidget *w) { return w->objectName() == name; }));
        zq::test::pressKey(Qt::Key(key));
        QVERIFY(zq::test::waitUntil([&] { return shell.localeCode() == code; }));
        QVERIFY(zq::test::waitUntil([&] { return !shell.findChild<QPushButton *>(name); }));
    }

    void aChoiceThatCannotBeStoredIsToldOnce()
    {
        zq::test::TestPreferences preferences;
        QCoro::waitFor(preferences.preferences().setString(
            QStringLiteral("selected_language_code"), QStringLiteral("en")));
        MyApp shell;
        zq::MessageBarHost &bars = *shell.messageBars();
        {
            const QString file = preferences.settingsFile();
            const zq::test::ReadOnlyStore readOnly(file, QFileInfo(file).path());
            shell.state().locale().setLocale(QStringLiteral("de"));
            // Told in the language just chosen, which this run shows.
            QCOMPARE(shell.localeCode(), QStringLiteral("de"));
            QCOMPARE(bars.currentText(),
                QStringLiteral("Diese \u00C4nderung konnte nicht gespeichert werden und geht "
                               "verloren, wenn das Programm geschlossen wird."));
            QCOMPARE(bars.currentColour(), zq::BarColour::Failure);
            // Once per run.
            shell.state().locale().setLocale(QStringLiteral("fr"));
            QCOMPARE(shell.localeCode(), QStringLiteral("fr"));
            QCOMPARE(bars.waitingCount(), 0);
        }
        bars.removeCurrent();
        QVERIFY(!bars.isShowing());
        // The next start reads the language stored before from the file
        // (this process's settings objects share the changes they still hold).
        QFile file(preferences.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY2(stored.contains("selected_language_code=en\n"), stored.constData());
    }

    void theLanguageDialogSetsTheChosenLanguage()
    {
        zq::test::TestPreferences preferences;
        // The launch flow's own dialog was shown on an earlier start; only
        // the one this test opens shows.
        QCoro::waitFor(
            preferences.preferences().setBool(QStringLiteral("language_dialog_shown"), true));
        MyApp shell;
        shell.resize(480, 900);
        shell.show();
        QStringList codes;
        for (const LanguageOption &option : languageOptions())
            codes.append(option.code);
        QCOMPARE(codes.size(), 27);
        QCOMPARE(codes.first(), QStringLiteral("en"));
        QVERIFY(!codes.contains(QStringLiteral("uk")));

        // Dismissed: nothing changes and nothing is stored.
        bool closed = false;
        QCoro::connect(showLanguageSelectionDialog(shell.navigator()->current()), this,
            [&closed] { closed = true; });
        QVERIFY(zq::test::waitUntil([&] { return shell.navigator()->depth() == 2; }));
        QVERIFY(shell.navigator()->pop());
        QVERIFY(zq::test::waitUntil([&] { return closed; }));
        QCOMPARE(shell.localeCode(), QStringLiteral("en"));
        QVERIFY(!preferences.preferences().contains(QStringLiteral("selected_language_code")));

        closed = false;
        QCoro::connect(showLanguageSelectionDialog(shell.navigator()->current()), this,
            [&closed] { closed = true; });
        QVERIFY(zq::test::waitUntil([&] { return shell.navigator()->depth() == 2; }));
        auto *german = shell.findChild<QPushButton *>(QStringLiteral("language_de"));
        QVERIFY(german);
        german->click();
        QVERIFY(zq::test::waitUntil([&] { return closed; }));
        QCOMPARE(shell.navigator()->depth(), 1);
        QCOMPARE(shell.localeCode(), QStringLiteral("de"));
        QCOMPARE(preferences.preferences().getString(QStringLiteral("selected_language_code")),
            std::optional<QString>(QStringLiteral("de")));
    }
};

QTEST_MAIN(AppShellStateTest)
#include "tst_main.moc"
