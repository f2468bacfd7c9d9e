// intro_pictures ASSETS_FOLDER
//
// Draws the pictures of the introduction slides (intro/1-many-sports.jpg …
// intro/8-winner.jpg) and the logo of the site choice page
// (images/logo-wo-w.jpg) into the assets folder, from shapes and the icon
// font the application itself uses. The pictures carry no words, so one set
// serves every language.
#include <QtCore/QDir>
#include <QtCore/QRandomGenerator>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

#include "toolkit/ui/material_icons.h"

namespace {

// Every slide function paints one whole scene, 800 by 600 pixels, through a painter that main
// prepares; logo makes an image of its own. The scenes lay down the background first and then
// build up layers from the small helpers, so the order of calls decides what covers what. The
// painter's pen and brush are shared state: most helpers leave them changed, and many later calls
// rely on the pen being off after disc or shadowed. main walks a table of file names and slide
// functions, saves the results as JPEG and turns any failure into the exit code.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kDarkBlue(0x19, 0x76, 0xD2);
const QColor kLightBlue(0xE3, 0xF2, 0xFD);
const QColor kOrange(0xFF, 0x98, 0x00);
const QColor kGreen(0x43, 0xA0, 0x47);
const QColor kCourt(0x2E, 0x7D, 0x32);
const QColor kRed(0xE5, 0x39, 0x35);
const QColor kPurple(0x8E, 0x24, 0xAA);
const QColor kTeal(0x00, 0x89, 0x7B);
const QColor kGold(0xFF, 0xC1, 0x07);
const QColor kSilver(0xB0, 0xBE, 0xC5);
const QColor kBronze(0xC0, 0x7A, 0x48);
const QColor kGrey(0x9E, 0x9E, 0x9E);
const QColor kInk(0x37, 0x47, 0x4F);

// Must come first in a scene: main hands over an image whose pixels are not yet set, and this fill
// is what gives every one of them a value. Both colours should be opaque for that reason.
void background(QPainter &p, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(0, 0, 0, kHeight);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, kWidth, kHeight), gradient);
    // A few soft circles give the plain background some depth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(90, 80), 140, 140);
    p.drawEllipse(QPointF(720, 520), 180, 180);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(700, 70), 90, 90);
}

// Half of `size` is taken off both coordinates because drawPixmap wants the top left corner: a 72
// pixel icon centred on (400, 100) is drawn at (364, 64). The painter's pen and brush play no part
// and stay as they were.
void glyph(QPainter &p, const char *name, QPointF centre, int size, const QColor &colour)
{
    const QPixmap icon
        = zq::MaterialIcons::instance().pixmap(QString::fromLatin1(name), size, colour, 1.0);
    p.drawPixmap(QPointF(centre.x() - size / 2.0, centre.y() - size / 2.0), icon);
}

void shadowed(QPainter &p, const QRectF &rect, qreal radius, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    // The shadow is six faint layers, the largest first, which add up to the darkest tone close to
    // the card. Layer i moves down 1.5 * i and grows by i: the outermost ends 15 pixels below the
    // card but starts 3 pixels under its top edge, so no shadow shows above it.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 6));
        p.drawRoundedRect(
            rect.translated(0, i * 1.5).adjusted(-i, -i, i, i), radius + i, radius + i);
    }
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
}

