// The picker's list: the PHP-serialised player count on any text, and a page
// of the tournaments list on any body.
#include <cstdlib>

#include "app/providers/tournament_list_item.h"
#include "fuzz_input.h"

using namespace zq::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = zq::fuzz::bytesOf(data, size);
    const QString text = zq::fuzz::textOf(bytes);
    // Every counted entry takes at least "i:0;i:0" of the text.
    const qint64 count = countSerialisedPlayers(text);
    if (count < 0 || count > text.size() / 7)
        std::abort();
    const zq::json::Json value = zq::fuzz::valueOf(bytes);
    zq::fuzz::keep(countPlayers(&value));
    try {
        const TournamentListPage page = TournamentListPage::decode(text);
        for (const TournamentListItem &item : page.items) {
            if (item.playerCount < 0)
                std::abort();
        }
    } catch (const zq::json::ReadError &) { }
    return 0;
}
