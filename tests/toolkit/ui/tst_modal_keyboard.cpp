// Dialogs and sheets are modal for the keyboard too, and a closing action
// closes its own entry of the stack.
#include "sample_screens.h"
#include "tests/support/shown_shell.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/navigator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace zq;
using zq::test::CountingScreen;

namespace {

// Filled in when the builder runs, so each pointer is null until then and the tests wait on one
// before using it. These are plain pointers, which nothing resets when the dialog goes: they are
// good only while it is open.
struct Opened
{
    QLineEdit *field = nullptr;
    QPushButton *no = nullptr;
    QPushButton *yes = nullptr;
};

// The builder keeps the pointer, not a copy, so `opened` has to outlive the builder's run.
ModalRoute::Builder questionWithField(Opened *opened)
{
    return [opened] {
        auto *dialog = new AlertDialog;
        dialog->setTitle(QStringLiteral("Question"));
        opened->field = new QLineEdit;
        dialog->setContent(opened->field);
        opened->no = dialog->addClosingAction(QStringLiteral("No"), QStringLiteral("no"));
        opened->yes = dialog->addClosingAction(QStringLiteral("Yes"), QStringLiteral("yes"));
        // Makes Yes the button that Enter in the field presses; the first test relies on this for
        // its "yes" result.
        opened->yes->setDefault(true);
        return dialog;
    };
}

} // namespace

class ModalKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The page's field must hold the focus before a
    // dialog opens, or its coming back later would prove nothing.
    void init()
    {
        m_home = new CountingScreen(QStringLiteral("home"));
        QVERIFY(test::showShell(m_shell, m_home));
        m_pageField = new QLineEdit(m_home);
        m_pageField->show();
        m_pageField->setFocus();
        QVERIFY(zq::test::waitUntil([&] { return m_pageField->hasFocus(); }));
    }
    void cleanup() { test::closeShell(m_shell); }

    void focusMovesInStaysAndComesBack()
    {
        Opened opened;
        // A start value neither button gives, so an unfinished dialog can't pass for an answered
        // one.
        QVariant result = QStringLiteral("pending");
        QCoro::connect(showDialog(m_home, questionWithField(&opened)), this,
            [&result](const QVariant &v) { result = v; });
        QVERIFY(zq::test::waitUntil([&] { return opened.field && opened.field->hasFocus(); }));

        // Tab goes round the dialog's controls and never reaches the page.
        QSet<QWidget *> visited;
        // Six presses are twice the three controls in `Opened`, enough to go round and show a leak
        // to the page. Each key goes to whichever widget has the focus by then.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.insert(QApplication::focusWidget());
        }
        QVERIFY(visited.contains(opened.field));
        QVERIFY(visited.contains(opened.yes));
        QVERIFY(!visited.contains(m_pageField));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(!m_pageField->hasFocus());

        // Enter in the field presses the default action.
        opened.field->setFocus();
        QTest::keyClick(opened.field, Qt::Key_Return);
        QVERIFY(zq::test::waitUntil([&] { return result == QVariant(QStringLiteral("yes")); }));
        QCOMPARE(m_shell->navigator()->depth(), 1);
        QVERIFY(zq::test::waitUntil([&] { return m_pageField->hasFocus(); }));
    }

    void escapeClosesWhereATapOutsideWould_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("dialog") << true << false;
        QTest::newRow("dialog that must be answered") << false << false;
        QTest::newRow("sheet") << true << true;
    }
    void escapeClosesWhereATapOutsideWould()
    {
        QFETCH(bool, dismissible);
        QFETCH(bool, sheet);
        Opened opened;
        if (sheet)
            showBottomSheet(m_home, questionWithField(&opened), {.dismissible = dismissible});
        else
            showDialog(m_home, questionWithField(&opened), dismissible);
        QVERIFY(zq::test::waitUntil([&] { return opened.field && opened.field->hasFocus(); }));
        QTest::keyClick(opened.field, Qt::Key_Escape);
        // The page and the modal make a depth of 2, and a dismissible one leaves 1. There is no
        // wait here, so the entry has to leave the stack while the key press is being handled.
        QCOMPARE(m_shell->navigator()->depth(), dismissible ? 1 : 2);
    }

    void aClosingActionClosesItsOwnEntry()
    {
        Opened below;
        QVariant belowResult = QStringLiteral("pending");
        QCoro::connect(showDialog(m_home, questionWithField(&below)), this,
            [&belowResult](const QVariant &v) { belowResult = v; });
        QVERIFY(zq::test::waitUntil([&] { return below.no; }));
        auto *top = new CountingScreen(QStringLiteral("top"));
        m_shell->navigator()->push(top);
        QCOMPARE(m_shell->navigator()->depth(), 3);

        // A late press on the lower dialog's button closes that dialog only.
        below.no->click();
        QCOMPARE(m_shell->navigator()->depth(), 2);
        // The depth alone can't tell which entry went: from page, dialog and top, closing either
        // of the upper two leaves 2. Only `top` still being current shows that the dialog in the
        // middle was the one removed.
        QCOMPARE(m_shell->navigator()->current(), top);
        QVERIFY(zq::test::waitUntil([&] { return belowResult == QVariant(QStringLiteral("no")); }));
    }

private:
    AppShell *m_shell = nullptr;
    CountingScreen *m_home = nullptr;
    QLineEdit *m_pageField = nullptr;
};

// Supplies a main() that runs the private slots as tests, with each `_data` slot feeding rows to
// the slot it is named after.
QTEST_MAIN(ModalKeyboardTest)
#include "tst_modal_keyboard.moc"
