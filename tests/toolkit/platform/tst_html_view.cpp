// The HTML view shows a static subset: nothing the text points at is
// loaded, scripts do not run, links do nothing, and a line limit cuts the
// text with an ellipsis.
#include <QtCore/QTemporaryDir>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "tests/support/stand_in_server.h"
#include "toolkit/platform/html_view.h"
#include "toolkit/platform/static_html_document.h"

namespace {

// Adds up the laid-out lines of every block. A QTextLayout has lines only once its document has
// been laid out, so ask for a height or draw the view first; before that the sum is 0 whatever the
// text.
int lineCount(const QTextDocument &document)
{
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    return lines;
}

// The limits sit around the one red the tests use, (230, 20, 20), which the style sheet spells
// #e61414. They leave some room for blended edges, while black text on a light ground stays far
// outside them.
bool hasReddishPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    }
    return false;
}

} // namespace

// Records every attempt to open an address outside the application.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    // In the order of the calls; stays empty as long as nothing asks for an address to be opened.
    QList<QUrl> opened;
public slots:
    // Found by its name as a string, through the meta-object. It must therefore stay a slot, take
    // one QUrl and keep the name that linksDoNothing() registers.
    void open(const QUrl &url) { opened.append(url); }
};

// QtTest runs each private slot as a test of its own. A slot whose name ends in _data fills the
// table for its namesake, which then runs once per row.
class HtmlViewTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsNoResourcesAndRunsNoScripts();
    void linksDoNothing();
    void cutsAtTheLineLimit_data();
    void cutsAtTheLineLimit();
    void appliesElementStyles();
    void keepsTheTextAroundLinkElements_data();
    void keepsTheTextAroundLinkElements();
};

// Puts reachable red content behind every kind of reference, then looks for traces of it in four
// places: the pixels, the document's resources, the server's requests and the plain text.
void HtmlViewTest::loadsNoResourcesAndRunsNoScripts()
{
    zq::test::StandInServer server;
    QVERIFY(server.listen());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage red(80, 80, QImage::Format_RGB32);
    red.fill(QColor(230, 20, 20));
    QVERIFY(red.save(dir.filePath(QStringLiteral("red.png"))));
    {
        // The inner block closes the file at its end, so the rules are on disk before any document
        // could read them.
        QFile css(dir.filePath(QStringLiteral("red.css")));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("p { color: #e61414; font-size: 40px; background-color: #e61414 }");
    }
    const QString local = QUrl::fromLocalFile(dir.path()).toString();
    const QString remote = server.baseUrl().toString();
    // Covers absolute local, relative, remote and inline addresses, and a style sheet both linked
    // and imported. If either sheet were applied, the paragraph itself would turn red, even
    // without a picture.
    const QString html = QStringLiteral(
        "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1/red.css\">"
        "<style>@import url(\"%1/red.css\");</style></head><body>"
        "<p>Welcome <img src=\"%1/red.png\" width=\"80\" height=\"80\">"
        "<img src=\"red.png\"><img src=\"%2/remote.png\">"
        "<img src=\"data:image/png;base64,iVBORw0KGgo=\"></p>"
        "<script>document.write('INJECTED')</script>"
        "<iframe src=\"%2/frame.html\"></iframe></body></html>")
                             .arg(local, remote);

    // The same text in a plain document does load the local picture and
    // style sheet; the view must not.
    QTextDocument plain;
    // The slash at the end matters: without it a relative "red.png" would resolve beside the
    // directory instead of inside it.
    plain.setBaseUrl(QUrl::fromLocalFile(dir.path() + QLatin1Char('/')));
    plain.setHtml(html);
    // The control: the picture can be found and decoded at this address, so a null resource from
    // the view below means a refusal and not a wrong path.
    QVERIFY(!plain.resource(QTextDocument::ImageResource, QUrl(local + QStringLiteral("/red.png")))
                 .isNull());

    zq::HtmlView view;
    view.resize(400, 300);
    view.setHtml(html);
    // grab() lays out and paints the view without a window on screen, and painting is when a
    // picture would be needed.
    const QImage shown = view.grab().toImage();
    QCoreApplication::processEvents();

    QVERIFY(!hasReddishPixel(shown));
    const auto *document = view.shownDocument();
    for (const QString &name : {local + QStringLiteral("/red.png"), QStringLiteral("red.png"),
             remote + QStringLiteral("/remote.png")}) {
        // Asks the document directly, so a picture that was loaded but happened not to be painted
        // would be noticed too.
        QVERIFY2(document->resource(QTextDocument::ImageResource, QUrl(name)).isNull(),
            qPrintable(name));
    }
    QVERIFY(server.requests().isEmpty());
    // Without this the test would also pass for a view that shows nothing at all.
    QVERIFY(document->toPlainText().contains(QStringLiteral("Welcome")));
    QVERIFY(!document->toPlainText().contains(QStringLiteral("INJECTED")));
    // The script must not turn up as readable text either, which a parser that merely skips
    // unknown tags would let through.
    QVERIFY(!document->toPlainText().contains(QStringLiteral("document.write")));
}

