#pragma once

#include <QTranslator>

#include <memory>

namespace zq {

// One control text of Qt: the translation context and the English source text
// that Qt asks its translators for.
struct QtControlText
{
    const char *context;
    const char *source;
};

struct QtControlTranslation
{
    const char *context;
    const char *source;
    const char16_t *text;
};

// Qt's control texts that the program can show: the standard buttons, the
// context menu of text fields, and the file dialog.
const QtControlText *qtControlTexts(int *count);

// Qt's control texts for a language whose Qt translation the system does not
// ship, from a small table of our own. Texts outside the table stay English.
class QtFallbackTexts : public QTranslator
{
public:
    // None when we have no table for the language.
    static std::unique_ptr<QtFallbackTexts> forLanguage(const QString &languageCode);
    // The table of a language; empty for a language without one.
    static const QtControlTranslation *table(const QString &languageCode, int *count);

    QString translate(const char *context, const char *sourceText,
        const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QtFallbackTexts(const QtControlTranslation *table, int count);

    const QtControlTranslation *m_table;
    int m_count;
};

} // namespace zq
