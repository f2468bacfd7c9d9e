#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

namespace zq {

class BusyButton;

// One labelled text field of a form, with its error text under it. The text
// is read as typed: nothing trims it.
class FormField : public QWidget
{
    Q_OBJECT

public:
    // The error text for a text that breaks the field's rule, empty when the
    // text is fine.
    using Validator = std::function<QString(const QString &text)>;

    explicit FormField(QWidget *parent = nullptr);

    QLineEdit *input() const { return m_input; }
    void setLabel(const QString &label);
    void setHint(const QString &hint);
    void setPassword(bool password);

    QString text() const;
    void setText(const QString &text);

    void setValidator(Validator validator) { m_validator = std::move(validator); }
    // Checks the text against the rule and shows (or clears) its error.
    bool validate();
    void setError(const QString &error);
    QString error() const;

private:
    QLabel *m_label;
    QLineEdit *m_input;
    QLabel *m_error;
    Validator m_validator;
};

// What every form does, for the fields and the submit button of a page or a
// dialog: Enter in a field or a press of the button submits; the fields are
// validated first (the first field in error takes the focus) and nothing is
// sent while one is in error; while the request runs the button is busy and
// takes no second press; the fields keep their text whatever the server
// answers. Esc leaves the page the form is on (a dialog closes itself). The
// first field takes the focus when the form's page opens.
//
// The request is the form's submit handler, usually a ScreenTask of the page
// whose first local is a BusyScope of submitButton().
class Form : public QObject
{
    Q_OBJECT

public:
    explicit Form(QWidget *container);

    void addField(FormField *field);
    const std::vector<FormField *> &fields() const { return m_fields; }
    void setSubmitButton(BusyButton *button);
    BusyButton *submitButton() const { return m_submit; }
    void setSubmitHandler(std::function<void()> handler) { m_handler = std::move(handler); }

    // Validates every field; true when none is in error.
    bool validate();
    // Validates and, unless a request runs or a field is in error, calls the
    // submit handler.
    void submit();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_container;
    std::vector<FormField *> m_fields;
    QPointer<BusyButton> m_submit;
    std::function<void()> m_handler;
};

// The body of a page whose form fills it: the form's content in the middle,
// at most kMaxFormWidth wide on a wide window, in a scroll area that takes
// the content's ownership.
QWidget *centredFormBody(QWidget *content);
inline constexpr int kMaxFormWidth = 600;

} // namespace zq
