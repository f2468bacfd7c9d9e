/*
 * A line edit that holds its search signal back until typing rests. A change of text starts the
 * single-shot timer; its timeout, or Enter, leads to emitNow(), which drops a text equal to the
 * last one sent.
 */
#include "toolkit/ui/search_field.h"

#include "toolkit/services/clock.h"
#include "toolkit/ui/material_icons.h"

#include <QAction>

namespace zq {

SearchField::SearchField(QWidget *parent)
    : QLineEdit(parent)
    , m_pause(Clock::instance().createTimer(this))
    , m_searchIcon(new QAction(icon(QStringLiteral("search"), 20), QString(), this))
{
    setClearButtonEnabled(true);
    addAction(m_searchIcon, QLineEdit::LeadingPosition);
    m_pause->setSingleShot(true);
    connect(m_pause, &Timer::timeout, this, &SearchField::emitNow);
    // textChanged also fires for setText(), so a text set by code is searched too.
    connect(this, &QLineEdit::textChanged, this, [this] { m_pause->start(m_pauseMs); });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        m_pause->stop();
        emitNow();
    });
}

void SearchField::paintEvent(QPaintEvent *event)
{
    // Painted after every change of the hint: the name follows it here.
    nameByHint();
    QLineEdit::paintEvent(event);
}

void SearchField::nameByHint()
{
    // A name set from outside differs from m_nameGiven and is kept; both start empty, so the first
    // hint is taken.
    if (accessibleName() != m_nameGiven || placeholderText() == m_nameGiven)
        return;
    m_nameGiven = placeholderText();
    setAccessibleName(m_nameGiven);
    m_searchIcon->setText(m_nameGiven);
}

void SearchField::emitNow()
{
    if (text() == m_lastSearched)
        return;
    m_lastSearched = text();
    emit searchChanged(m_lastSearched);
}

} // namespace zq
