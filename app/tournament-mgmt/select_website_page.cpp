/*
 * Lets the user pick a tournament site from a searchable directory, type an address or take the
 * default site. On opening, the device's position is sought for a limited time, and the directory
 * is then asked around that position or a fallback. Replies go into m_websites, from which
 * showDirectory() redraws the list, while m_selected keeps the chosen entry apart from it.
 * Choosing an entry merely fills the address field; confirming the field reads the site's
 * configuration, registers the address and selects the site in the session. The callback given to
 * the constructor runs after a site has been chosen successfully.
 */
#include "app/tournament-mgmt/select_website_page.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <exception>
#include <memory>

#include "app/api/site_routes.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/locale_provider.h"
#include "app/providers/website_config_service.h"
#include "app/services/common_functions.h"
#include "app/services/preference_keys.h"
#include "app/services/session.h"
#include "app/state/app_state.h"
#include "app/tournament-mgmt/website_details_dialog.h"
#include "app/tournament-mgmt/website_help_dialog.h"
#include "app/widgets/language_dialog.h"
#include "toolkit/platform/assets.h"
#include "toolkit/platform/geolocation.h"
#include "toolkit/platform/platform_error.h"
#include "toolkit/services/json_body.h"
#include "toolkit/services/json_rules.h"
#include "toolkit/services/preferences.h"
#include "toolkit/services/settings.h"
#include "toolkit/services/time_limit.h"
#include "toolkit/ui/fitting_label.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

