// Work run away from the window's thread, and its result handed back there.
#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "toolkit/services/elsewhere.h"
#include "toolkit/services/json_rules.h"

namespace {

struct Outcome
{
    std::string value;
    std::string failure;
    QThread *workThread = nullptr;
    QThread *resumedOn = nullptr;
};

class NotANumber : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QCoro::Task<Outcome> outcomeOf(std::string input)
{
    const auto outcome = std::make_shared<Outcome>();
    std::function<std::string()> work = [input, outcome] {
        outcome->workThread = QThread::currentThread();
        if (input.empty())
            throw NotANumber("no digits");
        return std::to_string(std::stoi(input) * 2);
    };
    QCoro::Task<std::string> computing = zq::computeElsewhere<std::string>(std::move(work));
    try {
        outcome->value = co_await std::move(computing);
    } catch (const NotANumber &error) {
        outcome->failure = error.what();
    }
    outcome->resumedOn = QThread::currentThread();
    co_return *outcome;
}

} // namespace

class ElsewhereTest : public QObject
{
    Q_OBJECT

private slots:
    void resultAndFailureComeBack_data();
    void resultAndFailureComeBack();
    void eachAwaiterGetsItsOwnResult();
    void largeTextReadWhileTheCallerKeepsIt();
};

void ElsewhereTest::resultAndFailureComeBack_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("failure");
    QTest::newRow("a value") << "21"
                             << "42"
                             << "";
    QTest::newRow("the work throws") << ""
                                     << ""
                                     << "no digits";
}

void ElsewhereTest::resultAndFailureComeBack()
{
    QFETCH(QString, input);
    QFETCH(QString, value);
    QFETCH(QString, failure);

    const Outcome outcome = QCoro::waitFor(outcomeOf(input.toStdString()));
    QCOMPARE(QString::fromStdString(outcome.value), value);
    QCOMPARE(QString::fromStdString(outcome.failure), failure);
    QVERIFY(outcome.workThread);
    QVERIFY(outcome.workThread != QThread::currentThread());
    QCOMPARE(outcome.resumedOn, QThread::currentThread());
}

// Many pieces of work at once, on the pool's threads in whatever order: each
// awaiting side gets the result of its own work, and only once it is done.
void ElsewhereTest::eachAwaiterGetsItsOwnResult()
{
    constexpr int kPieces = 32;
    std::vector<QCoro::Task<Outcome>> running;
    for (int i = 1; i <= kPieces; ++i)
        running.push_back(outcomeOf(std::to_string(i)));
    for (int i = 1; i <= kPieces; ++i) {
        const Outcome outcome = QCoro::waitFor(std::move(running[std::size_t(i - 1)]));
        QCOMPARE(outcome.value, std::to_string(2 * i));
        QVERIFY(outcome.workThread != QThread::currentThread());
        QCOMPARE(outcome.resumedOn, QThread::currentThread());
    }
}

// A reply's text is read into JSON elsewhere while the caller holds the same
// text (shared, not copied) and reads it too: the tree comes back whole and
// the text stays as it was.
void ElsewhereTest::largeTextReadWhileTheCallerKeepsIt()
{
    constexpr int kItems = 20000;
    zq::json::Json list = zq::json::Json::array();
    for (int i = 0; i < kItems; ++i)
        list.push_back({{"match_number", i}, {"player_1", "Nováková " + std::to_string(i)}});
    const QString text = QString::fromStdString(zq::json::Json{{"matches_list", list}}.dump());
    const QString kept = text;
    const std::size_t hashBefore = qHash(kept);

    std::function<zq::json::Json()> read = [text] { return zq::json::decodeObject(text); };
    QCoro::Task<zq::json::Json> reading = zq::computeElsewhere<zq::json::Json>(std::move(read));
    // Read on this side meanwhile, as the cache check does.
    const std::size_t hashMeanwhile = qHash(kept);
    const zq::json::Json detail = QCoro::waitFor(std::move(reading));

    QCOMPARE(hashMeanwhile, hashBefore);
    QCOMPARE(kept, text);
    QCOMPARE(detail["matches_list"].size(), std::size_t(kItems));
    QCOMPARE(detail["matches_list"].back()["player_1"], "Nováková " + std::to_string(kItems - 1));
}

QTEST_GUILESS_MAIN(ElsewhereTest)
#include "tst_elsewhere.moc"
