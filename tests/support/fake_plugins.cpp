/*
 * Answers the plugin channels from a table of replies, so code that calls the platform runs
 * without it. The constructor fills the table, puts a handler on each channel and only then makes
 * its messenger the current one. Each call that reaches a handler is logged, then either parked,
 * if its method is silent, or answered from the table. The destructor lets parked calls finish,
 * puts the previous messenger back and takes the channels down before the messenger they were made
 * on.
 */
#include "tests/support/fake_plugins.h"

#include <QtCore/QCborMap>
#include <QtCore/QCoreApplication>

#include "toolkit/platform/platform_channels.h"

namespace zq::test {

namespace {

// The replies and the silent methods are both looked up by this key, so the two tables must build
// it the same way.
QString keyOf(const QString &channel, const QString &method)
{
    return channel + QLatin1Char(' ') + method;
}

} // namespace

FakePlugins::FakePlugins()
    : m_messenger(ZqMessengerCreateStandalone())
    , m_previousMessenger(PlatformChannels::messenger())
{
    const QString launcher = QString::fromLatin1(channels::kUrlLauncher);
    const QString geolocation = QString::fromLatin1(channels::kGeolocation);
    const QString fileSelector = QString::fromLatin1(channels::kFileSelector);
    const QString appLinks = QString::fromLatin1(channels::kAppLinks);

    setValue(launcher, QStringLiteral("canLaunch"), true);
    setValue(launcher, QStringLiteral("launch"), true);
    setValue(geolocation, QStringLiteral("isLocationServiceEnabled"), true);
    setValue(geolocation, QStringLiteral("checkPermission"), 2);
    setValue(geolocation, QStringLiteral("requestPermission"), 2);
    setValue(geolocation, QStringLiteral("getCurrentPosition"),
        QCborMap{{QStringLiteral("latitude"), 50.0}, {QStringLiteral("longitude"), 15.0},
            {QStringLiteral("accuracy"), 5.0}, {QStringLiteral("timestamp"), 0}});
    setValue(fileSelector, QStringLiteral("openFile"), QCborValue(QCborValue::Null));
    setValue(appLinks, QStringLiteral("getInitialLink"), QCborValue(QCborValue::Null));

    for (const QString &channel : {launcher, geolocation, fileSelector, appLinks})
        serve(channel);
    // Comes after the handlers are in place, so the first call through the new messenger already
    // finds its channel served.
    PlatformChannels::setMessenger(m_messenger);
}

FakePlugins::~FakePlugins()
{
    // The fake services end as real ones do: what a silent method still owes
    // answers "no_answer" as it goes, and reaches its caller before the
    // messenger goes, so no caller stays parked.
    m_unanswered.clear();
    QCoreApplication::sendPostedEvents();
    PlatformChannels::setMessenger(m_previousMessenger);
    m_channels.clear();
    ZqMessengerDestroyStandalone(m_messenger);
}

void FakePlugins::serve(const QString &channel)
{
    auto served = std::make_unique<MethodChannel>(m_messenger, channel);
    served->setMethodCallHandler(
        [this, channel](const MethodCall &call, MethodChannel::Responder respond) {
            // Logged before the silence check, so a test can see a call that is never answered.
            m_calls.append({channel, call.method, call.arguments});
            if (m_silent.contains(keyOf(channel, call.method))) {
                m_unanswered.append(std::move(respond));
                return;
            }
            // The table is read when the call arrives, so a reply set later applies to later calls
            // without serving the channel again. A method with no entry answers as not
            // implemented.
            respond(m_replies.value(keyOf(channel, call.method), MethodReply::notImplemented()));
        });
    m_channels.push_back(std::move(served));
}

void FakePlugins::setReply(const QString &channel, const QString &method, const MethodReply &reply)
{
    m_replies.insert(keyOf(channel, method), reply);
}

void FakePlugins::setSilent(const QString &channel, const QString &method)
{
    // Silence wins over the reply table: a setReply() for the same method, before or after, has no
    // effect while the fake lives.
    m_silent.insert(keyOf(channel, method));
}

void FakePlugins::setValue(const QString &channel, const QString &method, const QCborValue &value)
{
    setReply(channel, method, MethodReply::success(value));
}

void FakePlugins::sendLink(const QString &link)
{
    // This side only sends on the events channel, so the object needs no handler and lasts just
    // for this call.
    MethodChannel events(m_messenger, QString::fromLatin1(channels::kAppLinksEvents));
    events.invokeMethod(QStringLiteral("onLink"), QCborMap{{QStringLiteral("link"), link}});
}

QList<PluginCall> FakePlugins::callsTo(const QString &channel) const
{
    QList<PluginCall> matching;
    for (const PluginCall &call : m_calls) {
        if (call.channel == channel)
            matching.append(call);
    }
    return matching;
}

} // namespace zq::test
