// A large tournament in the demo tournament's shape, made on the spot: the
// benchmarks read, model and reload it.
#pragma once

#include <QtCore/QByteArray>

#include <nlohmann/json.hpp>

namespace zq::bench {

// `players` players, `games` played doubles games, every statistics row with
// its partners and opponents, the users list and the rest of the demo
// tournament's keys as the demo has them.
nlohmann::ordered_json largeDetail(int players = 200, int games = 2000);
// The same as the body a server sends.
QByteArray largeDetailBytes(int players = 200, int games = 2000);

} // namespace zq::bench
