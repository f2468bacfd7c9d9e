// The welcome text in the static HTML view: a hostile text stays harmless
// markup and reaches no network, and the view opens and closes.
#include <QtTest/QtTest>

#include <QtWidgets/QPushButton>

#include "tests/support/app/settings_fixture.h"

#include "app/tournament-view/settings/tournament_description.h"
#include "app/tournament-view/tournament_detail_page.h"
#include "toolkit/platform/html_view.h"
#include "toolkit/platform/static_html_document.h"
#include "toolkit/services/http_client.h"
#include "toolkit/ui/tabs.h"

#include <qcoro/qcorotask.h>

using namespace zq::app;

using zq::json::Json;
using zq::test::SettingsFixture;

class TournamentDescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    void aHostileInvitationStaysHarmless()
    {
        Json detail = SettingsFixture::demo();
        SettingsFixture fixture(detail);
        QFile file(QStringLiteral(":/zq/test/hostile_invitation.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString site = fixture.server().baseUrl().toString();
        const QString hostile
            = QString::fromUtf8(file.readAll()).replace(QStringLiteral("{{SITE}}"), site);
        // Guards the test itself: if the address were not filled in, an empty log would prove
        // nothing.
        QVERIFY(hostile.contains(site + QStringLiteral("/remote-pixel.png")));
        detail["invitation"] = hostile.toStdString();
        fixture.serve(detail);
        fixture.reload();
        // Cleared after the reload, so the log holds only what opening and drawing the page asks
        // for.
        fixture.server().clearLog();

        TournamentDetailPage *page = fixture.openPage();
        page->tabs()->setCurrentIndex(0);
        TournamentDescription *description = page->description();
        // The view holds the text unaltered, so what keeps it harmless has to happen when it is
        // shown, not in the stored HTML.
        QCOMPARE(description->collapsedView()->html(), hostile);
        description->toggle();
        for (zq::HtmlView *view : {description->collapsedView(), description->expandedView()}) {
            // The height is worked out for the width of 360, so that the whole text has room and
            // no part goes undrawn.
            view->resize(360, view->heightForWidth(360));
            // grab() renders the widget at once, which would bring on any loading that drawing
            // needs.
            view->grab();
        }
        page->grab();
        // Whatever the page asked of the site while it drew the text reaches
        // the stand-in before a request sent after it.
        const QUrl after = fixture.server().baseUrl().resolved(QUrl(QStringLiteral("/drawn")));
        QCoro::waitFor(zq::HttpClient::get(after));
        QVERIFY(!fixture.server().requests().isEmpty());
        QCOMPARE(fixture.server().requests().last().path, QStringLiteral("/drawn"));

        // Nothing the text points at was fetched, and no script ran.
        for (const zq::test::LoggedRequest &request : fixture.server().requests())
            QVERIFY2(!request.path.contains(QStringLiteral("remote"))
                    && !request.path.contains(QStringLiteral("script"))
                    && !request.path.contains(QStringLiteral("link")),
                qPrintable(request.path));
        // The plain text is what a reader gets to see: the ordinary sentences must survive, while
        // the marker INJECTED must not appear.
        const QString shown = description->expandedView()->shownDocument()->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("Spring Doubles Cup")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Partners change every game.")), qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("INJECTED")));
    }

    void opensAndClosesOnRequest()
    {
        zq::test::CoreFixture fixture;
        const QString text = QStringLiteral(
            "<p>First paragraph with enough words to fill a line of the narrow view.</p>"
            "<p>Second paragraph, again with enough words to take a line of its own.</p>"
            "<p>Third paragraph that only the opened view shows in full.</p>");
        auto *description = new TournamentDescription(text, fixture.first());
        // The narrow width makes the paragraphs wrap, so the text is longer than the two lines the
        // closed view allows.
        description->resize(200, 400);
        description->show();
        QVERIFY(!description->isExpanded());
        QCOMPARE(description->toggleButton()->text(), QStringLiteral("Read More"));
        QCOMPARE(description->collapsedView()->maxLines(), 2);
        // Both heights are asked for the same width, so the difference comes from the line limit
        // alone.
        QVERIFY(description->collapsedView()->heightForWidth(200)
            < description->expandedView()->heightForWidth(200));
        description->toggleButton()->click();
        QVERIFY(description->isExpanded());
        QCOMPARE(description->toggleButton()->text(), QStringLiteral("Read Less"));
        description->toggleButton()->click();
        QVERIFY(!description->isExpanded());
        QCOMPARE(description->toggleButton()->text(), QStringLiteral("Read More"));

        // An empty text still offers the button.
        auto *empty = new TournamentDescription(QString(), fixture.first());
        QCOMPARE(empty->toggleButton()->text(), QStringLiteral("Read More"));
    }
};

QTEST_MAIN(TournamentDescriptionTest)
#include "tst_tournament_description.moc"
