// The QR scanner page: the first readable code a camera sees closes it with
// the code's text unchanged; codes without text and later detections are
// ignored; the back arrow gives nothing; without a camera the page says so
// and reads picture files instead (a code, a rotated code, a picture without
// a code, a broken file).
#include <QtTest/QtTest>

#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <qcoro/qcorosignal.h>

#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaDevices>

#include "app/l10n/app_localizations.h"
#include "app/tournament-mgmt/qr_scanner_page.h"
#include "tests/support/app/core_fixture.h"
#include "fake_camera_source.h"
#include "tests/support/fake_plugins.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/qr_code_reader.h"
#include "toolkit/platform/qr_code_renderer.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/navigator.h"

using namespace zq::app;

using zq::test::CoreFixture;
using zq::test::FakeCameraSource;

namespace {

// A link as a tournament's code carries it, with the characters that a
// careless reader would trim or re-encode.
const QString kLink = QStringLiteral(
    " https://club.example/league/tournament?id=42&website=https%3A%2F%2Fclub.example — Brno ");

// Needs a current localization. initTestCase installs it before any data function or test runs, so
// pictureFiles_data may call this as well.
const AppLocalizations &en()
{
    return *AppLocalizations::current();
}

QImage codeOf(const QString &text)
{
    zq::QrRenderOptions options;
    options.background = Qt::white;
    options.size = 220;
    return zq::QrCodeRenderer::render(text, options);
}

// White paper with the codes side by side, turned by `degrees`.
QImage sheetOf(const QList<QImage> &codes, qreal degrees = 0)
{
    // Each code gets a cell of 260 pixels. Codes 220 wide start at 30 and 290, so two on a 560
    // pixel sheet keep a white gap of 40 between them. An empty list gives a blank sheet of 40 by
    // 300.
    QImage sheet(int(codes.size()) * 260 + 40, 300, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < codes.size(); ++i)
        painter.drawImage(30 + i * 260, 40, codes[i]);
    // The painter must let go of the sheet before it is returned or transformed.
    painter.end();
    if (degrees == 0)
        return sheet;
    // A slanted turn enlarges the picture to its bounding box: 300 by 300 at 33 degrees becomes
    // about 415 by 415. The new corners are transparent, so the result is drawn over white paper
    // below; a format without alpha, such as JPEG, could not keep them.
    QImage turned = sheet.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    QImage paper(turned.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, turned);
    return paper;
}

// Tells two endings apart: no value means the page has not finished, while a value holding an
// invalid QVariant means it closed without a result.
struct Outcome
{
    std::optional<QVariant> value;
};

} // namespace

class QrScannerPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoreFixture::installEnglish(); }
    void init();
    void cleanup();

    void cameraGivesTheFirstCodeUnchanged();
    void twoCodesInOnePictureGiveTheFirst();
    void codesWithoutTextAreIgnored();
    void onlyTheFirstDetectionCounts();
    void backArrowGivesNoResult();
    void withoutACameraThePageSaysSo();
    void pictureFiles_data();
    void pictureFiles();
    void cancelledPictureChoiceChangesNothing();

private:
    void open();

    std::unique_ptr<CoreFixture> m_fixture;
    std::unique_ptr<zq::test::FakePlugins> m_plugins;
    std::unique_ptr<FakeCameraSource> m_camera;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Becomes null when the page is deleted after closing, so tests that expect it to stay check
    // the pointer before calling it.
    QPointer<QrScannerPage> m_page;
    Outcome m_outcome;
};

// Runs before each test and each data row, so no result, plugin call or file carries over. The
// camera is left out on purpose: a test that wants one must create it before pushing the page.
void QrScannerPageTest::init()
{
    m_fixture = std::make_unique<CoreFixture>();
    m_plugins = std::make_unique<zq::test::FakePlugins>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_outcome = {};
}

// The fixture, whose shell shows the page, goes while the fake plugins are still in place, and the
// directory with the picture files goes last. Resetting m_camera does nothing in tests that made
// none.
void QrScannerPageTest::cleanup()
{
    m_camera.reset();
    m_fixture.reset();
    m_plugins.reset();
    m_dir.reset();
}

