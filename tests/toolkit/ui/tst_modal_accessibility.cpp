// Dialogs and sheets to a screen reader: what lies under one is out of its
// reach, a panel is a dialog however its builder made it, and its focused
// control is the last focus told when the window takes the focus.
#include "sample_screens.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/shown_shell.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using namespace zq;
using zq::test::CountingScreen;

namespace {

// Every object a screen reader reaches from `from` by walking the tree.
QSet<QObject *> reachedFrom(QAccessibleInterface *from)
{
    QSet<QObject *> reached;
    QList<QAccessibleInterface *> open{from};
    while (!open.isEmpty()) {
        QAccessibleInterface *next = open.takeLast();
        if (!next || reached.contains(next->object()))
            continue;
        reached.insert(next->object());
        for (int i = 0; i < next->childCount(); ++i)
            open.append(next->child(i));
    }
    return reached;
}

} // namespace

class ModalAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = new CountingScreen(QStringLiteral("home"));
        QVERIFY(test::showShell(m_shell, m_home));
    }
    void cleanup() { test::closeShell(m_shell); }

    void whatIsUnderADialogIsOutOfReach_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::newRow("dialog") << false;
        QTest::newRow("bottom sheet") << true;
    }
    // The page's own button under the panel: neither found by walking the
    // tree or pointing at it, nor pressed through what the reader was given
    // of it before the panel opened. Once the panel has gone, it is both.
    void whatIsUnderADialogIsOutOfReach()
    {
        QFETCH(bool, sheet);
        const test::ScreenReaderListens reader({QAccessible::Focus});
        auto *beneath = new QPushButton(QStringLiteral("Close registration"), m_home);
        beneath->show();
        int pressed = 0;
        connect(beneath, &QPushButton::clicked, this, [&pressed] { ++pressed; });
        const QAccessible::Id given
            = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(beneath));
        QPointer<QPushButton> keep;
        const ModalRoute::Builder builder = [&keep] {
            keep = new QPushButton(QStringLiteral("Keep open"));
            return keep.data();
        };
        if (sheet)
            showBottomSheet(m_home, builder);
        else
            showDialog(m_home, builder);
        auto *route = qobject_cast<ModalRoute *>(m_shell->navigator()->current());
        QVERIFY(route && keep);
        QVERIFY(zq::test::waitUntil([&] { return keep->isVisible() && keep->hasFocus(); }));

        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_shell);
        QVERIFY(zq::test::waitUntil([&] { return !QAccessible::accessibleInterface(given); }));
        QSet<QObject *> reached = reachedFrom(window);
        QVERIFY(reached.contains(keep));
        QVERIFY(!reached.contains(beneath));
        QVERIFY(!reached.contains(m_home));
        QAccessibleInterface *stack = QAccessible::queryAccessibleInterface(m_shell->navigator());
        const QPoint point = beneath->mapToGlobal(beneath->rect().center());
        QAccessibleInterface *pointed = stack->childAt(point.x(), point.y());
        QVERIFY(pointed);
        QCOMPARE(pointed->object(), route);

        QVERIFY(m_shell->navigator()->popEntry(route));
        QVERIFY(zq::test::waitUntil([&] { return !route->isVisible(); }));
        reached = reachedFrom(window);
        QVERIFY(reached.contains(beneath));
        QAccessibleInterface *now = QAccessible::queryAccessibleInterface(beneath);
        now->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(zq::test::waitUntil([&] { return pressed == 1; }));
    }

    // A builder that names its panel makes the panel's interface at once,
    // before the panel is the route's.
    void aPanelNamedByItsBuilderIsADialog()
    {
        const test::ScreenReaderListens reader({QAccessible::NameChanged});
        showDialog(
            m_home,
            [] {
                auto *ring = new ProgressRing;
                ring->setAccessibleName(QStringLiteral("Processing request..."));
                return ring;
            },
            false);
        auto *route = qobject_cast<ModalRoute *>(m_shell->navigator()->current());
        QVERIFY(route && route->panel());
        QVERIFY(!reader.heard().isEmpty());
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(route->panel());
        QCOMPARE(panel->role(), QAccessible::Dialog);
        QVERIFY(panel->state().modal);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Processing request..."));
    }

    // The window that holds the shell is activated with a dialog open (the
    // language at the first start): the holder takes the focus and hands it
    // on to the dialog's control, the last focus a screen reader is told.
    void theDialogsControlIsToldAsTheWindowTakesTheFocus()
    {
        QWidget holder;
        holder.setFocusPolicy(Qt::StrongFocus);
        holder.resize(480, 800);
        auto *shell = new AppShell(&holder);
        shell->resize(holder.size());
        auto *first = new CountingScreen(QStringLiteral("first"));
        shell->setHome(first);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        QApplication::setActiveWindow(&holder);
        QPointer<QPushButton> english;
        showDialog(
            first, [&english] { return english = new QPushButton(QStringLiteral("English")); });
        QVERIFY(zq::test::waitUntil([&] { return english && english->hasFocus(); }));

        const test::ScreenReaderListens reader({QAccessible::Focus});
        holder.setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(zq::test::waitUntil([&] {
            return english->hasFocus() && !reader.heard().isEmpty()
                && reader.heard().last().object == english;
        }));
    }

private:
    AppShell *m_shell = nullptr;
    CountingScreen *m_home = nullptr;
};

QTEST_MAIN(ModalAccessibilityTest)
#include "tst_modal_accessibility.moc"
