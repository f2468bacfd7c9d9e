// What the benchmarks share: the large tournament's bytes, made once, and a
// signed-in fixture whose stand-in site serves it.
#pragma once

#include <QtCore/QByteArray>

#include <memory>

#include "tests/app_core/core_fixture.h"

namespace zq::bench {

inline constexpr qint64 kTournamentId = 7;

// largeDetailBytes() of the default size, made on first use.
const QByteArray &largeDetailOnce();

// Serves the large tournament's detail and a change stamp for tournament 7.
std::unique_ptr<zq::test::CoreFixture> servingLargeTournament();

} // namespace zq::bench
