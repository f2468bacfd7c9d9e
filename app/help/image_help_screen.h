// A help guide page by page: a zoomable picture with its text, arrows, a row
// of dots and the Left and Right keys to move between pages. A guide that
// ends on an example tournament ends on a question: "no" closes the guide,
// "yes" has the server set up that tournament for the signed-in user and
// opens the main page on it.
#pragma once

#include "app/help/help_data.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace zq {
class AppBar;
class PageView;
class ProgressRing;
class ZoomablePicture;
} // namespace zq

namespace zq::app {

class ImageHelpScreen : public zq::Screen
{
    Q_OBJECT

public:
    explicit ImageHelpScreen(const HelpGuide &guide, QWidget *parent = nullptr);

    const HelpGuide &guide() const { return m_guide; }
    // The page the pager shows most.
    int currentPage() const { return m_currentPage; }
    // Whether the example tournament is being set up.
    bool isBusy() const { return m_busy; }
    bool isQuestionPageShown() const { return m_guide.isQuestionPage(m_currentPage); }

protected:
    void initState() override;
    void build() override;
    // The texts change in place, so the page and the zoom stay.
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Page
    {
        QWidget *widget = nullptr;
        QWidget *pictureSlot = nullptr;
        zq::ZoomablePicture *picture = nullptr;
        QLabel *missing = nullptr;
        QLabel *text = nullptr;
        bool loaded = false;
    };

    void _prevPage();
    void _nextPage();
    zq::ScreenTask _setupExampleTournament(int exampleNumber);

    QWidget *buildPageArea();
    QWidget *buildPage(int index);
    QWidget *buildAnswers();
    void loadPicturesNear(qreal position);
    void loadPicture(int index);
    void onPositionChanged(qreal position);
    void updateControls();
    // Where the focus goes on the page shown: the next page's arrow, else the
    // question's yes, else the close button.
    QWidget *wayOn() const;
    void placeArrows();
    void applyTexts();
    void setBusy(bool busy);
    void closeGuide();

    HelpGuide m_guide;
    int m_currentPage = 0;
    bool m_busy = false;

    zq::AppBar *m_appBar = nullptr;
    QToolButton *m_close = nullptr;
    QWidget *m_pageArea = nullptr;
    zq::PageView *m_pager = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QWidget *m_dots = nullptr;
    std::vector<Page> m_pages;
    // The question page's answers and the spinner that replaces them.
    QWidget *m_answers = nullptr;
    QPushButton *m_no = nullptr;
    QPushButton *m_yes = nullptr;
    zq::ProgressRing *m_spinner = nullptr;
};

} // namespace zq::app
