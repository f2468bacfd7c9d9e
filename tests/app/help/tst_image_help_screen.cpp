// The picture guide: its pages, arrows, dots and keys, drags and zoom, a
// missing picture, and every way the example tournament request can end
// against the stand-in server.
#include <QtTest/QtTest>

#include <QFontInfo>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QPushButton>
#include <QToolButton>

#include "app/help/help_data.h"
#include "app/help/image_help_screen.h"
#include "app/l10n/app_localizations.h"
#include "app/main.h"
#include "app/providers/locale_provider.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "help_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/services/settings.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/page_view.h"
#include "toolkit/ui/zoomable_picture.h"

#include <nlohmann/json.hpp>

using namespace zq::app;

using zq::BarColour;
using zq::test::HelpFixture;

Q_DECLARE_METATYPE(zq::BarColour)

namespace {

// Used both to script the server's reply and to check where the request went, so the two cannot
// drift apart.
const QString kRoute = QStringLiteral("/zenqua/v1/setup-example-tournament");

// Asks for the current catalogue at each call, so the texts follow a language set in the middle of
// a test, as aNewLanguageKeepsThePage() needs.
const AppLocalizations &catalogue()
{
    return *AppLocalizations::current();
}

// What a test reads off the guide.
struct GuideView
{
    // A plain pointer that owns nothing. Once a closed guide is destroyed it must not be used, so
    // a test that goes on after that watches the screen through a QPointer.
    ImageHelpScreen *screen;

    // A name that is not found ends the whole run through qFatal(), so callers use the result
    // without a null check.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = screen->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("the guide has no %s", name);
        return found;
    }
    zq::PageView *pager() const { return child<zq::PageView>("pager"); }
    QToolButton *previous() const { return child<QToolButton>("previous_page"); }
    QToolButton *next() const { return child<QToolButton>("next_page"); }
    QWidget *dots() const { return child("page_dots"); }
    // Unlike child(), this gives null for an index that has no page, and text() and picture() use
    // the result unchecked.
    QWidget *page(int index) const
    {
        return screen->findChild<QWidget *>(QStringLiteral("help_page_%1").arg(index));
    }
    // The label holds rich text with <br> between lines, so tests escape a catalogue text before
    // they look for it here.
    QString text(int index) const
    {
        return page(index)->findChild<QLabel *>(QStringLiteral("page_text"))->text();
    }
    QPushButton *answer(const char *name) const { return child<QPushButton>(name); }
    // Null when the page has no picture widget, which is how aMissingPictureShowsItsPath() tells
    // the two kinds of page apart.
    zq::ZoomablePicture *picture(int index) const
    {
        return page(index)->findChild<zq::ZoomablePicture *>(QStringLiteral("picture"));
    }
};

} // namespace

class ImageHelpScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, so no row sees the settings, requests or bars
    // of the one before.
    void init();
    void cleanup();

    void pagesArrowsAndDotsFollowTheGuide_data();
    void pagesArrowsAndDotsFollowTheGuide();
    void keysTurnPagesInEitherDirection_data();
    void keysTurnPagesInEitherDirection();
    void aMouseDragTurnsPastTheMiddle();
    void thePictureZoomsAndTheNextPageResetsIt();
    void aMissingPictureShowsItsPath();
    void aNewLanguageKeepsThePage();
    void textLinesStandByTheFontSizeInEveryScript_data();
    void textLinesStandByTheFontSizeInEveryScript();
    void noClosesTheGuide();
    void theGuideIsLeftByKeyboard_data();
    void theGuideIsLeftByKeyboard();
    void theFocusIsOnTheWayOn_data();
    void theFocusIsOnTheWayOn();

    void theRequestAsksForTheGuidesExample();
    void repliesEndTheRequest_data();
    void repliesEndTheRequest();
    void aTimeOutEndsTheRequest();
    void closingDuringTheRequestChangesNothing();

private:
    // The guide on its question page.
    GuideView openOnQuestion(const HelpGuide &guide);
    void answerYes(const GuideView &view);
    std::optional<qint64> storedTournament();

    // Lives from init() to cleanup(). It is null while a _data() function runs, so rows cannot be
    // built from it.
    std::unique_ptr<HelpFixture> m_fixture;
};

void ImageHelpScreenTest::init()
{
    m_fixture = std::make_unique<HelpFixture>();
}

void ImageHelpScreenTest::cleanup()
{
    m_fixture.reset();
}

// Jumps to the last page, which is the question only if the guide has an example number. Example 4
// has 11 steps and a question, so it opens at index 11.
GuideView ImageHelpScreenTest::openOnQuestion(const HelpGuide &guide)
{
    GuideView view{m_fixture->openGuide(guide)};
    view.pager()->jumpToPage(guide.pageCount() - 1);
    return view;
}

