// The two notices the games page shows organisers when the server signals
// the end of a round (a non-empty `round_end_notice_html`): the actions for
// what comes next, and, when the draw failed before any match was played,
// the note that the special group has too few players.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <QWidget>

class QLabel;
namespace zq {
class BusyButton;
}

namespace zq::app {

class AppLocalizations;

namespace round_end_actions {
inline const QString next = QStringLiteral("next");
inline const QString end = QStringLiteral("end");
inline const QString hide = QStringLiteral("hide");
} // namespace round_end_actions

// A divider, `organizer_notice_title`, and the buttons, as wide as the page:
// Continue (only when `announce_round_end` is 1), the red End and the grey
// Hide. A press asks for its action at once; while one runs its button shows
// the progress ring and no button takes a press.
class EndOfRoundNotice : public QWidget
{
    Q_OBJECT

public:
    explicit EndOfRoundNotice(QWidget *parent = nullptr);

    void present(qint64 announceRoundEnd, const AppLocalizations &l10n);

    zq::BusyButton *button(const QString &action) const;
    // `action`'s button busy and the others disabled, or every button free
    // again for an empty action.
    void setRunning(const QString &action);
    bool isRunning() const { return !m_running.isEmpty(); }

signals:
    void actionChosen(const QString &action);

private:
    QLabel *m_title;
    zq::BusyButton *m_next;
    zq::BusyButton *m_end;
    zq::BusyButton *m_hide;
    QString m_running;
};

// A framed amber box: `special_group_notice_title` in bold, then what the
// organiser can do about it. It has no actions.
class SpecialGroupNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpecialGroupNotice(QWidget *parent = nullptr);

    void present(const AppLocalizations &l10n);

private:
    QLabel *m_title;
    QLabel *m_doAtLeast;
    QLabel *m_option1;
    QLabel *m_option2;
};

} // namespace zq::app
