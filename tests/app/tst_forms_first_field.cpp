// The pages whose job is a form, or a search, open ready for typing: the
// focus is in their first field, so the user types without reaching for the
// mouse or Tab.
#include <QtTest/QtTest>

#include "app/player-mgmt/edit_user_profile.h"
#include "app/player-mgmt/register_page.h"
#include "app/tournament-view/login_page.h"
#include "app/tournament-view/table_page.h"
#include "tests/support/app/core_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/ui/navigator.h"

#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <memory>

using namespace zq::app;

using zq::test::CoreFixture;

namespace {

const QString kProfileRoute = "/zenqua/v1/get-profile";
// The first name holds text before anyone types, so a prefilled field is covered too and not just
// empty ones.
const QByteArray kProfile = R"({"success":true,"user":{"ID":31,"email":"jana@example.org",
    "first_name":"Jana","last_name":"Nováková","display_name":"Jana N."}})";
const QString kTournamentsRoute = "/zenqua/v1/tournaments";

struct FormPage
{
    // Doubles as the data row's tag, so a failure names the page.
    const char *name;
    // Builds a new page on each call. The test pushes it on the navigator and never deletes it
    // itself.
    std::function<zq::Screen *()> create;
};

const FormPage kFormPages[] = {
    {"sign-in", [] { return new LoginPage; }},
    {"registration", [] { return new RegisterPage; }},
    {"profile", [] { return new EditProfilePage; }},
    {"tournament picker", [] { return new TablePage; }},
};

// The visible field nearest the top of `page` that takes typing (the
// profile's e-mail only shows).
QLineEdit *topField(zq::Screen *page)
{
    // Positions are mapped to the page because fields may sit in different parents, where their
    // own y values don't compare. On equal heights the field found first stays. Returns null when
    // no field qualifies.
    QLineEdit *top = nullptr;
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        if (field->isVisibleTo(page) && !field->isReadOnly()
            && (!top || field->mapTo(page, QPoint()).y() < top->mapTo(page, QPoint()).y()))
            top = field;
    }
    return top;
}

} // namespace

class FormsFirstFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init()
    {
        // Runs before every data row as well as every test, so each page gets its own shell and
        // server script.
        m_fixture = std::make_unique<CoreFixture>();
        m_fixture->storeToken("a1");
        m_fixture->server().script(kProfileRoute, {.body = kProfile});
        m_fixture->server().script(
            kTournamentsRoute, {.body = R"({"total":1,"data":[{"id":"7","name":"Cup"}]})"});
        // QApplication::focusWidget() is null unless the application has an active window.
        QApplication::setActiveWindow(&m_fixture->shell());
    }
    void cleanup() { m_fixture.reset(); }

    void typingGoesToTheFirstField_data()
    {
        // Only the index travels through the table, which spares registering FormPage as a
        // metatype.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kFormPages)); ++i)
            QTest::newRow(kFormPages[i].name) << i;
    }
    void typingGoesToTheFirstField()
    {
        QFETCH(int, index);
        zq::Screen *page = kFormPages[index].create();
        m_fixture->shell().navigator()->push(page);
        // The top field is picked after loading, so fields shown or hidden by then are counted as
        // they stand.
        QVERIFY(zq::test::waitUntil([&] { return page->isLoaded(); }));
        QLineEdit *first = topField(page);
        QVERIFY(first);
        QVERIFY(zq::test::waitUntil([&] { return QApplication::focusWidget() == first; }));
        // A field may start filled: "Jana" must become "Janax". Selected text would be replaced
        // and a cursor at the start would give "xJana", and both fail.
        const QString before = first->text();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(first->text(), before + QStringLiteral("x"));
    }

    void theFocusComesBackToTheFormFromAPageAbove()
    {
        auto *page = new LoginPage;
        m_fixture->shell().navigator()->push(page);
        QVERIFY(zq::test::waitUntil([&] { return QApplication::focusWidget() == topField(page); }));
        // Leaves the first field, so that restored focus can be told from focus set afresh.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *second = QApplication::focusWidget();
        QVERIFY(second && second != topField(page) && page->isAncestorOf(second));
        m_fixture->shell().navigator()->push(new zq::test::NamedScreen("above"));
        // Without this, the last check could pass though focus had never left the form.
        QVERIFY(!page->isAncestorOf(QApplication::focusWidget()));
        // The check after this doesn't wait, so focus has to be back by the time pop() returns.
        m_fixture->shell().navigator()->pop();
        // Where the user left it, not the first field again.
        QCOMPARE(QApplication::focusWidget(), second);
    }

private:
    std::unique_ptr<CoreFixture> m_fixture;
};

QTEST_MAIN(FormsFirstFieldTest)
#include "tst_forms_first_field.moc"
