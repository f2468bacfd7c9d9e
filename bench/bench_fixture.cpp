#include "bench_fixture.h"

#include <QtCore/QString>

#include "large_detail.h"

namespace zq::bench {

const QByteArray &largeDetailOnce()
{
    static const QByteArray bytes = largeDetailBytes();
    return bytes;
}

std::unique_ptr<zq::test::CoreFixture> servingLargeTournament()
{
    zq::test::CoreFixture::installEnglish();
    auto fixture = std::make_unique<zq::test::CoreFixture>();
    fixture->storeToken(QStringLiteral("bench-token"));
    fixture->server().script(
        QStringLiteral("/zenqua/v1/tournament-detail/7"), {.body = largeDetailOnce()});
    fixture->server().script(QStringLiteral("/zenqua/v1/check-update/7"), {.body = "1765843200"});
    return fixture;
}

} // namespace zq::bench