namespace zq::app {

namespace {

Q_LOGGING_CATEGORY(lcSiteChoice, "zq.app.site_choice")

constexpr qsizetype kDescriptionLength = 50;
// Where the directory is asked while the device's position is unknown.
constexpr double kFallbackLatitude = 50.0;
constexpr double kFallbackLongitude = 15.0;

// Why no position came.
struct PositionOutcome
{
    // None means that the position is valid; with any other value the position keeps its default
    // and must not be used.
    enum class Failure {
        None,
        ServicesDisabled,
        Denied,
        DeniedForever,
        Service,
    };
    Failure failure = Failure::None;
    zq::GeoPosition position;
    // The service's own description, for Failure::Service.
    QString serviceMessage;
};

PositionOutcome failed(PositionOutcome::Failure failure, const QString &serviceMessage = QString())
{
    PositionOutcome outcome;
    outcome.failure = failure;
    outcome.serviceMessage = serviceMessage;
    return outcome;
}

// Asks in order whether the service is on, whether permission is given, and where the device is,
// stopping at the first obstacle. Platform errors and standard exceptions become a failure value,
// so the caller has one outcome to look at instead of exceptions to catch.
QCoro::Task<PositionOutcome> determinePosition()
{
    using zq::Geolocation;
    using Permission = zq::LocationPermission;
    using Failure = PositionOutcome::Failure;
    try {
        if (!co_await Geolocation::isLocationServiceEnabled())
            co_return failed(Failure::ServicesDisabled);
        const Permission permission = co_await Geolocation::checkPermission();
        // The user is asked just when the permission is plainly denied. A permanent denial fails
        // without a question, and any other state goes straight on to reading the position.
        if (permission == Permission::Denied) {
            const Permission answer = co_await Geolocation::requestPermission();
            if (answer == Permission::Denied)
                co_return failed(Failure::Denied);
            if (answer == Permission::DeniedForever)
                co_return failed(Failure::DeniedForever);
        } else if (permission == Permission::DeniedForever) {
            co_return failed(Failure::DeniedForever);
        }
        PositionOutcome located;
        located.position = co_await Geolocation::getCurrentPosition();
        co_return located;
    } catch (const zq::PlatformError &error) {
        // The service can be switched off between the check above and the reading, so this error
        // code gives the same failure as the check.
        if (error.code() == u"location_services_disabled")
            co_return failed(Failure::ServicesDisabled);
        co_return failed(Failure::Service, error.message());
    } catch (const std::exception &error) {
        co_return failed(Failure::Service, QString::fromUtf8(error.what()));
    }
}

// The task holds its own share of the record. If the time limit passes first and the page stops
// waiting, a late answer still has a live record to write into.
QCoro::Task<bool> determinePositionInto(std::shared_ptr<PositionOutcome> outcome)
{
    *outcome = co_await determinePosition();
    co_return true;
}

// The default site is stored before its configuration is read, so it stays
// chosen when the read fails. Both run to their end even when the page goes
// meanwhile: leaving a signed-in user's site clears the stack.
QCoro::Task<bool> chooseDefaultSite(QPointer<QWidget> context)
{
    const QString site = zq::Settings::defaultSite();
    // The guarded pointer yields null if the page is already gone, instead of a dangling address.
    co_await Session::instance().selectSite(site, context.data());
    co_return co_await WebsiteConfigService::fetchAndSaveConfig(site);
}

QString textOfNumber(double number)
{
    // Shortest exact form, whole numbers with ".0" ("50.0").
    return zq::json::textForm(zq::json::Json(number));
}

// The label starts without text and without a parent: the language callback in build() fills it,
// and the layout it is added to gives it its parent.
QLabel *boldLabel(qreal points)
{
    auto *label = new QLabel;
    label->setFont(zq::Theme::sized(points, QFont::Bold));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QPushButton *textButton(const QString &objectName)
{
    auto *button = new zq::WrapButton;
    button->setObjectName(objectName);
    button->setFlat(true);
    return button;
}

} // namespace

SelectWebsitePage::SelectWebsitePage(std::function<void()> onWebsiteSelected, QWidget *parent)
    : zq::Screen(parent)
    , m_onWebsiteSelected(std::move(onWebsiteSelected))
{
    setObjectName(QStringLiteral("select_website_page"));
    // Esc and the window's back action reach the page through its fields too.
    qApp->installEventFilter(this);
}

SelectWebsitePage::~SelectWebsitePage() = default;

// Lengths count UTF-16 units. A text of 50 is returned unchanged, while one of 60 is cut to its
// first 50 plus the ellipsis, 51 in all.
QString SelectWebsitePage::_truncate(const QString &text)
{
    if (text.size() <= kDescriptionLength)
        return text;
    return text.left(kDescriptionLength) + QChar(0x2026);
}

void SelectWebsitePage::initState()
{
    // Matched by markLoaded() in fetchWebsites(), which is called when a directory request ends
    // the page's loading state, whether it succeeded or not.
    setLoading(true);
    locateAndFetch();
}

void SelectWebsitePage::build()
{
    const zq::Theme &theme = zq::Theme::light();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("select_website_content"));
    zq::Theme::setLook(content, zq::Theme::Look::SelectWebsiteContent);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(40, 24, 40, 24);
    column->setSpacing(12);

    auto *logo = new QLabel;
    logo->setObjectName(QStringLiteral("site_choice_logo"));
    logo->setFixedSize(100, 100);
    logo->setScaledContents(true);
    logo->setPixmap(zq::Assets::pixmap(QStringLiteral("assets/images/logo-wo-w.jpg")));
    column->addWidget(logo, 0, Qt::AlignHCenter);

    auto *appName
        = new zq::FittingLabel({}, zq::Theme::sized(zq::Theme::kDisplayPoints, QFont::Bold));
    appName->setAlignment(Qt::AlignCenter);
    column->addWidget(appName);

    auto *search = new zq::FormField;
    search->setObjectName(QStringLiteral("website_search"));
    m_search = search->input();
    // Programmatic changes emit this signal too, not just typing. The surrounding blanks are
    // removed from what is searched for, not from the field.
    connect(m_search, &QLineEdit::textChanged, this,
        [this](const QString &text) { fetchWebsites(text.trimmed()); });
    zq::focusWhenOpened(m_search);
    column->addWidget(search);

    m_ring = new zq::ProgressRing;
    column->addWidget(m_ring, 0, Qt::AlignHCenter);
    m_dropDown = new zq::DropDown;
    m_dropDown->setObjectName(QStringLiteral("website_list"));
    m_dropDown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_dropDown, &zq::DropDown::valueChosen, this,
        [this](const QVariant &value) { chooseEntry(value.toString()); });
    column->addWidget(m_dropDown);
    // A screen reader names a drop-down by its label, and the list shows none
    // but its hint: a label that does not show says the hint's words.
    auto *listLabel = new QLabel;
    listLabel->setBuddy(m_dropDown);
    listLabel->hide();
    column->addWidget(listLabel);

