#include "toolkit/ui/bottom_nav_bar.h"

#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zq {

BottomNavBar::BottomNavBar(QWidget *parent)
    : QWidget(parent)
    , m_pages(new QStackedWidget)
    , m_bar(new QWidget)
    , m_items(new QHBoxLayout(m_bar))
    , m_group(new QButtonGroup(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pages, 1);
    column->addWidget(m_bar);

    m_bar->setObjectName(QStringLiteral("zqBottomNavBar"));
    m_bar->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_bar, Theme::Look::BottomNavBar);
    m_bar->setFixedHeight(60);
    m_items->setContentsMargins(0, 0, 0, 0);
    m_items->setSpacing(0);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &BottomNavBar::setCurrentIndex);
}

int BottomNavBar::addPage(QWidget *page, const QString &iconName, const QString &label)
{
    const int index = m_pages->addWidget(page);
    auto *item = new QToolButton(m_bar);
    item->setCheckable(true);
    item->setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
    item->setIconSize(QSize(24, 24));
    item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Theme::setLook(item, Theme::Look::BottomNavItem);
    m_group->addButton(item, index);
    m_items->addWidget(item);
    m_iconNames.push_back(iconName);
    if (index == 0)
        item->setChecked(true);
    updateItemColours();
    return index;
}

void BottomNavBar::setLabel(int index, const QString &label)
{
    if (auto *item = m_group->button(index))
        item->setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QWidget *BottomNavBar::page(int index) const
{
    return m_pages->widget(index);
}

int BottomNavBar::count() const
{
    return m_pages->count();
}

int BottomNavBar::currentIndex() const
{
    return m_pages->currentIndex();
}

void BottomNavBar::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    if (auto *item = m_group->button(index))
        item->setChecked(true);
    if (index == m_pages->currentIndex())
        return;
    m_pages->setCurrentIndex(index);
    updateItemColours();
    emit currentChanged(index);
}

void BottomNavBar::updateItemColours()
{
    const Theme &theme = Theme::light();
    for (int i = 0; i < int(m_iconNames.size()); ++i) {
        if (auto *item = m_group->button(i)) {
            const bool selected = i == currentIndex();
            item->setIcon(
                icon(m_iconNames[size_t(i)], 24, selected ? theme.primary : theme.secondaryText));
        }
    }
}

} // namespace zq
