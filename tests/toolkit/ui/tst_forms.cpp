// Forms, the search field, table models over plain rows and the resolver of
// the application's pictures.
#include "sample_screens.h"
#include "tests/support/fake_clock.h"
#include "tests/support/shown_shell.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/assets.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/search_field.h"
#include "toolkit/ui/table_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace zq;
using zq::test::CountingScreen;

namespace {

// Checks forms, the search field, the table model and the lookup of pictures. The page here is a
// form with two validated fields whose submit handler only counts the request and leaves the
// button busy, so a test plays the server and ends the request with setBusy(false). Key presses go
// to the fields, the form validates them, and only then does the handler run. The tests of the
// search field, the table and the pictures make their own objects and don't touch the page.
class FormPage : public Screen
{
    Q_OBJECT

public:
    // These pointers are null until build() has run, and each further build sets them to new
    // widgets, so they are read from the page at each use.
    FormField *name = nullptr;
    FormField *password = nullptr;
    BusyButton *submit = nullptr;
    Form *form = nullptr;
    // Counts runs of the submit handler, not presses: a press stopped by a validator or by the
    // busy button leaves it as it is.
    int requests = 0;

protected:
    void build() override
    {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        form = new Form(body);
        name = new FormField;
        name->setValidator([](const QString &text) {
            return text.isEmpty() ? QStringLiteral("required") : QString();
        });
        password = new FormField;
        password->setPassword(true);
        password->setValidator([](const QString &text) {
            // An empty password is too short as well. "ab" has 2 characters and is refused; "
            // secret " has 8 with its spaces and passes.
            return text.size() < 3 ? QStringLiteral("too short") : QString();
        });
        submit = new BusyButton(QStringLiteral("Send"));
        for (FormField *field : {name, password}) {
            // The layout makes the body the field's parent, and addField() enters it in the form.
            // The name comes first in both, which the test of the focus after a refusal counts on.
            column->addWidget(field);
            form->addField(field);
        }
        column->addWidget(submit);
        form->setSubmitButton(submit);
        // The request: the button stays busy until the test answers.
        form->setSubmitHandler([this] {
            ++requests;
            submit->setBusy(true);
        });
        setBody(body);
    }
};

// A plain row that knows nothing of models; the columns of the table read it through functions.
struct Player
{
    QString name;
    int won;
};

} // namespace

