#include "app/launch_page.h"

#include "toolkit/services/preferences.h"
#include "toolkit/ui/progress_ring.h"

#include <QVBoxLayout>

LaunchPage::LaunchPage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("launch_page"));
}

void LaunchPage::initState()
{
    readStartupValues();
}

QCoro::Task<void> LaunchPage::readStartupValues()
{
    const zq::StillShown guard = stillShown();
    co_await zq::Preferences::instance().load();
    if (!guard)
        co_return;
}

void LaunchPage::build()
{
    // Until the start-up values are read the launch screen shows a centred
    // progress indicator.
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->addStretch();
    layout->addWidget(new zq::ProgressRing(body), 0, Qt::AlignCenter);
    layout->addStretch();
    setBody(body);
}
