// Widgets with rules of their own: icons by name, the drop-down's choice,
// the heights of bottom sheets, the busy button, the text sizes.
#include "tests/support/leftover_work.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/breaking_label.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/fitting_label.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/popup_menu.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/row_or_column.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

using namespace zq;

namespace {

// Content of a known natural height.
QWidget *blockOf(int height)
{
    // Only the height is fixed; the width is left to whatever holds the block.
    auto *block = new QWidget;
    block->setFixedHeight(height);
    return block;
}

// A column that fills what holds it to its edges.
QVBoxLayout *edgeToEdgeColumn(QWidget *holder)
{
    // The layout installs itself on the holder. Without the zero margins the style's own would be
    // added, and the exact heights and widths the tests expect would be off.
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

// A row that asks for more height than the least it takes, as a button does
// whose style sets its least height and whose text is larger.
class SqueezableRow : public QWidget
{
public:
    // A least height set explicitly takes the place of the one a layout would derive from the size
    // hint, so a layout may squeeze the row from 60 down to 30 despite its fixed policy.
    SqueezableRow()
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setMinimumHeight(30);
    }
    QSize sizeHint() const override { return {100, 60}; }
};

// A page of lines that wrap, as high as they take at its width: all of the
// window but for the bottom bar's usual 60.
class WrappedPage : public QWidget
{
public:
    WrappedPage()
    {
        // The policy and the override below both say that the height depends on the width, so it
        // is the same for a layout that asks either way.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    // 740 at whatever width is asked. With a bar of 60 this fills the 800 exactly, so a bar that
    // needs more, as at twice the text size, leaves the layout short of room.
    int heightForWidth(int) const override { return 800 - 60; }
};

// A field that asks for twice the width it makes do with.
class WideField : public QLineEdit
{
public:
    // The test that uses it sets a least width of 150, half of this 300; the height stays that of
    // an ordinary field.
    QSize sizeHint() const override { return {300, QLineEdit::sizeHint().height()}; }
};

// Any pixel with some alpha counts, the faint ones of smoothed edges included, so 0 means that
// nothing at all was drawn.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    }
    return count;
}

} // namespace

// Carries the menu's answer out of the coroutine into a variable a test can poll. The items are
// taken by value so that the coroutine's frame holds its own list across the wait. The pointer
// refers to the test's own variable, so the test has to wait for the answer before it returns.
QCoro::Task<void> chooseFrom(QWidget *anchor, QList<MenuItem> items, std::optional<int> *chosen)
{
    *chosen = co_await showMenu(anchor, std::move(items));
}

class WidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and each of its data rows, also after a failed
    // one. The tests that change the text scale rely on it: the scale is shared by the whole
    // program, and a failed check returns from the test before it could put the scale back.
    void cleanup()
    {
        Theme::setTextScale(1.0);
        // A dialog left open on a stack that went completes its waiter.
        QVERIFY(zq::test::endLeftoverWork());
    }
    void iconsAreDrawnByName()
    {
        QVERIFY(MaterialIcons::instance().isAvailable());
        QCOMPARE(MaterialIcons::instance().codePoint(QStringLiteral("settings")), char32_t(0xe8b8));
        const QImage known
            = icon(QStringLiteral("settings"), 24, Qt::black).pixmap(24, 24).toImage();
        const QImage unknown
            = icon(QStringLiteral("no_such_icon"), 24, Qt::black).pixmap(24, 24).toImage();
        // A glyph has to cover a fair part of the 576 pixels of a 24 by 24 icon; the exact number
        // depends on the font's drawing.
        QVERIFY(opaquePixels(known) > 50);
        // An unknown name gives a blank picture, not some substitute glyph.
        QCOMPARE(opaquePixels(unknown), 0);
    }

    void menuTellsOfTheEntryTheUserChose_data()
    {
        QTest::addColumn<QString>("way");
        // QtTest turns a plain literal into the QString the column holds.
        QTest::newRow("click") << "click";
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("closed") << "closed";
    }

    // Starts the coroutine, waits for its menu, answers it in one of three ways and then waits for
    // the result. An empty optional means that no answer has come yet; a menu closed without a
    // choice does answer, with -1.
    void menuTellsOfTheEntryTheUserChose()
    {
        QFETCH(QString, way);
        QPushButton anchor(QStringLiteral("Menu"));
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        QList<MenuItem> items;
        items << MenuItem{.text = QStringLiteral("First")}
              << MenuItem{.text = QStringLiteral("Second")};
        std::optional<int> chosen;
        QCoro::Task<void> task = chooseFrom(&anchor, items, &chosen);
        // There may be no menu yet, so the pointer is tested before its visibility is asked.
        QVERIFY(zq::test::waitUntil([&] { return openMenu() && openMenu()->isVisible(); }));
        QMenu *menu = openMenu();
        QAction *second = menu->actions().at(1);
        if (way == "click") {
            // A menu takes no click before the pointer has moved on it.
            const QPoint centre = menu->actionGeometry(second).center();
            // The two points differ by 2 pixels and both belong to the second entry, so the second
            // call is a real movement that ends where the click goes.
            QTest::mouseMove(menu, centre + QPoint(0, 2));
            QTest::mouseMove(menu, centre);
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
        } else if (way == "keyboard") {
            // With nothing active at first, one key press reaches "First" and the next "Second".
            // The active entry is checked before Return, so that a key gone astray shows up there
            // and not as a wrong answer.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction(), second);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        QVERIFY(zq::test::waitUntil([&] { return chosen.has_value(); }));
        // Entries count from 0, so "Second" is 1.
        QCOMPARE(*chosen, way == "closed" ? -1 : 1);
    }

    // The corners are given as plain left and right, already turned for the direction: the end of
    // a line is on the right in left to right, on the left in right to left.
    void menuOpensInsideTheWindow_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Qt::Alignment>("corner");
        QTest::newRow("top end, left to right")
            << Qt::LeftToRight << (Qt::AlignTop | Qt::AlignRight);
        QTest::newRow("top end, right to left")
            << Qt::RightToLeft << (Qt::AlignTop | Qt::AlignLeft);
        QTest::newRow("bottom start") << Qt::LeftToRight << (Qt::AlignBottom | Qt::AlignLeft);
        QTest::newRow("bottom start, right to left")
            << Qt::RightToLeft << (Qt::AlignBottom | Qt::AlignRight);
    }
    void menuOpensInsideTheWindow()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(Qt::Alignment, corner);
        QWidget window;
        window.setLayoutDirection(direction);
        window.resize(360, 320);
        auto *anchor = new QPushButton(QStringLiteral("Menu"), &window);
        anchor->resize(40, 40);
        // In the window of 360 by 320 the button of 40 by 40 lands at x 320 or 0 and y 280 or 0. A
        // position set by hand is not mirrored in a right-to-left window.
        const int x = corner & Qt::AlignRight ? window.width() - anchor->width() : 0;
        const int y = corner & Qt::AlignBottom ? window.height() - anchor->height() : 0;
        anchor->move(x, y);
        window.move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<MenuItem> items;
        // The first text is far wider than the button, so a menu that simply opened from the
        // button's left edge would leave the window when the button is on the right.
        for (const char *text : {"Share the tournament with its players", "Settings", "About"})
            items << MenuItem{.text = QString::fromLatin1(text)};
        std::optional<int> chosen;
        QCoro::Task<void> task = chooseFrom(anchor, items, &chosen);
        QVERIFY(zq::test::waitUntil([&] { return openMenu() && openMenu()->isVisible(); }));
        QMenu *menu = openMenu();
        // The menu is a window of its own and its geometry is in screen coordinates, so the
        // window's rectangle is brought to the screen before the two are compared.
        const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
        QVERIFY2(inside.contains(menu->geometry()),
            qPrintable(QStringLiteral("menu at %1,%2 %3x%4")
                           .arg(menu->x())
                           .arg(menu->y())
                           .arg(menu->width())
                           .arg(menu->height())));
        // It stays next to its anchor: under it, or above it at the bottom.
        const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        // QRect's bottom() is the last row inside, hence the 1: a button on rows 0 to 39 has its
        // menu start at row 40, and one that starts at row 280 has its menu end at row 279.
        QCOMPARE(menu->geometry().top() == anchorRect.bottom() + 1
                || menu->geometry().bottom() + 1 == anchorRect.top(),
            true);
        // The menu is closed and its answer awaited, since the coroutine still writes to the local
        // variable.
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(zq::test::waitUntil([&] { return chosen.has_value(); }));
    }

    void dropDownTellsOfTheUsersChoiceOnly()
    {
        DropDown dropDown;
        dropDown.setHint(QStringLiteral("Choose a site"));
        dropDown.addValue(QStringLiteral("first.example"), QStringLiteral("https://first.example"),
            QStringLiteral("The first site"));
        dropDown.addValue(
            QStringLiteral("second.example"), QStringLiteral("https://second.example"));
        // Nothing chosen yet: the hint shows.
        QVERIFY(dropDown.value().isNull());
        // The spy is attached after the values are added, so it counts only what follows.
        QSignalSpy chosen(&dropDown, &DropDown::valueChosen);

        // A value set by the program changes the choice but is not reported, so a page can show a
        // stored setting without taking it for the user's act.
        dropDown.setValue(QStringLiteral("https://second.example"));
        QCOMPARE(dropDown.value().toString(), QStringLiteral("https://second.example"));
        QCOMPARE(chosen.count(), 0);

        dropDown.show();
        // From the second entry, Up moves to the first. The signal carries the entry's value, the
        // address, and not the label shown.
        QTest::keyClick(&dropDown, Qt::Key_Up);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("https://first.example"));

        // A value not in the list clears the choice; the previous one does not stay.
        dropDown.setValue(QStringLiteral("https://unknown.example"));
        QVERIFY(dropDown.value().isNull());
    }

    void dropDownTakesAListOfValues_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::newRow("with a hint") << QStringLiteral("Choose a player");
        QTest::newRow("without a hint") << QString();
    }
    void dropDownTakesAListOfValues()
    {
        QFETCH(QString, hint);
        DropDown dropDown;
        // The second row leaves the hint unset on purpose: a plain QComboBox without placeholder
        // text selects its first entry as soon as it gets one, and the drop-down is expected to
        // select none in either case.
        if (!hint.isEmpty())
            dropDown.setHint(hint);
        // The values cover the edge cases: 0 is a value like any other, while "Cy" has none, and
        // its data has to stay invalid and not turn into 0.
        const QList<DropDownEntry> players = {{QStringLiteral("No filter"), qint64(0), {}},
            {QStringLiteral("Ann"), qint64(101), QStringLiteral("Club A")},
            {QStringLiteral("Bo"), qint64(102), {}}, {QStringLiteral("Cy"), QVariant(), {}}};
        dropDown.setValues(players);
        QCOMPARE(dropDown.values(), players);
        QCOMPARE(dropDown.count(), 4);
        QCOMPARE(dropDown.itemData(1).toLongLong(), qint64(101));
        QVERIFY(!dropDown.itemData(3).isValid());
        // Nothing shows until a value is set.
        QCOMPARE(dropDown.currentIndex(), -1);
        // The value 102 belongs to the third entry, so the choice is found by value and not by
        // position.
        dropDown.setValue(qint64(102));
        QCOMPARE(dropDown.currentText(), QStringLiteral("Bo"));

        // The same list again keeps the value shown; another list replaces it.
        dropDown.setValues(players);
        QCOMPARE(dropDown.currentText(), QStringLiteral("Bo"));
        // The new list does not hold 102, so nothing is left to show and the drop-down goes back
        // to no choice.
        const QList<DropDownEntry> others = {{QStringLiteral("Di"), qint64(7), {}}};
        dropDown.setValues(others);
        QCOMPARE(dropDown.values(), others);
        QCOMPARE(dropDown.currentIndex(), -1);
        QVERIFY(dropDown.value().isNull());
    }

    void bottomSheetHeights_data()
    {
        QTest::addColumn<bool>("tall");
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<int>("expectedHeight");
        // Window 400 x 800. Grab bar: 12 + 5 + 12.
        QTest::newRow("as high as its content") << false << 200 << 200;
        // Nine sixteenths of the window's 800 are 450.
        QTest::newRow("content beyond 9/16 scrolls") << false << 700 << 450;
        // The 29 of the grab bar are added to the content: 200 + 29 = 229.
        QTest::newRow("tall, short content, with grab bar") << true << 200 << 229;
        // Three quarters of 800 are 600, and the grab bar counts within them: 2000 + 29 is cut to
        // 600 in all.
        QTest::newRow("tall, at most three quarters") << true << 2000 << 600;
    }
    void bottomSheetHeights()
    {
        QFETCH(bool, tall);
        QFETCH(int, contentHeight);
        QFETCH(int, expectedHeight);
        Navigator navigator;
        navigator.resize(400, 800);
        auto *home = new Screen;
        navigator.push(home);
        navigator.show();
        showBottomSheet(home, [contentHeight] { return blockOf(contentHeight); }, {true, tall});
        // Checked without waiting, so the sheet has to be the current route and have its geometry
        // by the time showBottomSheet() returns.
        auto *route = qobject_cast<ModalRoute *>(navigator.current());
        QVERIFY(route);
        const QRect panel = route->panel()->geometry();
        QCOMPARE(panel.height(), expectedHeight);
        // The sheet sits flush on the window's lower edge and takes its full width, whatever its
        // height.
        QCOMPARE(panel.bottom(), route->rect().bottom());
        QCOMPARE(panel.width(), 400);
    }

    // Content beyond the sheet's height scrolls at its own height: its rows
    // are not squeezed to the least height they take to fit.
    void aSheetScrollsRatherThanSqueezes()
    {
        Navigator navigator;
        navigator.resize(400, 800);
        auto *home = new Screen;
        navigator.push(home);
        navigator.show();
        QList<QWidget *> rows;
        // Ten rows ask for 600 in all and need at least 300. The sheet has 450, so a layout that
        // made them fit would give each 45; the content has to keep its 600 and scroll.
        showBottomSheet(home,
            [&rows] {
                auto *content = new QWidget;
                auto *column = edgeToEdgeColumn(content);
                column->setSpacing(0);
                for (int i = 0; i < 10; ++i) {
                    rows.append(new SqueezableRow);
                    column->addWidget(rows.last());
                }
                return content;
            },
            {true, false});
        auto *route = qobject_cast<ModalRoute *>(navigator.current());
        QVERIFY(route);
        // Layout requests are posted, not carried out at once. They are delivered first, then
        // whatever they set off, so that the heights read below are final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QCOMPARE(route->panel()->height(), 450);
        for (QWidget *row : rows)
            QCOMPARE(row->height(), 60);
        auto *scroll = route->panel()->findChild<QScrollArea *>();
        QVERIFY(scroll && scroll->verticalScrollBar()->isVisible());
        // The scroll range is the full content less the part in view, which shows that the content
        // lies at its whole 600.
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 600 - scroll->viewport()->height());
    }

    void aNamedDialogKeepsItsSurface()
    {
        // A page names its dialog for its tests; the dialog still draws its
        // own surface under its texts, not the page behind it.
        QWidget page;
        // Child widgets inherit the palette, so a dialog that relied on it would come out black
        // like the page.
        QPalette dark = page.palette();
        dark.setColor(QPalette::Window, Qt::black);
        page.setPalette(dark);
        page.setAutoFillBackground(true);
        page.resize(300, 200);
        auto *dialog = new AlertDialog(&page);
        dialog->setObjectName(QStringLiteral("confirm_something_dialog"));
        dialog->setTitle(QStringLiteral("Title"));
        dialog->setGeometry(20, 20, 260, 160);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage shot = page.grab().toImage();
        // The dialog covers 20 to 279 across and 20 to 179 down, so this point lies inside it,
        // near its lower edge and away from the title.
        QCOMPARE(shot.pixelColor(150, 150), Theme::light().surface);
    }

    // A dialog whose content scrolls is wider by its scroll bar, so that the
    // content keeps the width it asks for; one that does not scroll is not.
    void scrollingDialogKeepsItsContentWhole_data()
    {
        // The window is 600 high: three buttons fit in it, forty do not.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a few rows") << 3 << false;
        QTest::newRow("more rows than the window holds") << 40 << true;
    }
    void scrollingDialogKeepsItsContentWhole()
    {
        QFETCH(int, rows);
        QFETCH(bool, scrolls);
        Navigator navigator;
        navigator.resize(480, 600);
        auto *home = new Screen;
        navigator.push(home);
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        showDialog(home, [rows] {
            auto *dialog = new AlertDialog;
            dialog->setTitle(QStringLiteral("Select Language"));
            auto *list = new QWidget;
            auto *column = edgeToEdgeColumn(list);
            for (int i = 0; i < rows; ++i) {
                auto *entry = new QPushButton(QStringLiteral("Bahasa Indonesia"));
                // Wider than the narrowest dialog leaves its content.
                entry->setMinimumWidth(300);
                column->addWidget(entry);
            }
            dialog->setContent(list);
            return dialog;
        });
        auto *route = qobject_cast<ModalRoute *>(navigator.current());
        QVERIFY(route);
        QWidget *panel = route->panel();
        QVERIFY(zq::test::waitUntil([&] { return panel->isVisible(); }));
        auto *scroll = panel->findChild<QScrollArea *>();
        QVERIFY(scroll && scroll->widget());
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
        // The viewport is what is left beside the scroll bar. Had the dialog not grown by the
        // bar's width, the viewport would be narrower than the content's own wish and cut its
        // edge.
        QVERIFY2(scroll->viewport()->width() >= scroll->widget()->sizeHint().width(),
            qPrintable(QStringLiteral("the content asks for %1 and is shown %2 wide")
                           .arg(scroll->widget()->sizeHint().width())
                           .arg(scroll->viewport()->width())));
        // Without scrolling, no width is set aside for a bar: the panel is exactly as wide as its
        // content.
        if (!scrolls)
            QCOMPARE(panel->width(), scroll->widget()->sizeHint().width());
    }

    void dialogActionsStandSideBySideOrStack_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<qreal>("scale");
        const QStringList shortLabels{QStringLiteral("No"), QStringLiteral("Yes")};
        const QStringList longLabels{QStringLiteral("How to create a tournament of your own?"),
            QStringLiteral("How to log in to a tournament that runs?"), QStringLiteral("Continue")};
        QTest::newRow("short labels side by side")
            << 480 << shortLabels << Qt::LeftToRight << false << 1.0;
        QTest::newRow("short labels, right to left")
            << 480 << shortLabels << Qt::RightToLeft << false << 1.0;
        QTest::newRow("long labels stack in a wide window")
            << 1280 << longLabels << Qt::LeftToRight << true << 1.0;
        QTest::newRow("long labels stack in a narrow window")
            << 480 << longLabels << Qt::LeftToRight << true << 1.0;
        QTest::newRow("long labels stack, right to left")
            << 480 << longLabels << Qt::RightToLeft << true << 1.0;
        QTest::newRow("long labels at twice the text size break into lines")
            << 480 << longLabels << Qt::LeftToRight << true << 2.0;
    }
    // Opens a dialog with one closing action for each label, then walks over its buttons and
    // checks that each is whole, unclipped and placed rightly to the one before it. The label data
    // decides whether a row or a stack is expected; the window's width alone does not, as the long
    // labels stack in 1280 too.
    void dialogActionsStandSideBySideOrStack()
    {
        QFETCH(int, windowWidth);
        QFETCH(QStringList, labels);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, stacked);
        QFETCH(qreal, scale);
        // The scale has to be set before the font is asked for, because Theme::font() gives the
        // size for the scale of the moment.
        Theme::setTextScale(scale);
        // The body text's size, as the shell gives it.
        const QFont usualFont = QApplication::font();
        QApplication::setFont(Theme::font(QStringLiteral("en")));
        // The font belongs to the whole application and cleanup() does not restore it; the guard
        // does so also when a check fails and returns early.
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(usualFont); });
        Navigator navigator;
        navigator.setLayoutDirection(direction);
        navigator.resize(windowWidth, 720);
        auto *home = new Screen;
        navigator.push(home);
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        showDialog(home, [labels] {
            auto *dialog = new AlertDialog;
            dialog->setTitle(QStringLiteral("Next steps"));
            auto *content = new QLabel(QStringLiteral("Walk through a guide, or go straight on."));
            content->setWordWrap(true);
            dialog->setContent(content);
            for (const QString &label : labels)
                dialog->addClosingAction(label);
            return dialog;
        });
        auto *route = qobject_cast<ModalRoute *>(navigator.current());
        QVERIFY(route);
        QWidget *panel = route->panel();
        QVERIFY(zq::test::waitUntil([&] { return panel->isVisible(); }));
        // The dialog has no push buttons but its actions, so their number has to match the labels.
        // The comparison with the previous button relies on their coming in the order they were
        // added.
        const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), labels.size());
        const QRect inside = panel->rect();
        QRect previous;
        for (QPushButton *button : buttons) {
            // A button's own position is relative to the row that holds it, so it is mapped to the
            // panel before it is compared with the panel or with other buttons.
            const QRect place(button->mapTo(panel, QPoint(0, 0)), button->size());
            // Its label on one line, or on as many as it takes at the width left.
            const bool oneLine = button->width() >= button->sizeHint().width();
            QVERIFY2(oneLine || button->width() >= button->minimumSizeHint().width(),
                qPrintable(button->text()));
            // On one line the usual height will do; a broken label needs the height for the width
            // the button was given.
            QVERIFY2(button->height() >= (oneLine ? button->sizeHint().height()
                                                  : button->heightForWidth(button->width())),
                qPrintable(button->text()));
            // At the usual text size even the long labels have to stay on one line; only larger
            // text may break them.
            QVERIFY2(oneLine || scale > 1, qPrintable(button->text()));
            QVERIFY2(inside.contains(place), qPrintable(button->text()));
            // Nothing between the button and the panel clips it.
            const QWidget *row = button->parentWidget();
            QVERIFY2(row->rect().contains(QRect(button->pos(), button->size())),
                qPrintable(button->text()));
            // At the end of the panel: the right in left to right, else the left.
            if (stacked || button == buttons.last()) {
                const int endGap = direction == Qt::LeftToRight ? inside.right() - place.right()
                                                                : place.left() - inside.left();
                QVERIFY2(endGap <= 8, qPrintable(button->text()));
            }
            // The first button has nothing before it: the rectangle is still null then.
            if (!previous.isNull()) {
                if (stacked) {
                    QVERIFY(place.top() > previous.bottom());
                } else {
                    QCOMPARE(place.top(), previous.top());
                    // The order follows the reading direction: in right to left, the next button
                    // ends before the left edge of the one before it.
                    QVERIFY(direction == Qt::LeftToRight ? place.left() > previous.right()
                                                         : place.right() < previous.left());
                }
            }
            previous = place;
        }
    }

    void busyButtonShowsARingInsteadOfItsLabel()
    {
        BusyButton button(QStringLiteral("Save"));
        button.show();
        button.setBusy(true);
        QVERIFY(!button.isEnabled());
        QVERIFY(button.text().isEmpty());
        // The ring is looked up only once the button is busy. The same pointer is used after the
        // work has ended, so the ring is expected to be hidden then and not deleted.
        auto *ring = button.findChild<ProgressRing *>();
        QVERIFY(ring && ring->isVisible());
        button.setBusy(false);
        QVERIFY(button.isEnabled());
        // The label was emptied above, so the button has to keep it somewhere while it is busy and
        // bring it back.
        QCOMPARE(button.text(), QStringLiteral("Save"));
        QVERIFY(!ring->isVisible());
    }

    // The bar of destinations grows with its labels, and its icons with the
    // text under them; at the usual text size it is as high as it was.
    void bottomBarGrowsWithItsLabels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("shortOfRoom");
        QTest::newRow("usual") << 1.0 << false;
        // Pages of 740 and a bar of 60 fill the 800 exactly, so here the bar has to hold its
        // height without a pixel to spare.
        QTest::newRow("usual, below a page of wrapped lines") << 1.0 << true;
        QTest::newRow("half as large again") << 1.5 << false;
        QTest::newRow("twice as large") << 2.0 << false;
        // The bar needs more than 60 now while the page still asks for 740. The page has to give
        // way, not the labels.
        QTest::newRow("twice as large, below a page of wrapped lines") << 2.0 << true;
    }
    void bottomBarGrowsWithItsLabels()
    {
        QFETCH(qreal, scale);
        QFETCH(bool, shortOfRoom);
        Theme::setTextScale(scale);
        QWidget holder;
        // A fixed size keeps the window from growing to satisfy both page and bar, which would
        // hide a squeeze.
        holder.setFixedSize(480, 800);
        auto *column = edgeToEdgeColumn(&holder);
        auto *nav = new BottomNavBar;
        column->addWidget(nav);
        for (const char *label : {"Tournaments", "Players", "Ongoing", "Played"}) {
            // The cast gives both branches one type: a page that demands height where room is to
            // be short, an empty label where it is not.
            nav->addPage(shortOfRoom ? static_cast<QWidget *>(new WrappedPage) : new QLabel,
                QStringLiteral("group"), QString::fromLatin1(label));
        }
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        const QList<QAbstractButton *> items = nav->bar()->findChildren<QAbstractButton *>();
        QCOMPARE(items.size(), 4);
        for (const QAbstractButton *item : items) {
            // Compared with the item's own wish, since the height a label takes depends on the
            // font.
            QVERIFY2(item->height() >= item->sizeHint().height(),
                qPrintable(QStringLiteral("%1 is %2 high and needs %3")
                               .arg(item->text())
                               .arg(item->height())
                               .arg(item->sizeHint().height())));
            QVERIFY(nav->bar()->rect().contains(item->geometry()));
            // 24 becomes 36 at one and a half times the text and 48 at twice.
            QCOMPARE(item->iconSize(), QSize(24, 24) * scale);
        }
        if (scale == 1.0)
            QCOMPARE(nav->bar()->height(), 60);
    }

    // A title bar shows its whole title, on more lines and higher where the
    // text is large and the title long; at the usual size it is as high as
    // it was.
    void titleBarHoldsItsTitle_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("title");
        QTest::newRow("usual") << 1.0 << "Tournament Detail";
        QTest::newRow("twice as large") << 2.0 << "Tournament Detail";
        QTest::newRow("long, twice as large") << 2.0 << "Remove from Special Group";
        QTest::newRow("Arabic, twice as large") << 2.0 << "إزالة من المجموعة الخاصة";
    }
    // Lays a title out between one button before it and two after it, in a window that cannot
    // widen, then measures the text again in the room its label was given.
    void titleBarHoldsItsTitle()
    {
        QFETCH(qreal, scale);
        QFETCH(QString, title);
        Theme::setTextScale(scale);
        // A window as narrow as the gallery's, which its content cannot widen.
        QWidget holder;
        holder.setFixedSize(480, 800);
        auto *column = edgeToEdgeColumn(&holder);
        auto *bar = new AppBar(title);
        bar->setCenterTitle(true);
        // The first letter's script chooses the font's language, so the Arabic title is measured
        // in the font an Arabic page would use.
        bar->setFont(
            Theme::font(title.front().script() == QChar::Script_Arabic ? QStringLiteral("ar")
                                                                       : QStringLiteral("en")));
        bar->addLeadingAction(QStringLiteral("settings"), QStringLiteral("Settings"), {});
        bar->addTrailingAction(QStringLiteral("refresh"), QStringLiteral("Reload"), {});
        bar->addTrailingAction(QStringLiteral("info"), QStringLiteral("Information"), {});
        column->addWidget(bar);
        column->addStretch();
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        auto *label = bar->findChild<QLabel *>();
        QVERIFY(label);
        const QRect room = label->contentsRect();
        // Laid out again at the label's width with word wrapping. The rectangle that comes back
        // may be larger than the room passed in, and that is how a cut title shows.
        const QRect text
            = label->fontMetrics().boundingRect(room, int(Qt::TextWordWrap), label->text());
        // One pixel is allowed each way for the rounding of text measures.
        QVERIFY2(text.width() <= room.width() + 1 && text.height() <= room.height() + 1,
            qPrintable(QStringLiteral("the title takes %1 by %2, its label leaves %3 by %4")
                           .arg(text.width())
                           .arg(text.height())
                           .arg(room.width())
                           .arg(room.height())));
        QVERIFY(bar->rect().contains(label->geometry()));
        // A centred title must not run under the buttons, on the side with two of them either.
        for (const QToolButton *button : bar->findChildren<QToolButton *>())
            QVERIFY(!button->geometry().intersects(label->geometry()));
        if (scale == 1.0)
            QCOMPARE(bar->height(), 56);
    }

    // The shell's style grows what stands beside text with it: the icons of
    // buttons, menus and fields, and the check boxes; other sizes stay.
    void besideTextGrowsWithTheText_data()
    {
        QTest::addColumn<int>("metric");
        QTest::addColumn<bool>("grows");
        QTest::newRow("button icon") << int(QStyle::PM_ButtonIconSize) << true;
        QTest::newRow("menu and field icon") << int(QStyle::PM_SmallIconSize) << true;
        QTest::newRow("check box width") << int(QStyle::PM_IndicatorWidth) << true;
        QTest::newRow("check box height") << int(QStyle::PM_IndicatorHeight) << true;
        QTest::newRow("scroll bar") << int(QStyle::PM_ScrollBarExtent) << false;
    }
    void besideTextGrowsWithTheText()
    {
        QFETCH(int, metric);
        QFETCH(bool, grows);
        // An untouched Fusion style is the measure for the wrapped one. They are two instances, so
        // that the wrapped one does not share its base with the reference.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> sized(
            Theme::textSizedStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        const auto pm = QStyle::PixelMetric(metric);
        // The style is made once, before the loop, so it has to look up the scale at each call and
        // not keep the one it was made with.
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            Theme::setTextScale(scale);
            const int usual = fusion->pixelMetric(pm);
            // Scaled sizes are rounded to whole pixels, halves up: a size of 13 becomes 20 at 1.5,
            // from 19.5.
            QCOMPARE(sized->pixelMetric(pm), grows ? qRound(usual * scale) : usual);
            QCOMPARE(textIconSize(24), QSize(24, 24) * scale);
        }
    }

    // A layout short of room squeezes a button or a drop-down to the least
    // height the shell's style sheet gives it; that still holds a line of its
    // text at any text size, and at the usual size it is what it was.
    void squeezedControlsHoldALine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("usualLeast");
        QTest::newRow("button") << "button" << 16 << 36;
        QTest::newRow("drop-down") << "drop-down" << 14 << 36;
    }
    void squeezedControlsHoldALine()
    {
        QFETCH(QString, kind);
        QFETCH(int, padding);
        QFETCH(int, usualLeast);
        for (const qreal scale : {1.0, 2.0}) {
            // The scale comes before the sheet, whose least heights are written out for the scale
            // of the moment.
            Theme::setTextScale(scale);
            QWidget holder;
            holder.setStyleSheet(Theme::light().styleSheet());
            auto *column = edgeToEdgeColumn(&holder);
            QWidget *control = nullptr;
            if (kind == QLatin1String("button")) {
                control = new QPushButton(QStringLiteral("Magyar"));
            } else {
                auto *choices = new QComboBox;
                choices->addItem(QStringLiteral("Magyar"));
                control = choices;
            }
            control->setFont(Theme::font(QStringLiteral("en")));
            column->addWidget(control);
            holder.ensurePolished();
            // A style sheet's least height reaches the widget only when it is polished. Read
            // earlier, minimumHeight() would not show it, as the holder is not shown in this test.
            control->ensurePolished();
            const int least = control->minimumHeight();
            QVERIFY2(least - padding >= control->fontMetrics().height(),
                qPrintable(QStringLiteral("at %1 times the text size it may be squeezed to %2, "
                                          "its line is %3 high")
                               .arg(scale)
                               .arg(least)
                               .arg(control->fontMetrics().height())));
            if (scale == 1.0)
                QCOMPARE(least, usualLeast);
        }
    }

    // A wrapping button as wide as its label is a push or tool button as any
    // other, drawn alike; narrower, its label goes on to more lines and the
    // button grows higher, narrowing no further than the longest word.
    void wrapButtonsBreakTheirLabel_data()
    {
        QTest::addColumn<bool>("tool");
        QTest::addColumn<QString>("text");
        QTest::newRow("push") << false << "Which website should I choose here?";
        QTest::newRow("tool beside its icon") << true << "Load a tournament from database";
        QTest::newRow("Arabic") << false << "أو احصل على التطبيق من المتجر";
    }
    // Compares a plain button with a wrapping one where both have ample room, expecting equal
    // pictures, then puts a wrapping one into half the width and checks how far it narrows and
    // grows.
    void wrapButtonsBreakTheirLabel()
    {
        QFETCH(bool, tool);
        QFETCH(QString, text);
        // Each button alone at the top of a window of `width`, so that each
        // is drawn in the same state.
        std::vector<std::unique_ptr<QWidget>> windows;
        // Returns null where the window did not appear, so that the caller's check fails. The
        // button belongs to its window and the window to the vector, so the pointers stay good
        // when the vector grows: only the owning pointers move.
        const auto shown = [&](bool wraps, int width) -> QAbstractButton * {
            QAbstractButton *button = nullptr;
            if (tool) {
                auto *tile = wraps ? new WrapToolButton : new QToolButton;
                tile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                button = tile;
            } else {
                button = wraps ? new WrapButton : new QPushButton;
            }
            button->setText(text);
            button->setIcon(icon(QStringLiteral("info"), 24, Qt::black));
            button->setFont(Theme::font(QStringLiteral("en")));
            auto &window = windows.emplace_back(std::make_unique<QWidget>());
            window->setStyleSheet(Theme::light().styleSheet());
            window->setFixedSize(width, 400);
            auto *column = edgeToEdgeColumn(window.get());
            // Aligned to the left, the button takes its own width instead of being stretched over
            // the window, which lets the sizes be compared.
            column->addWidget(button, 0, Qt::AlignLeft);
            column->addStretch();
            window->show();
            return QTest::qWaitForWindowExposed(window.get()) ? button : nullptr;
        };
        QAbstractButton *plain = shown(false, 900);
        QAbstractButton *wrapping = shown(true, 900);
        QVERIFY(plain && wrapping);
        QCOMPARE(wrapping->sizeHint(), plain->sizeHint());
        QCOMPARE(wrapping->size(), plain->size());
        QCOMPARE(wrapping->grab().toImage(), plain->grab().toImage());

        // Half the width of the whole label cannot hold it on one line, so it has to break.
        QAbstractButton *broken = shown(true, plain->width() / 2);
        QVERIFY(broken);
        QVERIFY(broken->width() <= plain->width() / 2);
        QVERIFY(broken->width() >= broken->minimumSizeHint().width());
        // Breaking has to add a whole line at least; a button that merely cut its label would keep
        // its height.
        QVERIFY2(broken->height() >= plain->height() + broken->fontMetrics().lineSpacing(),
            qPrintable(QStringLiteral("%1 wide, it is %2 high; on one line %3")
                           .arg(broken->width())
                           .arg(broken->height())
                           .arg(plain->height())));
        QCOMPARE(broken->height(), broken->heightForWidth(broken->width()));
        int longest = 0;
        for (const QString &word : text.split(QLatin1Char(' ')))
            longest = std::max(longest, broken->fontMetrics().horizontalAdvance(word));
        QVERIFY(broken->minimumSizeHint().width() < plain->sizeHint().width());
        // Strictly wider than the longest word, as the button's padding and its icon need room as
        // well.
        QVERIFY(broken->minimumSizeHint().width() > longest);
        QVERIFY(broken->grab().toImage() != plain->grab().toImage());
    }

    // A drop-down narrows below its hint as far as its least contents length,
    // and then shows the hint cut with an ellipsis, drawn as a drop-down
    // draws a hint that fits.
    void dropDownNarrowsBelowItsHint()
    {
        const QString hint = QStringLiteral("Select a website from the list");
        std::vector<std::unique_ptr<QWidget>> windows;
        // The windows are kept in the vector for the whole test, so the drop-downs can be drawn
        // and compared at the end.
        const auto shown = [&](const QString &text, int width) -> DropDown * {
            auto &window = windows.emplace_back(std::make_unique<QWidget>());
            window->setStyleSheet(Theme::light().styleSheet());
            window->setFixedSize(width, 100);
            auto *dropDown = new DropDown;
            dropDown->setFont(Theme::font(QStringLiteral("en")));
            dropDown->setHint(text);
            // Without this the window shown last could give its drop-down the focus, and a focus
            // mark would make the pictures differ.
            dropDown->setFocusPolicy(Qt::NoFocus);
            auto *column = edgeToEdgeColumn(window.get());
            column->addWidget(dropDown);
            column->addStretch();
            window->show();
            return QTest::qWaitForWindowExposed(window.get()) ? dropDown : nullptr;
        };
        DropDown *wide = shown(hint, 600);
        QVERIFY(wide);
        // Half of what the drop-down asks for with its hint whole, so the hint cannot fit.
        const int narrowWidth = wide->sizeHint().width() / 2;
        DropDown *narrow = shown(hint, narrowWidth);
        QVERIFY(narrow);
        QVERIFY2(narrow->width() <= narrowWidth,
            qPrintable(QStringLiteral("the hint needs %1, the drop-down is %2 wide in %3")
                           .arg(wide->sizeHint().width())
                           .arg(narrow->width())
                           .arg(narrowWidth)));
        QStyleOptionComboBox option;
        option.initFrom(narrow);
        // The style tells how much of the drop-down is left for text beside the arrow and the
        // frame; the expected ellipsis is worked out for just that width.
        const QRect room = narrow->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, narrow);
        const QString cut = narrow->fontMetrics().elidedText(hint, Qt::ElideRight, room.width());
        QVERIFY(cut != hint);
        // The expected picture is a drop-down of the same width whose hint is the text already
        // cut, so it fits and is drawn in the ordinary way.
        DropDown *fitting = shown(cut, narrowWidth);
        QVERIFY(fitting);
        QCOMPARE(narrow->grab().toImage(), fitting->grab().toImage());
    }

    // A title's words are drawn smaller where the longest is wider than the
    // title's room, and at the size given where it fits.
    void fittingLabelShrinksItsWordsToItsRoom_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("room for the words") << 900 << false;
        QTest::newRow("a word wider than the room") << 300 << true;
    }
    // Shows the title at a large size and in bold, then reads back the font the label chose for
    // its width.
    void fittingLabelShrinksItsWordsToItsRoom()
    {
        QFETCH(int, width);
        QFETCH(bool, shrinks);
        QFont given = Theme::font(QStringLiteral("en"));
        given.setPointSizeF(42);
        given.setBold(true);
        QWidget window;
        window.setFixedSize(width, 400);
        auto *column = edgeToEdgeColumn(&window);
        auto *title = new FittingLabel(QStringLiteral("ZENQUA TOURNAMENTS"), given);
        column->addWidget(title);
        column->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(title->width() <= width);
        const QFontMetricsF metrics(title->font());
        // "TOURNAMENTS" is the longer of the two words, so it decides the size. Words may go on
        // separate lines, so the width of both together does not matter.
        QVERIFY2(metrics.horizontalAdvance(QStringLiteral("TOURNAMENTS")) <= title->width(),
            qPrintable(QStringLiteral("at %1 points the word is %2 wide in %3")
                           .arg(title->font().pointSizeF())
                           .arg(metrics.horizontalAdvance(QStringLiteral("TOURNAMENTS")))
                           .arg(title->width())));
        // Equality is asked for in effect: with room enough the size must not drop at all, and
        // without it must drop.
        QCOMPARE(title->font().pointSizeF() < given.pointSizeF(), shrinks);
        // Shrinking has a floor of half the size given, 21 points here.
        QVERIFY(title->font().pointSizeF() >= given.pointSizeF() / 2);
        // Smaller words may still take several lines, and the label has to be high enough for them
        // at its final width.
        QVERIFY(title->height() >= title->heightForWidth(title->width()));
        // A new text is fitted anew.
        title->setText(QStringLiteral("ZENQUA"));
        // In the narrow window the size has to rise again, so a new text is fitted from the size
        // given and not from the one last used.
        QCOMPARE(title->font().pointSizeF(), given.pointSizeF());
    }

    // Side by side where the row is wide enough for its items at their least
    // widths (in a right-to-left language from the right), else one under
    // the other; it narrows to its widest item.
    void rowOrColumnStacksWhereTooNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<RowOrColumn::Room>("room");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("wide") << 800 << Qt::LeftToRight << RowOrColumn::Room::Least << false;
        QTest::newRow("wide, right to left")
            << 800 << Qt::RightToLeft << RowOrColumn::Room::Least << false;
        QTest::newRow("narrow") << 220 << Qt::LeftToRight << RowOrColumn::Room::Least << true;
        // Room for the fields at their least, not at the widths they ask for.
        QTest::newRow("room for the least widths")
            << 560 << Qt::LeftToRight << RowOrColumn::Room::Least << false;
        QTest::newRow("no room for the widths asked")
            << 560 << Qt::LeftToRight << RowOrColumn::Room::Asked << true;
    }
    void rowOrColumnStacksWhereTooNarrow()
    {
        QFETCH(int, width);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(RowOrColumn::Room, room);
        QFETCH(bool, stacked);
        QWidget window;
        window.setLayoutDirection(direction);
        window.setFixedSize(width, 400);
        auto *column = edgeToEdgeColumn(&window);
        auto *fields = new RowOrColumn(room);
        QList<QWidget *> items;
        for (const char *text : {"Latitude", "Longitude"}) {
            items.append(new QLabel(QString::fromLatin1(text)));
            auto *field = new WideField;
            // An explicit least width takes the place of the field's own minimum, so the
            // difference between least and asked widths is known: 150 against 300.
            field->setMinimumWidth(150);
            items.append(field);
        }
        for (QWidget *item : items)
            fields->row()->addWidget(item);
        column->addWidget(fields);
        column->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The least width is that of the stack, its widest item. As a row, the two fields alone
        // would need 300 and could not go into the window of 220.
        QVERIFY(fields->minimumSizeHint().width() <= 220);
        QVERIFY(fields->width() <= width);
        // Each item is compared with the one before it, so the order in which they were added is
        // checked along with the arrangement.
        for (qsizetype i = 1; i < items.size(); ++i) {
            const QRect before = items.at(i - 1)->geometry();
            const QRect place = items.at(i)->geometry();
            QVERIFY(fields->rect().contains(place));
            if (stacked) {
                QVERIFY(place.top() > before.bottom());
            } else {
                // In a right-to-left row the next item ends before the left edge of the one before
                // it.
                QVERIFY(direction == Qt::LeftToRight ? place.left() > before.right()
                                                     : place.right() < before.left());
            }
        }
    }

    // A label that breaks a word longer than its line: drawn as a label
    // where the words fit, and where one does not, narrower than the word and
    // higher by the lines the word takes.
    void breakingLabelBreaksALongWord()
    {
        // The hyphens are the non-breaking kind, U+2011, so a line cannot break at them and the
        // whole host counts as one long word.
        const QString text = QStringLiteral(
            "This tournament is on another club website: tennis\u2011club\u2011riverside."
            "example.org. Switch to it?");
        std::vector<std::unique_ptr<QWidget>> windows;
        // Sets the font before the label is laid out, and puts it at the top of a window of a
        // given width. The layout makes the window the label's parent, so the vector of windows
        // owns it in the end.
        const auto shown = [&](QLabel *label, int width) {
            label->setFont(Theme::font(QStringLiteral("en")));
            auto &window = windows.emplace_back(std::make_unique<QWidget>());
            window->setFixedSize(width, 600);
            auto *column = edgeToEdgeColumn(window.get());
            column->addWidget(label);
            column->addStretch();
            window->show();
            return QTest::qWaitForWindowExposed(window.get());
        };
        auto *plain = new QLabel(text);
        plain->setWordWrap(true);
        auto *breaking = new BreakingLabel(text);
        QVERIFY(shown(plain, 400));
        QVERIFY(shown(breaking, 400));
        QCOMPARE(breaking->size(), plain->size());
        // At 400 no word has to be broken, so the picture has to match that of an ordinary
        // wrapping label.
        QCOMPARE(breaking->grab().toImage(), plain->grab().toImage());

        // Measured with the full stop that follows it, which belongs to the same word, and in the
        // font the labels were given above.
        const int host = plain->fontMetrics().horizontalAdvance(
            QStringLiteral("tennis\u2011club\u2011riverside.example.org."));
        auto *narrow = new BreakingLabel(text);
        QVERIFY(shown(narrow, host / 2));
        // A plain label's least width is bound by its longest word; this one has to go below it,
        // or the window's fixed width could not be kept.
        QVERIFY(narrow->minimumSizeHint().width() <= host / 2);
        QVERIFY(narrow->width() <= host / 2);
        QCOMPARE(narrow->height(), narrow->heightForWidth(narrow->width()));
        // The host alone takes two lines or more.
        QVERIFY(narrow->height() >= plain->height() + narrow->fontMetrics().lineSpacing());
    }

    // The texts of the toolkit's bars and badges are sized in points, as the
    // body text is, so that they grow with the user's font size; at the usual
    // 96 dots an inch they are as many pixels as they were.
    void textSizesFollowTheFontSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("pixels");
        // At 96 dots an inch a point is 96 / 72 pixels: 15 points are 20 pixels, 10.5 are 14, 9
        // are 12 and 8.25 are 11.
        QTest::newRow("title bar") << "title bar" << 15.0 << 20;
        QTest::newRow("dialog title") << "dialog title" << 15.0 << 20;
        QTest::newRow("message bar") << "message bar" << 10.5 << 14;
        QTest::newRow("bottom bar label") << "bottom bar label" << 9.0 << 12;
        QTest::newRow("badge") << "badge" << 8.25 << 11;
        QTest::newRow("body") << "body" << 10.5 << 14;
    }
    void textSizesFollowTheFontSize()
    {
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QFETCH(int, pixels);
        for (const qreal scale : {1.0, 1.5}) {
            // Set before the widgets are made, since they take their font size from the scale of
            // the moment.
            Theme::setTextScale(scale);
            QWidget holder;
            auto *label = new QLabel(QStringLiteral("L1"), &holder);
            // The badge and the body text are tested on this plain label. The other kinds replace
            // it with the label or button found inside the widget they make.
            QWidget *sized = label;
            if (text == QLatin1String("title bar")) {
                auto *bar = new AppBar(QStringLiteral("Ongoing Matches"), &holder);
                sized = bar->findChild<QLabel *>();
            } else if (text == QLatin1String("dialog title")) {
                auto *dialog = new AlertDialog(&holder);
                dialog->setTitle(QStringLiteral("Confirm Reset"));
                sized = dialog->findChild<QLabel *>();
            } else if (text == QLatin1String("message bar")) {
                sized = (new MessageBarHost(&holder))->findChild<QLabel *>();
            } else if (text == QLatin1String("bottom bar label")) {
                auto *nav = new BottomNavBar(&holder);
                nav->addPage(new QLabel, QStringLiteral("group"), QStringLiteral("Players"));
                sized = nav->bar()->findChild<QAbstractButton *>();
            } else if (text == QLatin1String("badge")) {
                label->setObjectName(QStringLiteral("position_label"));
                Theme::setLook(label, Theme::Look::PositionLabel);
            } else {
                sized->setFont(Theme::font(QStringLiteral("en")));
            }
            QVERIFY(sized);
            // A size that comes from a style sheet is in the font only after polishing, and
            // nothing is shown here that would bring that about.
            sized->ensurePolished();
            // The scale goes back before the font is read, so the comparison shows the size the
            // widget was given at the larger scale: a body text made at 1.5 keeps its 15.75
            // points.
            Theme::setTextScale(1.0);
            QCOMPARE(sized->font().pointSizeF(), points * scale);
            if (scale == 1.0)
                QCOMPARE(QFontInfo(sized->font()).pixelSize(), pixels);
        }
    }
};

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
