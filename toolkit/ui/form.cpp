/*
 * Builds labelled text fields and the form that checks and submits them. Enter in a field and a
 * click on the submit button both end in Form::submit(), which runs the handler only once every
 * field has passed its validator. Each field shows its own error until the user types or a later
 * check replaces it. Esc leaves the form's page, and centredFormBody() wraps the content for wide
 * or short windows.
 */
#include "toolkit/ui/form.h"

#include "toolkit/ui/accessibility.h"
#include "toolkit/ui/ancestor.h"
#include "toolkit/ui/focus_chain.h"
#include "toolkit/ui/modal_route.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zq {

FormField::FormField(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel)
    , m_input(new QLineEdit)
    , m_error(new QLabel)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->hide();
    m_label->setBuddy(m_input);
    layout->addWidget(m_label);
    layout->addWidget(m_input);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    Theme::setLook(m_error, Theme::Look::FailureText);
    m_error->hide();
    layout->addWidget(m_error);
    // Typing clears the error the field showed.
    connect(m_input, &QLineEdit::textEdited, this, [this] { setError(QString()); });
}

void FormField::setLabel(const QString &label)
{
    m_label->setText(label);
    m_label->setVisible(!label.isEmpty());
    nameForReaders(m_input, label);
}

void FormField::setHint(const QString &hint)
{
    m_input->setPlaceholderText(hint);
}

void FormField::setPassword(bool password)
{
    // Keeps what is typed from a screen reader's events.
    installAccessibility();
    m_input->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

QString FormField::text() const
{
    return m_input->text();
}

void FormField::setText(const QString &text)
{
    // Text set from code does not emit textEdited, so an error on show stays until the next
    // setError(), validate() or typing.
    m_input->setText(text);
}

bool FormField::validate()
{
    // An empty string means valid, so a field without a validator accepts any text.
    const QString error = m_validator ? m_validator(text()) : QString();
    setError(error);
    return error.isEmpty();
}

void FormField::setError(const QString &error)
{
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    setEntryRefused(m_input, error);
}

QString FormField::error() const
{
    return m_error->text();
}

Form::Form(QWidget *container)
    : QObject(container)
    , m_container(container)
{
    // Key presses that a child ignores travel up to the container, where this filter hears them.
    container->installEventFilter(this);
}

void Form::addField(FormField *field)
{
    // The order of adding matters: the first field gets the opening focus, and validate() looks
    // for the first error in this order.
    m_fields.push_back(field);
    // A form opens ready for typing.
    if (m_fields.size() == 1)
        focusWhenOpened(field->input());
    connect(field->input(), &QLineEdit::returnPressed, this, &Form::submit);
}

void Form::setSubmitButton(BusyButton *button)
{
    m_submit = button;
    connect(button, &QPushButton::clicked, this, &Form::submit);
}

bool Form::validate()
{
    FormField *firstInError = nullptr;
    for (FormField *field : m_fields) {
        // The field is checked before firstInError is looked at, so a later field still shows its
        // error. With the second and third of three refused, both show errors and the second gets
        // the focus.
        if (!field->validate() && !firstInError)
            firstInError = field;
    }
    if (firstInError)
        firstInError->input()->setFocus(Qt::OtherFocusReason);
    return !firstInError;
}

void Form::submit()
{
    // One request per press: a press while the request runs does nothing.
    if (m_submit && (m_submit->isBusy() || !m_submit->isEnabled()))
        return;
    if (!validate())
        return;
    if (m_handler)
        m_handler();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // In a dialog, the dialog decides what Esc does.
        if (key->key() == Qt::Key_Escape && !ancestorOf<ModalRoute>(m_container)) {
            Navigator *navigator = Navigator::of(m_container);
            Screen *entry = navigator ? navigator->entryOf(m_container) : nullptr;
            // The bottom entry of the stack is never popped from here; Esc then goes on as an
            // ordinary key.
            if (entry && navigator->at(0) != entry) {
                navigator->popEntry(entry);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget *centredFormBody(QWidget *content)
{
    // On a wide window the form keeps a width that reads well, in the middle.
    content->setMaximumWidth(kMaxFormWidth);
    auto *centred = new QWidget;
    auto *centre = new QHBoxLayout(centred);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addStretch(1);
    // The content takes 100 of 102 parts of the width until it reaches its maximum; the two
    // stretches then share the rest equally.
    centre->addWidget(content, 100);
    centre->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area now owns the wrapper and the content in it; the caller gives the returned
    // widget a parent.
    scroll->setWidget(centred);
    return scroll;
}

} // namespace zq
