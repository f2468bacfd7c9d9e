#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

class QWidget;

namespace zq {

// The application's look: a light theme with a blue primary colour, and the
// fonts that cover the scripts of every language the application speaks.
class Theme
{
public:
    static const Theme &light();

    QColor primary;
    QColor primaryDark;
    QColor onPrimary;
    QColor background;
    QColor surface;
    QColor onSurface;
    QColor secondaryText;
    QColor divider;
    QColor success;
    QColor failure;
    QColor expired;
    QColor messageBarDefault;
    QColor scrim;
    QColor grabBar;

    QPalette palette() const;
    // The style of the widgets below the shell.
    QString styleSheet() const;

    // Font families in fallback order for `languageCode`: Noto Sans (Latin,
    // Cyrillic, Greek, Vietnamese) and the faces of the other scripts, the
    // language's own script first; among the CJK faces the one of the language
    // comes first, so shared Han characters take that language's shapes.
    static QStringList fontFamilies(const QString &languageCode);
    static QFont font(const QString &languageCode, int pixelSize = 14);
};

} // namespace zq