// The shadow is the same circle 4 pixels lower, so only a crescent of it shows below the disc. On
// return the pen is off and the brush holds `fill`; a caller that goes on drawing sets its own
// brush.
void disc(QPainter &p, QPointF centre, qreal radius, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(centre + QPointF(0, 4), radius, radius);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

// A person: a head over the shoulders, in one colour.
void person(QPainter &p, QPointF centre, qreal size, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The head ends 0.08 of the size above `centre` and the shoulders start 0.02 above it, which
    // leaves a gap that parts the two: 3.6 pixels at size 60.
    p.drawEllipse(QPointF(centre.x(), centre.y() - size * 0.28), size * 0.2, size * 0.2);
    QPainterPath body;
    const QRectF shoulders(
        centre.x() - size * 0.36, centre.y() - size * 0.02, size * 0.72, size * 0.7);
    body.moveTo(shoulders.left(), shoulders.center().y() + size * 0.1);
    // A negative sweep runs clockwise, so from the left end (180 degrees) the arc passes over the
    // top to the right end. A positive one would draw the lower half of the ellipse instead.
    body.arcTo(shoulders, 180, -180);
    body.closeSubpath();
    p.drawPath(body);
}

// A racket or paddle seen from the front: its head and handle.
void paddle(QPainter &p, QPointF centre, qreal size, const QColor &head, qreal handleLength,
    qreal angle, bool strings)
{
    // From here to restore the origin is the paddle's centre and the axes turn with it, so the
    // shapes below are written as if it stood upright. A positive `angle` turns it clockwise.
    // restore also brings back the caller's pen and brush.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5D, 0x40, 0x37));
    // `handleLength` is a multiple of `size`, not pixels: 0.5 at size 70 gives 35. The handle
    // starts at 0.35 of the size, exactly where the face below ends (-0.45 + 0.8), so changing one
    // means changing the other.
    p.drawRoundedRect(QRectF(-size * 0.07, size * 0.35, size * 0.14, size * handleLength), 4, 4);
    const QRectF face(-size * 0.32, -size * 0.45, size * 0.64, size * 0.8);
    // With strings, `head` colours only the rim and the face stays nearly white; without them it
    // fills the whole face.
    if (strings) {
        p.setPen(QPen(head, size * 0.06));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(face);
        p.setPen(QPen(QColor(0, 0, 0, 60), 1));
        // The strings lie a fixed 9 pixels apart whatever the size, so a larger racket gets more
        // of them. At size 64 the face is about 41 by 51 pixels and takes four upright and five
        // level strings.
        for (qreal x = face.left() + 8; x < face.right() - 4; x += 9)
            p.drawLine(QPointF(x, face.top() + 6), QPointF(x, face.bottom() - 6));
        for (qreal y = face.top() + 8; y < face.bottom() - 4; y += 9)
            p.drawLine(QPointF(face.left() + 6, y), QPointF(face.right() - 6, y));
    } else {
        p.setBrush(head);
        p.drawEllipse(face);
        p.setBrush(QColor(255, 255, 255, 90));
        // Seven holes, evenly spread on an ellipse about the face's own centre, which lies 0.05 of
        // the size above the origin.
        for (int i = 0; i < 7; ++i) {
            const qreal a = i * 2 * M_PI / 7;
            p.drawEllipse(
                QPointF(std::cos(a) * size * 0.17, -size * 0.05 + std::sin(a) * size * 0.22),
                size * 0.03, size * 0.03);
        }
    }
    p.restore();
}

void shuttlecock(QPainter &p, QPointF centre, qreal size)
{
    p.save();
    p.translate(centre);
    // Negative is anticlockwise: the wide end of the skirt leans to the upper left and the cork
    // points to the lower right.
    p.rotate(-30);
    QPainterPath skirt;
    skirt.moveTo(-size * 0.12, size * 0.2);
    skirt.lineTo(-size * 0.38, -size * 0.42);
    skirt.quadTo(0, -size * 0.55, size * 0.38, -size * 0.42);
    skirt.lineTo(size * 0.12, size * 0.2);
    skirt.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(skirt);
    // The ribs fan out because their spacing triples from bottom to top: at size 70 the outer ones
    // run from 7 to 21 pixels off the middle, inside the skirt's edges at 8.4 and 26.6.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(i * size * 0.05, size * 0.2), QPointF(i * size * 0.15, -size * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    // drawChord counts in sixteenths of a degree, anticlockwise, so 180 to 360 degrees is the
    // lower half of the circle: the cork, with its flat side to the skirt.
    p.drawChord(QRectF(-size * 0.15, size * 0.08, size * 0.3, size * 0.3), 180 * 16, 180 * 16);
    p.restore();
}

// A small square pattern that reads as a QR code.
void qrPattern(QPainter &p, const QRectF &area)
{
    constexpr int kModules = 21;
    // The module size comes from the width alone, so `area` has to be square. A width of 150 gives
    // modules of about 7.1 pixels.
    const qreal m = area.width() / kModules;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(area.adjusted(-m, -m, m, m));
    // The fixed seed yields the same pattern on every run, so the picture does not change when it
    // is drawn again. The modules are random and carry no message.
    QRandomGenerator random(112);
    p.setBrush(kInk);
    // Three nested squares of 7, 5 and 3 modules. It expects the brush to be kInk and leaves it
    // so, which lets the three calls below follow one another.
    const auto finder = [&](int col, int row) {
        p.drawRect(QRectF(area.left() + col * m, area.top() + row * m, 7 * m, 7 * m));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(area.left() + (col + 1) * m, area.top() + (row + 1) * m, 5 * m, 5 * m));
        p.setBrush(kInk);
        p.drawRect(QRectF(area.left() + (col + 2) * m, area.top() + (row + 2) * m, 3 * m, 3 * m));
    };
    for (int row = 0; row < kModules; ++row) {
        for (int col = 0; col < kModules; ++col) {
            // The corner zones are 8 modules wide, one more than a finder, which keeps a blank
            // line around it: columns 13 to 20 are left out for the finder at 14. The random
            // generator is asked only outside these zones, so altering them changes the rest of
            // the pattern too.
            const bool inFinder
                = (row < 8 && col < 8) || (row < 8 && col > 12) || (row > 12 && col < 8);
            if (!inFinder && random.bounded(2) == 0)
                p.drawRect(QRectF(area.left() + col * m, area.top() + row * m, m, m));
        }
    }
    finder(0, 0);
    finder(14, 0);
    finder(0, 14);
}

