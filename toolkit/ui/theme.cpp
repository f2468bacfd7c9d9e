#include "toolkit/ui/theme.h"

#include <QHash>

// The toolkit is a static library: its resources are registered by hand.
static void registerUiResources()
{
    Q_INIT_RESOURCE(ui_resources);
}

namespace zq {

const Theme &Theme::light()
{
    static const Theme theme = [] {
        Theme t;
        t.primary = QColor(0x21, 0x96, 0xF3);
        t.primaryDark = QColor(0x19, 0x76, 0xD2);
        t.onPrimary = Qt::white;
        t.background = QColor(0xFA, 0xFA, 0xFA);
        t.surface = Qt::white;
        t.onSurface = QColor(0x21, 0x21, 0x21);
        t.secondaryText = QColor(0x75, 0x75, 0x75);
        t.divider = QColor(0xE0, 0xE0, 0xE0);
        t.success = QColor(0x4C, 0xAF, 0x50);
        t.failure = QColor(0xF4, 0x43, 0x36);
        t.expired = QColor(0xFF, 0x98, 0x00);
        t.messageBarDefault = QColor(0x32, 0x32, 0x32);
        t.scrim = QColor(0, 0, 0, 138);
        t.grabBar = QColor(0xBD, 0xBD, 0xBD);
        return t;
    }();
    return theme;
}

QPalette Theme::palette() const
{
    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, onSurface);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    p.setColor(QPalette::Text, onSurface);
    p.setColor(QPalette::PlaceholderText, secondaryText);
    p.setColor(QPalette::Button, surface);
    p.setColor(QPalette::ButtonText, onSurface);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, onPrimary);
    p.setColor(QPalette::Link, primaryDark);
    p.setColor(QPalette::ToolTipBase, QColor(0x61, 0x61, 0x61));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9E, 0x9E, 0x9E));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9E, 0x9E, 0x9E));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9E, 0x9E, 0x9E));
    return p;
}

QString Theme::styleSheet() const
{
    registerUiResources();
    const QString css = QStringLiteral(R"(
QPushButton {
  background: %1; color: %2; border: none; border-radius: 4px;
  padding: 8px 16px; min-height: 20px; font-weight: 500;
}
QPushButton:hover { background: %3; }
QPushButton:disabled { background: #E0E0E0; color: #9E9E9E; }
QPushButton[flat="true"] { background: transparent; color: %1; padding: 8px 8px; }
QPushButton[flat="true"]:hover { background: rgba(33, 150, 243, 30); }
QPushButton[flat="true"]:disabled { color: #9E9E9E; }
QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox {
  background: %4; border: 1px solid #9E9E9E; border-radius: 4px; padding: 8px;
  selection-background-color: %1;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus { border: 2px solid %1; padding: 7px; }
QComboBox {
  background: %4; border: 1px solid #9E9E9E; border-radius: 4px; padding: 6px 8px; min-height: 22px;
}
QComboBox:focus { border: 2px solid %1; padding: 5px 7px; }
QComboBox::drop-down { border: none; width: 28px; subcontrol-origin: padding; subcontrol-position: center right; }
QComboBox::down-arrow { image: url(:/zq/ui/images/arrow_drop_down.svg); width: 24px; height: 24px; }
QComboBox QAbstractItemView { background: %4; selection-background-color: #E3F2FD; selection-color: %5; }
QMenu { background: %4; border: 1px solid %6; padding: 4px 0; }
QMenu::item { padding: 8px 24px 8px 16px; }
QMenu::item:selected { background: #EEEEEE; }
QMenu::separator { height: 1px; background: %6; margin: 4px 0; }
QToolTip { background: #616161; color: white; border: none; border-radius: 4px; padding: 4px 8px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: %1; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }
QScrollBar::handle:vertical { background: #BDBDBD; border-radius: 4px; min-height: 24px; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 0; }
QScrollBar::handle:horizontal { background: #BDBDBD; border-radius: 4px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QScrollArea { border: none; background: transparent; }
)");
    return css.arg(primary.name(), onPrimary.name(), primaryDark.name(), surface.name(),
        onSurface.name(), divider.name());
}

QStringList Theme::fontFamilies(const QString &languageCode)
{
    QStringList cjk = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Noto Sans CJK KR")};
    if (languageCode == QLatin1String("ja"))
        cjk.move(1, 0);
    if (languageCode == QLatin1String("ko"))
        cjk.move(2, 0);
    QStringList families{QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"),
        QStringLiteral("Noto Sans Hebrew"), QStringLiteral("Noto Sans Devanagari"),
        QStringLiteral("Noto Sans Thai")};
    // A language of its own script reads in that script's face first (its
    // shaping and line height), with Latin from the faces after it.
    static const QHash<QString, QString> ownScript{
        {QStringLiteral("ar"), QStringLiteral("Noto Sans Arabic")},
        {QStringLiteral("he"), QStringLiteral("Noto Sans Hebrew")},
        {QStringLiteral("hi"), QStringLiteral("Noto Sans Devanagari")},
        {QStringLiteral("th"), QStringLiteral("Noto Sans Thai")}};
    if (const QString own = ownScript.value(languageCode); !own.isEmpty())
        families.move(families.indexOf(own), 0);
    return families + cjk;
}

QFont Theme::font(const QString &languageCode, int pixelSize)
{
    QFont f;
    f.setFamilies(fontFamilies(languageCode));
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace zq