class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_page = new FormPage;
        // The page lies above a home screen, so the stack is two deep and Escape has a page to go
        // back to.
        QVERIFY(test::showShell(m_shell, new CountingScreen(QStringLiteral("home")), m_page));
    }
    void cleanup() { test::closeShell(m_shell); }

    void nothingIsSentWhileAFieldIsInError()
    {
        // The name stays empty and the password gets 2 of at least 3 characters, so both
        // validators refuse. Both errors are expected below: validation must not stop at the first
        // field.
        QTest::keyClicks(m_page->password->input(), QStringLiteral("ab"));
        QTest::keyClick(m_page->password->input(), Qt::Key_Return);
        QCOMPARE(m_page->requests, 0);
        QCOMPARE(m_page->name->error(), QStringLiteral("required"));
        QCOMPARE(m_page->password->error(), QStringLiteral("too short"));
        // The first field in error takes the focus.
        QVERIFY(zq::test::waitUntil([&] { return m_page->name->input()->hasFocus(); }));
        // Typing clears that field's error.
        QTest::keyClicks(m_page->name->input(), QStringLiteral("Anna"));
        QVERIFY(m_page->name->error().isEmpty());
    }

    void enterSubmitsOncePerPressAndTheFieldsStay()
    {
        // Edge spaces are part of what the user typed.
        QTest::keyClicks(m_page->name->input(), QStringLiteral(" Anna "));
        QTest::keyClicks(m_page->password->input(), QStringLiteral(" secret "));
        QTest::keyClick(m_page->password->input(), Qt::Key_Return);
        QCOMPARE(m_page->requests, 1);
        QVERIFY(m_page->submit->isBusy());
        // A second Enter and a press while the request runs start nothing.
        QTest::keyClick(m_page->password->input(), Qt::Key_Return);
        // Enter and the button are separate ways to submit, so each is tried while the button is
        // busy.
        m_page->submit->click();
        QCOMPARE(m_page->requests, 1);

        // The server refused: the fields keep their text for a second try.
        m_page->submit->setBusy(false);
        QCOMPARE(m_page->name->text(), QStringLiteral(" Anna "));
        QCOMPARE(m_page->password->text(), QStringLiteral(" secret "));
        m_page->submit->click();
        // The unchanged texts are valid still, so the click goes through as the second request
        // once the button is free again.
        QCOMPARE(m_page->requests, 2);
    }

    void escapeLeavesThePage()
    {
        m_page->name->input()->setFocus();
        // The key goes to the line edit, not to the page, so it must get past the field that has
        // the focus.
        QTest::keyClick(m_page->name->input(), Qt::Key_Escape);
        QCOMPARE(m_shell->navigator()->depth(), 1);
    }

    void theSearchWaitsForAPauseInTyping()
    {
        // Time moves by advance(), so the edge of the pause is tested to the millisecond without
        // waiting.
        test::FakeClock clock;
        SearchField field;
        QSignalSpy searches(&field, &SearchField::searchChanged);
        QTest::keyClicks(&field, QStringLiteral("ann"));
        // One millisecond short of the pause nothing is sent for "ann". The fourth letter comes
        // before the pause is over, so the one search that follows is for "anna".
        clock.advance(SearchField::kDefaultPauseMs - 1);
        QCOMPARE(searches.count(), 0);
        QTest::keyClicks(&field, QStringLiteral("a"));
        clock.advance(SearchField::kDefaultPauseMs);
        QCOMPARE(searches.count(), 1);
        QCOMPARE(searches.at(0).at(0).toString(), QStringLiteral("anna"));
        // Enter searches at once; the same text is not searched twice.
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(searches.count(), 1);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_Return);
        // The clock has not moved since the Backspace, so this second search comes from Enter
        // alone; it goes out because "ann" differs from "anna", the text searched last.
        QCOMPARE(searches.count(), 2);
        QCOMPARE(searches.at(1).at(0).toString(), QStringLiteral("ann"));
    }

    void tableModelSortsStablyAndFollowsTheLanguage()
    {
        // The column's header function holds a reference to this string, so changing it later
        // stands in for a new translation.
        QString header = QStringLiteral("Won");
        TableModel<Player> model({
            {[] { return QStringLiteral("Name"); },
                [](const Player &p, int role) {
                    // Other roles get an empty QVariant, which leaves alignment, colours and the
                    // like to the view's defaults.
                    return role == Qt::DisplayRole ? QVariant(p.name) : QVariant();
                }},
            {[&header] { return header; },
                [](const Player &p, int role) {
                    return role == Qt::DisplayRole ? QVariant(p.won) : QVariant();
                },
                [](const Player &a, const Player &b) { return a.won < b.won; }},
        });
        model.setRows({{"Anna", 3}, {"Bert", 1}, {"Cleo", 3}, {"Dana", 2}});
        // By games won, descending, the rows are Anna 3, Cleo 3, Dana 2, Bert 1. Anna must stay
        // before Cleo, as given: turning round an ascending result would put Cleo first.
        model.sort(1, Qt::DescendingOrder);
        QStringList order;
        for (int row = 0; row < model.rowCount(); ++row)
            order.append(model.index(row, 0).data().toString());
        // Equal rows keep the server's order.
        QCOMPARE(order, (QStringList{"Anna", "Cleo", "Dana", "Bert"}));
        // Sorting by a column without an order changes nothing.
        model.sort(0);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Anna"));
        // New rows keep the chosen order.
        model.setRows({{"Eve", 0}, {"Finn", 5}});
        // Finn with 5 comes before Eve with 0 although he was given second: the descending order
        // by games won still holds, even after the sort by name that had no effect.
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Finn"));

        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        header = QStringLiteral("Gewonnen");
        // Nothing here connects the model to the notifier, so the model must listen by itself. It
        // answers with one signal for the whole header, not one for each column.
        LanguageNotifier::instance().notify();
        QCOMPARE(headers.count(), 1);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), header);
    }

    void aMissingPictureIsReportedNotFatal()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("images")));
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(folder.filePath(QStringLiteral("images/dot.png"))));
        // The folder is static state of Assets, while QTemporaryDir deletes its directory when
        // this test returns; that is why the setting is replaced at the end.
        Assets::setFolder(folder.path());

        // The leading "assets/" stands for the folder itself and is not a directory in it: the
        // picture is found at images/dot.png below the folder.
        QCOMPARE(Assets::file(QStringLiteral("assets/images/dot.png")),
            std::optional<QString>(folder.filePath(QStringLiteral("images/dot.png"))));
        QCOMPARE(Assets::pixmap(QStringLiteral("assets/images/dot.png")).size(), QSize(4, 4));
        QVERIFY(!Assets::file(QStringLiteral("assets/images/none.png")));
        // A missing picture gives a null pixmap, so a caller can go on and draw nothing.
        QVERIFY(Assets::pixmap(QStringLiteral("assets/images/none.png")).isNull());
        // Nothing outside the folder is looked up.
        QVERIFY(!Assets::file(QStringLiteral("assets/../../etc/passwd")));
        // The path before climbs out by its dots after the prefix; this one is absolute and has no
        // prefix at all.
        QVERIFY(!Assets::file(QStringLiteral("/etc/passwd")));
        Assets::setFolder(QString());
    }

private:
    AppShell *m_shell = nullptr;
    // Made anew for each test and handed to the shell in init(), so nothing here deletes it.
    FormPage *m_page = nullptr;
};

QTEST_MAIN(FormsTest)
#include "tst_forms.moc"
