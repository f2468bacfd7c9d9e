// A tournament's welcome text (`invitation`, HTML that organisers write),
// two lines of it at first and the whole text on request. The text shows in
// the static HTML view: no scripts, nothing loaded from anywhere, links inert.
#pragma once

#include <QtWidgets/QWidget>

class QPushButton;
class QStackedWidget;
class QVariantAnimation;

namespace zq {
class HtmlView;
}

namespace zq::app {

class TournamentDescription : public QWidget
{
    Q_OBJECT

public:
    explicit TournamentDescription(const QString &welcomeText, QWidget *parent = nullptr);

    // A new welcome text (after a reload); the open or closed state stays.
    void setWelcomeText(const QString &welcomeText);
    bool isExpanded() const { return m_expanded; }
    void toggle();

    zq::HtmlView *collapsedView() const { return m_collapsed; }
    zq::HtmlView *expandedView() const { return m_expandedView; }
    QPushButton *toggleButton() const { return m_button; }

private:
    void updateButton();

    zq::HtmlView *m_collapsed;
    zq::HtmlView *m_expandedView;
    QStackedWidget *m_views;
    QPushButton *m_button;
    QVariantAnimation *m_fade;
    bool m_expanded = false;
};

} // namespace zq::app