// Returns as soon as the click is handled, while the request is still running; the caller waits
// for the outcome it expects.
void ImageHelpScreenTest::answerYes(const GuideView &view)
{
    QTest::mouseClick(view.answer("answer_yes"), Qt::LeftButton);
}

// An empty result means that no tournament has been stored, which is how the tests see that a
// request changed nothing.
std::optional<qint64> ImageHelpScreenTest::storedTournament()
{
    return m_fixture->preferences().getInt(QStringLiteral("selected_tournament_id"));
}

void ImageHelpScreenTest::pagesArrowsAndDotsFollowTheGuide_data()
{
    QTest::addColumn<const HelpGuide *>("guide");
    QTest::newRow("create a tournament: no question") << &createTournamentGuide;
    QTest::newRow("general: no question") << &generalGuide;
    QTest::newRow("example 1: ends on the question") << &example1Guide;
}

// Walks the guide with the arrows alone. Example 1 has 8 pages: indexes 0 to 6 show the dots, and
// index 7 shows the two answers in place of the dots and the forward arrow.
void ImageHelpScreenTest::pagesArrowsAndDotsFollowTheGuide()
{
    QFETCH(const HelpGuide *, guide);
    GuideView view{m_fixture->openGuide(*guide)};
    QCOMPARE(view.screen->findChild<QWidget *>("page_dots")->property("count").toInt(),
        guide->pageCount());
    const int last = guide->pageCount() - 1;

    // Forward with the arrow to the end, then back with it to the start.
    for (int page = 0; page <= last; ++page) {
        QCOMPARE(view.screen->currentPage(), page);
        // Without an example number the last page is an ordinary step: its forward arrow goes, but
        // its dots stay.
        const bool question = guide->exampleNumber && page == last;
        QCOMPARE(view.previous()->isVisible(), page >= 1);
        QCOMPARE(view.next()->isVisible(), page < last && !question);
        QCOMPARE(view.dots()->isVisible(), !question);
        if (!question)
            QCOMPARE(view.dots()->property("current").toInt(), page);
        // Counted on every page, not only the last: the yes button exists from the start and there
        // is never a second one.
        QCOMPARE(view.screen->findChildren<QPushButton *>("answer_yes").size(),
            guide->exampleNumber ? 1 : 0);
        if (question) {
            QVERIFY(view.answer("answer_yes")->isVisible());
            QVERIFY(view.answer("answer_no")->isVisible());
            // The first 20 characters are enough to know the text by, and stay clear of how the
            // label marks up line breaks further on.
            QCOMPARE(
                view.text(page).contains(
                    catalogue().help_tournament_final_step_question().left(20).toHtmlEscaped()),
                true);
        }
        if (page < last) {
            QTest::mouseClick(view.next(), Qt::LeftButton);
            // Without this the next round could read the arrows and the page while the turn is
            // still under way.
            m_fixture->finishAnimations();
        }
    }
    for (int page = last; page > 0; --page) {
        QTest::mouseClick(view.previous(), Qt::LeftButton);
        m_fixture->finishAnimations();
        QCOMPARE(view.screen->currentPage(), page - 1);
    }
    // The loop ends on page 0, where there is nothing to go back to.
    QVERIFY(!view.previous()->isVisible());
}

void ImageHelpScreenTest::keysTurnPagesInEitherDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("left to right") << QStringLiteral("en");
    QTest::newRow("right to left") << QStringLiteral("ar");
}

