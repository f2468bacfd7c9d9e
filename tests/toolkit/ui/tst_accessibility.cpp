// What a screen reader finds on the toolkit's widgets: the title bar's icon
// buttons are named and pressable, the bottom bar's destinations are page
// tabs, dialogs and sheets are named dialogs that tell their question as they
// open, painted widgets have roles, and a refused entry says why.
#include "sample_screens.h"
#include "tests/support/screen_reader_listens.h"
#include "tests/support/shown_shell.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/search_field.h"
#include "toolkit/ui/zoomable_picture.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using namespace zq;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool press(QObject *object)
{
    QAccessibleInterface *iface = accessible(object);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// A page under a title bar: the back arrow of a page that is not the first,
// or the close button of one left by closing; an icon button whose tooltip
// comes after it is made (as after a change of language).
class TitledPage : public Screen
{
public:
    explicit TitledPage(bool withClose)
        : m_withClose(withClose)
    { }

    AppBar *bar = nullptr;
    QToolButton *reload = nullptr;
    int leaves = 0;
    int reloads = 0;

protected:
    void build() override
    {
        bar = new AppBar(QStringLiteral("Page"));
        if (m_withClose)
            bar->addCloseAction(QString(), [this] { ++leaves; });
        reload
            = bar->addTrailingAction(QStringLiteral("refresh"), QString(), [this] { ++reloads; });
        reload->setToolTip(QStringLiteral("Reload Tournament Data"));
        setBody(bar);
    }

private:
    bool m_withClose;
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = new test::CountingScreen(QStringLiteral("home"));
        QVERIFY(test::showShell(m_shell, m_home));
    }
    void cleanup() { test::closeShell(m_shell); }

    // Each icon button of the title bar has a name and a press that does
    // what a click does.
    void titleBarButtonsAreNamedAndPressable_data()
    {
        QTest::addColumn<bool>("withClose");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("back arrow") << false << "back"
                                    << "Back";
        QTest::newRow("close button") << true << "back"
                                      << "Close";
        QTest::newRow("icon button, by its tooltip") << false << "reload"
                                                     << "Reload Tournament Data";
    }
    void titleBarButtonsAreNamedAndPressable()
    {
        QFETCH(bool, withClose);
        QFETCH(QString, button);
        QFETCH(QString, name);
        auto *page = new TitledPage(withClose);
        m_shell->navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return page->bar && page->bar->backButton(); }));
        QToolButton *target
            = button == QLatin1String("back") ? page->bar->backButton() : page->reload;
        QCOMPARE(nameOf(target), name);
        QVERIFY(press(target));
        if (button == QLatin1String("reload"))
            QCOMPARE(page->reloads, 1);
        else if (withClose)
            QCOMPARE(page->leaves, 1);
        else
            QVERIFY(zq::test::waitUntil([&] { return m_shell->navigator()->current() == m_home; }));
    }

    // The destinations are page tabs in a list of them: the one shown is
    // selected, and a press through the reader's action shows its page.
    void destinationsArePageTabs()
    {
        auto *nav = new BottomNavBar;
        for (const char *label : {"Tournaments", "Players", "Ongoing"})
            nav->addPage(new QLabel(QString::fromLatin1(label)), QStringLiteral("list"),
                QString::fromLatin1(label));
        nav->setCurrentIndex(2);
        nav->resize(400, 300);
        nav->show();
        QVERIFY(QTest::qWaitForWindowExposed(nav));
        const QList<QAbstractButton *> items = nav->bar()->findChildren<QAbstractButton *>();
        QCOMPARE(items.size(), 3);
        QCOMPARE(accessible(nav->bar())->role(), QAccessible::PageTabList);
        const auto selected = [&items] {
            QList<int> indexes;
            for (int i = 0; i < items.size(); ++i) {
                QAccessibleInterface *iface = accessible(items[i]);
                if (iface->role() != QAccessible::PageTab || iface->state().checkable)
                    return QList<int>{-1};
                if (iface->state().selected)
                    indexes.append(i);
            }
            return indexes;
        };
        QCOMPARE(nameOf(items[1]), QStringLiteral("Players"));
        QCOMPARE(selected(), QList<int>{2});
        QVERIFY(press(items[1]));
        QCOMPARE(nav->currentIndex(), 1);
        QCOMPARE(selected(), QList<int>{1});
        delete nav;
    }

    // A dialog or a sheet is a dialog to a reader, named by its title or the
    // name it was given and described by its question; it shows with its
    // focus settled: the reader hears the dialog shown, then the focus on
    // its control (which it says with the dialog round it), and nothing
    // after that takes the focus back to the dialog itself.
    void dialogsAreNamedDialogs_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("question") << false << "Confirm Reset"
                                  << "Reset the tournament?";
        QTest::newRow("bottom sheet") << true << "Tournament options" << QString();
    }
    void dialogsAreNamedDialogs()
    {
        QFETCH(bool, sheet);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const test::ScreenReaderListens reader(
            {QAccessible::Focus, QAccessible::Alert, QAccessible::ObjectShow});
        if (sheet) {
            BottomSheetOptions options;
            options.name = name;
            showBottomSheet(
                m_home,
                [] {
                    auto *entry = new QPushButton(QStringLiteral("Create a tournament"));
                    entry->setDefault(true);
                    return entry;
                },
                options);
        } else {
            confirm(m_home, {name, description, QStringLiteral("Reset"), QStringLiteral("Cancel")});
        }
        auto *route = qobject_cast<ModalRoute *>(m_shell->navigator()->current());
        QVERIFY(route && route->panel());
        QVERIFY(zq::test::waitUntil([&] { return route->panel()->isVisible(); }));
        QVERIFY(zq::test::waitUntil(
            [&] { return route->panel()->isAncestorOf(QApplication::focusWidget()); }));
        const QList<test::ScreenReaderListens::Heard> told = reader.heard();

        QAccessibleInterface *dialog = accessible(route->panel());
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), name);
        QCOMPARE(dialog->text(QAccessible::Description), description);
        const auto shown = std::find_if(told.begin(), told.end(), [&](const auto &heard) {
            return heard.type == QAccessible::ObjectShow && heard.object == route->panel();
        });
        QVERIFY(shown != told.end());
        QList<QObject *> focusedAfter;
        for (auto heard = shown; heard != told.end(); ++heard) {
            if (heard->type == QAccessible::Focus)
                focusedAfter.append(heard->object);
        }
        QCOMPARE(focusedAfter, QList<QObject *>{QApplication::focusWidget()});
    }

    // Painted widgets are what they look like, not bare areas; a card is a
    // group named by what it shows.
    void paintedWidgetsHaveTheirRoles()
    {
        ProgressRing ring;
        Card card;
        card.setAccessibleName(QStringLiteral("Match 3: Jana and Petr against Eva and Karel"));
        ZoomablePicture picture;
        QCOMPARE(accessible(&ring)->role(), QAccessible::ProgressBar);
        QVERIFY(accessible(&ring)->state().busy);
        QCOMPARE(accessible(&card)->role(), QAccessible::Grouping);
        QCOMPARE(nameOf(&card), card.accessibleName());
        QCOMPARE(accessible(&picture)->role(), QAccessible::Graphic);
        // A card chosen as a whole is a button that a press chooses.
        Card row;
        int chosen = 0;
        row.setOnPressed([&chosen] { ++chosen; });
        QCOMPARE(accessible(&row)->role(), QAccessible::PushButton);
        QVERIFY(press(&row));
        QCOMPARE(chosen, 1);
    }

    // A search field without a name of its own is named by its hint, its
    // search icon too; a busy button keeps its label as its name while the
    // label gives way to the ring.
    void searchFieldsAndBusyButtonsKeepTheirNames()
    {
        SearchField search;
        search.setPlaceholderText(QStringLiteral("Search player"));
        search.resize(240, 40);
        search.grab();
        QCOMPARE(nameOf(&search), QStringLiteral("Search player"));
        const QList<QToolButton *> icons = search.findChildren<QToolButton *>();
        QVERIFY(std::any_of(icons.begin(), icons.end(),
            [](QToolButton *icon) { return nameOf(icon) == QStringLiteral("Search player"); }));
        search.setAccessibleName(QStringLiteral("Search the tournaments"));
        search.setPlaceholderText(QStringLiteral("Search by name"));
        search.grab();
        QCOMPARE(nameOf(&search), QStringLiteral("Search the tournaments"));

        BusyButton save(QStringLiteral("Save"));
        save.setBusy(true);
        QCOMPARE(nameOf(&save), QStringLiteral("Save"));
        save.setBusy(false);
        QCOMPARE(nameOf(&save), QStringLiteral("Save"));
        // "&&" shows one ampersand, and the busy button says it as it does
        // when it shows its label.
        BusyButton both(QStringLiteral("Save && close"));
        QCOMPARE(nameOf(&both), QStringLiteral("Save & close"));
        both.setBusy(true);
        QCOMPARE(nameOf(&both), QStringLiteral("Save & close"));
    }

    // A control named again with the name it has tells a screen reader
    // nothing, and a busy button's name stays its label while the ring
    // stands in its place: a page that names its controls on every rebuild
    // would otherwise flood the reader.
    void aNameIsToldOnlyWhenItChanges()
    {
        QPushButton options(QStringLiteral("..."));
        BusyButton save(QStringLiteral("Save"));
        const test::ScreenReaderListens reader({QAccessible::NameChanged});
        for (int round = 0; round < 2; ++round) {
            nameForReaders(&options, QStringLiteral("Player options"));
            save.setLabel(QStringLiteral("Save"));
        }
        save.setBusy(true);
        save.setBusy(false);

        QStringList optionsTold;
        QStringList saveTold;
        for (const test::ScreenReaderListens::Heard &heard : reader.heard())
            (heard.object == &options ? optionsTold : saveTold).append(heard.name);
        QCOMPARE(optionsTold, QStringList{QStringLiteral("Player options")});
        QVERIFY(!saveTold.isEmpty());
        QCOMPARE(saveTold, QStringList(saveTold.size(), QStringLiteral("Save")));
        QCOMPARE(nameOf(&save), QStringLiteral("Save"));
    }

    // A widget that does not show tells a screen reader its new name and that
    // it goes, and no other change until it shows: a page that fills its
    // hidden tabs would flood the reader, which then drops unread what it was
    // told before (a message bar).
    void aHiddenWidgetTellsOnlyItsNameAndItsGoing()
    {
        auto *shown = new QComboBox(m_home);
        auto *hidden = new QComboBox(m_home);
        shown->show();
        QVERIFY(shown->isVisible());
        QVERIFY(!hidden->isVisible());
        const test::ScreenReaderListens reader;
        for (QComboBox *box : {shown, hidden}) {
            box->addItems({QStringLiteral("1 court"), QStringLiteral("2 courts")});
            box->setCurrentIndex(1);
            box->setEnabled(false);
            nameForReaders(box, QStringLiteral("Number of Courts:"));
        }
        shown->hide();

        QList<QAccessible::Event> shownTold;
        QList<QAccessible::Event> hiddenTold;
        for (const test::ScreenReaderListens::Heard &heard : reader.heard()) {
            if (heard.object == shown)
                shownTold.append(heard.type);
            else if (heard.object == hidden)
                hiddenTold.append(heard.type);
        }
        QVERIFY(shownTold.contains(QAccessible::ValueChanged));
        QVERIFY(shownTold.contains(QAccessible::StateChanged));
        QCOMPARE(shownTold.last(), QAccessible::ObjectHide);
        QCOMPARE(hiddenTold, QList<QAccessible::Event>{QAccessible::NameChanged});
    }

    // A field whose entry was refused tells why after its name, and no
    // longer once the text is typed anew.
    void aRefusedEntrySaysWhy()
    {
        FormField field;
        field.setLabel(QStringLiteral("Team 1"));
        field.input()->setAccessibleDescription(QStringLiteral("The first team's score"));
        field.setValidator([](const QString &text) {
            return text.isEmpty() ? QStringLiteral("Please enter valid scores.") : QString();
        });
        QVERIFY(!field.validate());
        QVERIFY(isEntryRefused(field.input()));
        QCOMPARE(accessible(field.input())->text(QAccessible::Description),
            QStringLiteral("Please enter valid scores."));
        QTest::keyClicks(field.input(), QStringLiteral("21"));
        QVERIFY(!isEntryRefused(field.input()));
        QCOMPARE(accessible(field.input())->text(QAccessible::Description),
            QStringLiteral("The first team's score"));
    }

    // No character of a password reaches a screen reader, however it comes
    // into the field or leaves it: the field's text events carry mask
    // characters, as many as went in or out.
    void aPasswordReachesNoReader_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("told");
        QTest::newRow("typed") << "typed" << 6;
        QTest::newRow("pasted") << "pasted" << 6;
        QTest::newRow("filled") << "filled" << 6;
        QTest::newRow("deleted key by key") << "backspace" << 6;
        QTest::newRow("deleted at once") << "delete all" << 6;
        QTest::newRow("filled over") << "filled over" << 12;
    }
    void aPasswordReachesNoReader()
    {
        QFETCH(QString, how);
        QFETCH(int, told);
        const QString secret = QStringLiteral("Qz7#xK");
        const QString other = QStringLiteral("Wv9!mP");
        FormField field;
        field.setLabel(QStringLiteral("Password"));
        field.setPassword(true);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QLineEdit *input = field.input();
        input->setFocus();
        if (how == QLatin1String("backspace") || how == QLatin1String("delete all")
            || how == QLatin1String("filled over"))
            field.setText(secret);
        QGuiApplication::clipboard()->setText(secret);

        const test::ScreenReaderListens reader;
        if (how == QLatin1String("typed")) {
            QTest::keyClicks(input, secret);
        } else if (how == QLatin1String("pasted")) {
            QTest::keySequence(input, QKeySequence::Paste);
        } else if (how == QLatin1String("filled")) {
            field.setText(secret);
        } else if (how == QLatin1String("backspace")) {
            for (int i = 0; i < secret.size(); ++i)
                QTest::keyClick(input, Qt::Key_Backspace);
        } else if (how == QLatin1String("delete all")) {
            input->selectAll();
            QTest::keyClick(input, Qt::Key_Delete);
        } else {
            field.setText(other);
        }
        QCOMPARE(input->text(),
            how == QLatin1String("filled over") ? other
                : how == QLatin1String("backspace") || how == QLatin1String("delete all")
                ? QString()
                : secret);

        qsizetype carried = 0;
        for (const test::ScreenReaderListens::Heard &heard : reader.heard()) {
            const QString what
                = QStringLiteral("heard \"%1\" from \"%2\"").arg(heard.carried, heard.name);
            for (const QChar character : secret + other)
                QVERIFY2(!heard.carried.contains(character), qPrintable(what));
            QVERIFY2(!heard.name.contains(secret) && !heard.name.contains(other), qPrintable(what));
            if (heard.object == input)
                carried += heard.carried.size();
        }
        QCOMPARE(carried, qsizetype(told));
    }

private:
    AppShell *m_shell = nullptr;
    test::CountingScreen *m_home = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
