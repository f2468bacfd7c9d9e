#include "toolkit/ui/search_field.h"

#include "toolkit/services/clock.h"
#include "toolkit/ui/material_icons.h"

#include <QAction>

namespace zq {

SearchField::SearchField(QWidget *parent)
    : QLineEdit(parent)
    , m_pause(Clock::instance().createTimer(this))
{
    setClearButtonEnabled(true);
    addAction(icon(QStringLiteral("search"), 20), QLineEdit::LeadingPosition);
    m_pause->setSingleShot(true);
    connect(m_pause, &Timer::timeout, this, &SearchField::emitNow);
    connect(this, &QLineEdit::textChanged, this, [this] { m_pause->start(m_pauseMs); });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        m_pause->stop();
        emitNow();
    });
}

void SearchField::emitNow()
{
    if (text() == m_lastSearched)
        return;
    m_lastSearched = text();
    emit searchChanged(m_lastSearched);
}

} // namespace zq
