// The matches whose score an organiser may still correct, as the correction
// page lists them when it is opened without a match: the lock that decides
// whether correcting is allowed at all, the list and the cards it is drawn
// with (painted, one per row, so a long tournament costs no widgets).
#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <QStyledItemDelegate>

#include <vector>

#include "app/providers/match_record.h"

namespace zq::app {

class TournamentDetail;

// Correcting is allowed to an organiser of a tournament that is not locked:
// locked while registration is open; a running tournament is not; a closed
// one without a final is, one whose final has no result yet is too, and one
// whose final has a result is locked 24 hours after its closing time
// (`close_date`, local time; empty, the placeholder 9999-09-09 09:09:09 or
// a text that is no date never lock).
bool editingAllowed(const TournamentDetail &detail, qint64 nowMs);

struct EditableMatch
{
    MatchRecord record{zq::json::Json::object()};
    qint64 matchNumber = 0;
    QString title;
    QString players;
    QString result;
    bool hidden = false;
};

// The played matches with a score (an absent score counts as 0) or hidden,
// newest first, with their texts in the catalogue's language.
std::vector<EditableMatch> readEditableMatches(const TournamentDetail &detail);

class EditableMatchesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setMatches(std::vector<EditableMatch> matches);
    const EditableMatch &match(int row) const { return m_matches.at(std::size_t(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<EditableMatch> m_matches;
};

class EditableMatchDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QRect pencilRect(const QRect &itemRect, Qt::LayoutDirection direction);

signals:
    void editRequested(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
};

} // namespace zq::app