// `screen` receives the display area, which is the frame less 12 pixels at the sides and 34 at top
// and bottom: 276 by 452 for a frame of 300 by 520. It runs before phone returns, with the pen
// already off.
void phone(QPainter &p, const QRectF &frame, const std::function<void(const QRectF &)> &screen)
{
    shadowed(p, frame, 28, kInk);
    const QRectF display = frame.adjusted(12, 34, -12, -34);
    p.setBrush(Qt::white);
    p.drawRoundedRect(display, 8, 8);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(frame.center().x() - 30, frame.top() + 14, 60, 7), 3, 3);
    // The clip cuts off whatever `screen` draws past the display; restore lifts it again and drops
    // the pen and brush the callback left behind.
    p.save();
    p.setClipRect(display);
    screen(display);
    p.restore();
}

// Angles are in degrees, anticlockwise from three o'clock, and a negative span runs clockwise. The
// arrowhead sits at the end of the span and reaches 18 pixels beyond it.
void arrowArc(
    QPainter &p, QPointF centre, qreal radius, qreal startDeg, qreal spanDeg, const QColor &colour)
{
    p.setPen(QPen(colour, 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(box, int(startDeg * 16), int(spanDeg * 16));
    // Sines are subtracted because the painter's y axis points down. The heading is a quarter turn
    // from the end angle, in the direction of travel: a start of 200 and a span of -140 end at 60
    // degrees, and the head then points along -30, to the right and down.
    const qreal end = (startDeg + spanDeg) * M_PI / 180;
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const qreal heading = end + (spanDeg > 0 ? M_PI / 2 : -M_PI / 2);
    const QPointF forward(std::cos(heading), -std::sin(heading));
    const QPointF side(-forward.y(), forward.x());
    QPolygonF head;
    head << tip + forward * 18 << tip + side * 14 << tip - side * 14;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void manySports(QPainter &p)
{
    background(p, kLightBlue, Qt::white);
    const QPointF centre(kWidth / 2.0, kHeight / 2.0 + 10);
    p.setPen(QPen(QColor(0x90, 0xCA, 0xF9), 4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 210, 210);
    disc(p, centre, 95, kBlue);
    glyph(p, "emoji_events", centre, 110, Qt::white);

    struct Sport
    {
        qreal angle;
        QColor colour;
        std::function<void(QPointF)> draw;
    };
    const Sport sports[] = {
        {-90, kGreen, [&](QPointF c) { glyph(p, "sports_tennis", c, 72, Qt::white); }},
        {-30, kOrange, [&](QPointF c) { glyph(p, "sports_volleyball", c, 72, Qt::white); }},
        {30, kRed,
            [&](QPointF c) {
                // The handle's end lies 59.5 pixels from the paddle's centre, more than the disc's
                // radius of 56. Moving the paddle up by 8 brings that end back inside, to about
                // 52.
                paddle(p, c + QPointF(0, -8), 70, QColor(0xC6, 0x28, 0x28), 0.5, 20, false);
            }},
        {90, kPurple, [&](QPointF c) { shuttlecock(p, c, 70); }},
        {150, kTeal,
            [&](QPointF c) { paddle(p, c + QPointF(0, -10), 64, kDarkBlue, 0.7, -20, true); }},
        {210, kDarkBlue,
            [&](QPointF c) {
                paddle(p, c + QPointF(0, -8), 70, QColor(0x26, 0x32, 0x38), 0.45, 15, false);
            }},
    };
    for (const Sport &sport : sports) {
        // Here the sine is added, so these angles run clockwise, unlike those of arrowArc: -90 is
        // the top of the ring, at (400, 100), and the six entries stand 60 degrees apart.
        const qreal a = sport.angle * M_PI / 180;
        const QPointF at(centre.x() + 210 * std::cos(a), centre.y() + 210 * std::sin(a));
        disc(p, at, 56, sport.colour);
        sport.draw(at);
    }
}

void rotation(QPainter &p)
{
    background(p, QColor(0xE8, 0xF5, 0xE9), Qt::white);
    // The court, seen from above, with its net.
    const QRectF court(130, 110, 540, 300);
    shadowed(p, court, 14, kCourt);
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(court.adjusted(24, 24, -24, -24));
    p.drawLine(QPointF(court.center().x(), court.top() + 10),
        QPointF(court.center().x(), court.bottom() - 10));
    p.setPen(QPen(QColor(255, 255, 255, 160), 2, Qt::DotLine));
    p.drawLine(QPointF(court.left() + 24, court.center().y()),
        QPointF(court.center().x(), court.center().y()));
    p.drawLine(QPointF(court.center().x(), court.center().y()),
        QPointF(court.right() - 24, court.center().y()));

    // A player's index picks the same colour on the court and on the cards below, which is how the
    // eye follows one player from game to game.
    const QColor players[] = {kBlue, kOrange, kRed, kPurple};
    const QPointF places[] = {{260, 190}, {260, 330}, {540, 190}, {540, 330}};
    for (int i = 0; i < 4; ++i) {
        disc(p, places[i], 38, Qt::white);
        person(p, places[i] + QPointF(0, 4), 60, players[i]);
    }
    // The two arcs are half a turn apart and both run clockwise, from 200 to 60 degrees and from
    // 20 to -120, with gaps of 40 degrees between them.
    arrowArc(p, court.center(), 62, 200, -140, kGold);
    arrowArc(p, court.center(), 62, 20, -140, kGold);

    // Below: the pairs change from game to game.
    const int pairs[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    for (int g = 0; g < 3; ++g) {
        const QRectF card(120 + g * 195, 450, 170, 90);
        shadowed(p, card, 14, Qt::white);
        for (int side = 0; side < 2; ++side) {
            for (int k = 0; k < 2; ++k) {
                // The step of 26 is twice the disc's radius, so partners touch. The four offsets,
                // 28, 54, 116 and 142, are symmetric about the dividing line at 85.
                const QPointF at(card.left() + 28 + side * 88 + k * 26, card.center().y());
                disc(p, at, 13, players[pairs[g][side * 2 + k]]);
            }
        }
        p.setPen(QPen(kGrey, 3));
        p.drawLine(QPointF(card.center().x(), card.top() + 22),
            QPointF(card.center().x(), card.bottom() - 22));
    }
}

void cloud(QPainter &p)
{
    background(p, kLightBlue, Qt::white);
    const QPointF centre(kWidth / 2.0, 230);
    // Lines from the cloud to the devices that share it.
    const QPointF devices[] = {{150, 470}, {400, 500}, {650, 470}};
    p.setPen(QPen(QColor(0x90, 0xCA, 0xF9), 5, Qt::DashLine, Qt::RoundCap));
    // The lines go down before the cloud and the discs, which then cover their ends.
    for (const QPointF &device : devices)
        p.drawLine(centre + QPointF(0, 90), device);
    // glyph casts no shadow of its own, so a faint black copy 8 pixels lower serves as one.
    glyph(p, "cloud", centre + QPointF(0, 8), 360, QColor(0, 0, 0, 25));
    glyph(p, "cloud", centre, 360, kBlue);
    disc(p, centre + QPointF(0, 30), 58, Qt::white);
    glyph(p, "dns", centre + QPointF(0, 30), 70, kDarkBlue);
    const char *icons[] = {"smartphone", "devices", "smartphone"};
    const QColor colours[] = {kOrange, kGreen, kPurple};
    for (int i = 0; i < 3; ++i) {
        disc(p, devices[i], 54, colours[i]);
        glyph(p, icons[i], devices[i], 64, Qt::white);
    }
    disc(p, QPointF(560, 150), 30, kGreen);
    glyph(p, "sync", QPointF(560, 150), 40, Qt::white);
}

void creation(QPainter &p)
{
    background(p, QColor(0xFF, 0xF3, 0xE0), Qt::white);
    phone(p, QRectF(250, 40, 300, 520), [&](const QRectF &screen) {
        p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), 56), kBlue);
        glyph(p, "emoji_events", QPointF(screen.left() + 32, screen.top() + 28), 30, Qt::white);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(screen.left() + 58, screen.top() + 22, 120, 12), 6, 6);
        // Five rows, one for each entry of `dot`. They step by 66 pixels and the last ends 392
        // below the display's top, within its height of 452.
        for (int i = 0; i < 5; ++i) {
            const QRectF row(
                screen.left() + 14, screen.top() + 76 + i * 66, screen.width() - 28, 52);
            p.setBrush(i == 0 ? QColor(0xE3, 0xF2, 0xFD) : QColor(0xF5, 0xF5, 0xF5));
            p.drawRoundedRect(row, 8, 8);
            const QColor dot[] = {kGreen, kOrange, kRed, kPurple, kTeal};
            disc(p, QPointF(row.left() + 26, row.center().y()), 14, dot[i]);
            p.setBrush(QColor(0xBD, 0xBD, 0xBD));
            p.drawRoundedRect(QRectF(row.left() + 52, row.top() + 14, 130 - i * 12, 10), 5, 5);
            p.setBrush(QColor(0xE0, 0xE0, 0xE0));
            p.drawRoundedRect(QRectF(row.left() + 52, row.top() + 30, 80, 8), 4, 4);
        }
        // Drawn after the rows because it overlaps the corner of the last one: its top is at 378,
        // the row's bottom at 392.
        disc(p, QPointF(screen.right() - 44, screen.bottom() - 44), 30, kOrange);
        glyph(p, "add", QPointF(screen.right() - 44, screen.bottom() - 44), 40, Qt::white);
    });
    disc(p, QPointF(640, 170), 62, kGold);
    glyph(p, "emoji_events", QPointF(640, 170), 78, Qt::white);
    disc(p, QPointF(160, 420), 54, kGreen);
    glyph(p, "edit", QPointF(160, 420), 58, Qt::white);
}

// `at` is the left end of the track at half its height. The knob's centre stays 14 pixels from the
// end it rests at, 14 or 46 of 60, and its radius of 16 lets it stand out slightly over the track.
void toggle(QPainter &p, QPointF at, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(0x90, 0xCA, 0xF9) : QColor(0xE0, 0xE0, 0xE0));
    p.drawRoundedRect(QRectF(at.x(), at.y() - 12, 60, 24), 12, 12);
    disc(p, QPointF(at.x() + (on ? 46 : 14), at.y()), 16, on ? kBlue : Qt::white);
}

