// The correction of a saved match score. Opened with a match (from the
// played games), the page is only a progress ring under the correction
// dialog and closes with it. Opened without one, it lists every match whose
// score may be corrected, each with its pencil, and stays. A correction is one change-match-result
// request to the tournament the screen shows, followed by a reload of the
// tournament, which redraws every screen that shows it.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>
#include <optional>

#include "app/providers/match_record.h"
#include "app/widgets/score_pair_row.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QListView;
class QPushButton;
namespace zq {
class AppBar;
class LoadStateView;
class ProgressRing;
} // namespace zq

namespace zq::app {

class EditableMatchesModel;
class ScoreField;
class TournamentDetail;
class TournamentProvider;

class EditMatchResultPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit EditMatchResultPage(std::optional<MatchRecord> match, QWidget *parent = nullptr);
    ~EditMatchResultPage() override;

    bool isSaving() const { return m_saving; }
    // The list of the page opened without a match; null otherwise.
    EditableMatchesModel *listModel() const { return m_listModel; }
    // What the list mode shows instead of its list (empty while it lists).
    QString listMessage() const;

    // The teams of the dialog's line: in doubles the names of players 1 and
    // 2, and of 3 and 4, each pair joined by " + "; in singles players 1 and
    // 2. A player the standings lack reads "...".
    static std::pair<QString, QString> teamsOf(
        const MatchRecord &match, const TournamentDetail &detail);

    // Shows the correction dialog for `match`; with the page's own match the
    // page closes when the dialog has closed.
    zq::ScreenTask _showEditDialog(MatchRecord match);
    // Sends the corrected score of `matchNumber` and reloads the tournament
    // on success; the dialog closes whatever the server answers, and after a
    // failure it opens again with the scores the user typed.
    zq::ScreenTask _saveMatchResult(qint64 matchNumber, qint64 result1, qint64 result2);

protected:
    void initState() override;
    void build() override;
    // The list follows the language and the tournament state in place.
    void retranslate() override { renderList(); }
    void refresh() override { renderList(); }
    bool isOpaque() const override { return !m_match.has_value(); }

private:
    // The correction dialog of `matchNumber` (`number` as the detail spells
    // it) between `team1` and `team2`; it shows and keeps what `page` holds.
    static QWidget *correctionDialog(QPointer<EditMatchResultPage> page, const QString &team1,
        const QString &team2, const QString &number, qint64 matchNumber);
    static zq::ModalRoute::Builder correctionDialogBuilder(QPointer<EditMatchResultPage> page,
        QString team1, QString team2, QString number, qint64 matchNumber);
    void renderList();
    zq::ScreenTask openForMatch();
    void onSavePressed(qint64 matchNumber);
    void setSaving(bool saving);
    void closeDialog();

    std::optional<MatchRecord> m_match;
    QPointer<zq::AppBar> m_appBar;
    QPointer<zq::LoadStateView> m_listView;
    EditableMatchesModel *m_listModel = nullptr;
    bool m_saving = false;
    // The tournament the dialog was opened over: the one a save goes to.
    qint64 m_shownTournamentId = 0;
    // The open dialog's parts, made again with its panel.
    QPointer<QWidget> m_dialog;
    QPointer<ScoreField> m_score1;
    QPointer<ScoreField> m_score2;
    QPointer<QPushButton> m_save;
    QPointer<zq::ProgressRing> m_ring;
    QPointer<QLabel> m_problem;
    // What the dialog holds, kept outside its panel.
    std::shared_ptr<TypedScores> m_typed = std::make_shared<TypedScores>();
    QString m_problemText;
    // Set by a failed save: the dialog opens again once it has closed.
    bool m_reopenAfterFailure = false;
};

} // namespace zq::app
