// The page shown on first start before the site choice: it says that a site
// is to be chosen next, and offers help with the choice.
#pragma once

#include "toolkit/ui/screen.h"

namespace zq::app {

class PreSelectWebsitePage : public zq::Screen
{
    Q_OBJECT

public:
    explicit PreSelectWebsitePage(QWidget *parent = nullptr);

protected:
    void build() override;
};

} // namespace zq::app