    m_details = textButton(QStringLiteral("website_details"));
    connect(m_details, &QPushButton::clicked, this, &SelectWebsitePage::_showDetails);
    column->addWidget(m_details, 0, Qt::AlignHCenter);

    QLabel *orSeparator = boldLabel(zq::Theme::kBodyPoints);
    column->addWidget(orSeparator);

    auto *manual = new zq::FormField;
    manual->setObjectName(QStringLiteral("website_manual"));
    m_manual = manual->input();
    // Enter in the field and the continue button below take the same path, so both check for an
    // empty address.
    connect(m_manual, &QLineEdit::returnPressed, this, &SelectWebsitePage::confirmManualAddress);
    column->addWidget(manual);

    auto *proceed = new QPushButton;
    proceed->setObjectName(QStringLiteral("website_continue"));
    proceed->setMinimumHeight(50);
    connect(proceed, &QPushButton::clicked, this, &SelectWebsitePage::confirmManualAddress);
    column->addWidget(proceed);

    QPushButton *skip = textButton(QStringLiteral("website_skip"));
    connect(skip, &QPushButton::clicked, this, [this] { _handleSkip(); });
    column->addWidget(skip, 0, Qt::AlignHCenter);

    QPushButton *help = textButton(QStringLiteral("which_website"));
    connect(help, &QPushButton::clicked, this, [this] { showWebsiteHelpDialog(this); });
    column->addWidget(help, 0, Qt::AlignHCenter);

