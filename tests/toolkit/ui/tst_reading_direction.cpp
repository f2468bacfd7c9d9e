// Right-to-left screens: a title or a sentence starts on the screen's reading
// side whatever script its first word is in, and a wrapped right-to-left line
// keeps all its letters inside its label.
#include "tests/support/ink.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/reading_label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QtTest>
#include <limits>

using namespace zq;
using zq::test::inkBox;
using zq::test::picture;

namespace {

const QString kHebrewSentence
    = QStringLiteral(u"\u05D4\u05E4\u05E1\u05D9\u05E7 \u05DC\u05E9\u05D7\u05E7");

// The label's text as the program's style draws it in `direction`, into the
// label's contents: the picture a label of that direction must give.
QImage expectedText(const QLabel *label, Qt::LayoutDirection direction, QColor fill)
{
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setLayoutDirection(direction);
    int flags = int(QStyle::visualAlignment(direction, label->alignment()));
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    label->style()->drawItemText(&painter, label->contentsRect(), flags, label->palette(), true,
        label->text(), label->foregroundRole());
    return image;
}

// The label's letters alone, on `fill`.
QImage textOnly(QLabel *label, QColor fill)
{
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(fill);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The part of `image` its letters cover.
QImage letters(const QImage &image, QColor fill)
{
    return image.copy(inkBox(image, image.rect(), fill.rgb()));
}

// How far two pictures of letters differ: the sum of their pixels' distances,
// or the most it can be when they are not of one size.
qint64 difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::numeric_limits<qint64>::max() / 16;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum;
}

} // namespace

class ReadingDirectionTest : public QObject
{
    Q_OBJECT

private slots:
    // The shell puts the program's style in place.
    void initTestCase() { m_shell = new AppShell; }
    void cleanupTestCase() { delete m_shell; }

    void appBarTitleStartsOnTheReadingSide_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("title");
        QTest::newRow("rtl, latin first")
            << Qt::RightToLeft << QStringLiteral(u"ID: 7 \u00B7 Spring Cup");
        QTest::newRow("rtl, hebrew") << Qt::RightToLeft << kHebrewSentence;
        QTest::newRow("ltr, hebrew first")
            << Qt::LeftToRight << kHebrewSentence + QStringLiteral(" Cup");
        QTest::newRow("ltr, latin") << Qt::LeftToRight << QStringLiteral("Spring Cup");
    }
    void appBarTitleStartsOnTheReadingSide()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, title);
        AppBar bar(title);
        bar.setLayoutDirection(direction);
        bar.resize(600, 56);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QLabel *label = nullptr;
        for (QLabel *candidate : bar.findChildren<QLabel *>())
            if (candidate->text() == title)
                label = candidate;
        QVERIFY(label);
        const QImage image = picture(&bar);
        const QRect area = label->geometry();
        const QRect ink = inkBox(image, area, image.pixel(area.left(), area.top()));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.width() < area.width() / 2, "the title fills less than half the bar");
        // The letters touch the reading side of the title's room and leave the
        // other side empty.
        if (direction == Qt::RightToLeft)
            QVERIFY2(area.right() - ink.right() < 12,
                qPrintable(QStringLiteral("%1 vs %2").arg(ink.right()).arg(area.right())));
        else
            QVERIFY2(ink.left() - area.left() < 12,
                qPrintable(QStringLiteral("%1 vs %2").arg(ink.left()).arg(area.left())));
    }

    // A sentence that begins with a Latin player name is still a sentence of
    // the screen's language: on a right-to-left screen it is laid out right to
    // left, the name at its right end.
    void messageBarLaysOutInTheScreensDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("rtl") << Qt::RightToLeft;
        QTest::newRow("ltr") << Qt::LeftToRight;
    }
    void messageBarLaysOutInTheScreensDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        MessageBarHost host;
        host.setLayoutDirection(direction);
        host.resize(500, 60);
        host.showBar(QStringLiteral("Anna Smith ") + kHebrewSentence);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *label = host.findChild<ReadingLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Anna Smith ") + kHebrewSentence);
        const QColor fill(Qt::black);
        const Qt::LayoutDirection other
            = direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
        // Compared by their letters alone: where the line stands in the bar is
        // the label's alignment, not its direction.
        const QImage shown = letters(textOnly(label, fill), fill);
        const QImage expected = letters(expectedText(label, direction, fill), fill);
        const QImage reversed = letters(expectedText(label, other, fill), fill);
        QVERIFY(difference(expected, reversed) > 0);
        QVERIFY2(difference(shown, expected) * 10 < difference(shown, reversed),
            qPrintable(QStringLiteral("%1 against %2")
                           .arg(difference(shown, expected))
                           .arg(difference(shown, reversed))));
    }

    // A full line of a wrapped right-to-left label stays inside the label's
    // room: nothing reaches past its left edge, where the label would cut the
    // line's last letters off. Drawn here as a label draws it (its painter left
    // to right, the direction forced by the text), onto a wider picture.
    void wrappedRightToLeftLinesStayInsideTheirRoom_data()
    {
        QTest::addColumn<int>("slack");
        for (int slack : {0, 1, 2, 3})
            QTest::addRow("line width + %d px", slack) << slack;
    }
    void wrappedRightToLeftLinesStayInsideTheirRoom()
    {
        QFETCH(int, slack);
        QFont font;
        font.setPixelSize(16);
        const QFontMetrics metrics(font);
        const QString firstLine
            = kHebrewSentence + QStringLiteral(u" \u05E2\u05DB\u05E9\u05D9\u05D5");
        const int margin = 40;
        const QRect room(margin, 10, metrics.horizontalAdvance(firstLine) + slack, 120);
        QImage image(room.width() + 2 * margin, 140, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        QApplication::style()->drawItemText(&painter, room,
            Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap
                | Qt::TextExpandTabs | Qt::TextForceRightToLeft,
            palette, true, firstLine + QStringLiteral(" ") + kHebrewSentence, QPalette::WindowText);
        painter.end();
        const QRect ink = inkBox(image, image.rect(), qRgb(255, 255, 255));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.height() > metrics.height(), "the text wraps");
        QVERIFY2(ink.left() >= room.left(),
            qPrintable(
                QStringLiteral("ink from x=%1, room from x=%2").arg(ink.left()).arg(room.left())));
        QVERIFY(ink.right() <= room.right() + 1);
    }

private:
    AppShell *m_shell = nullptr;
};

QTEST_MAIN(ReadingDirectionTest)
#include "tst_reading_direction.moc"
