// The list the organisers' pages share: one user a row, at most 600 logical
// pixels wide and centred, every second row on a light grey ground, and at
// the end of each row the one button that acts on that user. The row itself
// does nothing when pressed. A row's button is busy while its request runs,
// which disables that row only.
#pragma once

#include "toolkit/ui/progress_ring.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace zq::app {

class CandidateListView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 600;

    struct Row
    {
        qint64 id = 0;
        QString title;
    };

    // The button of every row: the Material icon `iconName` in `colour`.
    CandidateListView(const QString &iconName, const QColor &colour, QWidget *parent = nullptr);

    // Replaces the rows; an empty list shows the empty text (or nothing).
    void setRows(const std::vector<Row> &rows);
    void setEmptyText(const QString &text);
    void setActionTooltip(const QString &tooltip);

    int rowCount() const { return int(m_buttons.size()); }
    QString titleAt(int row) const;
    zq::BusyButton *buttonAt(int row) const;
    bool showsEmptyText() const;

    // A press on the button of the row of `id`.
    std::function<void(qint64 id)> onAction;

    // Marks the row of `id` busy or not, for a zq::BusyScope of the step a
    // row's button started. The row stays busy when the rows are replaced
    // meanwhile (a search), so it takes no second press either way.
    void setRowBusy(qint64 id, bool busy);
    bool isRowBusy(qint64 id) const;

private:
    QString m_iconName;
    QColor m_colour;
    QString m_tooltip;
    QStackedWidget *m_views;
    QLabel *m_empty;
    QScrollArea *m_scroll;
    QPointer<QWidget> m_rowsHolder;
    std::vector<QPointer<zq::BusyButton>> m_buttons;
    std::vector<QPointer<QLabel>> m_titles;
    std::vector<qint64> m_ids;
    std::vector<qint64> m_busyIds;
};

} // namespace zq::app
