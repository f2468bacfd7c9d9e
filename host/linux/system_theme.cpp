/*
 * Reads the desktop's light or dark preference from the settings portal over D-Bus and writes it
 * to the window as an X11 property. applySystemTheme gives the window one follower, reads the
 * preference and sets the property when there is one. The follower calls applySystemTheme again
 * when the setting changes, so the first call and later updates share one path. Without a
 * preference the property is left as it is.
 */
#include "system_theme.h"

#include <QtCore/QPointer>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <xcb/xcb.h>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// The portal call blocks its thread, so this limits how long an unresponsive portal can hold up
// the creation of a window.
constexpr int kPortalTimeoutMs = 300;

std::optional<bool> readPortalPreference()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kPortalSettings, QStringLiteral("Read"));
    call << kAppearance << kColorScheme;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // The value arrives wrapped in one or two variants.
    QVariant value = reply.arguments().constFirst();
    // Each pass removes one layer: a variant inside a variant holding 1 takes two passes and
    // leaves the plain number 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    bool ok = false;
    const unsigned scheme = value.toUInt(&ok);
    return ok ? darkFromPortalValue(scheme) : std::nullopt;
}

// The window manager draws the title bar; on X11 it reads the theme variant
// from this window property.
void setTitleBarVariant(QWidget *window, bool dark)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // There is no X11 interface on other platforms such as Wayland, and the property is skipped
    // there.
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const char name[] = "_GTK_THEME_VARIANT";
    xcb_intern_atom_reply_t *nameAtom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    xcb_intern_atom_reply_t *utf8Atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, 11, "UTF8_STRING"), nullptr);
    if (nameAtom && utf8Atom) {
        const QByteArray variant = dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
        // winId creates the native window if there is none yet, so the property can be set before
        // the window is shown.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
            static_cast<xcb_window_t>(window->winId()), nameAtom->atom, utf8Atom->atom, 8,
            static_cast<uint32_t>(variant.size()), variant.constData());
        xcb_flush(connection);
    }
    // The caller owns xcb replies and releases them with free, which also accepts the null of a
    // failed request.
    free(nameAtom);
    free(utf8Atom);
}

class ThemeFollower : public QObject
{
    Q_OBJECT
public:
    explicit ThemeFollower(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        QDBusConnection::sessionBus().connect(kPortalService, kPortalPath, kPortalSettings,
            QStringLiteral("SettingChanged"), this,
            SLOT(settingChanged(QString, QString, QDBusVariant)));
    }

public Q_SLOTS:
    // The value in the signal is ignored, since applySystemTheme reads the setting afresh.
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &)
    {
        if (group == kAppearance && key == kColorScheme && m_window)
            applySystemTheme(m_window);
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

std::optional<bool> darkFromPortalValue(unsigned value)
{
    if (value == 1)
        return true;
    if (value == 2)
        return false;
    return std::nullopt;
}

void applySystemTheme(QWidget *window)
{
    if (!window)
        return;
    // A change signal leads back here, so without this check each change would add another
    // follower and multiply the portal reads.
    if (!window->findChild<ThemeFollower *>(QString(), Qt::FindDirectChildrenOnly)) {
        new ThemeFollower(window);
    }
    const std::optional<bool> dark = readPortalPreference();
    if (dark)
        setTitleBarVariant(window, *dark);
}

#include "system_theme.moc"
