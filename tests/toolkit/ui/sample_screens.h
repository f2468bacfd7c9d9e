// Screens for the toolkit tests: they count their start and their builds.
#pragma once

#include "toolkit/ui/screen.h"

#include <QLabel>

namespace zq::test {

class CountingScreen : public Screen
{
    Q_OBJECT

public:
    explicit CountingScreen(const QString &name)
        : m_name(name)
    {
        setObjectName(name);
    }

    int initCount = 0;
    int buildCount = 0;
    // The order of events seen by every counting screen, shared by a test.
    QStringList *journal = nullptr;

protected:
    void initState() override
    {
        ++initCount;
        if (journal)
            journal->append(m_name + QStringLiteral(":init"));
    }
    void build() override
    {
        ++buildCount;
        if (journal)
            journal->append(m_name + QStringLiteral(":build"));
        setBody(new QLabel(m_name));
    }

private:
    QString m_name;
};

} // namespace zq::test
