#include "toolkit/ui/app_shell.h"

#include "toolkit/ui/ancestor.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/navigator_key.h"
#include "toolkit/ui/qt_translations.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

namespace zq {

AppShell::AppShell(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new Navigator(this))
    , m_messageBars(new MessageBarHost(this))
    , m_qtTranslations(std::make_unique<QtTranslations>())
{
    const Theme &theme = Theme::light();
    // One look on every platform, and for the windows outside the shell too
    // (menus, tooltips, the drop-down lists).
    if (auto *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setPalette(theme.palette());
    setPalette(theme.palette());
    setAutoFillBackground(true);
    setStyleSheet(theme.styleSheet());
    connect(m_messageBars, &MessageBarHost::barChanged, this, &AppShell::placeMessageBars);
}

AppShell::~AppShell() = default;

void AppShell::setNavigatorKey(NavigatorKey *key)
{
    if (key)
        key->attach(m_navigator);
}

void AppShell::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    setWindowTitle(title);
    emit titleChanged(title);
}

void AppShell::setSupportedLanguages(const QStringList &codes)
{
    m_supported = codes;
}

QString AppShell::resolveLanguage(const QString &code) const
{
    if (m_supported.isEmpty() || m_supported.contains(code))
        return code;
    return m_supported.first();
}

bool AppShell::isRightToLeft(const QString &languageCode)
{
    return languageCode == QLatin1String("ar") || languageCode == QLatin1String("he");
}

void AppShell::setLocaleCode(const QString &code)
{
    const QString resolved = resolveLanguage(code);
    if (resolved == m_localeCode)
        return;
    m_localeCode = resolved;

    QLocale::setDefault(QLocale(resolved));
    m_qtTranslations->load(resolved);
    const Qt::LayoutDirection direction
        = isRightToLeft(resolved) ? Qt::RightToLeft : Qt::LeftToRight;
    // Application-wide as well, for the windows that are not below the shell.
    QApplication::setLayoutDirection(direction);
    setLayoutDirection(direction);
    const QFont font = Theme::font(resolved);
    QApplication::setFont(font);
    setFont(font);

    emit languageChanged(resolved);
    // Every screen and every bound text follows, in place.
    LanguageNotifier::instance().notify();
}

void AppShell::setHome(Screen *home)
{
    m_navigator->pushAndRemoveUntilEmpty(home);
}

AppShell *AppShell::of(const QWidget *context)
{
    return ancestorOf<AppShell>(context);
}

void AppShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_navigator->setGeometry(rect());
    placeMessageBars();
}

void AppShell::placeMessageBars()
{
    const int h = m_messageBars->heightForWidth(width());
    m_messageBars->setGeometry(0, height() - h, width(), h);
    m_messageBars->raise();
}

} // namespace zq