void ImageHelpScreenTest::keysTurnPagesInEitherDirection()
{
    QFETCH(QString, language);
    // Set before the guide opens, so that it is built in the right direction from the start.
    m_fixture->shell().state().locale().setLocale(language);
    GuideView view{m_fixture->openGuide(example1Guide)};
    ImageHelpScreen *screen = view.screen;
    const int last = example1Guide.pageCount() - 1;

    // Left on the first page does nothing; Right turns forward.
    QTest::keyClick(screen, Qt::Key_Left);
    m_fixture->finishAnimations();
    QCOMPARE(screen->currentPage(), 0);
    // Both rows expect the same: in Arabic the next page lies to the left, yet the Right key still
    // goes forward.
    QTest::keyClick(screen, Qt::Key_Right);
    m_fixture->finishAnimations();
    QCOMPARE(screen->currentPage(), 1);

    // With a modifier the keys are not for the guide's pages (Alt+Left is
    // the way out of it, see theGuideIsLeftByKeyboard).
    const std::pair<Qt::Key, Qt::KeyboardModifier> modified[] = {
        {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ControlModifier},
        {Qt::Key_Left, Qt::ControlModifier},
        {Qt::Key_Right, Qt::AltModifier},
    };
    // Tried on page 1, which has a neighbour on either side, so a key that wrongly turned the page
    // would show. On page 0 Left would do nothing anyway.
    for (const auto &[key, modifier] : modified) {
        QTest::keyClick(screen, key, modifier);
        m_fixture->finishAnimations();
        QCOMPARE(screen->currentPage(), 1);
    }

    // Right on the second-to-last page reaches the question; there it does nothing.
    view.pager()->jumpToPage(last - 1);
    // Example 1 has 8 pages, so this turns from index 6 to index 7, the question.
    QTest::keyClick(screen, Qt::Key_Right);
    m_fixture->finishAnimations();
    QCOMPARE(screen->currentPage(), last);
    QVERIFY(screen->isQuestionPageShown());
    QTest::keyClick(screen, Qt::Key_Right);
    m_fixture->finishAnimations();
    QCOMPARE(screen->currentPage(), last);
    QTest::keyClick(screen, Qt::Key_Left);
    m_fixture->finishAnimations();
    QCOMPARE(screen->currentPage(), last - 1);

    // The arrows stand where the pages go: in a right-to-left language the
    // next page lies to the left, and so does the forward arrow.
    const bool rtl = language == QLatin1String("ar");
    QCOMPARE(screen->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const int middle = view.pager()->width() / 2;
    // Each side is a yes or no that must equal rtl, so one line checks both directions: the
    // forward arrow is left of the middle in Arabic and not in English.
    QCOMPARE(view.next()->geometry().center().x() < middle, rtl);
    QCOMPARE(view.previous()->geometry().center().x() > middle, rtl);
    // The guide rests on the page before the question here, so the question page is the next one
    // along: its x is below 0 in Arabic and not below 0 in English.
    QCOMPARE(view.page(last)->geometry().x() < 0, rtl);
}

void ImageHelpScreenTest::aMouseDragTurnsPastTheMiddle()
{
    GuideView view{m_fixture->openGuide(example2Guide)};
    QWidget *pager = view.pager();
    // The distances are parts of the width. At a width of 1000 the pointer starts at 750, goes to
    // 350 (40 percent, still page 0) and then to 150 (60 percent, page 1).
    const int width = pager->width();
    // The mouse goes to the page under it, which moves with the drag: the
    // points are fixed on the pager and found on the page at each step.
    const auto on = [pager](QWidget *page, QPoint point) { return page->mapFrom(pager, point); };
    QWidget *page = view.page(0);
    const QPoint start(width * 3 / 4, pager->height() / 3);

    QTest::mousePress(page, Qt::LeftButton, {}, on(page, start));
    // The point is converted again for each event, since the page may have moved under the pointer
    // since the last one.
    QTest::mouseMove(page, on(page, start - QPoint(width * 2 / 5, 0)));
    // Not yet half way: still the first page.
    QCOMPARE(view.screen->currentPage(), 0);
    QVERIFY(!view.previous()->isVisible());
    QTest::mouseMove(page, on(page, start - QPoint(width * 3 / 5, 0)));
    // Past the middle: the dots and arrows already show the second page.
    QCOMPARE(view.screen->currentPage(), 1);
    QCOMPARE(view.dots()->property("current").toInt(), 1);
    QVERIFY(view.previous()->isVisible());
    // Let go at the last point reached, so the release adds no movement and the pager only has to
    // settle.
    QTest::mouseRelease(page, Qt::LeftButton, {}, on(page, start - QPoint(width * 3 / 5, 0)));
    m_fixture->finishAnimations();
    // A whole number means that the page has come to rest and is not left between two pages.
    QCOMPARE(view.pager()->position(), 1.0);

    // A drag the other way from the second page returns to the first.
    QWidget *second = view.page(1);
    // Starts at a quarter of the width so that a move of three fifths to the right, to 85 percent,
    // still ends inside the pager.
    const QPoint from(width / 4, pager->height() / 3);
    QTest::mousePress(second, Qt::LeftButton, {}, on(second, from));
    QTest::mouseMove(second, on(second, from + QPoint(width * 3 / 5, 0)));
    QTest::mouseRelease(second, Qt::LeftButton, {}, on(second, from + QPoint(width * 3 / 5, 0)));
    m_fixture->finishAnimations();
    QCOMPARE(view.pager()->position(), 0.0);
    QCOMPARE(view.screen->currentPage(), 0);
}

void ImageHelpScreenTest::thePictureZoomsAndTheNextPageResetsIt()
{
    // The files must be there before the guide opens; otherwise its pages show the missing picture
    // label and picture(0) is null.
    for (const QString &path : example3Guide.imagePaths)
        m_fixture->addPicture(path);
    GuideView view{m_fixture->openGuide(example3Guide)};
    zq::ZoomablePicture *picture = view.picture(0);
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
    const QRectF fitted = picture->pictureRect();
    // Fitted whole inside its area, without distortion.
    QVERIFY(picture->rect().contains(fitted.toRect()));
    // The fixture's pictures are 4 to 3, checked by multiplying across: at 400 by 300 both sides
    // give 1200. Rounding takes up small errors of the fit.
    QCOMPARE(qRound(fitted.width() * 3), qRound(fitted.height() * 4));

    // Two notches of the wheel zoom in.
    const QPointF centre = picture->rect().center();
    // One notch of a wheel is an angle of 120 in Qt's units, so 240 stands for two. The event goes
    // straight to the picture.
    QWheelEvent wheel(centre, picture->mapToGlobal(centre), QPoint(), QPoint(0, 240), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &wheel);
    QVERIFY(picture->zoom() > 1.3);
    QVERIFY(picture->pictureRect().width() > fitted.width() * 1.3);

    // Zoomed, a drag pans the picture instead of turning the page.
    const QRectF before = picture->pictureRect();
    // The drag runs from the centre to the left edge, half the picture's width. At zoom 1 such a
    // drag would be the pager's business.
    QTest::mousePress(picture, Qt::LeftButton, {}, centre.toPoint());
    QTest::mouseMove(picture, centre.toPoint() - QPoint(picture->width() / 2, 0));
    QTest::mouseRelease(
        picture, Qt::LeftButton, {}, centre.toPoint() - QPoint(picture->width() / 2, 0));
    m_fixture->finishAnimations();
    QCOMPARE(view.screen->currentPage(), 0);
    // Dragging left moves the picture left, so its x gets smaller.
    QVERIFY(picture->pictureRect().x() < before.x());

    // A trackpad's pinch zooms as well, up to the limit.
    const QPointingDevice *pad = QPointingDevice::primaryPointingDevice();
    // Twenty pinches in a row ask for far more than the limit, so ending exactly on kMaxZoom shows
    // that the zoom is held there.
    for (int i = 0; i < 20; ++i) {
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, pad, 2, centre,
            picture->mapTo(picture->window(), centre), picture->mapToGlobal(centre), 0.5, {});
        QApplication::sendEvent(picture, &pinch);
    }
    QCOMPARE(picture->zoom(), zq::ZoomablePicture::kMaxZoom);

    // The next page shows its picture whole, and so does this one on return.
    QTest::keyClick(view.screen, Qt::Key_Right);
    m_fixture->finishAnimations();
    QCOMPARE(view.screen->currentPage(), 1);
    QCOMPARE(view.picture(1)->zoom(), 1.0);
    // Read without going back: the first picture is already whole once the turn away from it has
    // finished.
    QCOMPARE(picture->zoom(), 1.0);
    // The same rectangle as at the start, so the shift made by the drag is undone along with the
    // zoom.
    QCOMPARE(picture->pictureRect(), fitted);
}

