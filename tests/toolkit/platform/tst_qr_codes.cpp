// QR codes: what the renderer draws reads back as the same text, from a
// picture, a picture file and camera frames; a missing camera is reported;
// the camera module is loaded from beside the toolkit, and where it cannot be
// the scanner reports that the camera failed.
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoFrameFormat>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtMultimediaWidgets/QVideoWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <qcoro/qcorotask.h>
#include <qrencode.h>

#include "tests/support/wait_until.h"
#include "toolkit/platform/platform_error.h"
#include "toolkit/platform/qr_camera_scanner.h"
#include "toolkit/platform/qr_code_reader.h"
#include "toolkit/platform/qr_code_renderer.h"
#include "toolkit/platform/qr_frame_reader.h"
#include "toolkit/platform/qr_scanner.h"

// Takes QR codes through a full round: QrCodeRenderer draws them, or libqrencode where raw bytes
// are needed, and the readers must give the same content back from an image, a file or a video
// frame. sheetOf() and frameOf() turn rendered codes into the input a photo or a camera would
// give. The remaining tests cover the scanner widget: its error without a camera, its effect on
// keyboard focus, and the choice QrScanner::create() makes when the camera module can or cannot be
// loaded.
Q_DECLARE_METATYPE(zq::QrErrorLevel)

namespace {

const QString kTournamentLink = QStringLiteral(
    "https://club.example/league/tournament?id=42&website=https%3A%2F%2Fclub.example%2Fleague");

// A white sheet with the given codes side by side, as a photo of a screen
// would show them.
QImage sheetOf(const QList<QImage> &codes)
{
    // Each code gets a slot 240 pixels wide after a margin of 20. Two codes give a sheet of 520 by
    // 280 with the codes starting at x = 20 and x = 260; a code wider than 240 would be painted
    // over by the next.
    QImage sheet(codes.size() * 240 + 40, 280, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < codes.size(); ++i)
        painter.drawImage(20 + i * 240, 40, codes[i]);
    return sheet;
}

QVideoFrame frameOf(const QImage &picture)
{
    // On a little-endian machine ARGB32 lies in memory as blue, green, red, alpha, the byte order
    // of Format_BGRA8888, so the rows can be copied without touching single pixels.
    const QImage bgra = picture.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(bgra.size(), QVideoFrameFormat::Format_BGRA8888));
    // A frame that cannot be mapped gives an invalid QVideoFrame, which a caller can detect with
    // isValid().
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Rows are copied one at a time because the frame's line length may be larger than width * 4.
    // A single copy of the whole picture would then shift each row further.
    for (int row = 0; row < bgra.height(); ++row) {
        memcpy(
            frame.bits(0) + row * frame.bytesPerLine(0), bgra.constScanLine(row), bgra.width() * 4);
    }
    // The written pixels belong to the frame once it is unmapped, so this comes before the frame
    // is handed on.
    frame.unmap();
    return frame;
}

// QCoro::waitFor() does not pass a coroutine's exception on (it waits for
// ever), so the failure is caught inside a coroutine of our own.
QCoro::Task<> catchFailure(QCoro::Task<QList<zq::ScannedCode>> task, QString &failureCode)
{
    try {
        co_await std::move(task);
    } catch (const zq::PlatformError &error) {
        // The code stays an empty string when nothing is thrown, and the caller's comparison with
        // the expected code then fails.
        failureCode = error.code();
    }
}

} // namespace

class QrCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void renderedCodesReadBack_data();
    void renderedCodesReadBack();
    void textTooLongForAnyVersionGivesNoPicture();
    void readsEveryCodeInAPicture();
    void codesOfBytesHaveNoText();
    void analyzesPictureFiles();
    void readsCameraFrames();
    void reportsAMissingCamera();
    void theCameraViewLeavesTheFocusWhereItWas();
    void createLoadsTheCameraModule();
    void withoutTheCameraModuleTheCameraFails();
};

