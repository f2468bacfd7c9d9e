#pragma once

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace zq {

// A bar of tabs (scrolling sideways when they do not fit) over the view of
// the selected tab. Styled to sit directly under the title bar.
class Tabs : public QWidget
{
    Q_OBJECT

public:
    explicit Tabs(QWidget *parent = nullptr);

    int addTab(QWidget *page, const QString &label);
    void setTabText(int index, const QString &label);
    QWidget *page(int index) const;
    int count() const;

    int currentIndex() const;
    void setCurrentIndex(int index);

    QTabBar *tabBar() const { return m_bar; }

signals:
    void currentChanged(int index);

private:
    QTabBar *m_bar;
    QStackedWidget *m_pages;
};

} // namespace zq
