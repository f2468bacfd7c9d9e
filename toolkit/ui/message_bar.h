#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <optional>

class QLabel;

namespace zq {

class Timer;

// What a message bar's colour says: success green, failure red, an expired
// session orange, anything else the default dark grey.
enum class BarColour {
    Default,
    Success,
    Failure,
    Expired
};

QColor barBackground(BarColour colour);

// The message bars of the main window, shown one at a time along its bottom
// edge (outside the screen stack, so a bar outlives a replaced stack). A bar
// asked for while another shows waits until that one has gone. Display times
// run on the application clock.
class MessageBarHost : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultMs = 4000;

    explicit MessageBarHost(QWidget *parent = nullptr);
    ~MessageBarHost() override;

    void showBar(const QString &text, BarColour colour = BarColour::Default, int ms = kDefaultMs);
    // Takes the bar that shows away at once; the next waiting one follows.
    void removeCurrent();
    // Has the bar that shows appear anew, as each bar appears, when it says
    // `text`; its time runs on. For a bar that a new page showed just after:
    // a screen reader that is told of a whole page at once drops what it was
    // told before unheard.
    void appearAgain(const QString &text);

    bool isShowing() const { return m_current.has_value(); }
    QString currentText() const { return m_current ? m_current->text : QString(); }
    std::optional<BarColour> currentColour() const;
    int waitingCount() const { return int(m_waiting.size()); }

    // The host of the window that holds `context`; for a null context (or one
    // outside every window with a host) the host of the main window.
    static MessageBarHost *of(QWidget *context);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // The bar shown changed (a new one, or none): the window re-places the host.
    void barChanged();

private:
    struct Bar
    {
        QString text;
        BarColour colour;
        int ms;
    };

    void present(const Bar &bar);
    void appear();
    void finishCurrent();

    QLabel *m_label;
    std::optional<Bar> m_current;
    std::deque<Bar> m_waiting;
    Timer *m_timer = nullptr;
};

void showMessageBar(QWidget *context, const QString &text, BarColour colour = BarColour::Default,
    int ms = MessageBarHost::kDefaultMs);
void removeCurrentMessageBar(QWidget *context);

} // namespace zq
