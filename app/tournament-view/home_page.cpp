/*
 * Shows a single scrolling column with the logo, the name, the two wide buttons, an optional pair
 * of links, and the skip and language buttons. initState() reads the two stored addresses through
 * _loadUrls(), and build() leaves the links out while either address is empty; that is why
 * _loadUrls() asks for a rebuild when a body already stands. Sign-in and registration are pushed
 * over this page, which stays beneath them, while skip() replaces it. A clicked link runs
 * _launchURL(), which opens the address or reports that it could not.
 */
#include "app/tournament-view/home_page.h"

#include "app/l10n/app_localizations.h"
#include "app/player-mgmt/register_page.h"
#include "app/providers/locale_provider.h"
#include "app/services/preference_keys.h"
#include "app/state/app_state.h"
#include "app/tournament-view/login_page.h"
#include "app/tournament-view/main_page.h"
#include "app/widgets/language_dialog.h"
#include "toolkit/platform/assets.h"
#include "toolkit/platform/link_opener.h"
#include "toolkit/services/preferences.h"
#include "toolkit/ui/fitting_label.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace zq::app {

namespace {

// The column's width on a wide window: the buttons span it, not the screen.
constexpr int kMaxColumnWidth = 560;
// A ceiling on the height the style asks for, not a minimum. heightForWidth() takes the smaller of
// the two, and only a taller face can lift the button above it.
constexpr int kButtonHeight = 50;

// Icon and text stand in a row of their own, so that a right-to-left
// language mirrors them as a pair; the button keeps the text as its name.
// The row lies on a face that fills the button: the button keeps the height
// it asks for and grows where larger text puts the label on more lines.
class WideButton : public QPushButton
{
public:
    WideButton(const QString &iconName, const QString &text)
        : m_face(new QWidget(this))
    {
        setAccessibleName(text);
        // The width stretches with the column while the height follows from the width, in
        // agreement with hasHeightForWidth() below.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        // The face covers the whole button, so the mouse has to pass through it, as through the
        // icon and the label, for the button itself to take the press.
        m_face->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *row = new QHBoxLayout(m_face);
        row->setContentsMargins(12, 0, 12, 0);
        row->setSpacing(8);
        // This stretch and its twin after the label share the spare width equally, which keeps
        // icon and text centred as a pair.
        row->addStretch(1);
        auto *glyph = new QLabel;
        glyph->setPixmap(
            zq::icon(iconName, 24, zq::Theme::light().onPrimary).pixmap(zq::textIconSize(24)));
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(glyph);
        auto *label = new QLabel(text);
        // A translation is shown as written: characters that look like markup stay visible
        // characters.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        zq::Theme::setLook(label, zq::Theme::Look::OnPrimaryLabel);
        row->addWidget(label);
        row->addStretch(1);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The face spans the full width of the button, so its layout can be asked with the same
        // width. With a style hint of 36 and a face needing 24 the result is 36; with a hint of 60
        // it is 50; a label wrapped to a face height of 70 gives 70.
        return std::max(std::min(QPushButton::sizeHint().height(), kButtonHeight),
            m_face->layout()->totalHeightForWidth(width));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QPushButton::resizeEvent(event);
        // The face belongs to no layout of the button, so nothing else gives it a size. Without
        // this it would not follow the button when the column changes width.
        m_face->setGeometry(rect());
    }

private:
    QWidget *m_face;
};

// The button comes back without a parent; the caller's layout hands it to the column when it is
// added.
QPushButton *wideButton(const QString &iconName, const QString &text)
{
    return new WideButton(iconName, text);
}

QPushButton *linkButton(const QString &text)
{
    // A single ampersand in a button's text marks a keyboard shortcut and is not drawn. Doubled,
    // it shows as one: "Terms & Rules" is passed on as "Terms && Rules".
    auto *button
        = new zq::WrapButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    zq::Theme::setLook(button, zq::Theme::Look::UnderlinedLinkButton);
    return button;
}

} // namespace

HomePage::HomePage(QWidget *parent)
    : zq::Screen(parent)
{
    setObjectName(QStringLiteral("home_screen"));
}

void HomePage::initState()
{
    _loadUrls();
}

void HomePage::_loadUrls()
{
    const zq::Preferences &preferences = zq::Preferences::instance();
    // A preference that was never stored becomes an empty string, which build() takes as a reason
    // to leave out both links.
    m_privacyUrl = preferences.getString(preference_keys::privacy_policy_url).value_or(QString());
    m_termsUrl = preferences.getString(preference_keys::terms_of_service_url).value_or(QString());
    // Before the first build there is nothing to replace, and that build reads both fields itself.
    // Later calls need the rebuild, since the links are made or left out only there.
    if (body())
        rebuild();
}

