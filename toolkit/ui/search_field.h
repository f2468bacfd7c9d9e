#pragma once

#include <QLineEdit>

namespace zq {

class Timer;

// A field to search with: a search icon, a clear button, and searchChanged()
// once the user has paused typing (or pressed Enter), so a list is not asked
// for at every key. The pause runs on the application clock.
class SearchField : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kDefaultPauseMs = 300;

    explicit SearchField(QWidget *parent = nullptr);

    void setPause(int ms) { m_pauseMs = ms; }

signals:
    // The text to search for, as typed.
    void searchChanged(const QString &text);

private:
    void emitNow();

    Timer *m_pause;
    int m_pauseMs = kDefaultPauseMs;
    QString m_lastSearched;
};

} // namespace zq