void QrCodesTest::renderedCodesReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<zq::QrErrorLevel>("level");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("tournament link, as the share dialog draws it")
        << kTournamentLink << zq::QrErrorLevel::L << 200 << 10 << 1.0;
    // The ratio scales the pixels but not the layout: size 200 at 2.0 gives a picture of 400 by
    // 400 with a border of 20 pixels.
    QTest::newRow("high-density screen")
        << kTournamentLink << zq::QrErrorLevel::L << 200 << 10 << 2.0;
    QTest::newRow("level H, wide border")
        << kTournamentLink << zq::QrErrorLevel::H << 300 << 40 << 1.0;
    // These characters lie outside Latin-1, and the last one takes two QChars in a QString, so the
    // text survives only if it is encoded and decoded as Unicode.
    QTest::newRow("non-Latin text, level Q") << QStringLiteral("Turnaj v Brně — 卓球 — \U0001F3D3")
                                             << zq::QrErrorLevel::Q << 240 << 12 << 1.0;
    // A long text needs many modules, which here have to share 384 pixels: 400 less a border of 8
    // on both sides.
    QTest::newRow("long text, level M")
        << QString(600, QLatin1Char('x')) << zq::QrErrorLevel::M << 400 << 8 << 1.0;
}

void QrCodesTest::renderedCodesReadBack()
{
    QFETCH(QString, text);
    QFETCH(zq::QrErrorLevel, level);
    QFETCH(int, size);
    QFETCH(int, border);
    QFETCH(qreal, ratio);
    zq::QrRenderOptions options;
    options.errorLevel = level;
    options.size = size;
    options.border = border;
    options.devicePixelRatio = ratio;
    const QImage code = zq::QrCodeRenderer::render(text, options);

    QCOMPARE(code.size(), QSize(qRound(size * ratio), qRound(size * ratio)));
    QCOMPARE(code.devicePixelRatio(), ratio);
    // The quiet border is the background: transparent all round.
    const int edge = int(border * ratio);
    // One loop walks five lines: the outermost row and columns, the last row of the top border and
    // the first row of the bottom one. With size 200 and border 10 the two inner rows are 9 and
    // 190, so a border drawn one pixel too narrow is caught.
    for (int i = 0; i < code.width(); ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, edge - 1), QPoint(0, i),
                 QPoint(code.width() - 1, i), QPoint(i, code.height() - edge)}) {
            QCOMPARE(qAlpha(code.pixel(p)), 0);
        }
    }
    // The finder pattern's corner module sits just inside the border.
    QCOMPARE(code.pixelColor(edge + 1, edge + 1), QColor(Qt::black));

    // The reader gets the picture with its transparent background, so it has to cope with the
    // alpha channel by itself.
    const QList<zq::ScannedCode> read = zq::QrCodeReader::read(code);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].text, std::optional<QString>(text));
}

void QrCodesTest::textTooLongForAnyVersionGivesNoPicture()
{
    // The largest QR version holds 2953 bytes at the lowest error correction, so 8000 letters fit
    // no version. The failure shows as a null image.
    QVERIFY(zq::QrCodeRenderer::render(QString(8000, QLatin1Char('x'))).isNull());
}

