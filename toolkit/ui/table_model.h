#pragma once

#include "toolkit/ui/language_notifier.h"

#include <QAbstractTableModel>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zq {

// A table over plain rows for a Qt view: each column says how it heads the
// table (asked again after a change of language), what it shows of a row for
// each role, and, when it can be sorted by, how two rows compare. A page keeps
// its rows as values it read from the server and hands them over with setRows.
template <typename Row>
class TableModel : public QAbstractTableModel
{
public:
    struct Column
    {
        using Header = std::function<QString()>;
        using Data = std::function<QVariant(const Row &row, int role)>;
        // Whether `a` comes before `b` in ascending order; none: not sortable.
        using Less = std::function<bool(const Row &a, const Row &b)>;

        Column(Header header, Data data, Less less = Less())
            : header(std::move(header))
            , data(std::move(data))
            , less(std::move(less))
        { }

        Header header;
        Data data;
        Less less;
    };

    explicit TableModel(std::vector<Column> columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent)
        , m_columns(std::move(columns))
    {
        QObject::connect(
            &LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] {
                if (!m_columns.empty())
                    emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
                if (!m_rows.empty())
                    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
            });
    }

    void setRows(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        if (m_sortColumn >= 0)
            sortRows();
        endResetModel();
    }
    const std::vector<Row> &rows() const { return m_rows; }
    const Row &row(int index) const { return m_rows.at(std::size_t(index)); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        const Column &column = m_columns[std::size_t(index.column())];
        return column.data ? column.data(row(index.row()), role) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        const Column &column = m_columns[std::size_t(section)];
        return column.header ? column.header() : QString();
    }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override
    {
        if (column < 0 || column >= columnCount() || !m_columns[std::size_t(column)].less)
            return;
        emit layoutAboutToBeChanged();
        m_sortColumn = column;
        m_sortOrder = order;
        sortRows();
        emit layoutChanged();
    }

private:
    void sortRows()
    {
        const auto &less = m_columns[std::size_t(m_sortColumn)].less;
        // Stable, so rows that compare equal keep the server's order.
        if (m_sortOrder == Qt::AscendingOrder)
            std::stable_sort(m_rows.begin(), m_rows.end(), less);
        else
            std::stable_sort(m_rows.begin(), m_rows.end(),
                [&less](const Row &a, const Row &b) { return less(b, a); });
    }

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace zq
