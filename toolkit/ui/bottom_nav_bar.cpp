#include "toolkit/ui/bottom_nav_bar.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zq {

// The strip of destinations: a list of page tabs to a screen reader.
class BottomNavStrip : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // As high as its labels and icons ask, and no lower than the usual 60;
    // of a fixed height, so that a page short of room does not squeeze it.
    QSize sizeHint() const override
    {
        const QSize natural = QWidget::sizeHint();
        return {natural.width(), std::max(kLeastHeight, natural.height())};
    }

private:
    static constexpr int kLeastHeight = 60;
};

// A destination: a page tab, selected while its page shows (see
// accessibility.cpp). Checkable only for its look and for the arrow keys
// along the group.
class BottomNavItem : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool shown READ isShown)

public:
    BottomNavItem(const BottomNavBar *nav, int index, QWidget *parent)
        : QToolButton(parent)
        , m_nav(nav)
        , m_index(index)
    { }

    bool isShown() const { return m_nav->currentIndex() == m_index; }

private:
    const BottomNavBar *m_nav;
    int m_index;
};

BottomNavBar::BottomNavBar(QWidget *parent)
    : QWidget(parent)
    , m_pages(new QStackedWidget)
    , m_bar(new BottomNavStrip)
    , m_items(new QHBoxLayout(m_bar))
    , m_group(new QButtonGroup(this))
{
    installAccessibility();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pages, 1);
    column->addWidget(m_bar);

    m_bar->setObjectName(QStringLiteral("zqBottomNavBar"));
    m_bar->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_bar, Theme::Look::BottomNavBar);
    m_bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_items->setContentsMargins(0, 0, 0, 0);
    m_items->setSpacing(0);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &BottomNavBar::choose);
}

int BottomNavBar::addPage(QWidget *page, const QString &iconName, const QString &label)
{
    const int index = m_pages->addWidget(page);
    auto *item = new BottomNavItem(this, index, m_bar);
    item->setCheckable(true);
    item->setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
    item->setIconSize(textIconSize(24));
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
    const int before = m_pages->currentIndex();
    if (index == before)
        return;
    m_pages->setCurrentIndex(index);
    updateItemColours();
    // A screen reader hears which destination is selected now.
    QAccessible::State selection;
    selection.selected = true;
    for (const int changed : {before, index}) {
        if (QAbstractButton *item = m_group->button(changed)) {
            QAccessibleStateChangeEvent event(item, selection);
            QAccessible::updateAccessibility(&event);
        }
    }
    emit currentChanged(index);
}

void BottomNavBar::choose(int index)
{
    const bool fromTheBar = holdsFocus(m_bar);
    // Focus in the page that goes would move to whatever Qt finds first in
    // the new page, an unnamed container as often as not: it goes once, to
    // the control the new page names.
    if (QWidget *focused = QApplication::focusWidget(); !fromTheBar && holdsFocus(m_pages))
        focused->clearFocus();
    setCurrentIndex(index);
    QWidget *control = fromTheBar ? destination(index) : shownControl();
    if (control && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

QWidget *BottomNavBar::shownControl() const
{
    QWidget *shown = m_pages->currentWidget();
    QWidget *control = nullptr;
    if (auto *screen = qobject_cast<Screen *>(shown))
        control = screen->mainControl();
    else if (shown)
        control = tabStops(shown).value(0);
    return control ? control : destination(currentIndex());
}

QAbstractButton *BottomNavBar::destination(int index) const
{
    return m_group->button(index);
}

QAbstractButton *BottomNavBar::destinationOf(const QWidget *context) const
{
    for (int i = 0; i < count(); ++i) {
        const QWidget *shown = page(i);
        if (context && (shown == context || shown->isAncestorOf(context)))
            return destination(i);
    }
    return nullptr;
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

#include "bottom_nav_bar.moc"
