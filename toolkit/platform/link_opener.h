// Opens web addresses in the application the platform assigns to them (the
// default browser), never inside the application.
#pragma once

#include <QtCore/QUrl>

#include <qcoro/qcorotask.h>

namespace zq {

class LinkOpener
{
public:
    // Whether the platform can open the address. Only http and https addresses
    // are ever offered to it; anything else, and any failure of the service,
    // answers false.
    static QCoro::Task<bool> canOpen(QUrl url);
    // Hands the address over; true when it was handed over. Callers ask
    // canOpen() first and open only when it said true.
    static QCoro::Task<bool> open(QUrl url);

    static bool isOpenableScheme(const QUrl &url);
};

} // namespace zq
