#pragma once

// How a language supplies its texts: a list of (key, text) entries, checked
// at compile time against the key list and turned into a table indexed by key.
//
// A language file writes
//
//     constexpr l10n::TextEntry kTexts[] = { {Key::app_title, u"..."}, ... };
//     ZQ_L10N_CHECK_TEXTS(kTexts);
//     constexpr l10n::LanguageTable kTable = l10n::indexTexts(kTexts);
//
// The check fails the build, naming the first offending key, when a key has
// no text or two, when an alias key (localization_key.h) or a key of
// kCommonTexts is given a text of its own, or when a text's argument places
// do not fit its key: an operation holds each of its places {1} and {2}
// exactly once, {1} before {2}, and a read-only text holds none.

#include "app/l10n/localization_key.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zq::app {

namespace l10n {

struct TextEntry
{
    Key key;
    std::u16string_view text;
};

// Every key's text, aliases resolved; an operation's text keeps its places.
using LanguageTable = std::array<std::u16string_view, kKeyCount>;

inline constexpr Key kNoKey = static_cast<Key>(-1);

// Texts that read the same in every language; no language table lists them.
inline constexpr std::array<TextEntry, 4> kCommonTexts = {{
    {Key::about_app_dialog_legalese, u"\u00A9 2026 Courtline Software"},
    {Key::language_czech, u"\u010Ce\u0161tina"},
    {Key::language_english, u"English"},
    {Key::trend_no_change_symbol, u"-"},
}};

constexpr bool isCommonText(Key key)
{
    for (const TextEntry &entry : kCommonTexts) {
        if (entry.key == key)
            return true;
    }
    return false;
}

constexpr int placeCount(std::u16string_view text, std::u16string_view place)
{
    int count = 0;
    for (std::size_t at = text.find(place); at != std::u16string_view::npos;
         at = text.find(place, at + place.size()))
        ++count;
    return count;
}

constexpr bool placesFit(std::u16string_view text, int argumentCount)
{
    const int first = placeCount(text, u"{1}");
    const int second = placeCount(text, u"{2}");
    switch (argumentCount) {
    case 0:
        return first == 0 && second == 0;
    case 1:
        return first == 1 && second == 0;
    default:
        return first == 1 && second == 1 && text.find(u"{1}") < text.find(u"{2}");
    }
}

template <std::size_t N>
constexpr Key firstKeyWithWrongTextCount(const TextEntry (&entries)[N])
{
    std::array<int, kKeyCount> counts{};
    for (const TextEntry &entry : entries)
        ++counts[index(entry.key)];
    for (int i = 0; i < kKeyCount; ++i) {
        const bool fromElsewhere = isAlias(keyAt(i)) || isCommonText(keyAt(i));
        if (counts[i] != (fromElsewhere ? 0 : 1))
            return keyAt(i);
    }
    return kNoKey;
}

template <std::size_t N>
constexpr Key firstKeyWithWrongPlaces(const TextEntry (&entries)[N])
{
    for (const TextEntry &entry : entries) {
        if (!placesFit(entry.text, argumentCount(entry.key)))
            return entry.key;
    }
    return kNoKey;
}

template <std::size_t N>
constexpr LanguageTable indexTexts(const TextEntry (&entries)[N])
{
    LanguageTable table{};
    for (const TextEntry &entry : entries)
        table[index(entry.key)] = entry.text;
    for (const TextEntry &entry : kCommonTexts)
        table[index(entry.key)] = entry.text;
    for (const Alias &alias : kAliases)
        table[index(alias.key)] = table[index(alias.target)];
    return table;
}

// Only the specialisation for kNoKey is complete, so a failed check stops the
// build with the offending key in the type's name. "Wrong number" means: a
// key of the list without a text or with two, or an alias or common key with
// a text of its own.
template <Key K>
struct WrongNumberOfTextsFor;
template <>
struct WrongNumberOfTextsFor<kNoKey>
{
    static constexpr bool passed = true;
};

template <Key K>
struct ArgumentPlacesDoNotFit;
template <>
struct ArgumentPlacesDoNotFit<kNoKey>
{
    static constexpr bool passed = true;
};

} // namespace l10n

#define ZQ_L10N_CHECK_TEXTS(entries)                                                               \
    static_assert(l10n::WrongNumberOfTextsFor<l10n::firstKeyWithWrongTextCount(entries)>::passed); \
    static_assert(l10n::ArgumentPlacesDoNotFit<l10n::firstKeyWithWrongPlaces(entries)>::passed)

} // namespace zq::app
