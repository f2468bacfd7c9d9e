#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace zq {

// Qt's own control texts (the standard buttons, context menus, file dialogs)
// in the interface language, from the qtbase translations the system ships or,
// for the languages it lacks, from our own table.
class QtTranslations
{
public:
    QtTranslations();
    ~QtTranslations();

    // Replaces the installed translation by the one of `languageCode`: the
    // system's, else our own table (qt_fallback_texts.h). Returns false (and
    // leaves Qt's English texts) when neither has the language.
    bool load(const QString &languageCode);
    QString loadedFile() const;

    static QString directory();

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace zq
