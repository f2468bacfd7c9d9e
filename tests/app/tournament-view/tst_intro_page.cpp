// The introduction: arrows, dots and the bottom button follow the slide, Skip
// and Continue run the opener's routine and nothing else, a change of
// language keeps the slide, and a missing picture says which one.
#include <QtTest/QtTest>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "app/l10n/app_localizations.h"
#include "app/main.h"
#include "app/providers/locale_provider.h"
#include "app/state/app_state.h"
#include "app/tournament-view/intro_page.h"
#include "tests/support/app/first_start_fixture.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/assets.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::FirstStartFixture;

namespace {

// The pictures as they are committed.
const QString kSourceAssets = QStringLiteral(ZQ_SOURCE_ASSETS);

// The blue of the current dot, and where it is.
struct BlueDot
{
    int pixels = 0;
    double centreX = 0;
};

BlueDot blueDotOf(QWidget *dots)
{
    const QImage image = dots->grab().toImage();
    BlueDot dot;
    double sumX = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.blue() > 200 && colour.red() < 130 && colour.green() < 180) {
                ++dot.pixels;
                sumX += x;
            }
        }
    }
    dot.centreX = dot.pixels ? sumX / dot.pixels : -1;
    return dot;
}

} // namespace

class IntroPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<FirstStartFixture>();
        zq::Assets::setFolder(kSourceAssets);
        m_completions = 0;
    }
    void cleanup() { m_fixture.reset(); }

    void theSlidesAreRealPictures();
    void arrowsDotsAndButtonFollowTheSlide();
    void theWayOnStandsAtTheSlidesEdgeFromTheStart();
    void skipAndContinueRunTheRoutineOnly();
    void languageChangeKeepsTheSlide();
    void rightToLeftTurnsTheOtherWay();
    void missingPictureNamesItsPath();