void ImageHelpScreenTest::aMissingPictureShowsItsPath()
{
    // Only the second page gets its file, so one guide shows both cases: page 0 without a picture
    // and page 1 with one.
    m_fixture->addPicture(basicManagementGuide.imagePaths.at(1));
    GuideView view{m_fixture->openGuide(basicManagementGuide)};
    const QString path = basicManagementGuide.imagePaths.at(0);
    auto *missing = view.page(0)->findChild<QLabel *>(QStringLiteral("missing_picture"));
    QVERIFY(missing);
    QVERIFY(missing->isVisible());
    QCOMPARE(missing->text(), catalogue().intro_asset_not_found(path));
    QVERIFY(missing->text().contains(path));
    // The label takes the place of the picture widget, which is not there at all.
    QVERIFY(!view.picture(0));
    // The text still shows, and the guide still turns.
    QVERIFY(view.text(0).contains(QStringLiteral("sample tournament")));
    QTest::keyClick(view.screen, Qt::Key_Right);
    m_fixture->finishAnimations();
    QCOMPARE(view.screen->currentPage(), 1);
    // A missing file affects its own page only; the next one has its picture widget.
    QVERIFY(view.picture(1));
}

void ImageHelpScreenTest::aNewLanguageKeepsThePage()
{
    GuideView view{m_fixture->openGuide(example2Guide)};
    // Index 4 is the fifth step, hence help_example2_step5 further down.
    view.pager()->jumpToPage(4);
    QCOMPARE(view.screen->currentPage(), 4);
    // The language changes while the guide is open. The checks follow without waiting, so the page
    // has to be right as soon as setLocale() returns.
    m_fixture->shell().state().locale().setLocale(QStringLiteral("cs"));
    // Confirms the switch first; the text checks below take their expected words from catalogue()
    // and would also hold if nothing had changed.
    QCOMPARE(catalogue().localeCode(), QStringLiteral("cs"));
    QCOMPARE(view.screen->currentPage(), 4);
    QCOMPARE(view.pager()->position(), 4.0);
    QVERIFY(view.text(4).contains(catalogue().help_example2_step5().left(10).toHtmlEscaped()));
    bool titleShown = false;
    // Looks through all labels for the title's text, without relying on an object name.
    for (const QLabel *label : view.screen->findChildren<QLabel *>())
        titleShown = titleShown || label->text() == catalogue().help_example2_title();
    QVERIFY(titleShown);
}

