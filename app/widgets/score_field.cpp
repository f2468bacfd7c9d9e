#include "app/widgets/score_field.h"

#include <QLineEdit>

#include "app/l10n/app_localizations.h"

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
    setValidator([this](const QString &text) {
        return parseScore(text) ? QString()
                                : AppLocalizations::of(this).please_enter_valid_scores();
    });
}

} // namespace zq::app
