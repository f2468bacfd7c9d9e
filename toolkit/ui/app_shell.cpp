#include "toolkit/ui/app_shell.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/ancestor.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/focus_ring.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/navigator_key.h"
#include "toolkit/ui/qt_translations.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTextOption>

namespace zq {

namespace {

// Qt's right-to-left word wrap counts the blank that ends a wrapped line, which
// stands at the line's left end: a full line reaches past the left edge of its
// label and loses its last letters there. Counted in, it keeps them inside.
class ReadingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
        bool enabled, const QString &text, QPalette::ColorRole textRole) const override
    {
        const bool rightToLeft = (flags & Qt::TextForceRightToLeft)
            || (!(flags & Qt::TextForceLeftToRight)
                && painter->layoutDirection() == Qt::RightToLeft);
        if (!rightToLeft || !(flags & Qt::TextWordWrap) || (flags & Qt::TextShowMnemonic)
            || !enabled || text.isEmpty()) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        QTextOption option(Qt::Alignment(flags)
            & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::AlignAbsolute));
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WordWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        const QPen saved = painter->pen();
        if (textRole != QPalette::NoRole)
            painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
        painter->drawText(QRectF(rect), text, option);
        painter->setPen(saved);
    }
};

} // namespace

AppShell::AppShell(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new Navigator(this))
    , m_messageBars(new MessageBarHost(this))
    , m_qtTranslations(std::make_unique<QtTranslations>())
{
    const Theme &theme = Theme::light();
    installAccessibility();
    // One look on every platform, and for the windows outside the shell too
    // (menus, tooltips, the drop-down lists); icons and check boxes grow with
    // the text.
    if (auto *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new ReadingStyle(Theme::textSizedStyle(style)));
    QApplication::setPalette(theme.palette());
    setPalette(theme.palette());
    setAutoFillBackground(true);
    setStyleSheet(theme.styleSheet());
    // Over everything else in the shell, message bars included.
    new FocusRing(this);
    connect(m_messageBars, &MessageBarHost::barChanged, this, &AppShell::placeMessageBars);
    connect(m_navigator, &Navigator::stackChanged, this, &AppShell::placeMessageBars);
    watchHolder();
}

void AppShell::watchHolder()
{
    if (QWidget *holder = parentWidget())
        holder->installEventFilter(this);
}

bool AppShell::event(QEvent *event)
{
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange)
        watchHolder();
    return QWidget::event(event);
}

bool AppShell::eventFilter(QObject *watched, QEvent *event)
{
    // Handed on once the holder has taken it: moved from within its focus
    // event, a screen reader would be told of the holder after the control.
    if (watched == parentWidget() && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(
            m_navigator,
            [navigator = m_navigator, holder = QPointer<QWidget>(parentWidget())] {
                if (holder && QApplication::focusWidget() == holder)
                    navigator->takeFocus();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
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

int AppShell::messageBarsBottom() const
{
    // The page under any dialogs and sheets: a bar of destinations at its
    // bottom stays uncovered.
    for (int i = m_navigator->depth() - 1; i >= 0; --i) {
        Screen *screen = m_navigator->at(i);
        if (!screen || qobject_cast<ModalRoute *>(screen))
            continue;
        int bottom = height();
        for (const BottomNavBar *nav : screen->findChildren<BottomNavBar *>()) {
            if (nav->bar()->isVisibleTo(screen))
                bottom = qMin(bottom, nav->bar()->mapTo(this, QPoint(0, 0)).y());
        }
        return bottom;
    }
    return height();
}

void AppShell::placeMessageBars()
{
    // A hidden host is placed as its bar shows. Measuring its text would load
    // the fonts, which the first frame may not need yet.
    if (m_messageBars->isHidden())
        return;
    const int h = m_messageBars->heightForWidth(width());
    m_messageBars->setGeometry(0, messageBarsBottom() - h, width(), h);
    m_messageBars->raise();
}

} // namespace zq