// `value` is a share of `width` from 0 to 1, and nothing here limits it. `at` is the left end of
// the track at half its height.
void slider(QPainter &p, QPointF at, qreal width, qreal value, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    p.drawRoundedRect(QRectF(at.x(), at.y() - 4, width, 8), 4, 4);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(at.x(), at.y() - 4, width * value, 8), 4, 4);
    disc(p, QPointF(at.x() + width * value, at.y()), 14, colour);
}

void tournamentSettings(QPainter &p)
{
    background(p, QColor(0xED, 0xE7, 0xF6), Qt::white);
    const QRectF panel(150, 70, 420, 460);
    shadowed(p, panel, 20, Qt::white);
    const QColor colours[] = {kBlue, kOrange, kGreen, kPurple};
    for (int i = 0; i < 4; ++i) {
        const qreal y = panel.top() + 60 + i * 70;
        // The brush is set anew in each round because slider leaves its own colour in it.
        p.setBrush(QColor(0xBD, 0xBD, 0xBD));
        p.drawRoundedRect(QRectF(panel.left() + 34, y - 6, 90, 12), 6, 6);
        slider(p, QPointF(panel.left() + 160, y), 220, 0.25 + 0.18 * i, colours[i]);
    }
    for (int i = 0; i < 2; ++i) {
        const qreal y = panel.top() + 350 + i * 56;
        p.setBrush(QColor(0xBD, 0xBD, 0xBD));
        p.drawRoundedRect(QRectF(panel.left() + 34, y - 6, 160, 12), 6, 6);
        // The track begins 100 pixels from the panel's right edge and is 60 long, so it ends at x
        // = 530, in line with the sliders above.
        toggle(p, QPointF(panel.right() - 100, y), i == 0);
    }
    disc(p, QPointF(620, 150), 70, kDarkBlue);
    glyph(p, "settings", QPointF(620, 150), 96, Qt::white);
    // The test mode: a trial run before the real tournament.
    disc(p, QPointF(640, 430), 56, kTeal);
    glyph(p, "science", QPointF(640, 430), 66, Qt::white);
}

