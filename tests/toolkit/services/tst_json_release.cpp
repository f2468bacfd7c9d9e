// Trees of JSON taken apart in bounded steps, and the steps run between turns
// of the event loop.
#include <QtCore/QTimer>
#include <QtTest/QtTest>

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "tests/support/wait_until.h"
#include "toolkit/services/json_release.h"

using zq::json::Json;

namespace {

// `rows` objects of three members, one of them a list of two numbers:
// 1 + rows * 6 values.
Json table(int rows)
{
    Json list = Json::array();
    for (int row = 0; row < rows; ++row)
        list.push_back({{"id", row}, {"name", "player " + std::to_string(row)}, {"sets", {6, 4}}});
    return list;
}

// Lists `depth` deep, each holding the next and a number: 2 * depth - 1 values.
Json nested(int depth)
{
    Json inner = 1;
    for (int level = 1; level < depth; ++level)
        inner = Json::array({std::move(inner), level});
    return inner;
}

} // namespace

class JsonReleaseTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsFreeAtMostTheirBudget_data();
    void stepsFreeAtMostTheirBudget();
    void eventLoopRunsBetweenSlices();
    void releaseGoneMidwayFreesTheRest();
    void settledOnceAllIsFreed_data();
    void settledOnceAllIsFreed();
};

void JsonReleaseTest::stepsFreeAtMostTheirBudget_data()
{
    QTest::addColumn<std::shared_ptr<Json>>("tree");
    QTest::addColumn<std::size_t>("values");
    QTest::addColumn<std::size_t>("budget");

    const auto of = [](Json tree) { return std::make_shared<Json>(std::move(tree)); };
    QTest::newRow("a number alone") << of(Json(5)) << std::size_t(1) << std::size_t(3);
    QTest::newRow("an empty object") << of(Json::object()) << std::size_t(1) << std::size_t(3);
    QTest::newRow("an object, one a step")
        << of(Json{{"a", 1}, {"b", "two"}, {"c", Json::object()}}) << std::size_t(4)
        << std::size_t(1);
    QTest::newRow("a table, seven a step") << of(table(50)) << std::size_t(301) << std::size_t(7);
    QTest::newRow("a table, a budget of none counts as one")
        << of(table(3)) << std::size_t(19) << std::size_t(0);
    QTest::newRow("a table in one step") << of(table(50)) << std::size_t(301) << std::size_t(1000);
    QTest::newRow("lists nested deep") << of(nested(200)) << std::size_t(399) << std::size_t(5);
}

// Each step frees no more than its budget, the tree is taken apart whole in
// a bounded number of steps, and a step says whether any values remain.
void JsonReleaseTest::stepsFreeAtMostTheirBudget()
{
    QFETCH(std::shared_ptr<Json>, tree);
    QFETCH(std::size_t, values);
    QFETCH(std::size_t, budget);

    zq::json::Dismantling dismantling;
    dismantling.add(std::move(*tree));
    QCOMPARE(dismantling.remainingValues(), values);
    const std::size_t perStep = std::max<std::size_t>(budget, 1);
    // A list or object counts once when it is taken out of its container
    // and once when it goes empty.
    const std::size_t stepLimit = 2 * values / perStep + 2;
    std::size_t steps = 0;
    bool remain = true;
    while (remain && steps <= stepLimit) {
        const std::size_t before = dismantling.remainingValues();
        remain = dismantling.step(budget);
        ++steps;
        const std::size_t after = dismantling.remainingValues();
        QVERIFY(after <= before);
        QVERIFY2(before - after <= perStep, qPrintable(QString::number(before - after)));
        QCOMPARE(remain, after > 0);
        QCOMPARE(dismantling.empty(), !remain);
    }
    QVERIFY(!remain);
    QCOMPARE(dismantling.remainingValues(), std::size_t(0));
    if (values > perStep)
        QVERIFY(steps > 1);
}

// The release goes on from the event loop, a slice per turn: a timer fires
// between the slices, while part of the tree is still held, and the tree is
// freed whole in the end.
void JsonReleaseTest::eventLoopRunsBetweenSlices()
{
    zq::json::SlicedRelease release(500);
    release.release(table(2000));
    const std::size_t values = release.remainingValues();
    QCOMPARE(values, std::size_t(12001));
    QVERIFY(!release.idle());

    std::set<std::size_t> seenRemaining;
    QTimer timer;
    timer.setInterval(0);
    connect(
        &timer, &QTimer::timeout, this, [&] { seenRemaining.insert(release.remainingValues()); });
    timer.start();
    QVERIFY(zq::test::waitUntil([&] { return release.idle(); }));
    timer.stop();
    QCOMPARE(release.remainingValues(), std::size_t(0));
    seenRemaining.erase(0);
    seenRemaining.erase(values);
    // At most 500 values a slice: the timer saw several parts of the tree
    // left, not only the whole tree and then none.
    QVERIFY2(seenRemaining.size() >= 5, qPrintable(QString::number(seenRemaining.size())));
    QVERIFY(*seenRemaining.begin() > 0 && *seenRemaining.rbegin() < values);

    // Given more later, it starts again.
    release.release(table(10));
    QVERIFY(!release.idle());
    QVERIFY(zq::test::waitUntil([&] { return release.idle(); }));
}

// A release that goes while slices remain frees the rest with it, and the
// slice queued for it never runs (the leak checker and the address checker
// of the sanitizer run see to both).
void JsonReleaseTest::releaseGoneMidwayFreesTheRest()
{
    auto release = std::make_unique<zq::json::SlicedRelease>(100);
    release->release(table(1000));
    const std::size_t values = release->remainingValues();
    QCoreApplication::processEvents();
    const std::size_t left = release->remainingValues();
    QVERIFY(left > 0);
    QVERIFY(left < values);
    release.reset();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void JsonReleaseTest::settledOnceAllIsFreed_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("holding nothing") << 0;
    QTest::newRow("holding a table") << 2000;
}

// settle() hands the free memory back once the last slice has run, and says
// so once: nothing is still held then, and the event loop ran meanwhile.
void JsonReleaseTest::settledOnceAllIsFreed()
{
    QFETCH(int, rows);
    zq::json::SlicedRelease release(500);
    if (rows > 0)
        release.release(table(rows));
    std::vector<std::size_t> heldWhenSettled;
    connect(&release, &zq::json::SlicedRelease::settled, this,
        [&] { heldWhenSettled.push_back(release.remainingValues()); });
    release.settle();
    QVERIFY(heldWhenSettled.empty());
    QVERIFY(zq::test::waitUntil([&] { return !heldWhenSettled.empty(); }));
    QCOMPARE(heldWhenSettled, std::vector<std::size_t>{0});
    // Nothing more is signalled for that call.
    release.release(table(10));
    QVERIFY(zq::test::waitUntil([&] { return release.idle(); }));
    QCoreApplication::processEvents();
    QCOMPARE(heldWhenSettled.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(JsonReleaseTest)
#include "tst_json_release.moc"
