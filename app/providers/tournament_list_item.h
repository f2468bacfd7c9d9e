// The tournaments list of a site, as the tournaments route answers it: one
// page of items with the number of tournaments that match the filter.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>
#include <vector>

#include "toolkit/services/json_rules.h"

namespace zq::app {

// One tournament of the list.
struct TournamentListItem
{
    // The id as the site sent it, in its text form (empty when absent), and
    // that text read as an integer; none when it is not one, and such a row
    // cannot be chosen.
    QString idText;
    std::optional<qint64> id;
    QString name;
    // The type's id (its text form as an integer; 0 when absent or no number).
    qint64 tournamentType = 0;
    // How many players have registered.
    qint64 playerCount = 0;
    // The player limit as the site sent it, in its text form (0: no limit).
    QString maxPlayersText;
    // The site sends these as the texts "1" and "0": anything but the text
    // "1" counts as no.
    bool registrationOpen = false;
    bool closed = false;

    // Reads one element of the list; throws zq::json::ReadError when it is no
    // JSON object or its name is no text.
    static TournamentListItem read(const zq::json::Json &object);
};

// The registered players of a list item. The site sends them as a
// PHP-serialised array ("a:2:{i:0;i:12;i:1;i:15;}") or as a JSON list: a list
// counts its elements; a text counts the entries of an integer key with an
// integer value, from left to right and without overlap, whose value fits in
// 64 bits; anything else counts 0. Never fails, whatever the text.
qint64 countPlayers(const zq::json::Json *players);
qint64 countSerialisedPlayers(QStringView serialised);

// One page of the list.
struct TournamentListPage
{
    // The number of tournaments that match; none when the reply leaves it out.
    std::optional<qint64> total;
    std::vector<TournamentListItem> items;

    // Reads a reply body; throws zq::json::ReadError when it is no JSON
    // object, `total` is present but no integer, `data` is no list, or an
    // item cannot be read.
    static TournamentListPage decode(const QString &text);
};

} // namespace zq::app