void specialGroup(QPainter &p)
{
    background(p, QColor(0xFF, 0xF8, 0xE1), Qt::white);
    const QRectF group(90, 110, 270, 380);
    p.setPen(QPen(kOrange, 6, Qt::DashLine, Qt::RoundCap));
    p.setBrush(QColor(0xFF, 0xE0, 0xB2, 160));
    p.drawRoundedRect(group, 40, 40);
    disc(p, QPointF(group.center().x(), group.top()), 34, kOrange);
    glyph(p, "star", QPointF(group.center().x(), group.top()), 44, Qt::white);

    const QPointF inside[] = {{170, 210}, {280, 250}, {170, 330}, {280, 400}};
    const QPointF outside[] = {{540, 190}, {650, 260}, {540, 340}, {650, 410}};
    // Each pair joins one from inside the group and one from outside it.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0x90, 0xCA, 0xF9), 5, Qt::SolidLine, Qt::RoundCap));
        // The shift by one gives every person exactly one partner, the last wrapping round to the
        // first: 0-1, 1-2, 2-3, 3-0. The discs drawn afterwards hide the line ends.
        p.drawLine(inside[i], outside[(i + 1) % 4]);
    }
    for (const QPointF &at : inside) {
        disc(p, at, 40, Qt::white);
        person(p, at + QPointF(0, 4), 62, kOrange);
    }
    for (const QPointF &at : outside) {
        disc(p, at, 40, Qt::white);
        person(p, at + QPointF(0, 4), 62, kBlue);
    }
}