private:
    IntroPage *showIntro();
    void turnTo(int slide);
    QToolButton *arrow(const char *name) const
    {
        return m_intro->findChild<QToolButton *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const
    {
        return m_intro->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QString shownTitle() const;

    std::unique_ptr<FirstStartFixture> m_fixture;
    QPointer<IntroPage> m_intro;
    int m_completions = 0;
};

IntroPage *IntroPageTest::showIntro()
{
    m_intro = new IntroPage([this]() -> QCoro::Task<void> {
        ++m_completions;
        co_return;
    });
    m_fixture->show(m_intro);
    return m_intro;
}

void IntroPageTest::turnTo(int slide)
{
    while (m_intro->currentSlide() != slide) {
        const int from = m_intro->currentSlide();
        (from < slide ? arrow("intro_next") : arrow("intro_previous"))->click();
        QVERIFY(zq::test::waitUntil([&] { return m_intro->currentSlide() != from; }));
    }
    // The turn comes to rest: the one slide shown alone.
    QVERIFY(zq::test::waitUntil([this] {
        int shown = 0;
        for (QLabel *title : m_intro->findChildren<QLabel *>("intro_title"))
            shown += title->isVisible();
        return shown == 1;
    }));
}

QString IntroPageTest::shownTitle() const
{
    // At rest only the slide the pager shows is visible.
    for (QLabel *title : m_intro->findChildren<QLabel *>("intro_title")) {
        if (title->isVisible())
            return title->text();
    }
    return QString();
}

void IntroPageTest::theSlidesAreRealPictures()
{
    QStringList names = IntroPage::slidePictures();
    names << "assets/images/logo-wo-w.jpg";
    for (const QString &name : names) {
        const QPixmap picture = zq::Assets::pixmap(name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        // Large enough for the slide's box, and not one plain colour.
        QVERIFY2(qMin(picture.width(), picture.height()) >= 300, qPrintable(name));
        const QImage image = picture.toImage().scaled(16, 16);
        QSet<QRgb> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(name));
    }
    showIntro();
    QVERIFY(m_intro->findChildren<QLabel *>("intro_asset_missing").isEmpty());
}

// The arrows follow the slides' own size, which the page's layout settles
// after the page has its size: on the first slide the way on stands 4 pixels
// inside the slides' far edge, not where a narrower slide area ended.
void IntroPageTest::theWayOnStandsAtTheSlidesEdgeFromTheStart()
{
    showIntro();
    QToolButton *next = arrow("intro_next");
    QVERIFY(next->isVisible());
    QWidget *slides = next->parentWidget();
    QVERIFY(
        zq::test::waitUntil([&] { return next->geometry().right() == slides->width() - 1 - 4; }));
    QVERIFY(slides->rect().contains(next->geometry()));
    QVERIFY(next->mapTo(m_intro, QPoint(next->width(), 0)).x() <= m_intro->width());
    // And again after the window changes its size.
    m_intro->window()->resize(m_intro->window()->width() + 120, m_intro->window()->height());
    QVERIFY(
        zq::test::waitUntil([&] { return next->geometry().right() == slides->width() - 1 - 4; }));
}

void IntroPageTest::arrowsDotsAndButtonFollowTheSlide()
{
    showIntro();
    QWidget *dots = m_intro->findChild<QWidget *>("intro_dots");
    QVERIFY(dots);
    double lastDot = -1;
    for (int slide = 0; slide < IntroPage::kSlideCount; ++slide) {
        turnTo(slide);
        QCOMPARE(m_intro->currentSlide(), slide);
        QCOMPARE(arrow("intro_previous")->isVisible(), slide >= 1);
        QCOMPARE(arrow("intro_next")->isVisible(), slide < IntroPage::kSlideCount - 1);
        const bool last = slide == IntroPage::kSlideCount - 1;
        QCOMPARE(button("intro_skip")->isVisible(), !last);
        QCOMPARE(button("intro_continue")->isVisible(), last);
        QCOMPARE(shownTitle(),
            AppLocalizations::current()
                ->textByName(QStringLiteral("intro_slide%1_title").arg(slide + 1))
                .value());
        // One large blue dot, one step further along at each slide.
        const BlueDot dot = blueDotOf(dots);
        QVERIFY2(dot.pixels > 70 && dot.pixels < 160, qPrintable(QString::number(dot.pixels)));
        QVERIFY(dot.centreX > lastDot + 8);
        lastDot = dot.centreX;
    }
    // Back again from the last slide.
    turnTo(IntroPage::kSlideCount - 2);
    QVERIFY(button("intro_skip")->isVisible());
    QVERIFY(!button("intro_continue")->isVisible());
}

void IntroPageTest::skipAndContinueRunTheRoutineOnly()
{
    showIntro();
    turnTo(3);
    button("intro_skip")->click();
    QVERIFY(zq::test::waitUntil([this] { return m_completions == 1; }));
    turnTo(IntroPage::kSlideCount - 1);
    button("intro_continue")->click();
    QVERIFY(zq::test::waitUntil([this] { return m_completions == 2; }));
    // The page stores nothing and goes nowhere by itself: what the routine
    // would have queued has run.
    QCoreApplication::processEvents();
    QVERIFY(!m_fixture->preferences().contains("intro_seen"));
    QCOMPARE(m_fixture->navigator()->depth(), 1);
    QCOMPARE(m_fixture->navigator()->current(), static_cast<zq::Screen *>(m_intro.data()));
}

void IntroPageTest::languageChangeKeepsTheSlide()
{
    showIntro();
    turnTo(4);
    LocaleProvider &locale = AppState::of(m_intro)->locale();
    locale.setLocale("cs");
    QCOMPARE(m_intro->currentSlide(), 4);
    QCOMPARE(shownTitle(), AppLocalizations::current()->intro_slide5_title());
    QCOMPARE(button("intro_skip")->text(), AppLocalizations::current()->skip_button());
    QCOMPARE(m_intro->findChild<QToolButton *>("intro_language")->text(), "\u010Ce\u0161tina");

    locale.setLocale("de");
    QCOMPARE(m_intro->currentSlide(), 4);
    QCOMPARE(shownTitle(), AppLocalizations::current()->intro_slide5_title());
    QCOMPARE(m_intro->findChild<QToolButton *>("intro_language")->text(), "English");
}

void IntroPageTest::rightToLeftTurnsTheOtherWay()
{
    showIntro();
    AppState::of(m_intro)->locale().setLocale("ar");
    turnTo(2);
    // The way on is at the left edge, the way back at the right one.
    QVERIFY(arrow("intro_next")->geometry().center().x() < m_intro->width() / 2);
    QVERIFY(arrow("intro_previous")->geometry().center().x() > m_intro->width() / 2);
    QCOMPARE(arrow("intro_next")->geometry().left(), 4);
    QCOMPARE(shownTitle(), AppLocalizations::current()->intro_slide3_title());
}

void IntroPageTest::missingPictureNamesItsPath()
{
    QTemporaryDir empty;
    zq::Assets::setFolder(empty.path());
    showIntro();
    const QList<QLabel *> missing = m_intro->findChildren<QLabel *>("intro_asset_missing");
    QCOMPARE(missing.size(), IntroPage::kSlideCount);
    QCOMPARE(missing.first()->text(),
        AppLocalizations::current()->intro_asset_not_found("assets/intro/1-many-sports.jpg"));
    QCOMPARE(missing.first()->text(), "Asset not found:\nassets/intro/1-many-sports.jpg");
    // The slides still turn, with their texts.
    turnTo(1);
    QCOMPARE(shownTitle(), AppLocalizations::current()->intro_slide2_title());
}

QTEST_MAIN(IntroPageTest)
#include "tst_intro_page.moc"