void ImageHelpScreenTest::textLinesStandByTheFontSizeInEveryScript_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Latin") << QStringLiteral("en");
    QTest::newRow("Arabic") << QStringLiteral("ar");
    QTest::newRow("Hebrew") << QStringLiteral("he");
}

// The lines of a page's text stand 1.4 times the font size apart, whatever
// the script's own line spacing: tall Arabic lines would take the picture's
// room.
void ImageHelpScreenTest::textLinesStandByTheFontSizeInEveryScript()
{
    QFETCH(QString, language);
    m_fixture->shell().state().locale().setLocale(language);
    GuideView view{m_fixture->openGuide(example2Guide)};
    view.pager()->jumpToPage(4);
    const auto *label = view.page(4)->findChild<QLabel *>(QStringLiteral("page_text"));
    QVERIFY(label);
    // Lines are parted by <br>, so two breaks mean three lines.
    const int lines = int(label->text().count(QStringLiteral("<br>"))) + 1;
    // Over several lines a wrong spacing adds up and stands out from the 4 px allowed below.
    QVERIFY(lines >= 3);
    // QFontInfo tells the size of the font really in use, which may differ from the one asked for.
    const int fontPx = QFontInfo(label->font()).pixelSize();
    QVERIFY(fontPx > 0);
    // Wide enough that no line wraps.
    const int height = label->heightForWidth(4000);
    // Four lines at 20 px should take 4 x 20 x 1.4 = 112 px, so 108 to 116 passes. This is the
    // upper bound, which tall scripts would break; the lower one follows.
    QVERIFY2(height <= qRound(lines * fontPx * 1.4) + 4,
        qPrintable(QStringLiteral("%1 lines take %2 px").arg(lines).arg(height)));
    QVERIFY(height >= qRound(lines * fontPx * 1.4) - 4);
}

// Checks the navigator directly after the click, without waiting: the guide is off the stack at
// once. The server must have seen nothing, since no asks for no example.
void ImageHelpScreenTest::noClosesTheGuide()
{
    GuideView view = openOnQuestion(example4Guide);
    QPointer<ImageHelpScreen> screen = view.screen;
    QTest::mouseClick(view.answer("answer_no"), Qt::LeftButton);
    QCOMPARE(m_fixture->navigator().depth(), 1);
    QCOMPARE(m_fixture->navigator().current(), m_fixture->first());
    QVERIFY(m_fixture->server().requests().isEmpty());
}

// Two languages by four ways out make eight rows. The keys are the same for both, so Alt+Left also
// leaves the guide in Arabic.
void ImageHelpScreenTest::theGuideIsLeftByKeyboard_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("tabFirst");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        const QByteArray in = " (" + language.toLatin1() + ")";
        QTest::newRow("Escape" + in) << language << false << int(Qt::Key_Escape) << none;
        QTest::newRow("Alt+Left" + in)
            << language << false << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Tab, Space" + in) << language << true << int(Qt::Key_Space) << none;
        QTest::newRow("Tab, Enter" + in) << language << true << int(Qt::Key_Return) << none;
    }
}