void sharing(QPainter &p)
{
    background(p, QColor(0xE0, 0xF2, 0xF1), Qt::white);
    phone(p, QRectF(280, 50, 240, 460), [&](const QRectF &screen) {
        p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), 44), kBlue);
        qrPattern(p, QRectF(screen.center().x() - 75, screen.top() + 90, 150, 150));
        for (int i = 0; i < 2; ++i) {
            p.setBrush(QColor(0xE0, 0xE0, 0xE0));
            p.drawRoundedRect(QRectF(screen.left() + 24, screen.top() + 280 + i * 30,
                                  screen.width() - 48 - i * 40, 12),
                6, 6);
        }
    });
    struct Badge
    {
        QPointF at;
        QColor colour;
        const char *icon;
    };
    const Badge badges[] = {
        {{150, 170}, kGreen, "how_to_reg"},
        {{140, 400}, kOrange, "pause_circle_filled"},
        {{660, 170}, kPurple, "check_circle"},
        {{660, 400}, kTeal, "share"},
    };
    for (const Badge &badge : badges) {
        p.setPen(QPen(QColor(0x80, 0xCB, 0xC4), 4, Qt::DashLine, Qt::RoundCap));
        p.drawLine(badge.at, QPointF(400, 280));
    }
    for (const Badge &badge : badges) {
        disc(p, badge.at, 58, Qt::white);
        person(p, badge.at + QPointF(-6, 6), 74, kInk);
        // The small disc's centre lies about 50 pixels from the badge's and its radius is 22, so
        // it straddles the edge of the white disc; the person is moved to the left to leave it
        // room.
        disc(p, badge.at + QPointF(36, 34), 22, badge.colour);
        glyph(p, badge.icon, badge.at + QPointF(36, 34), 30, Qt::white);
    }
}

