#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace zq {

// Qt's own control texts (the standard buttons, context menus, file dialogs)
// in the interface language, from the qtbase translations the system ships.
class QtTranslations
{
public:
    QtTranslations();
    ~QtTranslations();

    // Replaces the installed translation by the one of `languageCode`. Returns
    // false (and leaves Qt's English texts) when the system has none for it.
    bool load(const QString &languageCode);
    QString loadedFile() const;

    static QString directory();

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace zq