// Pushes a page and records its ending in m_outcome. Any fake camera or start hook must be in
// place beforehand, because the page has already started when push returns.
void QrScannerPageTest::open()
{
    m_page = new QrScannerPage;
    zq::Navigator *navigator = m_fixture->shell().navigator();
    // The result arrives after the page has gone: the navigator is the context.
    QCoro::connect(navigator->push(m_page), navigator,
        [this](const QVariant &value) { m_outcome.value = value; });
    QVERIFY(m_page->started());
}

void QrScannerPageTest::cameraGivesTheFirstCodeUnchanged()
{
    m_camera = std::make_unique<FakeCameraSource>();
    QPointer<zq::Navigator> navigator = m_fixture->shell().navigator();
    std::optional<QVariant> result;
    // The page is deleted once it has given its code.
    const QPointer<QrScannerPage> page = new QrScannerPage;
    QCoro::connect(navigator->push(page), navigator.data(),
        [&result](const QVariant &value) { result = value; });
    // No events are processed between push and this check, so the page must have attached its
    // scanner to the camera during the push itself.
    QCOMPARE(m_camera->scanner(), page->scanner());
    QVERIFY(!page->showsUnavailable());
    QCOMPARE(page->findChild<zq::AppBar *>()->title(), en().point_camera_at_qr_code());

    QImage empty(640, 480, QImage::Format_RGB32);
    empty.fill(Qt::darkGray);
    m_camera->look(empty);
    // Waiting for at least six frames shows that the camera was really delivering pictures, so the
    // missing result below means they held no code.
    QVERIFY(zq::test::waitUntil([&] { return m_camera->framesOffered() > 5; }));
    QVERIFY(!result);

    m_camera->look(sheetOf({codeOf(kLink)}));
    QVERIFY(zq::test::waitUntil([&] { return result; }));
    // The link begins and ends with a space and holds percent escapes and a dash outside ASCII, so
    // trimming, decoding or a wrong encoding would each break this comparison.
    QCOMPARE(result->toString(), kLink);
    QCOMPARE(navigator->current(), m_fixture->first());
    // Deletion may or may not have happened by now. Either is accepted, as long as a page that
    // still exists has stopped scanning.
    QVERIFY(!page || !page->scanner() || !page->scanner()->isScanning());
}

void QrScannerPageTest::twoCodesInOnePictureGiveTheFirst()
{
    m_camera = std::make_unique<FakeCameraSource>();
    const QImage picture = sheetOf({codeOf("first code"), codeOf("second code")});
    // The expected code is taken from the reader's own order, not from the position on the sheet.
    // The size check proves both codes are legible; otherwise the test would pass without a real
    // choice.
    const QList<zq::ScannedCode> inPicture = zq::QrCodeReader::read(picture);
    QCOMPARE(inPicture.size(), 2);
    QPointer<zq::Navigator> navigator = m_fixture->shell().navigator();
    std::optional<QVariant> result;
    QCoro::connect(navigator->push(new QrScannerPage), navigator.data(),
        [&result](const QVariant &value) { result = value; });
    m_camera->look(picture);
    QVERIFY(zq::test::waitUntil([&] { return result; }));
    QCOMPARE(result->toString(), *inPicture[0].text);
}

void QrScannerPageTest::codesWithoutTextAreIgnored()
{
    m_camera = std::make_unique<FakeCameraSource>();
    open();
    zq::QrScanner *scanner = m_page->scanner();
    // Emitting the signal directly bypasses the frames, which allows detections that are awkward
    // to draw, starting with an empty list.
    emit scanner->detected({});
    // The first code has bytes but no text, the second is readable. No result is expected even so:
    // the page judges a detection by its first code and does not search the rest.
    emit scanner->detected({zq::ScannedCode{std::nullopt, QByteArray("\x01\x02\xff", 3)},
        zq::ScannedCode{QStringLiteral("second"), "second"}});
    // Detections are handled as they come; a result would be on its way now.
    QCoreApplication::processEvents();
    QVERIFY(!m_outcome.value);
    QVERIFY(m_page && m_page->mounted());
    QVERIFY(!m_page->handled());

    // Scanning goes on: the next readable code closes the page.
    emit scanner->detected({zq::ScannedCode{QStringLiteral("third"), "third"}});
    QVERIFY(zq::test::waitUntil([&] { return m_outcome.value; }));
    QCOMPARE(m_outcome.value->toString(), QString("third"));
}

