#include "toolkit/ui/qt_translations.h"

#include "toolkit/ui/qt_fallback_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zq {

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtTranslations::directory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslations::load(const QString &languageCode)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // The locale's own fallbacks pick the file: "zh" finds zh_CN, "pt" pt_BR.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(
            QLocale(languageCode), QStringLiteral("qtbase"), QStringLiteral("_"), directory())) {
        // Where the system ships none, our own table gives the few texts we show.
        std::unique_ptr<QtFallbackTexts> fallback = QtFallbackTexts::forLanguage(languageCode);
        if (!fallback)
            return false;
        translator = std::move(fallback);
    }
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    return true;
}

QString QtTranslations::loadedFile() const
{
    return m_translator ? m_translator->filePath() : QString();
}

} // namespace zq
