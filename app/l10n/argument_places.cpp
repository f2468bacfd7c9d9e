/*
 * Copies the pattern piece by piece: each place found first flushes the literal text since the
 * previous one, then adds its argument, and the remainder follows after the loop.
 */
#include "app/l10n/argument_places.h"

namespace zq::app {

namespace l10n {

QString fillArgumentPlaces(std::u16string_view pattern, QStringView first, QStringView second)
{
    QString result;
    result.reserve(qsizetype(pattern.size()) + first.size() + second.size());
    std::size_t copied = 0;
    for (std::size_t at = pattern.find(u'{'); at != std::u16string_view::npos;
         at = pattern.find(u'{', at + 1)) {
        // A brace that opens no place leaves `copied` where it was, so it goes out with the next
        // literal piece.
        if (at + 2 >= pattern.size() || pattern[at + 2] != u'}')
            continue;
        const char16_t digit = pattern[at + 1];
        if (digit != u'1' && digit != u'2')
            continue;
        const std::u16string_view before = pattern.substr(copied, at - copied);
        result.append(QStringView(before.data(), qsizetype(before.size())));
        result.append(digit == u'1' ? first : second);
        copied = at + 3;
        at += 2;
    }
    const std::u16string_view rest = pattern.substr(copied);
    result.append(QStringView(rest.data(), qsizetype(rest.size())));
    return result;
}

} // namespace l10n

} // namespace zq::app
