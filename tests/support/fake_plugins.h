// Stand-ins for the platform plugins: they answer the plugin channels on a
// standalone messenger with scripted replies and log every call.
#pragma once

#include <QtCore/QCborValue>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <memory>
#include <vector>

#include "engine/engine_api.h"
#include "engine/method_channel.h"

namespace zq::test {

struct PluginCall
{
    QString channel;
    QString method;
    QCborValue arguments;
};

// While an instance lives, its messenger is the one zq::PlatformChannels
// uses. Until a test scripts otherwise, the plugins answer:
//   url_launcher: canLaunch true, launch true;
//   geolocation: isLocationServiceEnabled true, checkPermission and
//     requestPermission 2 (while in use), getCurrentPosition
//     {latitude 50.0, longitude 15.0, accuracy 5.0, timestamp 0};
//   file_selector: openFile null (nothing picked);
//   app_links: getInitialLink null (no link).
// Any other method answers as not implemented.
class FakePlugins
{
public:
    FakePlugins();
    ~FakePlugins();
    FakePlugins(const FakePlugins &) = delete;
    FakePlugins &operator=(const FakePlugins &) = delete;

    ZqMessengerRef messenger() const { return m_messenger; }

    // From now on `method` on `channel` answers `reply`.
    void setReply(const QString &channel, const QString &method, const MethodReply &reply);
    // The same with a success carrying `value`.
    void setValue(const QString &channel, const QString &method, const QCborValue &value);
    // From now on `method` on `channel` never answers (a service that hangs).
    void setSilent(const QString &channel, const QString &method);

    // Delivers a link that reaches the running application, as the
    // application links plugin does ("onLink" on the events channel). It
    // arrives from the event loop, not from inside this call.
    void sendLink(const QString &link);

    const QList<PluginCall> &calls() const { return m_calls; }
    QList<PluginCall> callsTo(const QString &channel) const;
    void clearCalls() { m_calls.clear(); }

private:
    void serve(const QString &channel);

    ZqMessengerRef m_messenger = nullptr;
    ZqMessengerRef m_previousMessenger = nullptr;
    std::vector<std::unique_ptr<MethodChannel>> m_channels;
    QHash<QString, MethodReply> m_replies; // by "channel method"
    QSet<QString> m_silent; // by "channel method"
    // The answers a silent method owes, kept so that none is given while
    // the fake lives.
    QList<MethodChannel::Responder> m_unanswered;
    QList<PluginCall> m_calls;
};

} // namespace zq::test
