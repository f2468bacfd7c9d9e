// Dialogs and sheets to a screen reader: a panel is a dialog however its
// builder made it.
#include "sample_screens.h"
#include "screen_reader_listens.h"
#include "tests/support/shown_shell.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"

#include <QAccessible>
#include <QtTest>

using namespace zq;
using zq::test::CountingScreen;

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

private:
    AppShell *m_shell = nullptr;
    CountingScreen *m_home = nullptr;
};

QTEST_MAIN(ModalAccessibilityTest)
#include "tst_modal_accessibility.moc"
