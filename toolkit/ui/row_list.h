#pragma once

#include <QListView>

#include <functional>

namespace zq {

// A list whose rows open something (a game's correction, say) rather than
// being chosen. Nothing in it is ever selected, by hand or by key: its
// current row, which its delegate draws while the list has the focus, is the
// one Enter opens. A screen reader opens a row through the one action Qt
// gives the row of a list (it selects the row; here that opens it), and is
// told the current row each time the focus comes back to the list, not the
// list's name alone.
class RowList : public QListView
{
    Q_OBJECT

public:
    explicit RowList(QWidget *parent = nullptr);

    // What opening a row does; set once.
    void setOpen(std::function<void(const QModelIndex &)> open);

    void setModel(QAbstractItemModel *model) override;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // A row a screen reader selected: it opens, and nothing stays selected.
    void openSelected();
    void tellCurrentRow();

    std::function<void(const QModelIndex &)> m_open;
};

} // namespace zq