void winner(QPainter &p)
{
    background(p, QColor(0xFF, 0xFD, 0xE7), Qt::white);
    // The podium.
    struct Step
    {
        QRectF block;
        QColor colour;
    };
    // Top and height add up to 530 in all three blocks, so they share one ground line, and each
    // starts where the one before it ends.
    const Step steps[] = {
        {QRectF(110, 330, 150, 200), kSilver},
        {QRectF(260, 250, 150, 280), kGold},
        {QRectF(410, 380, 150, 150), kBronze},
    };
    for (const Step &step : steps)
        shadowed(p, step.block, 8, step.colour);
    disc(p, QPointF(335, 160), 70, Qt::white);
    glyph(p, "emoji_events", QPointF(335, 160), 100, kGold);
    person(p, QPointF(185, 280), 80, kBlue);
    person(p, QPointF(485, 335), 80, kOrange);

    // Won against lost: the bars of the best ratio.
    const QRectF chart(600, 190, 150, 340);
    shadowed(p, chart, 16, Qt::white);
    const qreal won[] = {0.85, 0.6, 0.45};
    for (int i = 0; i < 3; ++i) {
        const qreal x = chart.left() + 22 + i * 42;
        // A full bar is 280 pixels and both kinds stand on the same base. The red ones are scaled
        // down by a further 0.6: a share of 0.85 gives 238 pixels of green and about 25 of red.
        const qreal full = chart.height() - 60;
        p.setBrush(kGreen);
        p.drawRoundedRect(QRectF(x, chart.bottom() - 30 - full * won[i], 18, full * won[i]), 5, 5);
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(x + 20, chart.bottom() - 30 - full * (1 - won[i]) * 0.6, 10,
                              full * (1 - won[i]) * 0.6),
            4, 4);
    }
    glyph(p, "star", QPointF(chart.left() + 31, chart.top() + 24), 30, kGold);
}