// Keys go to whichever widget has the focus, as from a real keyboard, so this also shows that the
// focus starts where the guide can hear them.
void ImageHelpScreenTest::theGuideIsLeftByKeyboard()
{
    QFETCH(QString, language);
    QFETCH(bool, tabFirst);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_fixture->shell().state().locale().setLocale(language);
    GuideView view{m_fixture->openGuide(example1Guide)};
    QToolButton *close = view.child<QToolButton>("close_guide");
    if (tabFirst) {
        // The first stop of Tab, at the reading start of the title bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Space and Enter only close the guide if the close button has the focus, so this has to
        // hold before the key is sent.
        QCOMPARE(QApplication::focusWidget(), close);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    // Waits, since the guide need not be gone by the time the key click returns.
    QVERIFY(zq::test::waitUntil(
        [&] { return m_fixture->navigator().current() == m_fixture->first(); }));
    QCOMPARE(m_fixture->navigator().depth(), 1);
    QVERIFY(m_fixture->server().requests().isEmpty());
}

void ImageHelpScreenTest::theFocusIsOnTheWayOn_data()
{
    QTest::addColumn<const HelpGuide *>("guide");
    // The object name of the widget that should hold the focus on the last page.
    QTest::addColumn<QString>("last");
    QTest::newRow("a guide without a question ends on its close button")
        << &createTournamentGuide << "close_guide";
    QTest::newRow("a guide with a question ends on its yes") << &example1Guide << "answer_yes";
}

// The guide opens with the focus on its way on, the next page's arrow, which
// a screen reader names; Enter goes on page by page, and where the arrow goes
// the focus goes to the way on of the last page.
void ImageHelpScreenTest::theFocusIsOnTheWayOn()
{
    QFETCH(const HelpGuide *, guide);
    QFETCH(QString, last);
    GuideView view{m_fixture->openGuide(*guide)};
    QCOMPARE(QApplication::focusWidget(), view.next());
    QCOMPARE(view.next()->accessibleName(), catalogue().next_page_tooltip());
    // One Enter for each turn: 3 for the four pages of the first row, 7 for the eight of the
    // second. The focus has to stay on the arrow between turns, or the next Enter would go
    // elsewhere.
    for (int page = 1; page < guide->pageCount(); ++page) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        m_fixture->finishAnimations();
        QCOMPARE(view.screen->currentPage(), page);
    }
    // There may be no focus widget at all once the arrow is hidden, so this comes before the name
    // is read.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), last);
}

void ImageHelpScreenTest::theRequestAsksForTheGuidesExample()
{
    // Stored with spaces and a line break around it, while the header below must carry the bare
    // token.
    m_fixture->storeToken(QStringLiteral("  tok-1 \n"));
    // The delay of 300 ms keeps the request open long enough for the checks of the busy state.
    m_fixture->server().script(
        kRoute, {.body = R"({"success":true,"tournament_id":57})", .delayMs = 300});
    GuideView view = openOnQuestion(basicManagementGuide);
    answerYes(view);

    // While it runs the answers make way for a spinner; the guide still turns.
    QVERIFY(view.screen->isBusy());
    QVERIFY(!view.answer("answer_yes")->isVisible());
    QVERIFY(view.child("example_progress")->isVisible());
    QVERIFY(view.previous()->isVisible());
    QVERIFY(zq::test::waitUntil([this] { return !m_fixture->server().requests().isEmpty(); }));

    const zq::test::LoggedRequest request = m_fixture->server().requests().constFirst();
    QCOMPARE(request.method, QStringLiteral("POST"));
    // route() leaves out the query, which is why the ts value is checked on its own.
    QCOMPARE(request.route(), kRoute);
    QVERIFY(!request.queryValue(QStringLiteral("ts")).isEmpty());
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-1"));
    const nlohmann::json body = nlohmann::json::parse(request.body.toStdString());
    QVERIFY(body.is_object());
    // The body holds the example number and nothing else, as a JSON integer: 2 and not "2", taken
    // from the basic management guide.
    QCOMPARE(body.size(), size_t(1));
    QVERIFY(body.at("example_number").is_number_integer());
    QCOMPARE(body.at("example_number").get<int>(), 2);

    // The id comes from the scripted reply, so this sees the request through to its end.
    QVERIFY(zq::test::waitUntil([this] { return storedTournament() == 57; }));
}

