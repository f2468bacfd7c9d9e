#pragma once

#include <QWidget>

#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;

namespace zq {

// Pages under a bar of destinations at the bottom. Every page stays alive
// while another one is shown, so each keeps its loaded data and scroll
// position.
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

signals:
    void currentChanged(int index);

private:
    void updateItemColours();

    QStackedWidget *m_pages;
    QWidget *m_bar;
    QHBoxLayout *m_items;
    QButtonGroup *m_group;
    std::vector<QString> m_iconNames;
};

} // namespace zq
