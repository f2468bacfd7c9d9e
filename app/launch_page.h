// The first screen: it walks the first-start steps (the language, the
// permission to use the device's position) and then becomes the screen the
// user sees first.
#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

namespace zq::app {

class LaunchPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit LaunchPage(QWidget *parent = nullptr);

protected:
    void initState() override;
    void build() override;
    // The screen shown in its place follows a change of language by itself.
    void retranslate() override { }

private:
    // After the first frame: the language dialog once, the position
    // permission, then the start-up values that decide the first screen.
    zq::ScreenTask runLaunchFlow();
    // True when the permission was refused again after asking.
    static QCoro::Task<bool> askLocationPermission();
    void showRefusalDialog();
    // What the introduction's Skip and Continue run.
    QCoro::Task<void> completeIntroduction();

    // Unset until the store has been read.
    std::optional<bool> m_introSeen;
    std::optional<bool> m_siteToChoose;
    bool m_tokenStored = false;
};

} // namespace zq::app
