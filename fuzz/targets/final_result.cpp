// The final's pairing and score in every form they arrive in: as the value
// the bytes decode to and as a text holding the bytes.
#include <cstdlib>

#include "app/providers/final_result.h"
#include "fuzz_input.h"

using namespace zq::app;

namespace {

void readFinal(const zq::json::Json &value)
{
    if (!zq::json::maybeDeserialize(value).is_array())
        std::abort();
    const FinalResult result = parseFinalResult(value);
    if (result.isEmpty() && (result.result1() != 0 || result.result2() != 0))
        std::abort();
    const auto pairing = FinalPairing::fromFinalFour(value);
    if (pairing)
        zq::fuzz::keep(winningPair(*pairing, result));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = zq::fuzz::bytesOf(data, size);
    readFinal(zq::fuzz::valueOf(bytes));
    readFinal(zq::json::Json(zq::fuzz::textOf(bytes).toStdString()));
    return 0;
}
