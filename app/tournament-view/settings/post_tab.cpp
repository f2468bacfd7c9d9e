/*
 * Edits a yes-or-no post setting and a welcome text, and takes care to send back untouched
 * settings exactly as they were delivered. The widgets themselves hold the current input, and an
 * edit state beside each tells whether that input or the server's detail counts. load fills the
 * widgets with signals blocked so that only the user's changes set a state. values then builds the
 * full pair, edits only the touched part, and markSent settles the states against the body that
 * was sent.
 */
#include "app/tournament-view/settings/post_tab.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;
namespace keys = tournament_keys;

PostTab::PostTab(QWidget *parent)
    : SettingsTab(parent)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 10, 0, 0);
    auto *icon = new QLabel;
    icon->setPixmap(zq::MaterialIcons::instance().pixmap(QStringLiteral("article"),
        zq::Theme::besideText(20), zq::Theme::light().primary, devicePixelRatioF()));
    auto *postLabel = new QLabel;
    postLabel->setWordWrap(true);
    m_newPost = new QCheckBox;
    m_newPost->setObjectName(QStringLiteral("new_post"));
    row->addWidget(icon);
    row->addWidget(postLabel, 1);
    row->addWidget(m_newPost);
    m_column->addWidget(line);
    // toggled fires for changes made by code too, which is why load blocks the box's signals.
    connect(m_newPost, &QCheckBox::toggled, this, [this] {
        m_newPostEdit = SettingEdit::Changed;
        userChanged();
    });

    QLabel *welcomeLabel = addLabelLine(QStringLiteral("mail"), false);
    m_welcome = new QPlainTextEdit;
    m_welcome->setObjectName(QStringLiteral("invitation"));
    m_welcome->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int lines = m_welcome->fontMetrics().lineSpacing();
    // The cap keeps the minimum from exceeding the maximum at large text sizes: a line spacing of
    // 17 gives 99, while 60 would give 314 and is held to 250.
    m_welcome->setMinimumHeight(std::min(lines * 5 + 14, 250));
    m_welcome->setMaximumHeight(250);
    addControl(m_welcome);
    connect(m_welcome, &QPlainTextEdit::textChanged, this, [this] {
        // A read-only field takes no typing, so a text change then is not an edit.
        if (m_welcome->isReadOnly())
            return;
        m_welcomeEdit = SettingEdit::Changed;
        userChanged();
    });

    setRefusalTexts([this] { return texts(this).not_authorized_generic(); },
        [this] { return texts(this).cannot_change_params_after_closing(); });
    finishColumn();

    zq::onLanguageChange(this, [=, this] {
        postLabel->setText(texts(this).create_post_label());
        welcomeLabel->setText(texts(this).welcome_text_label().toHtmlEscaped());
        labelFor(postLabel, m_newPost, texts(this).create_post_label());
        labelFor(welcomeLabel, m_welcome, texts(this).welcome_text_label());
        m_welcome->setPlaceholderText(texts(this).welcome_text_hint());
    });
}

void PostTab::load(const TournamentDetail &detail, bool keepEdits)
{
    // The two settings are decided apart: an unsent welcome text can stay while the box takes the
    // server's value.
    if (takesServerValue(m_newPostEdit, keepEdits)) {
        const QSignalBlocker blocker(m_newPost);
        // Any value other than 1 shows as unchecked; values still passes the delivered one on
        // until the user toggles the box.
        m_newPost->setChecked(detail.newPost() == 1);
    }
    if (takesServerValue(m_welcomeEdit, keepEdits)) {
        const QSignalBlocker blocker(m_welcome);
        showText(m_welcome, detail.invitation());
    }
    updateSaveArea();
}

// An edited setting comes from its widget, an untouched one from the detail as delivered, and one
// the detail lacks gets 0 or an empty text. Reading an untouched box instead would turn a
// delivered 2 into 0.
Json PostTab::values(const TournamentDetail &detail) const
{
    Json values = Json::object();
    const std::string newPost(keys::new_post);
    const std::string invitation(keys::invitation);
    // Sent counts as edited too, so the widget's value holds until a load brings fresh data and
    // resets the state.
    if (m_newPostEdit != SettingEdit::None)
        values[newPost] = m_newPost->isChecked() ? 1 : 0;
    else if (const Json *delivered = detail.value(keys::new_post))
        values[newPost] = *delivered;
    else
        values[newPost] = 0;
    if (m_welcomeEdit != SettingEdit::None)
        values[invitation] = m_welcome->toPlainText().toStdString();
    else if (const Json *delivered = detail.value(keys::invitation))
        values[invitation] = *delivered;
    else
        values[invitation] = "";
    return values;
}

// Leaves out untouched settings, so the result is an empty object when nothing was edited. Like
// values, it includes settings already sent but not yet reloaded.
Json PostTab::edits() const
{
    Json edits = Json::object();
    if (m_newPostEdit != SettingEdit::None)
        edits[std::string(keys::new_post)] = m_newPost->isChecked() ? 1 : 0;
    if (m_welcomeEdit != SettingEdit::None)
        edits[std::string(keys::invitation)] = m_welcome->toPlainText().toStdString();
    return edits;
}

// Values are compared in the form that values and edits produce, 1 or 0 and the untrimmed text.
// Text typed after the body was built differs from it and stays Changed.
void PostTab::markSent(const Json &body)
{
    markIfSent(m_newPostEdit, body, keys::new_post, m_newPost->isChecked() ? 1 : 0);
    markIfSent(m_welcomeEdit, body, keys::invitation, m_welcome->toPlainText().toStdString());
}

void PostTab::applyEditable(bool editable)
{
    m_newPost->setEnabled(editable);
    m_welcome->setReadOnly(!editable);
}

} // namespace zq::app
