// The introduction: eight slides that tell a newcomer what the application
// is for, turned with arrows or by swiping, skipped at any time.
#pragma once

#include <QtCore/QStringList>

#include <functional>

#include <qcoro/qcorotask.h>

#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace zq::app {

namespace intro {
class SlidePager;
class SlideDots;
} // namespace intro

class IntroPage : public zq::Screen
{
    Q_OBJECT

public:
    static constexpr int kSlideCount = 8;

    // `onComplete` runs, and is waited for, when the user skips or finishes
    // the introduction. The page itself stores nothing and opens nothing:
    // what follows is the opener's.
    explicit IntroPage(std::function<QCoro::Task<void>()> onComplete, QWidget *parent = nullptr);
    ~IntroPage() override;

    // The pictures of the slides, in slide order.
    static const QStringList &slidePictures();

    int currentSlide() const { return m_currentPage; }

protected:
    void build() override;
    // Texts change in place; the slide shown stays.
    void retranslate() override { }
    void refresh() override { }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    zq::ScreenTask _completeOnboarding();
    void _nextPage();
    void _previousPage();
    void _buildDots();
    void onPageChanged(int page);
    void placeArrows();

    std::function<QCoro::Task<void>()> m_onComplete;
    int m_currentPage = 0;

    QWidget *m_slideArea = nullptr;
    intro::SlidePager *m_pager = nullptr;
    intro::SlideDots *m_dots = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QPushButton *m_skip = nullptr;
    QPushButton *m_continue = nullptr;
    QWidget *m_continueRow = nullptr;
    QToolButton *m_language = nullptr;
};

} // namespace zq::app