// Makes the whole widget tree anew from the current language and addresses, and hands it over with
// setBody() as the last step. It keeps no pointer to a widget, so it can run again at every
// rebuild.
void HomePage::build()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);

    auto *column = new QWidget;
    column->setMaximumWidth(kMaxColumnWidth);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 0, 24, 20);
    layout->setSpacing(0);

    layout->addSpacing(60);
    auto *logo = new QLabel;
    logo->setFixedSize(100, 100);
    // The picture is stretched to fill the fixed square, whatever its own size.
    logo->setScaledContents(true);
    logo->setPixmap(zq::Assets::pixmap(QStringLiteral("assets/images/logo-wo-w.jpg")));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    auto *name = new zq::FittingLabel(
        l10n.app_name_styled(), zq::Theme::sized(zq::Theme::kDisplayPoints, QFont::Bold));
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    layout->addSpacing(40);

    QPushButton *signIn = wideButton(QStringLiteral("email"), l10n.sign_in_with_email());
    signIn->setObjectName(QStringLiteral("sign_in_button"));
    connect(signIn, &QPushButton::clicked, this, &HomePage::openSignIn);
    layout->addWidget(signIn);
    layout->addSpacing(15);
    QPushButton *create = wideButton(QStringLiteral("person_add"), l10n.create_new_account());
    create->setObjectName(QStringLiteral("create_account_button"));
    connect(create, &QPushButton::clicked, this, &HomePage::openRegistration);
    layout->addWidget(create);
    layout->addSpacing(15);

    // The links only make sense as a pair.
    if (!m_privacyUrl.isEmpty() && !m_termsUrl.isEmpty()) {
        auto *links = new QHBoxLayout;
        links->setSpacing(4);
        links->addStretch(1);
        QPushButton *privacy = linkButton(l10n.privacy_policy());
        privacy->setObjectName(QStringLiteral("privacy_link"));
        // The address is read when the link is clicked, not when the button is made, so the
        // handler uses the field's current value.
        connect(privacy, &QPushButton::clicked, this, [this] { _launchURL(m_privacyUrl); });
        links->addWidget(privacy);
        links->addWidget(new QLabel(QStringLiteral("|")));
        QPushButton *terms = linkButton(l10n.terms_of_service());
        terms->setObjectName(QStringLiteral("terms_link"));
        connect(terms, &QPushButton::clicked, this, [this] { _launchURL(m_termsUrl); });
        links->addWidget(terms);
        links->addStretch(1);
        layout->addLayout(links);
    }

    auto *skipButton = new QPushButton(l10n.skip_button());
    skipButton->setObjectName(QStringLiteral("skip_button"));
    skipButton->setFlat(true);
    connect(skipButton, &QPushButton::clicked, this, &HomePage::skip);
    layout->addWidget(skipButton, 0, Qt::AlignHCenter);

    // Spare height gathers here and pushes the language button to the bottom. The spacing after it
    // keeps a gap of 24 when no height is left over.
    layout->addStretch(1);
    layout->addSpacing(24);
    QString languageName;
    // Without an application state the name stays empty and the button shows its icon alone.
    if (const AppState *state = AppState::of(this))
        languageName = state->locale().getCurrentLanguageName(l10n);
    auto *language = new QPushButton(
        zq::icon(QStringLiteral("language"), 24, zq::Theme::light().primary), languageName);
    language->setObjectName(QStringLiteral("language_button"));
    language->setFlat(true);
    language->setIconSize(zq::textIconSize(24));
    connect(language, &QPushButton::clicked, this, [this] { showLanguageSelectionDialog(this); });
    layout->addWidget(language, 0, Qt::AlignHCenter);

    // The column stands in the middle of the page and scrolls when the window
    // is too low for it.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("home_content"));
    zq::Theme::setLook(content, zq::Theme::Look::HomeContent);
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addStretch(1);
    // The factor of 100 against 1 on each side gives the column nearly all the width until it
    // reaches its maximum; the side stretches then share the rest. A width of 400 leaves the
    // column about 392, and a width of 1000 leaves it 560 with about 220 on each side.
    centre->addWidget(column, 100);
    centre->addStretch(1);
    auto *scroll = new QScrollArea;
    // The content grows to the height of the view, which is what gives the stretch above the
    // language button room to work.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setBody(scroll);
}

// The address is taken by value: the coroutine keeps its own copy across the awaits, even if
// _loadUrls() changes the field meanwhile. An empty address ends it without a message.
zq::ScreenTask HomePage::_launchURL(QString address)
{
    if (address.isEmpty())
        co_return;
    const QUrl url(address);
    if (co_await zq::LinkOpener::canOpen(url)) {
        co_await zq::LinkOpener::open(url);
        co_return;
    }
    zq::showMessageBar(this, AppLocalizations::of(this).could_not_open_link(address));
}

void HomePage::openSignIn()
{
    // The page is made only once a navigator is found, so without one nothing is created that
    // would have no owner. openRegistration() and skip() keep to the same order.
    if (zq::Navigator *stack = navigator())
        stack->push(new LoginPage);
}

void HomePage::openRegistration()
{
    zq::Navigator *stack = navigator();
    if (!stack)
        return;
    stack->push(new RegisterPage);
}

void HomePage::skip()
{
    // No way back: the main screen takes this page's place.
    if (zq::Navigator *stack = navigator())
        stack->pushReplacement(new MainPage(/*showGeneralHelp=*/false));
}

} // namespace zq::app
