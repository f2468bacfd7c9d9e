// The first screen, which decides what the user sees first.
#pragma once

#include "toolkit/ui/screen.h"

#include <qcoro/qcorotask.h>

class LaunchPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit LaunchPage(QWidget *parent = nullptr);

protected:
    void initState() override;
    void build() override;

private:
    // Reads the start-up values; secrets come from the credential store, which
    // answers asynchronously.
    QCoro::Task<void> readStartupValues();
};
