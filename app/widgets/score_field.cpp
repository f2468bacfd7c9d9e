#include "app/widgets/score_field.h"

#include <QLineEdit>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

std::optional<qint64> parseScore(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    qint64 score = 0;
    for (const QChar character : digits) {
        // Any script's decimal digits count: a keyboard may type them.
        const int digit = character.digitValue();
        if (character.category() != QChar::Number_DecimalDigit || digit < 0)
            return std::nullopt;
        score = score * 10 + digit;
        if (score > kMaxScore)
            return std::nullopt;
    }
    return score;
}

ScoreField::ScoreField(QWidget *parent)
    : zq::FormField(parent)
{
    input()->setAlignment(Qt::AlignCenter);
    input()->setInputMethodHints(Qt::ImhDigitsOnly);
    // A score is a few digits: two fields side by side may narrow to those
    // and the padding, where a field would keep room for the widest letter
    // of its font (in Arabic twice as wide at twice the text size).
    input()->setMinimumWidth(zq::Theme::besideText(56));
    setValidator([this](const QString &text) {
        return parseScore(text) ? QString()
                                : AppLocalizations::of(this).please_enter_valid_scores();
    });
}

} // namespace zq::app
