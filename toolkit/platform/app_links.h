// Application links (deep links): the link that started the application and
// the links that reach it while it runs, through the application links plugin.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zq {

class MethodChannel;

// Later links arrive as linkReceived() while an instance exists; the plugin
// talks to one listener, so create one where the links are handled. The
// messenger must be set (PlatformChannels) before the instance is created,
// and the instance must go before the messenger does.
class AppLinks : public QObject
{
    Q_OBJECT

public:
    explicit AppLinks(QObject *parent = nullptr);
    ~AppLinks() override;

    // The link that started the application, if any. A failing service counts
    // as no link after one diagnostic line.
    static QCoro::Task<std::optional<QUrl>> getInitialLink();

signals:
    void linkReceived(const QUrl &link);

private:
    std::unique_ptr<MethodChannel> m_events;
};

} // namespace zq
