// The keyboard on pages: Tab goes round a page's controls in reading order
// and shows where it is, Enter presses the focused button, Escape and
// Alt+Left take the page's way back, and a form opens in its first field.
#include "sample_screens.h"
#include "tests/support/keyboard.h"
#include "tests/support/shown_shell.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/screen_task.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace zq;

namespace {

// A page as the application builds them: a title bar with an action, a few
// controls in its content, a floating button and a bar of destinations.
class ControlsPage : public Screen
{
public:
    explicit ControlsPage(bool withClose = false)
        : m_withClose(withClose)
    {
        setObjectName(QStringLiteral("controls"));
    }

    int closePresses = 0;
    int actionPresses = 0;
    AppBar *appBar = nullptr;
    // The control the page names as its main one, by its object name.
    QString mainControlName;

protected:
    void build() override
    {
        auto *scaffold = new Scaffold;
        appBar = new AppBar(QStringLiteral("Controls"));
        if (m_withClose)
            appBar->addCloseAction(QString(), [this] { ++closePresses; })
                ->setObjectName(QStringLiteral("close"));
        appBar->addTrailingAction(QStringLiteral("refresh"), QString(), [this] { ++actionPresses; })
            ->setObjectName(QStringLiteral("reload"));
        scaffold->setAppBar(appBar);

        auto *nav = new BottomNavBar;
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        // Made in another order than they stand: the reading order counts.
        auto *second = new QPushButton(QStringLiteral("Second"));
        second->setObjectName(QStringLiteral("second"));
        auto *first = new QPushButton(QStringLiteral("First"));
        first->setObjectName(QStringLiteral("first"));
        auto *tick = new QCheckBox(QStringLiteral("Tick"));
        tick->setObjectName(QStringLiteral("tick"));
        column->addWidget(first);
        column->addWidget(second);
        column->addWidget(tick);
        column->addStretch(1);
        nav->addPage(content, QStringLiteral("list"), QStringLiteral("One"));
        auto *two = new QWidget;
        auto *twoColumn = new QVBoxLayout(two);
        twoColumn->addWidget(new QLabel(QStringLiteral("two")));
        auto *onTwo = new QPushButton(QStringLiteral("On two"));
        onTwo->setObjectName(QStringLiteral("on_two"));
        twoColumn->addWidget(onTwo);
        nav->addPage(two, QStringLiteral("info"), QStringLiteral("Two"));
        const QList<QAbstractButton *> items = nav->bar()->findChildren<QAbstractButton *>();
        for (int i = 0; i < items.size(); ++i)
            items[i]->setObjectName(QStringLiteral("destination_%1").arg(i + 1));
        scaffold->setBody(nav);

        auto *floating = new FloatingButton(QStringLiteral("add"));
        floating->setObjectName(QStringLiteral("floating"));
        scaffold->setFloatingButton(floating);
        setBody(scaffold);
        if (!mainControlName.isEmpty())
            setMainControl(findChild<QWidget *>(mainControlName));
    }

private:
    bool m_withClose;
};

// A page whose job is its form.
class FormPage : public Screen
{
public:
    QLineEdit *first = nullptr;

protected:
    void build() override
    {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *form = new Form(content);
        for (int i = 0; i < 2; ++i) {
            auto *field = new FormField;
            column->addWidget(field);
            form->addField(field);
            if (i == 0)
                first = field->input();
        }
        auto *scaffold = new Scaffold;
        scaffold->setAppBar(new AppBar(QStringLiteral("Form")));
        scaffold->setBody(content);
        setBody(scaffold);
    }
};

// A page that shows a ring until what it loads has come, and then a button.
class LoadingPage : public Screen
{
public:
    void finish()
    {
        markLoaded();
        rebuild();
    }

protected:
    void initState() override { setLoading(true); }
    void build() override
    {
        if (!isLoaded()) {
            setBody(new ProgressRing);
            return;
        }
        auto *ready = new QPushButton(QStringLiteral("Ready"));
        ready->setObjectName(QStringLiteral("ready"));
        setBody(ready);
    }
};

// A page with a button that turns busy while its request runs, and a card
// whose save locks the whole card.
class BusyPage : public Screen
{
public:
    AppBar *appBar = nullptr;
    BusyButton *save = nullptr;
    QWidget *card = nullptr;
    QPushButton *cardSave = nullptr;

protected:
    void build() override
    {
        auto *scaffold = new Scaffold;
        appBar = new AppBar(QStringLiteral("Busy"));
        scaffold->setAppBar(appBar);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        save = new BusyButton(QStringLiteral("Save"));
        save->setObjectName(QStringLiteral("save"));
        column->addWidget(save);
        card = new QWidget;
        auto *inCard = new QVBoxLayout(card);
        cardSave = new QPushButton(QStringLiteral("Save the card"));
        cardSave->setObjectName(QStringLiteral("card_save"));
        inCard->addWidget(new QLineEdit);
        inCard->addWidget(cardSave);
        column->addWidget(card);
        column->addStretch(1);
        scaffold->setBody(content);
        setBody(scaffold);
    }
};

// Until the page stands as the user first sees it: laid out, its floating
// button in its corner.
bool settled(Screen *page)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    auto *floating = page->findChild<QWidget *>(QStringLiteral("floating"));
    const QWidget *window = page->window();
    return floating && floating->mapTo(window, QPoint()).y() > window->height() / 2;
}

