// The offer after the general guide: its dialog, which only its buttons
// close, and where each of them leads.
#include <QtTest/QtTest>

#include <QLabel>
#include <QPushButton>

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/help/post_help_options_page.h"
#include "app/l10n/app_localizations.h"
#include "app/main.h"
#include "app/providers/locale_provider.h"
#include "app/state/app_state.h"
#include "help_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::HelpFixture;

namespace {

// Drives the options page through a navigator: openPage pushes the page over the fixture's main
// page, the dialog follows as a third entry, and each test then inspects that dialog or clicks in
// it. Expected texts are read from the catalogue that is current at the moment of the call, so the
// same comparison works before and after a change of language. The page is watched through a
// guarded pointer that turns null once the page is destroyed. openPage has to run before a test
// looks at the dialog.
const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

} // namespace

class PostHelpOptionsPageTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again for each data row, so no row starts
    // with the navigation stack of the one before.
    void init() { m_fixture = std::make_unique<HelpFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theDialogOpensAndStays();
    void eachButtonLeadsOn_data();
    void eachButtonLeadsOn();
    void theTextsFollowTheLanguage();

private:
    // Opens the page over the main page and waits for its dialog.
    zq::ModalRoute *openPage();
    QPushButton *button(zq::ModalRoute *dialog, const char *name);
    QStringList dialogTexts(zq::ModalRoute *dialog);

    std::unique_ptr<HelpFixture> m_fixture;
    // Guarded, not owning: the tests never delete the page themselves, they only watch whether it
    // still exists.
    QPointer<PostHelpOptionsPage> m_page;
};

zq::ModalRoute *PostHelpOptionsPageTest::openPage()
{
    m_page = new PostHelpOptionsPage;
    zq::Navigator &navigator = m_fixture->navigator();
    navigator.push(m_page);
    // Depth 3 means the main page at 0, this page at 1 and the dialog at 2. If that depth is not
    // reached in time the result is null, which the callers check with QVERIFY.
    if (!zq::test::waitUntil([&] { return navigator.depth() == 3; }))
        return nullptr;
    return qobject_cast<zq::ModalRoute *>(navigator.current());
}

QPushButton *PostHelpOptionsPageTest::button(zq::ModalRoute *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

QStringList PostHelpOptionsPageTest::dialogTexts(zq::ModalRoute *dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        // A label counts only if it and its ancestors up to the window are shown. The button texts
        // below are taken without this check.
        if (label->isVisible())
            texts.append(label->text());
    }
    for (const QPushButton *each : dialog->findChildren<QPushButton *>())
        texts.append(each->text());
    return texts;
}

void PostHelpOptionsPageTest::theDialogOpensAndStays()
{
    zq::ModalRoute *dialog = openPage();
    QVERIFY(dialog);
    QVERIFY(!dialog->isDismissible());
    QCOMPARE(m_fixture->navigator().at(1), m_page.data());
    const QStringList texts = dialogTexts(dialog);
    for (const QString &text : {catalogue().next_steps_title(), catalogue().next_guides_prompt(),
             catalogue().help_create_tournament_title(), catalogue().help_log_in_tournament_title(),
             catalogue().continue_button()}) {
        QVERIFY2(texts.contains(text), qPrintable(text));
    }
    // The buttons in their order: along the action row, or stacked from the
    // top where they do not fit side by side; Continue is the raised one.
    QPushButton *create = button(dialog, "create_tournament_guide");
    QPushButton *logIn = button(dialog, "log_in_tournament_guide");
    QPushButton *proceed = button(dialog, "continue");
    QVERIFY(create && logIn && proceed);
    // Equal y compares x, otherwise the smaller y comes first: (0, 40) is before (90, 40), and
    // (50, 10) is before (0, 40). Positions are relative to the parent widget.
    const auto before = [](const QPushButton *first, const QPushButton *second) {
        return first->y() == second->y() ? first->x() < second->x() : first->y() < second->y();
    };
    QVERIFY(before(create, logIn) && before(logIn, proceed));
    QVERIFY(create->isFlat() && logIn->isFlat() && !proceed->isFlat());

    // Neither a tap outside nor Esc closes it.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Pending events are handled first, so a close that was merely queued would show in the depth
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->navigator().depth(), 3);
    QCOMPARE(m_fixture->navigator().current(), dialog);
    QVERIFY(m_page);
}

void PostHelpOptionsPageTest::eachButtonLeadsOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<const HelpGuide *>("guide"); // null: straight to the main page
    QTest::newRow("create a tournament") << "create_tournament_guide" << &createTournamentGuide;
    QTest::newRow("log in to a tournament") << "log_in_tournament_guide" << &logInTournamentGuide;
    // The cast gives the null the column's pointer type; a bare nullptr has a type of its own and
    // would not match.
    QTest::newRow("continue") << "continue" << static_cast<const HelpGuide *>(nullptr);
}

void PostHelpOptionsPageTest::eachButtonLeadsOn()
{
    QFETCH(QString, button);
    QFETCH(const HelpGuide *, guide);
    zq::ModalRoute *dialog = openPage();
    QVERIFY(dialog);
    // The fetched string hides the method of the same name, hence the explicit this.
    QTest::mouseClick(this->button(dialog, qPrintable(button)), Qt::LeftButton);
    zq::Navigator &navigator = m_fixture->navigator();
    // The end of the page is the signal that the move has happened, so the stack is examined only
    // after it.
    QVERIFY(zq::test::waitUntil([&] { return !m_page; }));
    QCoreApplication::processEvents();

    if (!guide) {
        QCOMPARE(navigator.depth(), 1);
        QCOMPARE(navigator.current(), m_fixture->first());
        return;
    }
    // The guide took the page's place: closing it returns to the main page.
    QCOMPARE(navigator.depth(), 2);
    auto *screen = qobject_cast<ImageHelpScreen *>(navigator.current());
    QVERIFY(screen);
    // Guides are compared by title key and images, not by address, so a screen holding a copy
    // passes too.
    QCOMPARE(screen->guide().titleKey, guide->titleKey);
    QCOMPARE(screen->guide().imagePaths, guide->imagePaths);
    QVERIFY(navigator.popEntry(screen));
    QCOMPARE(navigator.current(), m_fixture->first());
}

void PostHelpOptionsPageTest::theTextsFollowTheLanguage()
{
    QVERIFY(openPage());
    m_fixture->shell().state().locale().setLocale(QStringLiteral("de"));
    QCoreApplication::processEvents();
    QCOMPARE(catalogue().localeCode(), QStringLiteral("de"));
    // Asked from the navigator again, so the test does not rely on the earlier dialog surviving
    // the switch.
    auto *dialog = qobject_cast<zq::ModalRoute *>(m_fixture->navigator().current());
    QVERIFY(dialog);
    const QStringList texts = dialogTexts(dialog);
    for (const QString &text : {catalogue().next_steps_title(), catalogue().next_guides_prompt(),
             catalogue().help_create_tournament_title(), catalogue().help_log_in_tournament_title(),
             catalogue().continue_button()}) {
        QVERIFY2(texts.contains(text), qPrintable(text));
    }
    // The loop above would also pass if catalogue and dialog both still gave this English title;
    // this check rules that out.
    QVERIFY(!texts.contains(QStringLiteral("Next Steps")));
}

QTEST_MAIN(PostHelpOptionsPageTest)
#include "tst_post_help_options_page.moc"
