#include "tests/support/fake_plugins.h"

#include <QtCore/QCborMap>

#include "toolkit/platform/platform_channels.h"

namespace zq::test {

namespace {

QString keyOf(const QString& channel, const QString& method) {
  return channel + QLatin1Char(' ') + method;
}

}  // namespace

FakePlugins::FakePlugins()
    : messenger_(ZqMessengerCreateStandalone()),
      previousMessenger_(PlatformChannels::messenger()) {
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
           QCborMap{{QStringLiteral("latitude"), 50.0},
                    {QStringLiteral("longitude"), 15.0},
                    {QStringLiteral("accuracy"), 5.0},
                    {QStringLiteral("timestamp"), 0}});
  setValue(fileSelector, QStringLiteral("openFile"), QCborValue(QCborValue::Null));
  setValue(appLinks, QStringLiteral("getInitialLink"), QCborValue(QCborValue::Null));

  for (const QString& channel : {launcher, geolocation, fileSelector, appLinks}) serve(channel);
  PlatformChannels::setMessenger(messenger_);
}

FakePlugins::~FakePlugins() {
  PlatformChannels::setMessenger(previousMessenger_);
  channels_.clear();
  ZqMessengerDestroyStandalone(messenger_);
}

void FakePlugins::serve(const QString& channel) {
  auto served = std::make_unique<MethodChannel>(messenger_, channel);
  served->setMethodCallHandler([this, channel](const MethodCall& call, MethodChannel::Responder respond) {
    calls_.append({channel, call.method, call.arguments});
    respond(replies_.value(keyOf(channel, call.method), MethodReply::notImplemented()));
  });
  channels_.push_back(std::move(served));
}

void FakePlugins::setReply(const QString& channel, const QString& method, const MethodReply& reply) {
  replies_.insert(keyOf(channel, method), reply);
}

void FakePlugins::setValue(const QString& channel, const QString& method, const QCborValue& value) {
  setReply(channel, method, MethodReply::success(value));
}

void FakePlugins::sendLink(const QString& link) {
  MethodChannel events(messenger_, QString::fromLatin1(channels::kAppLinksEvents));
  events.invokeMethod(QStringLiteral("onLink"), QCborMap{{QStringLiteral("link"), link}});
}

QList<PluginCall> FakePlugins::callsTo(const QString& channel) const {
  QList<PluginCall> matching;
  for (const PluginCall& call : calls_) {
    if (call.channel == channel) matching.append(call);
  }
  return matching;
}

}  // namespace zq::test
