// Draws one card of the played games list: a header strip with the match
// number, the score and, for organisers, the pencil of the correction; below
// it the players by court position. One card per row of the list, painted,
// so a list of thousands of games costs no widgets.
#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace zq::app {

class PlayedGameDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kMargin = 6;
    // The header strip at the usual text size; larger text makes it higher.
    static constexpr int kHeaderHeight = 30;
    // The pencil at the usual text size; it grows with the text beside it.
    static constexpr int kPencilSize = 18;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // How high the header strip is for the cards' text in `font`.
    static int headerHeight(const QFont &font);
    static int pencilSize();
    // Where the pencil of the card in `cardRect` is, for the cards' text in
    // `font` and in the given direction.
    static QRect pencilRect(
        const QRect &cardRect, const QFont &font, Qt::LayoutDirection direction);
    // The room of the match number in the header strip of the card in
    // `cardRect`, as for left to right: what the score (and the pencil, where
    // the games can be edited) leaves it, and half the strip at the least.
    static QRect matchNumberRect(
        const QRect &cardRect, const QFont &font, const QString &score, bool withPencil);

signals:
    void editRequested(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    // Drawn at its first card, then shared by every card.
    const QIcon &pencil() const;

    mutable QIcon m_pencil;
};

} // namespace zq::app