QStringList tabRound(int presses)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        names.append(focused ? focused->objectName() : QStringLiteral("(none)"));
    }
    return names;
}

} // namespace

class KeyboardNavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = new test::CountingScreen(QStringLiteral("home"));
        QVERIFY(test::showShell(m_shell, m_home));
    }
    void cleanup() { test::closeShell(m_shell); }

    void tabGoesRoundInReadingOrder_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QStringList>("order");
        // The page opens on the first stop of the page shown under its bar of
        // destinations, "first", and Tab goes round from there; the back
        // arrow has no object name: the bar makes it. The bar of
        // destinations is one stop, at its current destination, as a tab bar
        // is; the arrow keys go along it.
        QTest::newRow("left to right") << Qt::LeftToRight
                                       << QStringList{"second", "tick", "floating", "destination_1",
                                              QString(), "reload", "first"};
        QTest::newRow("right to left") << Qt::RightToLeft
                                       << QStringList{"second", "tick", "floating", "destination_1",
                                              QString(), "reload", "first"};
    }
    void tabGoesRoundInReadingOrder()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QStringList, order);
        m_shell->setLayoutDirection(direction);
        auto *page = new ControlsPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar && page->appBar->backButton(); }));
        QVERIFY(zq::test::waitUntil([&] { return settled(page); }));
        QCOMPARE(tabRound(int(order.size())), order);
        // Backtab walks the same way back.
        QStringList backwards;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backwards.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(backwards, (QStringList{"reload", QString(), "destination_1"}));
        // The arrow towards the next destination reaches it, and Tab then
        // stops there.
        QTest::keyClick(QApplication::focusWidget(),
            direction == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("destination_2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("destination_2"));
        // The back arrow (first) and the reload button (last) stand at the
        // reading start and end of the bar.
        QWidget *back = page->appBar->backButton();
        QWidget *reload = page->findChild<QWidget *>(QStringLiteral("reload"));
        const bool backLeft
            = back->mapTo(m_shell, QPoint()).x() < reload->mapTo(m_shell, QPoint()).x();
        QCOMPARE(backLeft, direction == Qt::LeftToRight);
    }

    void theFocusedControlShows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("back arrow") << QString();
        QTest::newRow("icon button") << QStringLiteral("reload");
        QTest::newRow("button") << QStringLiteral("first");
        QTest::newRow("tick box") << QStringLiteral("tick");
        QTest::newRow("floating button") << QStringLiteral("floating");
        QTest::newRow("destination") << QStringLiteral("destination_1");
    }
    void theFocusedControlShows()
    {
        QFETCH(QString, control);
        auto *page = new ControlsPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar && page->appBar->backButton(); }));
        QWidget *target
            = control.isEmpty() ? page->appBar->backButton() : page->findChild<QWidget *>(control);
        QVERIFY(target);
        QVERIFY(zq::test::waitUntil([&] { return settled(page); }));
        // Away from the control the page opened on, to come back by Tab.
        m_shell->navigator()->setFocus();
        const QRect place = QRect(target->mapTo(m_shell, QPoint()), target->size());
        const QImage unfocused = m_shell->grab(place).toImage();
        // Reached with Tab, as a user reaches it.
        QVERIFY(test::tabTo(target, 12));
        QCoreApplication::processEvents();
        QVERIFY(m_shell->grab(place).toImage() != unfocused);
        // And it no longer shows once the focus has gone.
        m_shell->navigator()->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(m_shell->grab(place).toImage(), unfocused);
    }

    void enterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpacePressTheFocusedButton()
    {
        QFETCH(int, key);
        auto *page = new ControlsPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar; }));
        auto *reload = page->findChild<QToolButton *>(QStringLiteral("reload"));
        QVERIFY(test::tabTo(reload, 12));
        QTest::keyClick(reload, Qt::Key(key));
        QCOMPARE(page->actionPresses, 1);
        QCOMPARE(m_shell->navigator()->current(), page);
    }

    void backKeysTakeThePagesWayBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("withClose");
        QTest::newRow("Escape, back arrow")
            << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Alt+Left, back arrow")
            << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("Escape, close button")
            << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Alt+Left, close button")
            << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    }
    void backKeysTakeThePagesWayBack()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, withClose);
        auto *page = new ControlsPage(withClose);
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar; }));
        // From a control of the page as from the page itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(page->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        if (withClose) {
            // The close button's own step: the page decides what closing does.
            QCOMPARE(page->closePresses, 1);
            QCOMPARE(m_shell->navigator()->current(), page);
        } else {
            QCOMPARE(m_shell->navigator()->current(), m_home);
        }
    }

    void theFirstPageHasNoWayBack()
    {
        m_shell->navigator()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(m_shell->navigator()->depth(), 1);
        QVERIFY(!m_shell->navigator()->stepBack());
    }

    void aFormOpensInItsFirstField()
    {
        auto *page = new FormPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->first && page->first->hasFocus(); }));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("jana"));
        QCOMPARE(page->first->text(), QStringLiteral("jana"));
    }

    void aPageComesBackWithItsFocus()
    {
        auto *page = new ControlsPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar; }));
        auto *first = page->findChild<QPushButton *>(QStringLiteral("first"));
        QVERIFY(test::tabTo(first, 12));
        auto *above = new ControlsPage;
        m_shell->navigator()->push(above);
        // The page above starts on its main control, the page below keeps
        // none of its own.
        QVERIFY(!page->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(QApplication::focusWidget(), above->findChild<QWidget *>(QStringLiteral("first")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(m_shell->navigator()->current(), page);
        QCOMPARE(QApplication::focusWidget(), first);
    }

    // A page opens with the focus on a named control, never on the bare
    // stack: the one it names as its main control, else the first stop of
    // the page shown under its bar of destinations, not its title bar.
    void aPageOpensOnItsMainControl_data()
    {
        QTest::addColumn<QString>("main");
        QTest::newRow("none named: the first stop of the page shown") << QString();
        QTest::newRow("named by the page") << QStringLiteral("second");
    }
    void aPageOpensOnItsMainControl()
    {
        QFETCH(QString, main);
        auto *page = new ControlsPage;
        page->mainControlName = main;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar && page->appBar->backButton(); }));
        QWidget *expected
            = page->findChild<QWidget *>(main.isEmpty() ? QStringLiteral("first") : main);
        QVERIFY(zq::test::waitUntil([&] { return QApplication::focusWidget() == expected; }));
        // Back on it after the window was left and activated again.
        m_shell->navigator()->setFocus();
        m_shell->navigator()->takeFocus();
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    // A press of a destination from the bar's own keys leaves the focus on
    // the bar, at the new destination; a click, or a screen reader's press,
    // puts it on the new page's first control.
    void aDestinationPressedShowsItsPage_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("focusedAfter");
        QTest::newRow("click") << QStringLiteral("click") << QStringLiteral("on_two");
        QTest::newRow("a screen reader's press")
            << QStringLiteral("action") << QStringLiteral("on_two");
        QTest::newRow("the arrow along the bar")
            << QStringLiteral("arrow") << QStringLiteral("destination_2");
    }
    void aDestinationPressedShowsItsPage()
    {
        QFETCH(QString, press);
        QFETCH(QString, focusedAfter);
        auto *page = new ControlsPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar && page->appBar->backButton(); }));
        QVERIFY(zq::test::waitUntil([&] { return settled(page); }));
        auto *destination = page->findChild<QAbstractButton *>(QStringLiteral("destination_2"));
        QVERIFY(destination);
        if (press == QLatin1String("click")) {
            QTest::mouseClick(destination, Qt::LeftButton);
        } else if (press == QLatin1String("action")) {
            QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(destination);
            QVERIFY(tab && tab->actionInterface());
            tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QVERIFY(test::tabTo(page->findChild<QWidget *>(QStringLiteral("destination_1")), 12));
            test::pressKey(
                m_shell->layoutDirection() == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left);
        }
        auto *nav = page->findChild<BottomNavBar *>();
        QCOMPARE(nav->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), page->findChild<QWidget *>(focusedAfter));
    }

    // A page with nothing to take the focus while it loads gives it to what
    // it loaded, once that shows.
    void aPageThatLoadsOpensOnWhatItLoaded()
    {
        auto *page = new LoadingPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil(
            [&] { return QApplication::focusWidget() == m_shell->navigator(); }));
        page->finish();
        QVERIFY(zq::test::waitUntil([&] {
            return QApplication::focusWidget()
                && QApplication::focusWidget()->objectName() == QStringLiteral("ready");
        }));
    }

    // The ring shows while the keyboard leads, as on a Qt desktop: not round
    // a control focused by a click, and again from the next Tab.
    void theRingShowsForTheKeyboardOnly()
    {
        auto *page = new ControlsPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar; }));
        QVERIFY(zq::test::waitUntil([&] { return settled(page); }));
        auto *first = page->findChild<QPushButton *>(QStringLiteral("first"));
        auto *second = page->findChild<QPushButton *>(QStringLiteral("second"));
        auto *ring = m_shell->findChild<QWidget *>(QStringLiteral("zqFocusRing"));
        QVERIFY(first && second && ring);
        const auto ringRound = [ring](QWidget *control) {
            QCoreApplication::processEvents();
            const QRect place(control->mapTo(ring->parentWidget(), QPoint()), control->size());
            return ring->isVisible() && place.contains(ring->geometry().center());
        };

        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(first->hasFocus());
        QVERIFY(!ringRound(first));
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QVERIFY(ringRound(second));
        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(first->hasFocus());
        QVERIFY(!ringRound(first) && !ring->isVisible());
    }

    // A press that makes a control busy leaves the focus where the user is:
    // on the control while it is busy, or back on it once it is free; never
    // on the window's first control, and with a ring only where the
    // keyboard led.
    void aBusyControlKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("busy button, reached by Tab") << QStringLiteral("save") << true;
        QTest::newRow("busy button, clicked") << QStringLiteral("save") << false;
        QTest::newRow("button of a card that locks, reached by Tab")
            << QStringLiteral("card_save") << true;
        QTest::newRow("button of a card that locks, clicked")
            << QStringLiteral("card_save") << false;
    }
    void aBusyControlKeepsTheFocus()
    {
        QFETCH(QString, control);
        QFETCH(bool, byKeyboard);
        auto *page = new BusyPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar && page->appBar->backButton(); }));
        auto *pressed = page->findChild<QAbstractButton *>(control);
        auto *ring = m_shell->findChild<QWidget *>(QStringLiteral("zqFocusRing"));
        QVERIFY(pressed && ring);
        if (byKeyboard)
            QVERIFY(test::tabTo(pressed, 12));
        else
            QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY(pressed->hasFocus());

        auto busy = control == QLatin1String("save")
            ? std::make_unique<BusyScope>(page->save)
            : std::make_unique<BusyScope>(
                page->card, [card = page->card](bool on) { card->setEnabled(!on); });
        QVERIFY(!pressed->isEnabled());
        QCoreApplication::processEvents();
        QWidget *during = QApplication::focusWidget();
        QVERIFY2(!during || during == pressed,
            qPrintable(QStringLiteral("the focus went to %1")
                           .arg(during ? during->objectName() : QString())));
        QVERIFY(!ring->isVisible() || (byKeyboard && during == pressed));

        busy.reset();
        QVERIFY(zq::test::waitUntil([&] { return pressed->hasFocus(); }));
        QCoreApplication::processEvents();
        QCOMPARE(ring->isVisible(), byKeyboard);
    }

    // Tab and Backtab go on from a busy control as from its place.
    void tabGoesOnFromABusyControl_data()
    {
        QTest::addColumn<bool>("next");
        QTest::newRow("Tab: the card's field") << true;
        QTest::newRow("Backtab: the back arrow") << false;
    }
    void tabGoesOnFromABusyControl()
    {
        QFETCH(bool, next);
        auto *page = new BusyPage;
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->appBar && page->appBar->backButton(); }));
        QVERIFY(test::tabTo(page->save, 12));
        const BusyScope busy(page->save);
        test::pressKey(next ? Qt::Key_Tab : Qt::Key_Backtab);
        QWidget *expected = next ? static_cast<QWidget *>(page->card->findChild<QLineEdit *>())
                                 : page->appBar->backButton();
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    void enterInADialogPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("answer");
        QTest::newRow("no button focused: the default") << QString() << true;
        QTest::newRow("Cancel focused") << QStringLiteral("No") << false;
        QTest::newRow("the default focused") << QStringLiteral("Yes") << true;
    }
    void enterInADialogPressesTheFocusedButton()
    {
        QFETCH(QString, focus);
        QFETCH(bool, answer);
        QVariant result;
        QVERIFY(askQuestion(result));
        auto *route = qobject_cast<ModalRoute *>(m_shell->navigator()->current());
        QVERIFY(route);
        if (focus.isEmpty()) {
            route->setFocus();
        } else {
            // Tab to the button, as a user does.
            QVERIFY(test::tabToButton(focus, 4));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(zq::test::waitUntil([&] { return result.isValid(); }));
        QCOMPARE(result.toBool(), answer);
        QCOMPARE(m_shell->navigator()->depth(), 1);
    }

    // A question opens on its default button: Enter at once answers yes, as
    // it did before any Tab, and Tab or Backtab to Cancel then Enter says no.
    void aQuestionOpensOnItsDefaultButton_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter at once") << 0 << false << true;
        QTest::newRow("Tab, Enter") << 1 << false << false;
        QTest::newRow("Backtab, Enter") << 1 << true << false;
        QTest::newRow("Tab round, Enter") << 2 << false << true;
    }
    void aQuestionOpensOnItsDefaultButton()
    {
        QFETCH(int, presses);
        QFETCH(bool, backwards);
        QFETCH(bool, answer);
        QVariant result;
        QVERIFY(askQuestion(result));
        for (int i = 0; i < presses; ++i)
            test::pressKey(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        test::pressKey(Qt::Key_Return);
        QVERIFY(zq::test::waitUntil([&] { return result.isValid(); }));
        QCOMPARE(result.toBool(), answer);
        QCOMPARE(m_shell->navigator()->depth(), 1);
    }

private:
    // Asks a yes/no question over the home page; `result` takes the answer.
    // False when the question never opened.
    bool askQuestion(QVariant &result)
    {
        const ConfirmTexts texts{QStringLiteral("Create?"), QStringLiteral("Really?"),
            QStringLiteral("Yes"), QStringLiteral("No")};
        QCoro::connect(confirm(m_home, texts), this, [&result](bool yes) { result = yes; });
        return zq::test::waitUntil([this] { return m_shell->navigator()->depth() == 2; });
    }

    AppShell *m_shell = nullptr;
    test::CountingScreen *m_home = nullptr;
};

QTEST_MAIN(KeyboardNavigationTest)
#include "tst_keyboard_navigation.moc"