void QrCodesTest::readsEveryCodeInAPicture()
{
    zq::QrRenderOptions options;
    options.background = Qt::white;
    const QImage sheet = sheetOf({zq::QrCodeRenderer::render(QStringLiteral("first"), options),
        zq::QrCodeRenderer::render(QStringLiteral("second"), options)});
    QStringList texts;
    for (const auto &code : zq::QrCodeReader::read(sheet))
        texts.append(code.text.value_or(QString()));
    // The order in which the codes are found is not part of the check, so the texts are sorted
    // first. A code without text would appear as an empty string and fail the comparison.
    texts.sort();
    QCOMPARE(texts, QStringList({"first", "second"}));

    // A picture without a code is no error: the result is an empty list.
    QImage blank(300, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QVERIFY(zq::QrCodeReader::read(blank).isEmpty());
}

void QrCodesTest::codesOfBytesHaveNoText()
{
    // Bytes that are no text in any character set a reader would guess.
    const QByteArray bytes("\x00\x01\x02\xff\xfe\x80\x81\x1b\x7f\x00\x10", 11);
    // The length is passed along because the data contains zero bytes, at which a C string would
    // end. Version 0 lets libqrencode choose the smallest version that fits.
    QRcode *raw = QRcode_encodeData(int(bytes.size()),
        reinterpret_cast<const unsigned char *>(bytes.constData()), 0, QR_ECLEVEL_L);
    QVERIFY(raw);
    const int modules = raw->width;
    // Each module is 6 pixels wide, with four light modules on each side as the quiet zone. A code
    // of 21 modules gives (21 + 8) * 6 = 174 pixels.
    QImage picture((modules + 8) * 6, (modules + 8) * 6, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            // libqrencode keeps the colour in the lowest bit of each byte, 1 for black. The other
            // bits describe the module's role and must be masked out.
            if (raw->data[row * modules + column] & 1)
                painter.fillRect((column + 4) * 6, (row + 4) * 6, 6, 6, Qt::black);
        }
    }
    // Painting is finished before the picture is handed to the reader.
    painter.end();
    // The caller owns the symbol from QRcode_encodeData(), and its modules are not needed once
    // they are painted.
    QRcode_free(raw);

    const QList<zq::ScannedCode> read = zq::QrCodeReader::read(picture);
    QCOMPARE(read.size(), 1);
    // The raw bytes must come back whole, the leading zero included, while the text stays unset
    // rather than holding a wrong guess.
    QCOMPARE(read[0].bytes, bytes);
    QVERIFY(!read[0].text.has_value());
}

void QrCodesTest::analyzesPictureFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString codeFile = dir.filePath(QStringLiteral("code.png"));
    QVERIFY(zq::QrCodeRenderer::render(kTournamentLink).save(codeFile));
    const QString notAPicture = dir.filePath(QStringLiteral("notes.png"));
    {
        // The inner scope closes the file, and so writes out its buffer, before analyzeFile()
        // opens it. The .png name on plain text makes the content decide, not the suffix.
        QFile file(notAPicture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }

    const QList<zq::ScannedCode> read = QCoro::waitFor(zq::QrCodeReader::analyzeFile(codeFile));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].text, std::optional<QString>(kTournamentLink));

    // A file that is no picture and a file that does not exist are reported with the same code.
    for (const QString &path : {notAPicture, dir.filePath(QStringLiteral("missing.png"))}) {
        QString failureCode;
        QCoro::waitFor(catchFailure(zq::QrCodeReader::analyzeFile(path), failureCode));
        QCOMPARE(failureCode, QStringLiteral("unreadable_image"));
    }
}

void QrCodesTest::readsCameraFrames()
{
    zq::QrFrameReader reader;
    reader.setActive(true);
    QSignalSpy detected(&reader, &zq::QrFrameReader::detected);

    QImage empty(320, 240, QImage::Format_RGB32);
    empty.fill(Qt::gray);
    // A frame without a code goes first, so the reader has to get past it before it finds one.
    reader.offer(frameOf(empty));
    zq::QrRenderOptions options;
    options.background = Qt::white;
    const QVideoFrame withCode
        = frameOf(sheetOf({zq::QrCodeRenderer::render(kTournamentLink, options)}));
    QVERIFY(withCode.isValid());
    // A frame that arrives while one is read is dropped; offer until one is taken.
    QVERIFY(zq::test::waitUntil([&] { return (reader.offer(withCode), !detected.isEmpty()); }));

    // The frame may have been offered and read more than once by now, so the latest detection is
    // taken and the number of signals is not checked.
    const auto codes = detected.last()[0].value<QList<zq::ScannedCode>>();
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes[0].text, std::optional<QString>(kTournamentLink));
}

