#pragma once

#include <QBoxLayout>
#include <QWidget>

namespace zq {

// Its items side by side where it is wide enough for them all at their least
// widths (or at the widths they ask for), else one under the other (a large
// text size in a narrow window): as narrow as its widest item. Items go into
// row(), a box that is left to right (mirrored for a right-to-left language)
// or top to bottom.
class RowOrColumn : public QWidget
{
public:
    // What the items need to stand side by side.
    enum class Room {
        Least,
        Asked
    };

    explicit RowOrColumn(Room room = Room::Least, QWidget *parent = nullptr);

    QBoxLayout *row() const { return m_row; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int sideBySideWidth() const;

    Room m_room;
    QBoxLayout *m_row;
};

} // namespace zq