void QrScannerPageTest::onlyTheFirstDetectionCounts()
{
    m_camera = std::make_unique<FakeCameraSource>();
    QPointer<zq::Navigator> navigator = m_fixture->shell().navigator();
    std::optional<QVariant> result;
    int completions = 0;
    auto *page = new QrScannerPage;
    QCoro::connect(navigator->push(page), navigator.data(), [&](const QVariant &value) {
        result = value;
        ++completions;
    });
    zq::QrScanner *scanner = page->scanner();
    // Both detections are sent without returning to the event loop, so the second reaches the page
    // after it has accepted "one" but before its closing has been delivered.
    emit scanner->detected({zq::ScannedCode{QStringLiteral("one"), "one"}});
    emit scanner->detected({zq::ScannedCode{QStringLiteral("two"), "two"}});
    QVERIFY(zq::test::waitUntil([&] { return result; }));
    // A second result would have been queued behind the first.
    QCoreApplication::processEvents();
    // Counted separately, because the stored value alone would not show how often the continuation
    // ran.
    QCOMPARE(completions, 1);
    QCOMPARE(result->toString(), QString("one"));
    QCOMPARE(navigator->depth(), 1);
}

void QrScannerPageTest::backArrowGivesNoResult()
{
    m_camera = std::make_unique<FakeCameraSource>();
    QPointer<zq::Navigator> navigator = m_fixture->shell().navigator();
    std::optional<QVariant> result;
    auto *page = new QrScannerPage;
    QCoro::connect(navigator->push(page), navigator.data(),
        [&result](const QVariant &value) { result = value; });
    QToolButton *back = nullptr;
    // The bar may also hold hidden buttons. isVisibleTo asks about visibility relative to the
    // page, so it does not depend on the windows above being shown. The last match is kept.
    for (QToolButton *button : page->findChild<zq::AppBar *>()->findChildren<QToolButton *>()) {
        if (button->isVisibleTo(page))
            back = button;
    }
    QVERIFY(back);
    back->click();
    QVERIFY(zq::test::waitUntil([&] { return result; }));
    // The wait above ends once a value has arrived, even an invalid one; this line checks that it
    // carries nothing.
    QVERIFY(!result->isValid());
    QCOMPARE(navigator->current(), m_fixture->first());
}

void QrScannerPageTest::withoutACameraThePageSaysSo()
{
    // No fake is installed here, so the page meets the machine's real devices, and the expected
    // error can only occur where there are none.
    if (!QMediaDevices::videoInputs().isEmpty())
        QSKIP("this machine has a camera");
    open();
    QVERIFY(m_page->showsUnavailable());
    QCOMPARE(m_page->scanner()->error(), zq::QrScanner::Error::NoCamera);
    auto *text = m_page->findChild<QLabel *>("camera_unavailable_text");
    QVERIFY(text && text->isVisible());
    QCOMPARE(text->text(), en().no_camera_available());
    auto *picture = m_page->findChild<QPushButton *>("scan_picture_file");
    QVERIFY(picture && picture->isVisible());
    QCOMPARE(picture->text(), en().scan_qr_gallery_menu());
    QCoreApplication::processEvents();
    QVERIFY(!m_outcome.value);
}

