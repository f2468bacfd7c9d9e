/*
 * Keeps a tab bar and a stack of pages in step by index. The bar holds the selection:
 * setCurrentIndex goes to it, and its currentChanged signal switches the page and is then passed
 * on. Labels go through plain on their way to the bar.
 */
#include "toolkit/ui/tabs.h"

#include "toolkit/ui/theme.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Tab labels are plain text: "Name & Type" shows its "&" rather than
// marking a shortcut.
QString plain(QString label)
{
    return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

namespace zq {

Tabs::Tabs(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QTabBar)
    , m_pages(new QStackedWidget)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_pages, 1);

    m_bar->setUsesScrollButtons(true);
    m_bar->setExpanding(false);
    m_bar->setElideMode(Qt::ElideNone);
    m_bar->setDrawBase(false);
    m_bar->setDocumentMode(true);
    m_bar->setAutoFillBackground(true);
    const Theme &theme = Theme::light();
    QPalette palette = m_bar->palette();
    palette.setColor(QPalette::Window, theme.primary);
    m_bar->setPalette(palette);
    Theme::setLook(m_bar, Theme::Look::TabBar);

    // The page is switched before the signal goes out, so a listener finds the new page already
    // showing.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        emit currentChanged(index);
    });
}

int Tabs::addTab(QWidget *page, const QString &label)
{
    // The page goes in before its tab: the first tab added becomes current at once, and a listener
    // asking for page(0) must find it.
    m_pages->addWidget(page);
    return m_bar->addTab(plain(label));
}

void Tabs::setTabText(int index, const QString &label)
{
    m_bar->setTabText(index, plain(label));
}

QWidget *Tabs::page(int index) const
{
    return m_pages->widget(index);
}

int Tabs::count() const
{
    return m_bar->count();
}

int Tabs::currentIndex() const
{
    return m_bar->currentIndex();
}

void Tabs::setCurrentIndex(int index)
{
    m_bar->setCurrentIndex(index);
}

} // namespace zq
