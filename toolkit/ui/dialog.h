#pragma once

#include "toolkit/ui/modal_route.h"

#include <QFrame>
#include <QLayout>
#include <QList>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace zq {

// The actions of a dialog: side by side at the bottom end when they fit the
// width, else stacked one under the other in their order, each at the end.
// A button is never narrower than its label asks; stacked, one wider than
// the row that can break its label into lines does so.
class ActionRowLayout : public QLayout
{
public:
    explicit ActionRowLayout(QWidget *parent = nullptr);
    ~ActionRowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

    // Whether the visible actions stand side by side within `width`
    // (margins included).
    bool fitsInRow(int width) const;

private:
    QList<QLayoutItem *> visibleItems() const;
    int rowWidth() const;
    // The size of `item` stacked in a row `width` wide.
    static QSize stackedSize(const QLayoutItem *item, int width);

    QList<QLayoutItem *> m_items;
};

// The panel of a dialog: a title, the content (scrolling when it does not fit
// the window) and its actions at the bottom end.
class AlertDialog : public QFrame
{
    Q_OBJECT

public:
    explicit AlertDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setContent(QWidget *content);
    // What the dialog asks or says: the text of its content when that is a
    // text, else of the first text in it (a screen reader reads it as the
    // dialog opens).
    QString question() const;
    // A text button; `onPressed` decides whether the dialog closes.
    QPushButton *addAction(const QString &text, std::function<void()> onPressed);
    // A text button that closes the dialog with `result`.
    QPushButton *addClosingAction(const QString &text, const QVariant &result = {});

    // A dialog of a fixed share of the window's size (e.g. 0.9 by 0.6).
    void setWindowFraction(qreal width, qreal height);

    // The panel's size within a window of `window` size.
    QSize sizeFor(const QSize &window) const;

private:
    QVBoxLayout *m_column;
    QLabel *m_title;
    QScrollArea *m_scroll;
    QWidget *m_actionsRow;
    ActionRowLayout *m_actions;
    qreal m_widthFraction = 0;
    qreal m_heightFraction = 0;
};

// A dialog entry of the stack: the panel centred over a scrim.
class DialogRoute : public ModalRoute
{
    Q_OBJECT

public:
    using ModalRoute::ModalRoute;

protected:
    QRect panelGeometry(QWidget *panel) const override;
};

// Opens a dialog over the screen of `context` and completes with the value it
// was closed with (null when dismissed by a tap outside). `builder` makes the
// panel, usually an AlertDialog.
QCoro::Task<QVariant> showDialog(
    QWidget *context, ModalRoute::Builder builder, bool dismissible = true);

struct ConfirmTexts
{
    QString title;
    QString content;
    QString yes;
    QString no;
};

// Asks a yes/no question in a dialog: true only for the yes button (Enter);
// the no button, Esc or a tap outside give false. Inside a coroutine, name
// the texts in a local first (rule 2 in screen_task.h).
QCoro::Task<bool> confirm(QWidget *context, ConfirmTexts texts);

} // namespace zq
