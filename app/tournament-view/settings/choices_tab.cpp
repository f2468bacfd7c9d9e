/*
 * Turns a table of choices into a settings tab: one label and one drop-down for each entry. The
 * builder functions at the end supply the tables, and ChoicesTab does the rest without knowing any
 * setting by name. load() reads the server's values into the drop-downs, a user's pick is kept
 * beside them with its edit state, and values() and edits() turn both into JSON for saving. The
 * choices, controls, picks and edit states are parallel lists, so one index must mean the same
 * setting in all of them.
 */
#include "app/tournament-view/settings/choices_tab.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <utility>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/language_notifier.h"

namespace zq::app {

using zq::json::Json;
namespace keys = tournament_keys;

// Each pass of the loop appends one control, one pick and one edit state, which keeps the lists in
// step with m_choices. Nothing may be added to or taken from a single list later, because the
// handlers hold on to their index.
ChoicesTab::ChoicesTab(QList<Choice> choices, QWidget *parent)
    : SettingsTab(parent)
    , m_choices(std::move(choices))
{
    bool anyEstimateVariable = false;
    for (int i = 0; i < m_choices.size(); ++i) {
        const Choice &choice = m_choices[i];
        QLabel *label = addLabelLine(choice.iconName, choice.estimateVariable);
        auto *dropDown = new zq::DropDown;
        dropDown->setObjectName(QString::fromUtf8(choice.key.data(), qsizetype(choice.key.size())));
        // The function outlives this loop, so it holds copies of the text function and the star
        // flag rather than the reference to the choice.
        zq::onLanguageChange(
            label, [label, dropDown, text = choice.label, star = choice.estimateVariable] {
                // The star needs markup, so the translated text is escaped first: "A & B" becomes
                // "A &amp; B" before the <sup> part is added. The accessible label below takes the
                // text without either.
                label->setText(
                    text().toHtmlEscaped() + (star ? QStringLiteral("<sup>(*)</sup>") : QString()));
                labelFor(label, dropDown, text());
            });
        auto *control = new SettingChoice(dropDown, choice.entries);
        addControl(dropDown);
        m_controls.append(control);
        m_chosen.append(0);
        m_edits.append(SettingEdit::None);
        // The pick and its state are stored before userChanged() runs, so that whatever it
        // triggers already finds the new value. The 0 appended above is only a filler: m_chosen
        // counts only while the edit state is not None.
        connect(control, &SettingChoice::chosen, this, [this, i](qint64 value) {
            m_chosen[i] = value;
            m_edits[i] = SettingEdit::Changed;
            userChanged();
        });
        anyEstimateVariable = anyEstimateVariable || choice.estimateVariable;
    }
    if (anyEstimateVariable)
        addEstimateNote();
    // The refusal texts are passed as functions, so the wording is looked up when it is needed and
    // not fixed at construction.
    setRefusalTexts([this] { return texts(this).not_authorized_generic(); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();
}

// Decides setting by setting whether the server's value may replace what the drop-down shows; one
// that is skipped keeps its control as it is.
void ChoicesTab::load(const TournamentDetail &detail, bool keepEdits)
{
    for (int i = 0; i < m_choices.size(); ++i) {
        if (!takesServerValue(m_edits[i], keepEdits))
            continue;
        const qint64 value = m_choices[i].read(detail);
        // `shown` is optional and maps a value onto one the drop-down has an entry for. It changes
        // the display only: an announce_round_end of 5 is shown as 2, while the detail keeps 5.
        m_controls[i]->setValue(m_choices[i].shown ? m_choices[i].shown(value) : value);
    }
    updateSaveArea();
}

// Gives a value for every setting of the tab, touched or not. The user's pick comes first, then
// the value as delivered, then what the control shows. With a delivered max_players of 150 the
// drop-down shows 0, yet an untouched setting still goes out as 150.
Json ChoicesTab::values(const TournamentDetail &detail) const
{
    Json values = Json::object();
    for (int i = 0; i < m_choices.size(); ++i) {
        const std::string key(m_choices[i].key);
        if (m_edits[i] != SettingEdit::None) {
            values[key] = m_chosen[i];
        } else if (const Json *delivered = detail.value(m_choices[i].key)) {
            // Untouched: as the server delivered it, even where the drop-down
            // can only show another entry.
            values[key] = *delivered;
        } else {
            // The detail lacks the key here, so the drop-down's value is used, or the reader's
            // result when the drop-down has none.
            values[key] = m_controls[i]->value().value_or(m_choices[i].read(detail));
        }
    }
    return values;
}

// Unlike values(), this holds only the settings the user has touched, and is an empty object when
// there are none.
Json ChoicesTab::edits() const
{
    Json edits = Json::object();
    for (int i = 0; i < m_choices.size(); ++i) {
        if (m_edits[i] != SettingEdit::None)
            edits[std::string(m_choices[i].key)] = m_chosen[i];
    }
    return edits;
}

// Passes the pick held now along with the sent body, as the two can differ if the user chose again
// after the body was made.
void ChoicesTab::markSent(const Json &body)
{
    for (int i = 0; i < m_choices.size(); ++i)
        markIfSent(m_edits[i], body, m_choices[i].key, m_chosen[i]);
}

// Gives null for a key that this tab has no choice for.
SettingChoice *ChoicesTab::choice(std::string_view key) const
{
    for (int i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].key == key)
            return m_controls[i];
    }
    return nullptr;
}

// Only the drop-downs are switched; picks and edit states stay, so locking the tab does not
// discard an edit.
void ChoicesTab::applyEditable(bool editable)
{
    for (SettingChoice *control : m_controls)
        control->dropDown()->setEnabled(editable);
}

namespace {

// Both ends are included, so numbers(1, 99) gives 99 entries. `from` must not be greater than
// `to`, as the reserved size is computed from their difference.
QList<QPair<qint64, QString>> numbers(qint64 from, qint64 to)
{
    QList<QPair<qint64, QString>> entries;
    entries.reserve(int(to - from + 1));
    for (qint64 n = from; n <= to; ++n)
        entries.append({n, QString::number(n)});
    return entries;
}

// The entry and label functions below have no widget at hand, hence the null.
const AppLocalizations &catalogue()
{
    return AppLocalizations::of(nullptr);
}

using Label = std::function<QString()>;
// A macro because `key` is the name of a catalogue method. The lambda looks the text up at every
// call, so a label asked for again after a language change comes in the new language.
#define ZQ_TEXT(key) Label([] { return catalogue().key(); })

SettingChoice::Entries yesNoEntries()
{
    return [] {
        return QList<QPair<qint64, QString>>{{1, catalogue().yes()}, {0, catalogue().no()}};
    };
}

// The bounds are captured by value, since the returned function is called after this one has
// ended.
SettingChoice::Entries range(qint64 from, qint64 to)
{
    return [from, to] { return numbers(from, to); };
}

// Wraps a getter of TournamentDetail so that it fits the `read` field of a choice.
std::function<qint64(const TournamentDetail &)> reader(qint64 (TournamentDetail::*read)() const)
{
    return [read](const TournamentDetail &detail) { return (detail.*read)(); };
}

} // namespace

// All three settings are estimate variables, so each label carries the star and the tab gets the
// note. Only announce_round_end limits what is shown: -1 becomes 0 and 5 becomes 2, the ends of
// its three entries.
ChoicesTab *buildMatchResultOptionsTab(QWidget *parent)
{
    return new ChoicesTab(
        {
            {keys::average_result, QStringLiteral("scoreboard"),
                ZQ_TEXT(average_match_result_label), true, range(1, 100),
                reader(&TournamentDetail::averageResult)},
            {keys::announce_round_end, QStringLiteral("campaign"),
                ZQ_TEXT(announce_end_of_round_label), true,
                [] {
                    return QList<QPair<qint64, QString>>{{0, catalogue().announce_option_no()},
                        {1, catalogue().announce_option_yes_no_service()},
                        {2, catalogue().announce_option_yes_with_service()}};
                },
                reader(&TournamentDetail::announceRoundEnd),
                [](qint64 value) { return std::clamp<qint64>(value, 0, 2); }},
            {keys::games_hour, QStringLiteral("schedule"), ZQ_TEXT(games_per_hour_label), true,
                range(1, 1000), reader(&TournamentDetail::gamesHour)},
        },
        parent);
}

// No setting here is an estimate variable, so the tab has neither stars nor the note.
ChoicesTab *buildPlayerRightsTab(QWidget *parent)
{
    return new ChoicesTab(
        {
            {keys::whole_names, QStringLiteral("badge"), ZQ_TEXT(player_name_display_label), false,
                [] {
                    return QList<QPair<qint64, QString>>{
                        {0, catalogue().display_option_abbreviated()},
                        {1, catalogue().display_option_full()}};
                },
                reader(&TournamentDetail::wholeNames)},
            {keys::max_players, QStringLiteral("groups"), ZQ_TEXT(max_players_label), false,
                [] {
                    auto entries = numbers(1, 99);
                    // The entry for no limit goes in front of 1 to 99, which makes 100 entries.
                    // Values outside 0 to 99 are shown as this entry too.
                    entries.prepend({0, catalogue().max_players_no_limit()});
                    return entries;
                },
                reader(&TournamentDetail::maxPlayers),
                [](qint64 value) { return value < 0 || value > 99 ? 0 : value; }},
            {keys::allow_input_results, QStringLiteral("edit_note"),
                ZQ_TEXT(players_can_enter_results_label), false, yesNoEntries(),
                reader(&TournamentDetail::allowInputResults)},
            {keys::visibility, QStringLiteral("visibility"),
                ZQ_TEXT(other_players_can_see_tournament_label), false, yesNoEntries(),
                reader(&TournamentDetail::visibility)},
        },
        parent);
}

ChoicesTab *buildSpecialGroupTab(QWidget *parent)
{
    return new ChoicesTab(
        {
            {keys::two_special_group, QStringLiteral("group_off"),
                ZQ_TEXT(skip_matches_in_special_group_label), true, yesNoEntries(),
                reader(&TournamentDetail::twoSpecialGroup)},
            {keys::two_out_group, QStringLiteral("group_off"),
                ZQ_TEXT(skip_matches_out_of_special_group_label), true, yesNoEntries(),
                reader(&TournamentDetail::twoOutGroup)},
        },
        parent);
}

// minimum_matches has no `shown` function, so a value outside 1 to 10 reaches the control
// unchanged.
ChoicesTab *buildWinnerTab(QWidget *parent)
{
    return new ChoicesTab(
        {
            {keys::special_group_can_win, QStringLiteral("emoji_events"),
                ZQ_TEXT(winner_determination_label), false,
                [] {
                    return QList<QPair<qint64, QString>>{
                        {0, catalogue().winner_option_outside_special()},
                        {1, catalogue().winner_option_from_all()},
                        {2, catalogue().winner_option_separately()}};
                },
                reader(&TournamentDetail::specialGroupCanWin)},
            {keys::minimum_matches, QStringLiteral("format_list_numbered"),
                ZQ_TEXT(min_matches_for_winner_label), false, range(1, 10),
                reader(&TournamentDetail::minimumMatches)},
            {keys::temp_suspend_winner, QStringLiteral("person_off"),
                ZQ_TEXT(can_suspended_player_win_label), false, yesNoEntries(),
                reader(&TournamentDetail::tempSuspendWinner)},
        },
        parent);
}

// The first two settings are starred and the payment one is not; a single starred setting is
// enough for the note.
ChoicesTab *buildOtherSettingsTab(QWidget *parent)
{
    return new ChoicesTab(
        {
            {keys::min_not_playing, QStringLiteral("hourglass_empty"),
                ZQ_TEXT(when_enough_players_available_label), true,
                [] {
                    // The number in each pair is what gets stored, not its place in the list, so 1
                    // can stand before 0.
                    return QList<QPair<qint64, QString>>{{1, catalogue().wait_to_draw_option()},
                        {0, catalogue().draw_immediately_option()}};
                },
                reader(&TournamentDetail::minNotPlaying)},
            {keys::play_final_match, QStringLiteral("emoji_events"),
                ZQ_TEXT(allow_final_match_label), true, yesNoEntries(),
                reader(&TournamentDetail::playFinalMatch)},
            {keys::payment_display, QStringLiteral("payments"), ZQ_TEXT(show_payment_control_label),
                false, yesNoEntries(), reader(&TournamentDetail::paymentDisplay)},
        },
        parent);
}

#undef ZQ_TEXT

} // namespace zq::app