void HtmlViewTest::linksDoNothing()
{
    OpenedLinks links;
    for (const char *scheme : {"http", "https", "file", "mailto"}) {
        // From here on QDesktopServices hands addresses of these schemes to `links` instead of
        // starting a browser or mail program.
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
    }
    zq::HtmlView view;
    view.resize(400, 100);
    view.setHtml(
        QStringLiteral("<a href=\"https://club.example/\">JOIN NOW JOIN NOW JOIN NOW</a>"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // A point 20 pixels into the first line, at half its height. It is measured in the document
    // and used as a widget position, so it relies on the view drawing the document from its top
    // left corner.
    const QPointF onLink(20,
        view.shownDocument()
            ->documentLayout()
            ->blockBoundingRect(view.shownDocument()->begin())
            .center()
            .y());
    // Makes sure that the point really lies on the link; clicks beside it would prove nothing.
    QVERIFY(!view.shownDocument()->documentLayout()->anchorAt(onLink).isEmpty());
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, onLink.toPoint());
    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, onLink.toPoint());
    QTest::keyClick(&view, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(links.opened.isEmpty());
    // The handlers are registered for the whole process, while `links` goes away with this
    // function.
    for (const char *scheme : {"http", "https", "file", "mailto"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

void HtmlViewTest::cutsAtTheLineLimit_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("cut");
    const QString paragraph = QStringLiteral(
        "<p>Every Tuesday evening we play doubles with changing partners; bring indoor shoes and "
        "a racket, balls are provided by the club.</p>");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("short") << QStringLiteral("<p>See you there!</p>") << false;
    // Exactly two lines, the limit itself, which must not count as cut.
    QTest::newRow("two short paragraphs") << QStringLiteral("<p>One</p><p>Two</p>") << false;
    QTest::newRow("several paragraphs") << paragraph.repeated(4) << true;
    // Every paragraph fits on one line, so the cut falls between blocks; the next row has it fall
    // inside one.
    QTest::newRow("three short paragraphs")
        << QStringLiteral("<p>One</p><p>Two</p><p>Three</p>") << true;
    QTest::newRow("one long paragraph")
        << QStringLiteral("<p>%1</p>").arg(QStringLiteral("word ").repeated(60)) << true;
}

void HtmlViewTest::cutsAtTheLineLimit()
{
    QFETCH(QString, html);
    QFETCH(bool, cut);
    // Without margins the heights compared below depend on the lines alone.
    const QString css = QStringLiteral("body { margin: 0; padding: 0 } p, div { margin: 0 }");
    zq::HtmlView whole;
    whole.setElementStyles(css);
    whole.setHtml(html);
    whole.resize(240, whole.heightForWidth(240));
    zq::HtmlView collapsed;
    collapsed.setElementStyles(css);
    collapsed.setMaxLines(2);
    collapsed.setHtml(html);
    collapsed.resize(240, collapsed.heightForWidth(240));

    QCOMPARE(collapsed.isCut(), cut);
    QVERIFY(lineCount(*collapsed.shownDocument()) <= 2);
    const QString shown = collapsed.shownDocument()->toPlainText();
    const QString all = whole.shownDocument()->toPlainText();
    // A limit that is not reached must leave no mark: same text, same height, no ellipsis.
    if (!cut) {
        QCOMPARE(shown, all);
        QCOMPARE(collapsed.heightForWidth(240), whole.heightForWidth(240));
        return;
    }
    // U+2026 is a single QChar, so chopped(1) below takes off the ellipsis and nothing else.
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    // What is shown is the start of the text, without the blank before the ellipsis.
    QVERIFY(all.startsWith(shown.chopped(1)));
    // back() needs a non-empty string; the empty row has already returned above as uncut. "Two…"
    // passes here, "Two …" does not.
    QVERIFY(!shown.chopped(1).back().isSpace());
    QVERIFY(collapsed.heightForWidth(240) < whole.heightForWidth(240));
}

// Sets the styles after the text, the other way round from cutsAtTheLineLimit(), so the view has
// to apply them to a text it already holds.
void HtmlViewTest::appliesElementStyles()
{
    zq::HtmlView view;
    view.setHtml(QStringLiteral("<p>First</p><p>Second</p>"));
    const int withMargins = view.heightForWidth(300);
    view.setElementStyles(QStringLiteral("p { margin: 0 }"));
    QVERIFY(view.heightForWidth(300) < withMargins);
    // Still two lines, so the lost height came from the margins and not from lost text.
    QCOMPARE(lineCount(*view.shownDocument()), 2);
}

void HtmlViewTest::keepsTheTextAroundLinkElements_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("unclosed") << QStringLiteral("<link rel=\"stylesheet\" href=\"x.css\">");
    QTest::newRow("capitals, bare values") << QStringLiteral("<LINK REL=stylesheet HREF=x.css>");
    // Ending the element at the first '>' would leave the rest of the title and the href standing
    // in the text.
    QTest::newRow("'>' in a value") << QStringLiteral("<link title=\"a > b\" href='c>d.css'>");
    QTest::newRow("closed") << QStringLiteral("<link rel=\"icon\" href=\"i.png\"/>");
}

void HtmlViewTest::keepsTheTextAroundLinkElements()
{
    QFETCH(QString, link);
    zq::HtmlView view;
    view.resize(400, 300);
    // The element stands between two paragraphs, so text swallowed on either side would show.
    // "Linked" begins with the element's name but is plain text and has to stay.
    view.setHtml(QStringLiteral("<p>Welcome</p>") + link
        + QStringLiteral("<p>Bring a racket</p><p>Linked <b>in</b> text</p>"));
    // toPlainText() puts a newline between blocks; the inline <b> adds none.
    QCOMPARE(view.shownDocument()->toPlainText(),
        QStringLiteral("Welcome\nBring a racket\nLinked in text"));
}

QTEST_MAIN(HtmlViewTest)
#include "tst_html_view.moc"
