#pragma once

#include <QLineEdit>

class QAction;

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void emitNow();
    // Without a name of its own, the field (and its search icon, which a
    // reader can press) is named by its hint for a screen reader, also after
    // a change of language.
    void nameByHint();

    Timer *m_pause;
    int m_pauseMs = kDefaultPauseMs;
    QString m_lastSearched;
    QString m_nameGiven;
    QAction *m_searchIcon;
};

} // namespace zq
