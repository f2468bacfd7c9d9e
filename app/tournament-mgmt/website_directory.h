// The directory of tournament sites that the default site lists near a
// position: its reply read once, into typed entries.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <optional>
#include <string_view>

#include "toolkit/services/json_rules.h"

namespace zq::app {

class AppLocalizations;

// The games a site may offer, in the order the details dialog lists them:
// the flag's key in a directory entry and the text of its label.
struct GameFlag
{
    std::string_view key;
    QString (AppLocalizations::*label)() const;
};
const std::array<GameFlag, 10> &gameFlags();

// A game flag counts as set when it is the boolean true, the integer 1, or a
// text that reads "1" or "true" in any case; nothing else does (false, 0,
// other numbers, 1.0, other texts, null, absent).
bool isGameFlagSet(const zq::json::Json *flag);

// One site of the directory.
struct WebsiteEntry
{
    // The site's base address; none when the entry's `website` is absent or
    // not a text (such an entry cannot be chosen).
    std::optional<QString> website;
    // Free text about the site; none when absent or not a text.
    std::optional<QString> description;
    double latitude = 0;
    double longitude = 0;
    // The ten game flags as received, in the order of gameFlags(); null where
    // absent.
    std::array<zq::json::Json, 10> flags;

    // The labels of the games whose flag is set, in the order of gameFlags().
    QStringList supportedGames(const AppLocalizations &l10n) const;

    // None when the entry is not an object, or its `latitude` or `longitude`
    // does not read as a finite decimal number through its text form (7,
    // 50.08 and "50.08" do; absent, null, "north" and "nan" do not).
    static std::optional<WebsiteEntry> read(const zq::json::Json &entry);
};

// The entries of a directory reply (an object whose `websites`, absent for
// none, is a list of entries), in reply order; none when the reply has
// another shape or any one entry cannot be read, so a reply is taken whole
// or not at all.
std::optional<QList<WebsiteEntry>> readWebsiteDirectory(const zq::json::Json &reply);

} // namespace zq::app