// The emblem of the site choice page: two balls going round each other.
QImage logo()
{
    constexpr int kSize = 400;
    QImage image(kSize, kSize, QImage::Format_RGB32);
    // The circle leaves the corners bare and logo does not call background, so the white has to be
    // laid here.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    QRadialGradient fill(centre, 190);
    fill.setColorAt(0, kBlue);
    fill.setColorAt(1, kDarkBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, 180, 180);
    arrowArc(p, centre, 110, 160, -120, Qt::white);
    arrowArc(p, centre, 110, -20, -120, Qt::white);
    // The balls come after the arrows because they overlap the arcs, and cover them there.
    disc(p, centre + QPointF(-64, -48), 34, kGold);
    disc(p, centre + QPointF(64, 48), 34, kOrange);
    p.setPen(QPen(QColor(255, 255, 255, 200), 4));
    p.setBrush(Qt::NoBrush);
    // A highlight within each ball, 10 pixels in from its edge: this one along the top, the next
    // along the bottom, half a turn apart like the rest of the emblem.
    p.drawArc(QRectF(centre.x() - 64 - 34, centre.y() - 48 - 34, 68, 68).adjusted(10, 10, -10, -10),
        30 * 16, 120 * 16);
    p.drawArc(QRectF(centre.x() + 64 - 34, centre.y() + 48 - 34, 68, 68).adjusted(10, 10, -10, -10),
        210 * 16, 120 * 16);
    return image;
}

// Paths of written files go to standard output and failures to standard error. The format is given
// outright, so the file name's ending does not decide it.
bool save(const QImage &image, const QString &path)
{
    if (!image.save(path, "JPG", 88)) {
        std::fprintf(stderr, "intro_pictures: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

// Returns 2 for a wrong number of arguments and 1 when the font is absent, a folder cannot be made
// or a picture cannot be written.
int main(int argc, char **argv)
{
    // Qt picks its platform while the application object is built, so this has to come before it.
    // The offscreen platform needs no display; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the first glyph, since a QPixmap needs a running QGuiApplication.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: intro_pictures ASSETS_FOLDER\n");
        return 2;
    }
    if (!zq::MaterialIcons::instance().isAvailable()) {
        std::fprintf(stderr, "intro_pictures: the Material Icons font is not installed\n");
        return 1;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder is already there, so the tool can run again over its
    // own output.
    if (!assets.mkpath(QStringLiteral("intro")) || !assets.mkpath(QStringLiteral("images"))) {
        std::fprintf(stderr, "intro_pictures: cannot make the folders in %s\n", argv[1]);
        return 1;
    }

    struct Slide
    {
        const char *file;
        void (*draw)(QPainter &);
    };
    const Slide slides[] = {
        {"intro/1-many-sports.jpg", &manySports},
        {"intro/2-rotation.jpg", &rotation},
        {"intro/3-cloud.jpg", &cloud},
        {"intro/4-creation.jpg", &creation},
        {"intro/5-tournament-settings.jpg", &tournamentSettings},
        {"intro/6-special-group.jpg", &specialGroup},
        {"intro/7-sharing.jpg", &sharing},
        {"intro/8-winner.jpg", &winner},
    };
    bool ok = true;
    for (const Slide &slide : slides) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        slide.draw(painter);
        // The painter must let go of the image before it is saved.
        painter.end();
        // save stands before `ok` so that it still runs after an earlier failure: one file that
        // cannot be written does not keep the others from being made.
        ok = save(image, assets.filePath(QString::fromLatin1(slide.file))) && ok;
    }
    ok = save(logo(), assets.filePath(QStringLiteral("images/logo-wo-w.jpg"))) && ok;
    return ok ? 0 : 1;
}
