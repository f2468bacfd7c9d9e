/*
 * Draws one row per user with an icon button at its end, or a centred text when there are no rows.
 * setRows builds a fresh holder widget each time and refills the vectors of buttons, titles and
 * ids, in which one index means one row. Busy state is kept by user id, apart from the widgets, so
 * it outlives a rebuild and setRows puts it back on the new buttons. A press reaches the owner
 * through onAction, unless that id is busy.
 */
#include "app/player-mgmt/candidate_list_view.h"

#include "toolkit/ui/material_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zq::app {

namespace {

// A row's icon button: while busy its icon gives way to the progress ring.
class RowButton : public zq::BusyButton
{
public:
    RowButton(const QIcon &icon)
        : zq::BusyButton(QString())
        , m_icon(icon)
    {
        setIcon(icon);
        setIconSize(zq::textIconSize(24));
        setFlat(true);
        setFixedSize(zq::textIconSize(40));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // The icon follows the enabled state, so this relies on isBusy being up to date when that
        // state changes. A button disabled for another reason keeps its icon.
        if (event->type() == QEvent::EnabledChange)
            setIcon(isBusy() ? QIcon() : m_icon);
        zq::BusyButton::changeEvent(event);
    }

private:
    // Kept here because setting an empty icon wipes the button's own copy.
    QIcon m_icon;
};

} // namespace

CandidateListView::CandidateListView(const QString &iconName, const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_iconName(iconName)
    , m_colour(colour)
    , m_views(new QStackedWidget)
    , m_empty(new QLabel)
    , m_scroll(new QScrollArea)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_views);

    m_empty->setObjectName(QStringLiteral("empty_text"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setContentsMargins(24, 24, 24, 24);
    m_views->addWidget(m_empty);

    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_views->addWidget(m_scroll);
    // Starts in the same state as an empty list, so the scroll area has a widget and the empty
    // text is the current page from the beginning.
    setRows({});
}

void CandidateListView::setEmptyText(const QString &text)
{
    m_empty->setText(text);
}

void CandidateListView::setActionTooltip(const QString &tooltip)
{
    // Stored for the rows that setRows builds later; the loop covers those already there.
    m_tooltip = tooltip;
    for (const auto &button : m_buttons) {
        if (button) {
            button->setToolTip(tooltip);
            button->setAccessibleName(tooltip);
        }
    }
}

void CandidateListView::setRows(const std::vector<Row> &rows)
{
    // These three are cleared and refilled together to keep their indexes in step. m_busyIds is
    // left alone, which carries a running request over to the new rows.
    m_buttons.clear();
    m_titles.clear();
    m_ids.clear();
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("candidate_rows"));
    auto *outer = new QHBoxLayout(holder);
    outer->setContentsMargins(0, 8, 0, 8);
    auto *column = new QWidget;
    column->setMaximumWidth(kMaxWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *list = new QVBoxLayout(column);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    outer->addStretch(0);
    // The column takes the width until it reaches kMaxWidth, and the stretches share what is left:
    // a view 800 pixels wide leaves about 100 on each side.
    outer->addWidget(column, 1);
    outer->addStretch(0);

    const QIcon icon = zq::icon(m_iconName, 24, m_colour);
    for (size_t index = 0; index < rows.size(); ++index) {
        const Row &row = rows[index];
        auto *line = new QWidget;
        line->setObjectName(QStringLiteral("candidate_row"));
        // Indexes count from 0, so the second, fourth and sixth rows are shaded. The attribute
        // makes Qt draw a styled background on a plain widget.
        if (index % 2 == 1) {
            line->setAttribute(Qt::WA_StyledBackground);
            zq::Theme::setLook(line, zq::Theme::Look::CandidateRow);
        }
        auto *lineLayout = new QHBoxLayout(line);
        // The wider margin before the name, on the right in a right-to-left list.
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        // Qt does not mirror contents margins, so they are swapped by hand: 16 left and 8 right
        // become 8 left and 16 right.
        lineLayout->setContentsMargins(rightToLeft ? 8 : 16, 6, rightToLeft ? 16 : 8, 6);
        auto *title = new QLabel(row.title);
        title->setObjectName(QStringLiteral("candidate_title"));
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        // Every name starts where the screen reads from, whatever its script.
        title->setAlignment(
            Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        lineLayout->addWidget(title, 1);
        auto *button = new RowButton(icon);
        button->setObjectName(QStringLiteral("candidate_action"));
        button->setToolTip(m_tooltip);
        button->setAccessibleName(m_tooltip);
        // Copied out because row refers to the caller's vector, which may be gone when the button
        // is pressed.
        const qint64 id = row.id;
        if (isRowBusy(id))
            button->setBusy(true);
        connect(button, &QPushButton::clicked, this, [this, id] {
            if (onAction && !isRowBusy(id))
                onAction(id);
        });
        lineLayout->addWidget(button, 0, Qt::AlignVCenter);
        list->addWidget(line);
        m_buttons.emplace_back(button);
        m_titles.emplace_back(title);
        m_ids.push_back(id);
    }
    list->addStretch(1);

    // The old rows go later: a press on one of them may be what replaced them.
    if (QWidget *old = m_scroll->takeWidget())
        old->deleteLater();
    // takeWidget has to come first: setWidget deletes the widget it replaces at once, and with it
    // a button whose clicked signal may still be running.
    m_scroll->setWidget(holder);
    m_rowsHolder = holder;
    m_views->setCurrentWidget(rows.empty() ? static_cast<QWidget *>(m_empty) : m_scroll);
}

QString CandidateListView::titleAt(int row) const
{
    // at throws std::out_of_range for a row that does not exist; a negative row turns into a huge
    // index and throws too.
    const auto &title = m_titles.at(size_t(row));
    return title ? title->text() : QString();
}

zq::BusyButton *CandidateListView::buttonAt(int row) const
{
    return m_buttons.at(size_t(row)).data();
}

bool CandidateListView::showsEmptyText() const
{
    return m_views->currentWidget() == m_empty;
}

bool CandidateListView::isRowBusy(qint64 id) const
{
    return std::find(m_busyIds.begin(), m_busyIds.end(), id) != m_busyIds.end();
}

void CandidateListView::setRowBusy(qint64 id, bool busy)
{
    if (busy) {
        // An id is stored once for each running step, so two overlapping steps for id 7 keep its
        // row busy until both have ended. Ending a step that was never started changes nothing.
        m_busyIds.push_back(id);
    } else if (auto found = std::find(m_busyIds.begin(), m_busyIds.end(), id);
               found != m_busyIds.end()) {
        m_busyIds.erase(found);
    }
    // Asked anew instead of using busy, since another step for the same id may remain. The loop
    // then updates each row that carries the id.
    const bool stillBusy = isRowBusy(id);
    for (size_t index = 0; index < m_ids.size(); ++index) {
        if (m_ids[index] == id && m_buttons[index])
            m_buttons[index]->setBusy(stillBusy);
    }
}

} // namespace zq::app
