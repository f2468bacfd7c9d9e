// The site choice of the first start: once a site is confirmed, the first
// start is over and the home page follows.
#pragma once

#include <qcoro/qcorotask.h>

#include "toolkit/ui/screen.h"

namespace zq::app {

class SelectWebsitePageWrapper : public zq::Screen
{
    Q_OBJECT

public:
    explicit SelectWebsitePageWrapper(QWidget *parent = nullptr);

protected:
    void build() override;
    // The choice page inside follows a change of language by itself.
    void retranslate() override { }

private:
    // Stores that the first start's choice is made, then goes on to the
    // home page.
    QCoro::Task<void> onWebsiteSelected();
};

} // namespace zq::app
