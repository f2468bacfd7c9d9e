#include "app/providers/tournament_list_item.h"

#include <limits>
#include <string>

namespace zq::app {

using zq::json::Json;
using zq::json::ReadError;

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The end of the run of ASCII digits that starts at `from` (`from` itself
// when there is none).
qsizetype digitsEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

bool startsWithAt(QStringView text, qsizetype at, QLatin1String what)
{
    return text.mid(at).startsWith(what);
}

// Whether the digits fit in a signed 64-bit integer.
bool fitsIn64Bits(QStringView digits)
{
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == QLatin1Char('0'))
        ++first;
    const QStringView significant = digits.mid(first);
    static const QString kMax = QString::number(std::numeric_limits<qint64>::max());
    if (significant.size() != kMax.size())
        return significant.size() < kMax.size();
    return significant.compare(kMax) <= 0;
}

// The text of `key` when it is a text; otherwise the text form, and "" when
// absent.
QString textFormOr(const Json &object, std::string_view key)
{
    const Json *value = zq::json::find(object, key);
    return value ? zq::json::textForm(*value) : QString();
}

bool isTextOne(const Json &object, std::string_view key)
{
    const Json *value = zq::json::find(object, key);
    return value && value->is_string() && value->get_ref<const std::string &>() == "1";
}

} // namespace

qint64 countSerialisedPlayers(QStringView text)
{
    // Entries "i:<key>;i:<value>", found left to right without overlap. The
    // scan moves forward only, so it stays linear in the length of the text.
    static const QLatin1String kInteger("i:");
    qint64 count = 0;
    qsizetype at = 0;
    while (at + 2 <= text.size()) {
        const qsizetype start = text.indexOf(kInteger, at);
        if (start < 0)
            break;
        const qsizetype keyStart = start + 2;
        const qsizetype keyEnd = digitsEnd(text, keyStart);
        if (keyEnd == keyStart || keyEnd >= text.size() || text[keyEnd] != QLatin1Char(';')
            || !startsWithAt(text, keyEnd + 1, kInteger)) {
            at = start + 1;
            continue;
        }
        const qsizetype valueStart = keyEnd + 3;
        const qsizetype valueEnd = digitsEnd(text, valueStart);
        if (valueEnd == valueStart) {
            at = start + 1;
            continue;
        }
        // A value too large for 64 bits is no player id; the entry still
        // takes its place in the text.
        if (fitsIn64Bits(text.mid(valueStart, valueEnd - valueStart)))
            ++count;
        at = valueEnd;
    }
    return count;
}

qint64 countPlayers(const Json *players)
{
    if (!players)
        return 0;
    if (players->is_string())
        return countSerialisedPlayers(
            QString::fromStdString(players->get_ref<const std::string &>()));
    if (players->is_array())
        return qint64(players->size());
    return 0;
}

TournamentListItem TournamentListItem::read(const Json &object)
{
    if (!object.is_object())
        throw ReadError("a tournament of the list is not a JSON object");
    TournamentListItem item;
    if (const Json *id = zq::json::find(object, "id")) {
        item.idText = zq::json::textForm(*id);
        // Its text form as an integer: a value that reads the same with two
        // different fallbacks is a number.
        const qint64 number = zq::json::intFromTextForm(*id, 0);
        if (number == zq::json::intFromTextForm(*id, 1))
            item.id = number;
    }
    const Json *name = zq::json::find(object, "name");
    if (!name || !name->is_string())
        throw ReadError("a tournament of the list has no name");
    item.name = QString::fromStdString(name->get_ref<const std::string &>());
    item.tournamentType = zq::json::intFromTextForm(object, "tournament_type", 0);
    item.playerCount = countPlayers(zq::json::find(object, "players"));
    item.maxPlayersText = textFormOr(object, "max_players");
    item.registrationOpen = isTextOne(object, "open_registration");
    item.closed = isTextOne(object, "close_tournament");
    return item;
}

TournamentListPage TournamentListPage::decode(const QString &text)
{
    const Json object = zq::json::decodeObject(text);
    TournamentListPage page;
    if (const Json *total = zq::json::find(object, "total")) {
        page.total = zq::json::integer64(*total);
        if (!page.total)
            throw ReadError("\"total\" is not an integer");
    }
    const Json *data = zq::json::find(object, "data");
    if (!data || !data->is_array())
        throw ReadError("\"data\" is not a list");
    page.items.reserve(data->size());
    for (const Json &item : *data)
        page.items.push_back(TournamentListItem::read(item));
    return page;
}

} // namespace zq::app
