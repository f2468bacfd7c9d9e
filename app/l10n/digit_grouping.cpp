/*
 * Writes an integer's decimal digits from left to right and puts a separator wherever the digits
 * still to write make up whole groups. The language code selects a row of a constant table, which
 * gives the separator and the grouping. The sign is written first and takes no part in the
 * counting.
 */
#include "app/l10n/digit_grouping.h"

#include <array>

namespace zq::app {

namespace l10n {

namespace {

enum class Grouping {
    Threes,
    Indian
};

struct GroupingRule
{
    // Compared exactly, case included, so a code with a region such as "pt-BR" matches no row and
    // gets the English form.
    QStringView code;
    char16_t separator;
    Grouping grouping;
};

constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kNarrowNoBreakSpace = u'\u202F';

constexpr std::array<GroupingRule, 28> kRules = {{
    {u"ar", u',', Grouping::Threes},
    {u"cs", kNoBreakSpace, Grouping::Threes},
    {u"da", u'.', Grouping::Threes},
    {u"de", u'.', Grouping::Threes},
    {u"en", u',', Grouping::Threes},
    {u"es", u'.', Grouping::Threes},
    {u"fi", kNoBreakSpace, Grouping::Threes},
    {u"fr", kNarrowNoBreakSpace, Grouping::Threes},
    {u"he", u',', Grouping::Threes},
    {u"hi", u',', Grouping::Indian},
    {u"hu", kNoBreakSpace, Grouping::Threes},
    {u"id", u'.', Grouping::Threes},
    {u"it", u'.', Grouping::Threes},
    {u"ja", u',', Grouping::Threes},
    {u"ko", u',', Grouping::Threes},
    {u"nl", u'.', Grouping::Threes},
    {u"no", kNoBreakSpace, Grouping::Threes},
    {u"pl", kNoBreakSpace, Grouping::Threes},
    {u"pt", u'.', Grouping::Threes},
    {u"ro", u'.', Grouping::Threes},
    {u"ru", kNoBreakSpace, Grouping::Threes},
    {u"sk", kNoBreakSpace, Grouping::Threes},
    {u"sv", kNoBreakSpace, Grouping::Threes},
    {u"th", u',', Grouping::Threes},
    {u"tr", u'.', Grouping::Threes},
    {u"uk", kNoBreakSpace, Grouping::Threes},
    {u"vi", u'.', Grouping::Threes},
    {u"zh", u',', Grouping::Threes},
}};

const GroupingRule &ruleFor(QStringView languageCode)
{
    for (const GroupingRule &rule : kRules) {
        if (rule.code == languageCode)
            return rule;
    }
    static const GroupingRule english{u"en", u',', Grouping::Threes};
    return english;
}

} // namespace

QString groupedDecimal(qint64 value, QStringView languageCode)
{
    const GroupingRule &rule = ruleFor(languageCode);
    // The magnitude as unsigned, so that the smallest qint64 has one too.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    const QString digits = QString::number(magnitude);

    QString result;
    // Enough for a sign and one separator per digit, more than either grouping needs.
    result.reserve(digits.size() * 2 + 1);
    if (value < 0)
        result.append(u'-');
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype left = count - i; // digits still to write, this one included
        // For 1234567, Threes separates at left 6 and 3 (1,234,567), Indian at left 5 and 3
        // (12,34,567). Without i > 0, 123456 would begin with a separator; without left >= 3,
        // Indian would split off the last digit, where left is 1.
        const bool groupStartsHere = i > 0
            && (rule.grouping == Grouping::Threes ? left % 3 == 0 : left >= 3 && left % 2 == 1);
        if (groupStartsHere)
            result.append(QChar(rule.separator));
        result.append(digits.at(i));
    }
    return result;
}

} // namespace l10n

} // namespace zq::app
