#pragma once

#include <QObject>

namespace zq {

// Application-wide state that screens watch. Every change made through a
// subclass ends with exactly one notifyListeners(), which emits one changed();
// a screen that watches the state rebuilds its content on it.
class Observable : public QObject
{
    Q_OBJECT

public:
    explicit Observable(QObject *parent = nullptr);

    void notifyListeners();

signals:
    void changed();
};

} // namespace zq
