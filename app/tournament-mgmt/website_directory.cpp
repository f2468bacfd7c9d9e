/*
 * Turns the directory's JSON reply into typed entries: readWebsiteDirectory checks the outer
 * shape, WebsiteEntry::read takes each item, and textOf and coordinateOf convert single fields.
 * Coordinates are required and texts are optional, while game flags stay raw JSON until
 * supportedGames tests them. Reading and listing both go through the table in gameFlags, which
 * ties a flag's index to its key and its label.
 */
#include "app/tournament-mgmt/website_directory.h"

#include <QtCore/QRegularExpression>

#include <cmath>
#include <cstdint>
#include <string>

#include "app/l10n/app_localizations.h"

namespace zq::app {

namespace {

std::optional<QString> textOf(const zq::json::Json *value)
{
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get_ref<const std::string &>());
}

// A coordinate: the value's text form as a decimal number, blanks around it
// allowed. Only finite numbers place a site on a map.
std::optional<double> coordinateOf(const zq::json::Json *value)
{
    if (!value)
        return std::nullopt;
    // Compiled once and kept for later calls. The anchors refuse anything around the number, so
    // "50.08", ".5" and "7e1" match, while "50,08", "0x10" and "nan" do not.
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString text = zq::json::textForm(*value).trimmed();
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = text.toDouble(&ok);
    // A text can have the right form and still overflow: "1e999" passes the pattern but has no
    // finite double, so it is refused here.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

const std::array<GameFlag, 10> &gameFlags()
{
    static const std::array<GameFlag, 10> flags = {{
        {"singles_tennis", &AppLocalizations::game_singles_tennis},
        {"doubles_tennis", &AppLocalizations::game_doubles_tennis},
        {"singles_table_tennis", &AppLocalizations::game_singles_table_tennis},
        {"doubles_table_tennis", &AppLocalizations::game_doubles_table_tennis},
        {"singles_padel", &AppLocalizations::game_singles_padel},
        {"doubles_padel", &AppLocalizations::game_doubles_padel},
        {"beach_volleyball", &AppLocalizations::game_beach_volleyball},
        {"squash", &AppLocalizations::game_squash},
        {"singles_badminton", &AppLocalizations::game_singles_badminton},
        {"doubles_badminton", &AppLocalizations::game_doubles_badminton},
    }};
    return flags;
}

bool isGameFlagSet(const zq::json::Json *flag)
{
    if (!flag)
        return false;
    if (flag->is_boolean())
        return flag->get<bool>();
    // Tested before the signed case because is_number_integer is also true for unsigned values; a
    // number above the signed 64-bit range is thus compared without conversion.
    if (flag->is_number_unsigned())
        return flag->get<std::uint64_t>() == 1;
    if (flag->is_number_integer())
        return flag->get<std::int64_t>() == 1;
    if (flag->is_string()) {
        const QString text = QString::fromStdString(flag->get_ref<const std::string &>()).toLower();
        return text == u"1" || text == u"true";
    }
    return false;
}

QStringList WebsiteEntry::supportedGames(const AppLocalizations &l10n) const
{
    QStringList games;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Flag i belongs to table row i, whose label is a member function called on `l10n`. With
        // only flags[7] set, the result is the squash label alone.
        if (isGameFlagSet(&flags[i]))
            games.append((l10n.*gameFlags()[i].label)());
    }
    return games;
}

std::optional<WebsiteEntry> WebsiteEntry::read(const zq::json::Json &entry)
{
    if (!entry.is_object())
        return std::nullopt;
    const auto latitude = coordinateOf(zq::json::find(entry, "latitude"));
    const auto longitude = coordinateOf(zq::json::find(entry, "longitude"));
    if (!latitude || !longitude)
        return std::nullopt;

    WebsiteEntry site;
    site.website = textOf(zq::json::find(entry, "website"));
    site.description = textOf(zq::json::find(entry, "description"));
    site.latitude = *latitude;
    site.longitude = *longitude;
    for (std::size_t i = 0; i < site.flags.size(); ++i) {
        if (const zq::json::Json *flag = zq::json::find(entry, gameFlags()[i].key))
            site.flags[i] = *flag;
    }
    return site;
}

std::optional<QList<WebsiteEntry>> readWebsiteDirectory(const zq::json::Json &reply)
{
    if (!reply.is_object())
        return std::nullopt;
    const zq::json::Json *websites = zq::json::find(reply, "websites");
    // The caller can tell the two results apart: an empty list is a valid reply without sites,
    // nullopt an unreadable one.
    if (!websites)
        return QList<WebsiteEntry>();
    if (!websites->is_array())
        return std::nullopt;
    QList<WebsiteEntry> entries;
    entries.reserve(qsizetype(websites->size()));
    for (const zq::json::Json &item : *websites) {
        std::optional<WebsiteEntry> entry = WebsiteEntry::read(item);
        // Entries already read are discarded too: if the second of three items has no longitude,
        // the first is dropped and the third is not looked at.
        if (!entry)
            return std::nullopt;
        entries.append(std::move(*entry));
    }
    return entries;
}

} // namespace zq::app
