#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;

namespace zq {

// Pages under a bar of destinations at the bottom. Every page stays alive
// while another one is shown, so each keeps its loaded data and scroll
// position.
//
// A press of a destination from the keyboard on the bar (the arrow keys)
// leaves the focus on the bar, at the new destination, as on a tab bar; a
// click or a screen reader's press puts it on the new page's main control
// (shownControl), so that the user is on the page and a screen reader says
// which one: the name of the page (setAccessibleName), which the screen that
// holds the bar gives each page, the title it shows above it.
class BottomNavBar : public QWidget
{
    Q_OBJECT

public:
    explicit BottomNavBar(QWidget *parent = nullptr);

    int addPage(QWidget *page, const QString &iconName, const QString &label);
    void setLabel(int index, const QString &label);
    QWidget *page(int index) const;
    int count() const;
    // The bar itself (a floating button is placed above it).
    QWidget *bar() const { return m_bar; }

    int currentIndex() const;
    void setCurrentIndex(int index);
    // The destination of page `index` in the bar.
    QAbstractButton *destination(int index) const;
    // The destination of the page that holds `context`, or null.
    QAbstractButton *destinationOf(const QWidget *context) const;
    // Where the focus goes on the page shown: its main control (a screen's,
    // else its first stop of Tab), or, on a page with none, its destination.
    QWidget *shownControl() const;

signals:
    void currentChanged(int index);

private:
    // A press of destination `index`: the mouse's, a screen reader's, or the
    // arrow keys' along the bar.
    void choose(int index);
    void updateItemColours();

    QStackedWidget *m_pages;
    QWidget *m_bar;
    QHBoxLayout *m_items;
    QButtonGroup *m_group;
    std::vector<QString> m_iconNames;
};

} // namespace zq
