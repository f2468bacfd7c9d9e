// The site directory's reply on any body, read as the site choice reads it:
// a reply is taken whole or not at all, each entry it takes has finite
// coordinates, its address exactly when the entry's is a text, and its game
// flags as they came.
#include <QtCore/QStringList>

#include <cmath>
#include <cstdlib>

#include "app/tournament-mgmt/website_directory.h"
#include "fuzz_input.h"

using namespace zq::app;

using zq::json::Json;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void checkEntry(const WebsiteEntry &entry, const Json &item)
{
    check(std::isfinite(entry.latitude) && std::isfinite(entry.longitude));
    const Json *website = zq::json::find(item, "website");
    check(entry.website.has_value() == (website && website->is_string()));
    const Json *description = zq::json::find(item, "description");
    check(entry.description.has_value() == (description && description->is_string()));
    qsizetype set = 0;
    for (std::size_t i = 0; i < entry.flags.size(); ++i) {
        const Json *flag = zq::json::find(item, gameFlags()[i].key);
        check(flag ? entry.flags[i] == *flag : entry.flags[i].is_null());
        set += isGameFlagSet(&entry.flags[i]);
    }
    check(entry.supportedGames(zq::fuzz::catalogue()).size() == set);
}

void readReply(const Json &reply)
{
    const std::optional<QList<WebsiteEntry>> directory = readWebsiteDirectory(reply);
    if (!reply.is_object()) {
        check(!directory);
        return;
    }
    const Json *websites = zq::json::find(reply, "websites");
    if (!websites) {
        check(directory && directory->isEmpty());
        return;
    }
    if (!websites->is_array()) {
        check(!directory);
        return;
    }
    if (!directory) {
        // Dropped only for an entry that cannot be read.
        bool unreadable = false;
        for (const Json &item : *websites)
            unreadable = unreadable || !WebsiteEntry::read(item);
        check(unreadable);
        return;
    }
    check(std::size_t(directory->size()) == websites->size());
    for (std::size_t i = 0; i < websites->size(); ++i)
        checkEntry((*directory)[qsizetype(i)], (*websites)[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = zq::fuzz::bytesOf(data, size);
    // The body as the page decodes it, and any value the bytes decode to.
    try {
        readReply(zq::json::decodeObject(zq::fuzz::textOf(bytes)));
    } catch (const zq::json::ReadError &) { }
    readReply(zq::fuzz::valueOf(bytes));
    return 0;
}
