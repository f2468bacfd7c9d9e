// What comes after the general guide: a dialog that offers the guides of the
// two most common activities, or the way straight into the application.
#pragma once

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

namespace zq::app {

class PostHelpOptionsPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit PostHelpOptionsPage(QWidget *parent = nullptr);

protected:
    void initState() override;
    void build() override;

private:
    // Opens the dialog and, once it closes, does what was chosen there.
    zq::ScreenTask _showOptionsDialog();
};

} // namespace zq::app
