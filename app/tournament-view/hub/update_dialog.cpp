/*
 * Shows the count-down and turns its end, or an answer, into the result of the dialog's entry on
 * the navigator stack. Once initState has started the timer, tick runs each second and lowers the
 * number in the label that buildPanel made. The buttons and Esc go through close, which stops the
 * timer before it pops the entry; the last tick does the same by itself, with true.
 */
#include "app/tournament-view/hub/update_dialog.h"

#include "app/l10n/app_localizations.h"
#include "toolkit/services/clock.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zq::app {

namespace {

// The pointer empties itself when the dialog is destroyed, so isOpen needs no clean-up in the
// destructor.
QPointer<UpdateDialog> &openDialog()
{
    static QPointer<UpdateDialog> dialog;
    return dialog;
}

} // namespace

UpdateDialog::UpdateDialog(QWidget *parent)
    : zq::DialogRoute([this] { return buildPanel(); }, /*dismissible=*/false, parent)
{
    setObjectName(QStringLiteral("update_dialog"));
    openDialog() = this;
}

UpdateDialog::~UpdateDialog() = default;

bool UpdateDialog::isOpen()
{
    const UpdateDialog *dialog = openDialog().data();
    return dialog && dialog->mounted();
}

void UpdateDialog::initState()
{
    m_timer = zq::Clock::instance().createTimer(this);
    connect(m_timer, &zq::Timer::timeout, this, &UpdateDialog::tick);
    m_timer->start(kTickMs);
}

QWidget *UpdateDialog::buildPanel()
{
    const AppLocalizations &l10n = AppLocalizations::of(this);
    auto *dialog = new zq::AlertDialog;
    dialog->setTitle(l10n.update_available_title());

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *text = new QLabel(l10n.update_available_content());
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    column->addWidget(text);
    column->addSpacing(30);
    m_number = new QLabel(QString::number(m_countdown));
    m_number->setObjectName(QStringLiteral("countdown"));
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setFont(zq::Theme::sized(36, QFont::Bold)); // 48 pixels
    zq::Theme::setLook(m_number, zq::Theme::Look::PrimaryText);
    column->addWidget(m_number);
    dialog->setContent(content);

    dialog->addAction(l10n.later_button(), [this] { close(false); })
        ->setObjectName(QStringLiteral("later"));
    QPushButton *reload = dialog->addAction(l10n.reload_button(), [this] { close(true); });
    reload->setObjectName(QStringLiteral("reload"));
    reload->setDefault(true);
    return dialog;
}

void UpdateDialog::tick()
{
    if (!mounted()) {
        m_timer->stop();
        return;
    }
    // Zero is never shown: from 5 the first four ticks leave 4, 3, 2 and 1, and the fifth closes
    // the dialog, five seconds after the start.
    if (m_countdown <= 1) {
        m_timer->stop();
        if (zq::Navigator *stack = navigator())
            stack->popEntry(this, true);
        return;
    }
    --m_countdown;
    if (m_number)
        m_number->setText(QString::number(m_countdown));
}

void UpdateDialog::close(bool reload)
{
    // Stopped first, so that a late tick cannot pop with true after the user chose later. The
    // timer is null until initState has run.
    if (m_timer)
        m_timer->stop();
    if (zq::Navigator *stack = navigator())
        stack->popEntry(this, reload);
}

void UpdateDialog::keyPressEvent(QKeyEvent *event)
{
    // Esc leaves the dialog as the later button does; a tap outside does not.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close(false);
        return;
    }
    zq::DialogRoute::keyPressEvent(event);
}

} // namespace zq::app
