// The map view: tile arithmetic, how tiles are asked for, what shows where a
// tile fails, markers and taps.
#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

#include "tests/support/stand_in_server.h"
#include "tests/support/wait_until.h"
#include "toolkit/platform/map_view.h"
#include "toolkit/platform/tile_math.h"
#include "toolkit/platform/tile_source.h"

using zq::tiles::TileId;

// Lets QVariant carry a TileId, and with it the QList<TileId> column of the tile tables. The macro
// has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(zq::tiles::TileId)

namespace {

// One colour over a whole 256-pixel tile, so a single pixel tells whether the tile was drawn. PNG
// is lossless, which lets the tests compare colours exactly.
QByteArray solidPng(const QColor &colour)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Delivers the event at once, without the event queue. `buttons` are those held after the event,
// so a release of the only button passes Qt::NoButton.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Metres are not the point here: a millionth of a degree is well below one
// pixel at the zoom levels the tests use.
bool near(const QGeoCoordinate &a, const QGeoCoordinate &b)
{
    return std::abs(a.latitude() - b.latitude()) < 1e-6
        && std::abs(a.longitude() - b.longitude()) < 1e-6;
}

} // namespace

class MapViewTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before every data row.
    void init();

    void projectsCoordinatesToTiles_data();
    void projectsCoordinatesToTiles();
    void coversAreasWithWrappedTiles_data();
    void coversAreasWithWrappedTiles();
    void tileAddressesAndUserAgent_data();
    void tileAddressesAndUserAgent();

    void showsLoadedTilesAndLeavesFailedOnesPlain();
    void deeperZoomEnlargesLevel19();
    void tapReportsTheCoordinateAndDragDoesNot();

private:
    // Replaced in init(), so scripted answers and recorded requests do not carry over from one
    // test to the next; the last one goes with its parent, the test object.
    zq::test::StandInServer *m_server = nullptr;
};

void MapViewTest::init()
{
    delete m_server;
    m_server = new zq::test::StandInServer(this);
    QVERIFY(m_server->listen());
    // Set once the server listens and before a test body builds its view, so that the tiles are
    // asked for here and not from a public host.
    qputenv("ZQ_TILE_HOST", m_server->baseUrl().toString().toUtf8());
    // Comes back in the User-Agent that showsLoadedTilesAndLeavesFailedOnesPlain() expects.
    qputenv("ZQ_APP_ID", "org.example.tournaments");
}

void MapViewTest::projectsCoordinatesToTiles_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("tileX");
    QTest::addColumn<int>("tileY");
    QTest::newRow("null island, world tile") << 0.0 << 0.0 << 0 << 0 << 0;
    // There are 2^15 = 32768 tiles across, and (14.4378 + 180) / 360 * 32768 = 17698.2, so x is
    // 17698. Four levels deeper the numbers are 16 times larger: 283170 / 16 is again 17698 and a
    // fraction.
    QTest::newRow("Prague z15") << 50.0755 << 14.4378 << 15 << 17698 << 11102;
    QTest::newRow("Prague z19") << 50.0755 << 14.4378 << 19 << 283170 << 177638;
    QTest::newRow("Sydney z14") << -33.8568 << 151.2153 << 14 << 15073 << 9831;
    // Beyond level 19 the tiles are level 19's, drawn larger.
    QTest::newRow("Prague z21") << 50.0755 << 14.4378 << 21 << 283170 << 177638;
    // The Mercator projection runs to infinity at the poles, so the latitude has to be held at a
    // limit; the point then falls into the top row. Longitude 0 is the middle of 8 columns, hence
    // x = 4.
    QTest::newRow("north of the Mercator limit") << 89.9 << 0.0 << 3 << 4 << 0;
}

void MapViewTest::projectsCoordinatesToTiles()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, zoom);
    QFETCH(int, tileX);
    QFETCH(int, tileY);
    const QGeoCoordinate coordinate(latitude, longitude);
    const QPointF pixel = zq::tiles::project(coordinate, zoom);
    const double side = zq::tiles::tileSide(zoom);
    // 256 pixels up to zoom 19, then doubling with each level: at zoom 21 it is 256 * 2^2 = 1024.
    // Dividing a zoom 21 pixel by 1024 thus gives the level 19 tile number.
    QCOMPARE(side, 256.0 * std::ldexp(1.0, std::max(0, zoom - 19)));
    QCOMPARE(int(std::floor(pixel.x() / side)), tileX);
    QCOMPARE(int(std::floor(pixel.y() / side)), tileY);
    QCOMPARE(zq::tiles::nativeLevel(zoom), std::min(zoom, 19));
    // A latitude beyond the limit was moved by project() and cannot come back, so only the others
    // make the round trip.
    if (std::abs(latitude) < zq::tiles::kMaxLatitude) {
        QVERIFY(near(zq::tiles::unproject(pixel, zoom), coordinate));
    }
}