void QrCodesTest::reportsAMissingCamera()
{
    // The missing camera cannot be simulated here, so the test is skipped on a machine that has
    // one.
    if (!QMediaDevices::videoInputs().isEmpty())
        QSKIP("this machine has a camera");
    zq::QrCameraScanner scanner;
    scanner.resize(320, 480);
    scanner.show();
    QSignalSpy failed(&scanner, &zq::QrCameraScanner::errorOccurred);
    scanner.start();
    // No event loop runs between start() and this line, so the error must be emitted from within
    // start().
    QCOMPARE(failed.size(), 1);
    QCOMPARE(scanner.error(), zq::QrCameraScanner::Error::NoCamera);
    QCOMPARE(
        failed[0][0].value<zq::QrCameraScanner::Error>(), zq::QrCameraScanner::Error::NoCamera);
    QVERIFY(!scanner.errorString().isEmpty());
    QVERIFY(!scanner.isScanning());
    // The error display stands in place of the camera view.
    QVERIFY(!scanner.findChild<QVideoWidget *>()->isVisible());
    const QList<QLabel *> labels = scanner.findChildren<QLabel *>();
    // The message is looked for among all labels, and the label must be visible as well as carry
    // the text.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&](QLabel *label) {
        return label->isVisible() && label->text() == scanner.errorString();
    }));
}

void QrCodesTest::theCameraViewLeavesTheFocusWhereItWas()
{
    // The view draws in a window of its own, which the offscreen platform
    // makes the active one as it shows, as some desktops do.
    // It comes into a window that is already active, as the scanner's page
    // opens over the main page.
    QWidget window;
    window.resize(320, 560);
    auto *column = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    column->addWidget(field);
    window.show();
    // The window has to be active before the field is given focus, as QApplication::focusWidget()
    // reports a widget of the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    // The window the platform activates as the view shows, the view's own.
    bool viewActivated = false;
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
        [&viewActivated, &window](QWindow *focused) {
            viewActivated = viewActivated || (focused && focused != window.windowHandle());
        });
    auto *scanner = new zq::QrCameraScanner;
    // Adding the scanner to the layout makes it a child of the window, which deletes it.
    column->addWidget(scanner);
    QVERIFY(zq::test::waitUntil([&] { return scanner->findChild<QVideoWidget *>()->isVisible(); }));
    // This wait must come before the next one. At the start the window still has the focus, so
    // without it the check below could pass before the view's window had taken the focus at all.
    QVERIFY(zq::test::waitUntil([&] { return viewActivated; }));
    QVERIFY(zq::test::waitUntil(
        [&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
    // Getting the window back is not enough: the field inside it must have the keyboard focus
    // again.
    QVERIFY(zq::test::waitUntil([&] { return QApplication::focusWidget() == field; }));
}

void QrCodesTest::createLoadsTheCameraModule()
{
    // The test takes ownership of what create() returns, hence the unique_ptr.
    std::unique_ptr<zq::QrScanner> scanner(zq::QrScanner::create());
    QVERIFY(qobject_cast<zq::QrCameraScanner *>(scanner.get()));
}

void QrCodesTest::withoutTheCameraModuleTheCameraFails()
{
    zq::setQrCameraModuleFileNameForTests(QStringLiteral("libzq_no_such_camera.so"));
    // The expected warning is registered before create() can log it. QtTest also fails the test if
    // the message never comes.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^QR scanner: the camera module is not loaded: .*libzq_no_such_camera"));
    std::unique_ptr<zq::QrScanner> scanner(zq::QrScanner::create());
    // The made-up file name is withdrawn before the first check, since a failing QVERIFY returns
    // at once and would leave the name set for later code.
    zq::setQrCameraModuleFileNameForTests({});
    QVERIFY(scanner);
    // create() still gives a usable object, though of another class, so callers need no null check
    // for this case and learn of the problem through start().
    QVERIFY(!qobject_cast<zq::QrCameraScanner *>(scanner.get()));
    QSignalSpy failed(scanner.get(), &zq::QrScanner::errorOccurred);
    scanner->start();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].value<zq::QrScanner::Error>(), zq::QrScanner::Error::CameraFailed);
    QCOMPARE(scanner->error(), zq::QrScanner::Error::CameraFailed);
    QVERIFY(!scanner->errorString().isEmpty());
    QCOMPARE(failed[0][1].toString(), scanner->errorString());
    QVERIFY(!scanner->isScanning());
    // stop() must not clear the error: the reason stays readable afterwards.
    scanner->stop();
    QCOMPARE(scanner->error(), zq::QrScanner::Error::CameraFailed);
}

// These tests show widgets, so they need a full QApplication.
QTEST_MAIN(QrCodesTest)
#include "tst_qr_codes.moc"
