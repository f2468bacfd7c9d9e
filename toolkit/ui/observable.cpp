/*
 * Emits changed() synchronously: directly connected slots finish before notifyListeners() returns.
 */
#include "toolkit/ui/observable.h"

namespace zq {

Observable::Observable(QObject *parent)
    : QObject(parent)
{ }

void Observable::notifyListeners()
{
    emit changed();
}

} // namespace zq