void MapViewTest::coversAreasWithWrappedTiles_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QList<TileId>>("expected");
    // At zoom 1 the world is 512 pixels wide. The area ends exactly on the far edge, which must
    // not bring in another column or row; the order is row by row.
    QTest::newRow("whole world at z1")
        << QRectF(0, 0, 512, 512) << 1 << QList<TileId>{{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    // From -10 to 10 the area touches columns -1 and 0. Column -1 wraps to 1 and still comes
    // first, being further left.
    QTest::newRow("across the date line")
        << QRectF(-10, 0, 20, 10) << 1 << QList<TileId>{{1, 1, 0}, {1, 0, 0}};
    // Only columns wrap. Rows above the world do not exist, so there is nothing to fetch.
    QTest::newRow("above the world") << QRectF(0, -300, 100, 200) << 1 << QList<TileId>{};
    // A tile is 512 pixels wide here: 1024 / 512 = 2 and 1624 / 512 = 3.2 give columns 2 and 3,
    // and 512 / 512 = 1 the row.
    QTest::newRow("z20 asks level 19")
        << QRectF(1024, 512, 600, 10) << 20 << QList<TileId>{{19, 2, 1}, {19, 3, 1}};
}

void MapViewTest::coversAreasWithWrappedTiles()
{
    QFETCH(QRectF, area);
    QFETCH(int, zoom);
    QFETCH(QList<TileId>, expected);
    QList<TileId> ids;
    for (const auto &placed : zq::tiles::tilesCovering(area, zoom)) {
        ids.append(placed.id);
        // The id is wrapped but the bounds are not: across the date line, tile 1 has to lie left
        // of 0, where the area is, and not at 256.
        QVERIFY(placed.bounds.intersects(area));
        QCOMPARE(placed.bounds.width(), zq::tiles::tileSide(zoom));
    }
    QCOMPARE(ids, expected);
}

void MapViewTest::tileAddressesAndUserAgent_data()
{
    using Headers = zq::TileSource::Headers;
    QTest::addColumn<QString>("host");
    QTest::addColumn<Headers>("given");
    QTest::addColumn<QString>("url");
    QTest::addColumn<Headers>("sent");
    // A host without a scheme gets https, and the application's id goes into the User-Agent.
    QTest::newRow("bare host") << "tiles.example.net" << Headers{}
                               << "https://tiles.example.net/15/17698/11102.png"
                               << Headers{{"User-Agent", "ZqMapView (org.example.tournaments)"}};
    // The scheme, port and path are kept, and the slash at the end must not be doubled. Headers
    // already given stay, with the User-Agent added.
    QTest::newRow("address with trailing slash")
        << "http://127.0.0.1:8080/osm/" << Headers{{"Accept", "image/png"}}
        << "http://127.0.0.1:8080/osm/15/17698/11102.png"
        << Headers{{"Accept", "image/png"}, {"User-Agent", "ZqMapView (org.example.tournaments)"}};
    // Header names do not depend on case, so the lower-case name counts as given: no second
    // User-Agent is added and the spelling stays.
    QTest::newRow("user agent already given")
        << "tiles.example.net" << Headers{{"user-agent", "Custom/2.0"}}
        << "https://tiles.example.net/15/17698/11102.png" << Headers{{"user-agent", "Custom/2.0"}};
}

void MapViewTest::tileAddressesAndUserAgent()
{
    using Headers = zq::TileSource::Headers;
    QFETCH(QString, host);
    QFETCH(Headers, given);
    QFETCH(QString, url);
    QFETCH(Headers, sent);
    const zq::TileSource source(host, QStringLiteral("org.example.tournaments"), given);
    QCOMPARE(source.tileUrl({15, 17698, 11102}).toString(), url);
    QCOMPARE(source.requestHeaders(), sent);
}

void MapViewTest::showsLoadedTilesAndLeavesFailedOnesPlain()
{
    const QColor red(220, 30, 30);
    const QColor blue(20, 40, 200);
    m_server->script(QStringLiteral("/1/0/0.png"), {200, "image/png", solidPng(red), 0});
    // Status and type promise a picture but the bytes do not decode, so this tile has to count as
    // failed although the request succeeded.
    m_server->script(QStringLiteral("/1/1/0.png"), {200, "image/png", "this is no picture", 0});
    // 1/0/1 and 1/1/1 are not scripted: 404.

    zq::MapView view;
    // At zoom 1 the world is 512 pixels wide, so this size centred on (0, 0) shows exactly four
    // tiles, meeting at (256, 256).
    view.resize(512, 512);
    view.setCenter({0, 0});
    view.setZoom(1);
    QPixmap marker(20, 20);
    marker.fill(blue);
    const QPointF markerPoint(400, 400);
    // coordinateAt() depends on size, centre and zoom, so the marker comes after them; only then
    // does it land on markerPoint again.
    view.setMarkers({{view.coordinateAt(markerPoint), marker}});

    // Connected before the first paint, so that no finished tile is missed.
    QSignalSpy finished(&view, &zq::MapView::tileFinished);
    view.grab(); // painting asks for the tiles it lacks
    // Failed tiles report as finished too, hence four signals and not one. The signal's fourth
    // argument, counted below, is true only for the tile that loaded.
    QVERIFY(zq::test::waitUntil([&] { return finished.size() == 4; }));
    int loaded = 0;
    for (const auto &tile : finished)
        loaded += tile[3].toBool() ? 1 : 0;
    QCOMPARE(loaded, 1);

    QStringList paths;
    for (const auto &request : m_server->requests()) {
        paths.append(request.path);
        QCOMPARE(request.header("User-Agent"), QByteArray("ZqMapView (org.example.tournaments)"));
    }
    // The requests may arrive in any order.
    paths.sort();
    QCOMPARE(paths, QStringList({"/1/0/0.png", "/1/0/1.png", "/1/1/0.png", "/1/1/1.png"}));

    const QImage shown = view.grab().toImage();
    const QColor background(0xE0, 0xE0, 0xE0);
    // 128 and 384 are the middles of the tiles' columns and rows, well away from their edges.
    QCOMPARE(shown.pixelColor(128, 128), red);
    QCOMPARE(shown.pixelColor(384, 128), background); // not a picture
    QCOMPARE(shown.pixelColor(128, 384), background); // 404
    QCOMPARE(shown.pixelColor(markerPoint.toPoint()), blue);
    // The marker is 20 pixels wide and centred on its point: 9 pixels left and down is still
    // inside, 12 to the right is outside. A marker standing on its point would fail here.
    QCOMPARE(shown.pixelColor(markerPoint.toPoint() + QPoint(-9, 9)), blue);
    QCOMPARE(shown.pixelColor(markerPoint.toPoint() + QPoint(12, 0)), background);

    // A failed tile is not asked for again on every repaint.
    const auto requests = m_server->requests().size();
    // Paints once more with two kinds of failure on view, an undecodable body and a 404; neither
    // may lead to a new request.
    view.grab();
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requests().size(), requests);
}

