// Internal state behind the engine's opaque handles.
#pragma once

#include "engine/engine_project.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_api.h"

struct ZqMessenger_
{
    struct Handler
    {
        ZqMessageCallback callback = nullptr;
        void *userData = nullptr;
    };
    ZqMessenger_();
    ~ZqMessenger_();

    // Queued deliveries are bound to this object, so none runs after the
    // messenger is gone.
    std::unique_ptr<QObject> context;
    QHash<QByteArray, Handler> handlers;
};

struct ZqResponseHandle_
{
    ZqBinaryReply reply = nullptr;
    void *userData = nullptr;
    QPointer<QObject> messengerContext;
};

struct ZqPluginRegistrar_
{
    ZqEngine_ *engine = nullptr;
    std::string name;
    ZqRegistrarDestroyed onDestroyed = nullptr;
    std::vector<std::shared_ptr<void>> keptState;
};

struct ZqEngine_
{
    // Its paths resolved against the program's folder.
    zq::BasicEngineProject<std::string> project;

    ZqMessenger_ messenger;
    std::map<std::string, std::unique_ptr<ZqPluginRegistrar_>> registrars;
    ZqVoidCallback nextFrame = nullptr;
    void *nextFrameContext = nullptr;
    ZqViewController_ *controller = nullptr;

    ~ZqEngine_();
    void frameRendered();
};

class ZqViewWidget;

struct ZqView_
{
    QPointer<ZqViewWidget> widget;
};

struct ZqViewController_
{
    std::unique_ptr<ZqEngine_> engine;
    ZqView_ view;
};

// The widget the application fills. It tells its engine about every frame it
// paints.
class ZqViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZqViewWidget(ZqEngine_ *engine);
    void detachEngine() { m_engine = nullptr; }
    // Renders the view once, shown or not, so that a first frame exists before
    // the window is shown.
    void renderFrame();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    ZqEngine_ *m_engine;
};
