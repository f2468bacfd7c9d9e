#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace zq {

// The title bar at the top of a screen: leading actions, the title, trailing
// actions. Without leading actions it offers a back arrow whenever its screen
// is not the first one on the stack.
class AppBar : public QWidget
{
    Q_OBJECT

public:
    explicit AppBar(const QString &title = {}, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // Puts `widget` (a search box, say) where the title stands; the bar owns it.
    void setTitleWidget(QWidget *widget);
    void setCenterTitle(bool centre);
    void setAutomaticBackButton(bool automatic);

    // An icon button, named by its tooltip for a screen reader; a button
    // that opens a menu opens it from `onPressed`.
    QToolButton *addLeadingAction(
        const QString &iconName, const QString &tooltip, std::function<void()> onPressed = {});
    QToolButton *addTrailingAction(
        const QString &iconName, const QString &tooltip, std::function<void()> onPressed = {});
    void addTrailingWidget(QWidget *widget);
    // The leading close button of a page that is left by closing it (a
    // guide); like the back arrow, Escape and Alt+Left press it.
    QToolButton *addCloseAction(const QString &tooltip, std::function<void()> onPressed);

    // The button that leaves the page: the back arrow while it shows, else
    // the close button; null when the bar has neither.
    QToolButton *backButton() const;

    // As high as the title's lines ask, 56 at the least.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *makeButton(
        const QString &iconName, const QString &tooltip, std::function<void()> onPressed);
    void updateBackButton();
    void updateLeaveNames();
    QString backIconName() const;
    void updateTitleAlignment();
    void balanceTitle();

    QHBoxLayout *m_leading;
    QHBoxLayout *m_trailing;
    QLabel *m_title;
    QToolButton *m_back = nullptr;
    QToolButton *m_close = nullptr;
    bool m_centreTitle = false;
    bool m_automaticBack = true;
    int m_leadingActions = 0;
};

} // namespace zq
