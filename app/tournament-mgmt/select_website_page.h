// The page on which the user chooses the tournament site: from the
// directory of sites near the device's position (searchable, with each
// site's details and map), by typing an address, or by keeping the default
// site.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "app/tournament-mgmt/website_directory.h"
#include "toolkit/services/latest_ticket.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zq {
class DialogRoute;
class DropDown;
class ProgressRing;
} // namespace zq

namespace zq::app {

class SelectWebsitePage : public zq::Screen
{
    Q_OBJECT

public:
    // `onWebsiteSelected` runs once a choice is confirmed and stored; the page
    // opens no screen itself, so what follows is the opener's.
    explicit SelectWebsitePage(std::function<void()> onWebsiteSelected, QWidget *parent = nullptr);
    ~SelectWebsitePage() override;

    // The directory as the page shows it, and the entry chosen from it.
    const QList<WebsiteEntry> &websites() const { return m_websites; }
    const std::optional<WebsiteEntry> &selectedEntry() const { return m_selected; }
    bool isLoadingDirectory() const { return m_loading; }

    // A description for the drop-down: over 50 characters it is cut to its
    // first 50 and "…"; otherwise it stays as it is.
    static QString _truncate(const QString &text);

protected:
    void initState() override;
    void build() override;
    // The fields, the list and the choice stay; texts follow the language.
    void retranslate() override { }
    void refresh() override { }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The position, the first directory request and what to say when the
    // position could not be had.
    zq::ScreenTask locateAndFetch();
    zq::ScreenTask fetchWebsites(QString search = QString());
    void showDirectory();
    void chooseEntry(const QString &website);
    void _showDetails();
    void showError(const QString &text);
    void confirmManualAddress();
    zq::ScreenTask validateAndSaveWebsite(QString address);
    zq::ScreenTask _handleSkip();
    void openProgressDialog();
    void closeProgressDialog();
    // Esc or the window's back action on a page above the first one leaves it
    // without a choice.
    void leave();

    std::function<void()> m_onWebsiteSelected;
    QList<WebsiteEntry> m_websites;
    std::optional<WebsiteEntry> m_selected;
    bool m_loading = true;
    std::optional<double> m_latitude;
    std::optional<double> m_longitude;
    zq::LatestTicket m_searches;

    QLineEdit *m_search = nullptr;
    QLineEdit *m_manual = nullptr;
    zq::ProgressRing *m_ring = nullptr;
    zq::DropDown *m_dropDown = nullptr;
    QPushButton *m_details = nullptr;
    QPointer<zq::DialogRoute> m_progress;
};

} // namespace zq::app