// Runs before init, when the temporary directory does not exist yet. The rows therefore hold bare
// file names, which pictureFiles resolves and writes. A row fills either "result" or "bar", and
// that decides which ending is checked.
void QrScannerPageTest::pictureFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("result"); // empty: the page stays
    QTest::addColumn<QString>("bar");

    QTest::newRow("a code") << QString("code.png") << kLink << QString();
    QTest::newRow("a rotated code") << QString("rotated.jpg") << kLink << QString();
    QTest::newRow("no code") << QString("plain.png") << QString() << en().no_qr_found_message();
    QTest::newRow("broken file") << QString("broken.png") << QString()
                                 << en().failed_to_load_qr_message("");
    // Nothing writes this file, so the row covers a path that cannot be opened and expects the
    // same message as a damaged picture.
    QTest::newRow("missing file") << QString("missing.png") << QString()
                                  << en().failed_to_load_qr_message("");
}

void QrScannerPageTest::pictureFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, result);
    QFETCH(QString, bar);

    QVERIFY(sheetOf({codeOf(kLink)}).save(m_dir->filePath("code.png")));
    // The format follows from the suffix, since none is passed. Quality 95 keeps JPEG artefacts
    // low on the slanted edges.
    QVERIFY(sheetOf({codeOf(kLink)}, 33).save(m_dir->filePath("rotated.jpg"), nullptr, 95));
    QVERIFY(sheetOf({}).save(m_dir->filePath("plain.png")));
    QFile broken(m_dir->filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The PNG signature is genuine but no valid chunks follow, so the file is recognised as a PNG
    // and then fails to decode.
    broken.write("\x89PNG\r\n\x1a\nthis is where the picture broke off");
    broken.close();

    // The machine has no camera; the picture road is the way.
    QrScannerPage::setCameraStart([](zq::QrScanner *scanner) {
        // Reports the error at once instead of starting a camera, so the page offers picture files
        // even on a machine that has one.
        emit scanner->errorOccurred(zq::QrScanner::Error::NoCamera, "none");
    });
    // The picker's answer has to be set before the click that asks for it.
    m_plugins->setValue("zenqua/file_selector", "openFile", m_dir->filePath(file));
    open();
    // The hook is static and would otherwise outlive this page and affect later tests. It is
    // cleared before the next check, which could leave the function early.
    QrScannerPage::setCameraStart(nullptr);
    QVERIFY(m_page->showsUnavailable());
    m_page->findChild<QPushButton *>("scan_picture_file")->click();

    if (!result.isEmpty()) {
        QVERIFY(zq::test::waitUntil([&] { return m_outcome.value; }));
        QCOMPARE(m_outcome.value->toString(), result);
        return;
    }
    QVERIFY(zq::test::waitUntil([&] { return m_fixture->bars().isShowing(); }));
    // Only the beginning is compared, because the expected load failure message was built without
    // the detail that the page may add.
    QVERIFY(m_fixture->bars().currentText().startsWith(bar));
    QCOMPARE(m_fixture->bars().currentColour(), std::optional(zq::BarColour::Default));
    QVERIFY(m_page && m_page->mounted());
    QVERIFY(!m_outcome.value);
}

void QrScannerPageTest::cancelledPictureChoiceChangesNothing()
{
    QrScannerPage::setCameraStart([](zq::QrScanner *scanner) {
        emit scanner->errorOccurred(zq::QrScanner::Error::NoCamera, "none");
    });
    open();
    QrScannerPage::setCameraStart(nullptr);
    m_page->findChild<QPushButton *>("scan_picture_file")->click();
    // The fake plugins are new for each test, so a count of one means the picker was asked once
    // and no other plugin was called.
    QVERIFY(zq::test::waitUntil([&] { return m_plugins->calls().size() == 1; }));
    // The plugin has answered "nothing picked"; its answer reaches the page
    // with the queued work.
    QCoreApplication::processEvents();
    QVERIFY(!m_fixture->bars().isShowing());
    QVERIFY(m_page && m_page->mounted());
    QVERIFY(!m_outcome.value);
}

// Creates the application object that widgets and queued results depend on, then runs the private
// slots in the order they are declared.
QTEST_MAIN(QrScannerPageTest)
#include "tst_qr_scanner_page.moc"