    auto *language = new QToolButton;
    language->setObjectName(QStringLiteral("website_language"));
    language->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    language->setAutoRaise(true);
    language->setCursor(Qt::PointingHandCursor);
    language->setIcon(zq::icon(QStringLiteral("language"), 20, theme.primary));
    zq::Theme::setLook(language, zq::Theme::Look::LanguageButton);
    connect(language, &QToolButton::clicked, this, [this] { showLanguageSelectionDialog(this); });
    column->addWidget(language, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The widgets above are created without wording; all of it is set here, so that a change of
    // language reaches every text of the page in one place. A new text widget needs its line here
    // as well.
    zq::onLanguageChange(content,
        [this, appName, search, listLabel, orSeparator, manual, proceed, skip, help, language] {
            const AppLocalizations &l10n = AppLocalizations::of(this);
            appName->setText(l10n.app_name_styled());
            search->setLabel(l10n.search_websites_label());
            m_dropDown->setHint(l10n.select_website_hint());
            listLabel->setText(l10n.select_website_hint());
            m_details->setText(l10n.web_details_title());
            orSeparator->setText(l10n.or_separator());
            manual->setLabel(l10n.enter_website_manual_label());
            proceed->setText(l10n.continue_button());
            skip->setText(l10n.skip_button());
            help->setText(l10n.which_website_question());
            // Without an application state around the page the button falls back to the name of
            // English.
            const AppState *state = AppState::of(this);
            language->setText(
                state ? state->locale().getCurrentLanguageName(l10n) : l10n.language_english());
        });

    scroll->setWidget(content);
    setBody(scroll);
    // Brings the ring, the list and the details button in line with the current state, since a
    // reply may have changed that state before these widgets existed. It has to come after they
    // are created.
    showDirectory();
}

zq::ScreenTask SelectWebsitePage::locateAndFetch()
{
    using Failure = PositionOutcome::Failure;
    // A service that never answers must not keep the page waiting.
    // The outcome comes through a shared record and the wait yields only
    // whether it arrived (rule 3 in toolkit/ui/screen_task.h).
    auto located = std::make_shared<PositionOutcome>();
    // An empty result means that the time ran out; the record may then still be unwritten, and so
    // it is copied only on arrival.
    const std::optional<bool> arrived = co_await zq::withinTime(
        determinePositionInto(located), zq::Settings::positionTimeoutMs());
    std::optional<PositionOutcome> outcome;
    if (arrived)
        outcome = *located;
    // What the user may have typed meanwhile is searched for, so that the
    // list belongs to the text in the field.
    const QString search = m_search ? m_search->text().trimmed() : QString();
    // The coordinates are stored before the request because fetchWebsites() reads them as it
    // starts. They stay set, so later searches from the field use the same position.
    if (outcome && outcome->failure == Failure::None) {
        m_latitude = outcome->position.latitude;
        m_longitude = outcome->position.longitude;
        fetchWebsites(search);
        co_return;
    }
    // The directory is asked even without a position, and before the reason is shown, so the user
    // gets a list as well as the message. Since the coordinates remain unset, the request uses
    // 50.0 and 15.0.
    fetchWebsites(search);
    const AppLocalizations &l10n = AppLocalizations::of(this);
    // The timeout text stands when there is no outcome at all; the switch replaces it when the
    // search ended with a failure.
    QString reason = l10n.location_timeout_message();
    if (outcome) {
        switch (outcome->failure) {
        case Failure::ServicesDisabled:
            reason = l10n.location_services_disabled();
            break;
        case Failure::Denied:
            reason = l10n.location_permission_denied();
            break;
        case Failure::DeniedForever:
            reason = l10n.location_permission_denied_forever();
            break;
        case Failure::Service:
        // None has already returned above and is listed to complete the switch.
        case Failure::None:
            reason = outcome->serviceMessage;
            break;
        }
    }
    qCDebug(lcSiteChoice) << "the directory is asked around the fallback position:" << reason;
    showError(reason);
}

zq::ScreenTask SelectWebsitePage::fetchWebsites(QString search)
{
    // One request per change of the text; only the reply to the newest one
    // fills the list.
    const zq::LatestTicket::Ticket ticket = m_searches.take();
    std::optional<QList<WebsiteEntry>> directory;
    try {
        const api::Response response = co_await api::getWebsites(search,
            textOfNumber(m_latitude.value_or(kFallbackLatitude)),
            textOfNumber(m_longitude.value_or(kFallbackLongitude)));
        if (response.delivered) {
            // A reply of another shape leaves the result empty, which keeps the previous list on
            // the page just as a failed request does.
            directory = readWebsiteDirectory(readReply(response).object());
            if (!directory)
                qCDebug(lcSiteChoice) << "the directory's reply has another shape; list kept";
        } else {
            qCDebug(lcSiteChoice) << "the directory's reply carries no list";
        }
    } catch (const std::exception &error) {
        qCDebug(lcSiteChoice) << "the directory could not be read:" << error.what();
    }
    // The old value is kept so that markLoaded() runs for the request that ended the loading, not
    // for each later search. An outdated or failed reply ends it too, so the ring cannot keep
    // turning after an error.
    const bool wasLoading = m_loading;
    m_loading = false;
    if (directory && m_searches.isLatest(ticket))
        m_websites = std::move(*directory);
    showDirectory();
    if (wasLoading)
        markLoaded();
}

void SelectWebsitePage::showDirectory()
{
    // A reply can come before build() has made the widgets; the data is stored by then, and
    // build() calls this method itself.
    if (!m_dropDown)
        return;
    m_ring->setVisible(m_loading);
    m_dropDown->setVisible(!m_loading);
    // The list is refilled from scratch, which also loses its current value; that is why the value
    // is set again after the loop.
    m_dropDown->clearValues();
    for (const WebsiteEntry &entry : std::as_const(m_websites)) {
        // An entry without an address cannot be chosen.
        if (!entry.website)
            continue;
        m_dropDown->addValue(
            *entry.website, *entry.website, _truncate(entry.description.value_or(QString())));
    }
    // The selection is a copy of its entry, so it survives a search whose results no longer
    // contain it. The details button therefore follows the selection and not the list.
    m_dropDown->setValue(
        m_selected && m_selected->website ? QVariant(*m_selected->website) : QVariant());
    m_details->setVisible(m_selected.has_value());
}

// Picking an entry does not register or save anything: it remembers the entry for the details
// dialog and puts the address into the field that the continue button reads.
void SelectWebsitePage::chooseEntry(const QString &website)
{
    for (const WebsiteEntry &entry : std::as_const(m_websites)) {
        // An entry without an address compares unequal to every text. If nothing matches, the
        // earlier selection stays.
        if (entry.website == website) {
            m_selected = entry;
            break;
        }
    }
    // This changes the manual field, not the search field, so no new directory request follows.
    m_manual->setText(website);
    m_details->setVisible(m_selected.has_value());
    // The same message bar serves for plain notices; here it confirms the choice.
    showError(AppLocalizations::of(this).selected_page_message(website));
}

void SelectWebsitePage::_showDetails()
{
    if (m_selected)
        showWebsiteDetailsDialog(this, *m_selected);
}

void SelectWebsitePage::showError(const QString &text)
{
    zq::showMessageBar(this, text);
}

void SelectWebsitePage::confirmManualAddress()
{
    // An address of blanks alone counts as empty and gets the request to enter one.
    const QString address = m_manual->text().trimmed();
    if (address.isEmpty()) {
        showError(AppLocalizations::of(this).please_enter_website_error());
        return;
    }
    validateAndSaveWebsite(address);
}

zq::ScreenTask SelectWebsitePage::validateAndSaveWebsite(QString address)
{
    address = address.trimmed();
    // One trailing slash is removed, so the address is stored and registered in one form: "abc/"
    // becomes "abc", while "abc//" becomes "abc/".
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    // Read before the session is changed, because the registration sends the previous site along
    // with the new one. It is empty when no site was chosen before.
    const QString oldAddress = zq::Preferences::instance()
                                   .getString(preference_keys::selected_website)
                                   .value_or(QString());
    if (!isStillShown(this))
        co_return;

    openProgressDialog();
    // The stored addresses are noted before the next call, which saves those of the new site.
    // Taken any later, the copy would hold the new values and the restore at the end would bring
    // nothing back.
    const auto inUse = WebsiteConfigService::StoredAddresses::current();
    // A failed read does not end the attempt: the registration is still sent, since its reply may
    // carry a reason to show. The result is weighed together with that reply below.
    const bool configured = co_await WebsiteConfigService::fetchAndSaveConfig(address);
    try {
        const api::Response response = co_await api::postAddWebsite(address, oldAddress);
        // Closed as soon as the reply is in, before reading it, which may throw. The handler
        // closes again for a request that failed earlier, and that second call does nothing when
        // the dialog is gone.
        closeProgressDialog();

        // Whatever its status, the reply must be a JSON object.
        const zq::json::Json reply = readReply(response).object();
        const zq::json::Json *success = zq::json::find(reply, "success");
        // Both halves are needed: a readable configuration and a success that is the boolean true.
        // A reply with the number 1 or the text "true" is treated as a refusal.
        if (configured && success && success->is_boolean() && success->get<bool>()) {
            // Through the session: a change of site drops what belonged to the
            // old one, so its token never travels to the new one.
            co_await Session::instance().selectSite(address, this);
            // Called after the session has finished switching, so whatever the callback opens
            // finds the new site in place.
            if (m_onWebsiteSelected)
                m_onWebsiteSelected();
            // Returning here skips the restore at the end, which would otherwise undo the choice
            // just made.
            co_return;
        }
        // The site refused, or is no tournament site: the directory's reason
        // when it gives one.
        const zq::json::Json *error = zq::json::find(reply, "error");
        // An absent or null error leads to the general message below. A number or an object is
        // thrown as a read error, so it ends in the handler like any other malformed reply.
        if (error && !error->is_null() && !error->is_string())
            throw zq::json::ReadError("the registration's error is not a text");
        showError(error && error->is_string()
                ? QString::fromStdString(error->get<std::string>())
                : AppLocalizations::of(this).failed_to_reach_website());
    } catch (const std::exception &failure) {
        qCDebug(lcSiteChoice) << "the registration of the site failed:" << failure.what();
        closeProgressDialog();
        showError(actionFailureText(
            this, AppLocalizations::of(this).unexpected_error_website_reg(), failure));
    }
    // Reached only when the choice did not go through, refused or failed.
    co_await inUse.restore();
}

zq::ScreenTask SelectWebsitePage::_handleSkip()
{
    openProgressDialog();
    try {
        // The default site is selected before its configuration is read, so a false result means
        // that the site is chosen but unconfigured. The page then stays open with a message and
        // the callback is not run.
        const bool configured = co_await chooseDefaultSite(this);
        closeProgressDialog();
        if (!configured) {
            showError(AppLocalizations::of(this).could_not_load_config_message());
            co_return;
        }
        if (m_onWebsiteSelected)
            m_onWebsiteSelected();
    } catch (const std::exception &failure) {
        // An exception, unlike a false result, may also come from selecting the site, hence the
        // more general message.
        qCDebug(lcSiteChoice) << "the default site could not be chosen:" << failure.what();
        closeProgressDialog();
        showError(AppLocalizations::of(this).unexpected_error_website_reg());
    }
}

void SelectWebsitePage::openProgressDialog()
{
    // An earlier dialog is closed first, since m_progress can hold one and the older would be left
    // with nothing to close it.
    closeProgressDialog();
    // Only a progress indicator, and nothing closes it but the confirmation;
    // named, for a screen reader says the dialog that covers the page.
    m_progress = new zq::DialogRoute(
        [this] {
            auto *ring = new zq::ProgressRing;
            ring->setAccessibleName(AppLocalizations::of(this).processing_request());
            return ring;
        },
        false);
    m_progress->setObjectName(QStringLiteral("website_progress"));
    zq::pushModalRoute(this, m_progress);
}

void SelectWebsitePage::closeProgressDialog()
{
    // Closed once: a second call finds nothing to close.
    if (zq::DialogRoute *route = m_progress.data()) {
        // Cleared before the pop, so that a call arriving while the route is being removed finds
        // no dialog. The navigator is looked up from the route, as the route is what has to be
        // taken off.
        m_progress = nullptr;
        if (zq::Navigator *navigator = zq::Navigator::of(route))
            navigator->popEntry(route);
    }
}

// Leaves the page only if it is on top and has something beneath it. As the first entry it stays,
// for popping it would empty the stack; under a dialog it stays too, so the dialog is not passed
// over.
void SelectWebsitePage::leave()
{
    zq::Navigator *navigator = this->navigator();
    zq::Screen *entry = navigator ? navigator->entryOf(this) : nullptr;
    if (entry && navigator->at(0) != entry && navigator->current() == entry)
        navigator->popEntry(entry);
}

// Installed on the application, the filter sees the events of every widget, so it first narrows
// them to key and mouse presses inside this page while it is shown. Everything it does not use
// goes on to the base class.
bool SelectWebsitePage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && (widget == this || isAncestorOf(widget)) && isStillShown(this)) {
            bool back = false;
            if (type == QEvent::KeyPress) {
                auto *key = static_cast<QKeyEvent *>(event);
                // Backspace is "back" on some platforms, but in a text field
                // it deletes what the user typed.
                const bool edits
                    = key->key() == Qt::Key_Backspace && qobject_cast<QLineEdit *>(widget);
                // Escape and the back key count wherever the focus is. Where Backspace is the
                // platform's back shortcut, it leaves the page from a button, but in a line edit
                // it stays an ordinary deletion.
                back = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back
                    || (key->matches(QKeySequence::Back) && !edits);
            } else {
                back = static_cast<QMouseEvent *>(event)->button() == Qt::BackButton;
            }
            zq::Navigator *navigator = this->navigator();
            zq::Screen *entry = navigator ? navigator->entryOf(this) : nullptr;
            // The conditions of leave() are tested here as well, so that the event is swallowed
            // just when the page really goes. Otherwise, as on the first page of the stack, Escape
            // still reaches the widget.
            if (back && entry && navigator->at(0) != entry && navigator->current() == entry) {
                leave();
                return true;
            }
        }
    }
    return zq::Screen::eventFilter(watched, event);
}

} // namespace zq::app