// Qt Test runs this before init(), so the rows may take texts from catalogue() but nothing from
// m_fixture. A stored value of 3 means that the reply left the earlier choice alone.
void ImageHelpScreenTest::repliesEndTheRequest_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("stored"); // the selected tournament afterwards (3 before)
    QTest::addColumn<QString>("bar"); // a prefix of the bar's text
    QTest::addColumn<BarColour>("colour");

    const QString loadFailed = catalogue().error_tournament_data_load_failed();
    QTest::newRow("set up, no message")
        << 200 << QByteArray(R"({"success":true,"tournament_id":57})") << qint64(57)
        << catalogue().action_completed_successfully() << BarColour::Success;
    QTest::newRow("set up, with a message")
        << 200 << QByteArray(R"({"success":true,"tournament_id":58,"message":"Ready."})")
        << qint64(58) << QStringLiteral("Ready.") << BarColour::Success;
    // The id is 2^53 + 1. Read as a double it would turn into 9007199254740992, so it has to stay
    // an integer all the way to the settings.
    QTest::newRow("an id beyond 53 bits")
        << 200 << QByteArray(R"({"success":true,"tournament_id":9007199254740993})")
        << qint64(9007199254740993) << catalogue().action_completed_successfully()
        << BarColour::Success;
    QTest::newRow("refused with a message")
        << 200 << QByteArray(R"({"success":false,"message":"X"})") << qint64(3)
        << QStringLiteral("Error: Exception: X") << BarColour::Failure;
    QTest::newRow("refused without a message")
        << 200 << QByteArray(R"({"success":false})") << qint64(3)
        << QStringLiteral("Error: Exception: ") + loadFailed << BarColour::Failure;
    // The message in the body counts even with status 500; the status itself is not shown.
    QTest::newRow("refused with a server error")
        << 500 << QByteArray(R"({"success":false,"message":"Down"})") << qint64(3)
        << QStringLiteral("Error: Exception: Down") << BarColour::Failure;
    // Only the JSON value true counts as success. With 1 the reply is a refusal without a message,
    // and its id 5 is not stored.
    QTest::newRow("success 1 is no success")
        << 200 << QByteArray(R"({"success":1,"tournament_id":5})") << qint64(3)
        << QStringLiteral("Error: Exception: ") + loadFailed << BarColour::Failure;
    QTest::newRow("success \"true\" is no success")
        << 200 << QByteArray(R"({"success":"true","tournament_id":5})") << qint64(3)
        << QStringLiteral("Error: Exception: ") + loadFailed << BarColour::Failure;
    // Nothing can be read from such a body, so the text names the status in place of a message.
    QTest::newRow("an HTML page") << 502 << QByteArray("<html><body>Bad gateway</body></html>")
                                  << qint64(3)
                                  << QStringLiteral("Error: the reply is not JSON (status 502)")
                                  << BarColour::Failure;
    // An expired session is a refusal like any other here: no sign-out.
    QTest::newRow("401 with a message")
        << 401 << QByteArray(R"({"success":false,"message":"Token expired"})") << qint64(3)
        << QStringLiteral("Error: Exception: Token expired") << BarColour::Failure;
    QTest::newRow("401 without a message")
        << 401 << QByteArray(R"({"success":false})") << qint64(3)
        << QStringLiteral("Error: Exception: ") + loadFailed << BarColour::Failure;
    // Valid JSON, but not an object. Only the prefix is compared, as the rest is the wording of
    // the error.
    QTest::newRow("a list") << 200 << QByteArray("[]") << qint64(3) << QStringLiteral("Error: ")
                            << BarColour::Failure;
    // The example exists: its id is stored before the message is read.
    QTest::newRow("a message that is not a text")
        << 200 << QByteArray(R"({"success":true,"tournament_id":57,"message":5})") << qint64(57)
        << QStringLiteral("Error: ") << BarColour::Failure;
    // The id must be a number; the text "57" is not converted, and the earlier choice stays.
    QTest::newRow("an id that is a text")
        << 200 << QByteArray(R"({"success":true,"tournament_id":"57"})") << qint64(3)
        << QStringLiteral("Error: ") << BarColour::Failure;
    QTest::newRow("no id") << 200 << QByteArray(R"({"success":true})") << qint64(3)
                           << QStringLiteral("Error: ") << BarColour::Failure;
}

void ImageHelpScreenTest::repliesEndTheRequest()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(qint64, stored);
    QFETCH(QString, bar);
    QFETCH(BarColour, colour);

    m_fixture->storeToken(QStringLiteral("tok-1"));
    // Waits until the value is written, so the failure rows really start from 3 and the success
    // rows have something to replace.
    QCoro::waitFor(m_fixture->preferences().setInt(QStringLiteral("selected_tournament_id"), 3));
    m_fixture->server().script(kRoute, {.status = status, .body = body});
    GuideView view = openOnQuestion(example1Guide);
    // Success destroys the guide, and the QPointer turns null then, which the success branch waits
    // for.
    QPointer<ImageHelpScreen> screen = view.screen;
    answerYes(view);
    zq::MessageBarHost &bars = m_fixture->bars();
    QVERIFY(zq::test::waitUntil([&] { return bars.isShowing(); }));
    // Gives a second bar that is already queued the chance to appear, so that the counts below are
    // worth something.
    QCoreApplication::processEvents();

    // One bar, once.
    QVERIFY2(bars.currentText().startsWith(bar), qPrintable(bars.currentText()));
    // A failure names what went wrong after its prefix.
    if (colour == BarColour::Failure)
        QVERIFY(bars.currentText().size() > QStringLiteral("Error: ").size());
    QCOMPARE(bars.currentColour(), std::optional<BarColour>(colour));
    // No bar is waiting behind the one shown, and the server got one request, so a failure is not
    // tried again.
    QCOMPARE(bars.waitingCount(), 0);
    QCOMPARE(m_fixture->server().requests().size(), 1);

    QCOMPARE(storedTournament(), std::optional<qint64>(stored));
    zq::Navigator &navigator = m_fixture->navigator();
    // Success replaces the whole stack with the main page; a failure leaves the guide on its
    // question, ready for another try.
    if (colour == BarColour::Success) {
        // The main page is the only screen.
        QVERIFY(zq::test::waitUntil([&] { return !screen; }));
        QCOMPARE(navigator.depth(), 1);
        QCOMPARE(navigator.current()->objectName(), QStringLiteral("main_screen"));
        QVERIFY(navigator.current() != m_fixture->first());
    } else {
        // The session stays, whatever the status.
        QCOMPARE(Session::instance().accessToken(), QStringLiteral("tok-1"));
        // The guide is still on top, so reading it through view below is allowed here, unlike
        // after a success.
        QCOMPARE(navigator.current(), screen.data());
        QVERIFY(!screen->isBusy());
        // Both answers are back and the spinner is gone, so the user can press yes again.
        QVERIFY(view.answer("answer_yes")->isVisible());
        QVERIFY(view.answer("answer_no")->isVisible());
        QVERIFY(!view.child("example_progress")->isVisible());
    }
}