void MapViewTest::deeperZoomEnlargesLevel19()
{
    zq::MapView view;
    view.resize(300, 300);
    const QGeoCoordinate prague(50.0755, 14.4378);
    view.setCenter(prague);
    view.setZoom(21);
    const QPointF middle = zq::tiles::project(prague, 21);
    // The same 300 by 300 pixels the view shows, 150 to each side of its centre, so the number of
    // tiles to wait for follows from the arithmetic tested above.
    const auto covering
        = zq::tiles::tilesCovering(QRectF(middle - QPointF(150, 150), QSizeF(300, 300)), 21);
    // A tile is 1024 pixels wide at zoom 21, more than the view, so at most two columns and two
    // rows can be touched.
    QVERIFY(!covering.isEmpty() && covering.size() <= 4);
    QSignalSpy finished(&view, &zq::MapView::tileFinished);
    view.grab();
    QVERIFY(zq::test::waitUntil([&] { return finished.size() == covering.size(); }));
    QStringList paths;
    for (const auto &request : m_server->requests())
        paths.append(request.path);
    // The tile under the centre, with the same numbers as the "Prague z21" row.
    QVERIFY2(paths.contains(QStringLiteral("/19/283170/177638.png")), qPrintable(paths.join(' ')));
    static const QRegularExpression level19(QStringLiteral("^/19/\\d+/\\d+\\.png$"));
    // One request for a level beyond 19 is enough to fail.
    for (const QString &path : paths)
        QVERIFY2(level19.match(path).hasMatch(), qPrintable(path));
}

void MapViewTest::tapReportsTheCoordinateAndDragDoesNot()
{
    zq::MapView view;
    view.resize(400, 300);
    const QGeoCoordinate prague(50.0755, 14.4378);
    view.setCenter(prague);
    view.setZoom(15);
    QSignalSpy tapped(&view, &zq::MapView::tapped);

    // The middle of a 400 by 300 view, so the tap has to report the centre itself.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(tapped.size(), 1);
    QVERIFY(near(tapped[0][0].value<QGeoCoordinate>(), prague));

    // 100 pixels east at zoom 15 is 100 / (256 * 2^15) of the world's 360 degrees.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
    QCOMPARE(tapped.size(), 2);
    // 32768 is 2^15, which makes a pixel about 0.000043 degrees. Longitude is linear in x, so this
    // holds at every latitude, and being off by one pixel would already fail near().
    const double degreesPerPixel = 360.0 / (256.0 * 32768.0);
    QVERIFY(near(tapped[1][0].value<QGeoCoordinate>(),
        QGeoCoordinate(prague.latitude(), prague.longitude() + 100 * degreesPerPixel)));

    // Dragging moves the map the other way and reports no tap.
    sendMouse(&view, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton);
    sendMouse(&view, QEvent::MouseMove, {250, 150}, Qt::LeftButton);
    sendMouse(&view, QEvent::MouseButtonRelease, {250, 150}, Qt::NoButton);
    // Still the two clicks from above; the release at the end of the drag added none.
    QCOMPARE(tapped.size(), 2);
    // Pulling the map 50 pixels to the right brings what lay to the west into the middle, so the
    // longitude falls by 50 pixels' worth, about 0.0021 degrees.
    QVERIFY(near(view.center(),
        QGeoCoordinate(prague.latitude(), prague.longitude() - 50 * degreesPerPixel)));
}

QTEST_MAIN(MapViewTest)
#include "tst_map_view.moc"
