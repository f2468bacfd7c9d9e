#include "app/player-mgmt/candidate_search_body.h"

#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/screen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CandidateSearchBody::CandidateSearchBody(
    const QString &iconName, const QColor &iconColour, QWidget *parent)
    : QStackedWidget(parent)
    , m_loadingView(new QWidget)
    , m_loadingText(new QLabel)
    , m_content(new QWidget)
    , m_search(new zq::SearchField)
    , m_list(new CandidateListView(iconName, iconColour))
{
    auto *loadingLayout = new QVBoxLayout(m_loadingView);
    loadingLayout->addStretch();
    loadingLayout->addWidget(new zq::ProgressRing, 0, Qt::AlignCenter);
    m_loadingText->setAlignment(Qt::AlignCenter);
    m_loadingText->setTextFormat(Qt::PlainText);
    m_loadingText->setContentsMargins(0, 16, 0, 0);
    m_loadingText->hide();
    loadingLayout->addWidget(m_loadingText, 0, Qt::AlignCenter);
    loadingLayout->addStretch();
    addWidget(m_loadingView);

    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    auto *searchRow = new QWidget;
    auto *searchLayout = new QVBoxLayout(searchRow);
    searchLayout->setContentsMargins(16, 12, 16, 4);
    m_search->setObjectName(QStringLiteral("search"));
    searchLayout->addWidget(m_search);
    contentLayout->addWidget(searchRow);
    contentLayout->addWidget(m_list, 1);
    addWidget(m_content);
}

void CandidateSearchBody::showLoading(bool loading)
{
    setCurrentWidget(loading ? m_loadingView : m_content);
}

void CandidateSearchBody::setLoadingText(const QString &text)
{
    m_loadingText->setText(text);
    m_loadingText->setVisible(!text.isEmpty());
}

QPushButton *addDoneButton(zq::AppBar *bar, zq::Screen *page)
{
    auto *done = new QPushButton;
    done->setObjectName(QStringLiteral("done_button"));
    done->setFlat(true);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; font-weight: bold; border: none; padding: 0 12px; }"));
    QObject::connect(
        done, &QPushButton::clicked, page, [page] { zq::Navigator::closeEntryOf(page); });
    bar->addTrailingWidget(done);
    return done;
}