void ImageHelpScreenTest::aTimeOutEndsTheRequest()
{
    m_fixture->storeToken(QStringLiteral("tok-1"));
    // The reply is held back for 60 seconds so that it cannot arrive before the clock is moved on.
    m_fixture->server().script(
        kRoute, {.body = R"({"success":true,"tournament_id":57})", .delayMs = 60000});
    GuideView view = openOnQuestion(example2Guide);
    answerYes(view);
    // The request has to be under way before the clock moves, or there would be nothing yet to
    // time out.
    QVERIFY(zq::test::waitUntil([this] { return !m_fixture->server().requests().isEmpty(); }));
    QVERIFY(view.screen->isBusy());

    // Moves the fixture's clock one second past the limit for a post, so the test does not wait
    // for it in real time.
    m_fixture->clock().advance(zq::Settings::postTimeoutMs() + 1000);
    zq::MessageBarHost &bars = m_fixture->bars();
    QVERIFY(zq::test::waitUntil([&] { return bars.isShowing(); }));
    // The example may have been set up: the text says that nobody knows.
    QVERIFY2(bars.currentText().startsWith(QStringLiteral("Error: "))
            && bars.currentText().endsWith(
                "\n" + AppLocalizations::of(view.screen).outcome_not_known_message()),
        qPrintable(bars.currentText()));
    QCOMPARE(bars.currentColour(), std::optional<BarColour>(BarColour::Failure));
    QCOMPARE(bars.waitingCount(), 0);
    QVERIFY(!view.screen->isBusy());
    QVERIFY(view.answer("answer_yes")->isVisible());
    // Nothing was stored before, unlike in repliesEndTheRequest(), so an empty value shows that
    // the time-out wrote no id.
    QCOMPARE(storedTournament(), std::nullopt);
}

void ImageHelpScreenTest::closingDuringTheRequestChangesNothing()
{
    m_fixture->storeToken(QStringLiteral("tok-1"));
    // The reply is a success on purpose: handled as usual it would store 57 and show a bar, which
    // the checks at the end would notice. The 200 ms leave time to close the guide first.
    m_fixture->server().script(
        kRoute, {.body = R"({"success":true,"tournament_id":57})", .delayMs = 200});
    // Set up before the request starts, so that the reply cannot be missed.
    QSignalSpy replied(&m_fixture->server(), &zq::test::StandInServer::replySent);
    GuideView view = openOnQuestion(example4Guide);
    answerYes(view);
    // Closing any earlier could come before the request was sent, which is another case.
    QVERIFY(zq::test::waitUntil([this] { return !m_fixture->server().requests().isEmpty(); }));
    QTest::mouseClick(view.child<QToolButton>("close_guide"), Qt::LeftButton);
    QCOMPARE(m_fixture->navigator().current(), m_fixture->first());

    // The reply comes, and is let go.
    QVERIFY(zq::test::waitUntil([&] { return replied.count() == 1; }));
    // The server having sent the reply is not enough: the app must also be done with the request.
    // Only then do the checks that nothing happened mean anything.
    QVERIFY(zq::test::waitUntil([this] { return m_fixture->clock().requestsOut() == 0; }));
    QCOMPARE(storedTournament(), std::nullopt);
    QVERIFY(!m_fixture->bars().isShowing());
    QCOMPARE(m_fixture->navigator().depth(), 1);
    QCOMPARE(m_fixture->navigator().current(), m_fixture->first());
}

// The tests show widgets and move the focus, so they need a full QApplication, unlike tests that
// only read texts.
QTEST_MAIN(ImageHelpScreenTest)
#include "tst_image_help_screen.moc"
