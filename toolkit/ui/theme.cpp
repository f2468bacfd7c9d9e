/*
 * Turns one set of colours and one text scale into what Qt widgets need: a palette, a style sheet
 * for the shell, small sheets for single widgets, fonts and a proxy style. The colours live in one
 * shared object, and the sheets are text templates filled from it. The text scale is a
 * process-wide value read at the moment a sheet, font or metric is asked for, so it has to be set
 * before those are built. Contrast helpers measure the listed pairs of ink and ground against the
 * ratio their use requires.
 */
#include "toolkit/ui/theme.h"

#include <QGuiApplication>
#include <QHash>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

// The toolkit is a static library: its resources are registered by hand.
static void registerUiResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this small function stands
    // outside zq.
    Q_INIT_RESOURCE(ui_resources);
}

namespace zq {

QString Theme::cssColour(const QColor &colour)
{
    // QColor::name() drops the alpha, so it serves opaque colours only. A translucent one is
    // written with its alpha from 0 to 255: the scrim becomes rgba(0, 0, 0, 138).
    if (colour.alpha() == 255)
        return colour.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

const Theme &Theme::light()
{
    // Built on the first call and shared by later ones. The reference stays valid until the
    // program ends, so callers may keep it.
    static const Theme theme = [] {
        Theme t;
        t.primary = QColor(0x15, 0x65, 0xC0);
        t.primaryDark = QColor(0x0D, 0x47, 0xA1);
        t.onPrimary = Qt::white;
        t.background = QColor(0xFA, 0xFA, 0xFA);
        t.surface = Qt::white;
        t.onSurface = QColor(0x21, 0x21, 0x21);
        t.secondaryText = QColor(0x61, 0x61, 0x61);
        t.divider = QColor(0xE0, 0xE0, 0xE0);
        t.success = QColor(0x2E, 0x7D, 0x32);
        t.failure = QColor(0xC6, 0x28, 0x28);
        t.expired = QColor(0xB3, 0x59, 0x00);
        t.messageBarDefault = QColor(0x32, 0x32, 0x32);
        // The fourth number is the alpha out of 255: 138 covers what lies below by about 54
        // percent. Colours with an alpha must reach a style sheet through cssColour, or they turn
        // opaque.
        t.scrim = QColor(0, 0, 0, 138);
        t.grabBar = QColor(0xBD, 0xBD, 0xBD);
        t.fieldBorder = QColor(0x75, 0x75, 0x75);
        t.flatHover = QColor(0x15, 0x65, 0xC0, 30);
        t.menuHighlight = QColor(0xEE, 0xEE, 0xEE);
        t.onPrimaryMuted = QColor(255, 255, 255, 220);
        t.headerShade = QColor(0, 0, 0, 18);
        t.focusRing = QColor(0x0D, 0x47, 0xA1);
        t.focusRingInner = Qt::white;
        t.primaryPale = QColor(0xE3, 0xF2, 0xFD);
        t.primaryLight = QColor(0xBB, 0xDE, 0xFB);
        t.disabledFill = QColor(0xE0, 0xE0, 0xE0);
        t.disabledText = QColor(0x9E, 0x9E, 0x9E);
        t.neutral = QColor(0x61, 0x61, 0x61);
        t.neutralHover = QColor(0x42, 0x42, 0x42);
        t.iconDefault = QColor(0x61, 0x61, 0x61);
        t.failureText = QColor(0xD3, 0x2F, 0x2F);
        t.outline = QColor(0xBD, 0xBD, 0xBD);
        t.rowShade = QColor(0xE0, 0xE0, 0xE0);
        t.mutedMark = QColor(0x75, 0x75, 0x75);
        t.trophy = QColor(0xFF, 0xB3, 0x00);
        t.trophyDark = QColor(0xFF, 0xA0, 0x00);
        t.noticeFill = QColor(0xFF, 0xF8, 0xE1);
        t.mapPin = QColor(0xFF, 0x00, 0x00);
        t.cameraBackground = Qt::black;
        t.onCamera = Qt::white;
        t.cameraFrame = QColor(255, 255, 255, 179);
        t.raisedShadow = QColor(0, 0, 0, 90);
        t.cardShadow = QColor(0, 0, 0, 60);
        t.ratingStar = QColor(0xB0, 0x78, 0x00);
        t.accentOrange = QColor(0xB3, 0x59, 0x00);
        t.accentOrangeLight = QColor(0xFF, 0xCC, 0x80);
        t.orangeDark = QColor(0xF5, 0x7C, 0x00);
        t.tableTrophy = QColor(0xF9, 0xA8, 0x25);
        t.winnerFill = QColor(0xFF, 0xE0, 0xB2);
        t.trendUp = QColor(0x2E, 0x7D, 0x32);
        t.trendDown = QColor(0xC6, 0x28, 0x28);
        t.cardShadeLight = QColor(0xF5, 0xF5, 0xF5);
        t.matchCardShadeDark = QColor(0xEC, 0xEC, 0xEC);
        t.playedCardShadeDark = QColor(0xEB, 0xEB, 0xEB);
        t.pageDotCurrent = QColor(0x44, 0x8A, 0xFF);
        t.mapBackground = QColor(0xE0, 0xE0, 0xE0);
        t.orangeAccent = {QColor(0xFF, 0xE0, 0xB2), QColor(0xE6, 0x4A, 0x19)};
        t.blueAccent = {QColor(0xBB, 0xDE, 0xFB), QColor(0x19, 0x76, 0xD2)};
        t.greenAccent = {QColor(0xC8, 0xE6, 0xC9), QColor(0x38, 0x8E, 0x3C)};
        t.purpleAccent = {QColor(0xE1, 0xBE, 0xE7), QColor(0x7B, 0x1F, 0xA2)};
        return t;
    }();
    return theme;
}

// Setting a role without a group sets it for all groups. The disabled colours therefore come last;
// set earlier, they would be overwritten by the general ones.
QPalette Theme::palette() const
{
    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, onSurface);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, cardShadeLight);
    p.setColor(QPalette::Text, onSurface);
    p.setColor(QPalette::PlaceholderText, secondaryText);
    p.setColor(QPalette::Button, surface);
    p.setColor(QPalette::ButtonText, onSurface);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, onPrimary);
    p.setColor(QPalette::Link, primaryDark);
    p.setColor(QPalette::ToolTipBase, iconDefault);
    p.setColor(QPalette::ToolTipText, onPrimary);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    return p;
}

QString Theme::styleSheet() const
{
    // The sheet names its arrow and tick by resource path, and these paths resolve only once the
    // resources are registered.
    registerUiResources();
    // Each @name is a placeholder filled in below. Focus makes a border one pixel thicker and the
    // padding one pixel smaller, so the content does not shift: a line edit goes from 1 + 8 to 2 +
    // 7, and a drop-down from 1 + 6 to 2 + 5 above and below. Changing one of the two numbers
    // means changing the other.
    QString css = QStringLiteral(R"(
QPushButton {
  background: @primary; color: @onPrimary; border: none; border-radius: 4px;
  padding: 8px 16px; min-height: @buttonLeast; font-weight: 500;
}
QPushButton:hover { background: @primaryDark; }
QPushButton:disabled { background: @disabledFill; color: @disabledText; }
QPushButton[flat="true"] { background: transparent; color: @primary; padding: 8px 8px; }
QPushButton[flat="true"]:hover { background: @flatHover; }
QPushButton[flat="true"]:disabled { color: @disabledText; }
QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox {
  background: @surface; border: 1px solid @fieldBorder; border-radius: 4px; padding: 8px;
  selection-background-color: @primary;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus { border: 2px solid @primary; padding: 7px; }
QComboBox {
  background: @surface; border: 1px solid @fieldBorder; border-radius: 4px; padding: 6px 8px; min-height: @dropDownLeast;
}
QComboBox:focus { border: 2px solid @primary; padding: 5px 7px; }
QComboBox::drop-down { border: none; width: @dropDownWidth; subcontrol-origin: padding; subcontrol-position: center right; }
QComboBox::down-arrow { image: url(:/zq/ui/images/arrow_drop_down.svg); width: @arrowSide; height: @arrowSide; }
QComboBox QAbstractItemView { background: @surface; selection-background-color: @primaryPale; selection-color: @onSurface; }
QMenu { background: @surface; border: 1px solid @divider; padding: 4px 0; }
QMenu::item { padding: 8px 24px 8px 16px; }
QMenu::item:selected { background: @menuHighlight; }
QMenu::separator { height: 1px; background: @divider; margin: 4px 0; }
QToolTip { background: @iconDefault; color: @onPrimary; border: none; border-radius: 4px; padding: 4px 8px; }
QCheckBox::indicator, QAbstractItemView::indicator {
  border: 2px solid @fieldBorder; border-radius: 2px; background: @surface;
}
QCheckBox::indicator:checked, QAbstractItemView::indicator:checked {
  background: @primary; border-color: @primary; image: url(:/zq/ui/images/check.svg);
}
QCheckBox::indicator:disabled { border-color: @disabledText; }
QCheckBox::indicator:checked:disabled { background: @disabledText; border-color: @disabledText; }
QRadioButton::indicator:checked { background: @primary; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }
QScrollBar::handle:vertical { background: @grabBar; border-radius: 4px; min-height: 24px; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 0; }
QScrollBar::handle:horizontal { background: @grabBar; border-radius: 4px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QScrollArea { border: none; background: transparent; }
)");
    // The longer names first, so that none is taken for the start of another.
    const std::pair<const char *, const QColor &> colours[] = {{"@primaryPale", primaryPale},
        {"@primaryDark", primaryDark}, {"@primary", primary}, {"@onPrimary", onPrimary},
        {"@disabledFill", disabledFill}, {"@disabledText", disabledText}, {"@flatHover", flatHover},
        {"@surface", surface}, {"@fieldBorder", fieldBorder}, {"@onSurface", onSurface},
        {"@divider", divider}, {"@menuHighlight", menuHighlight}, {"@iconDefault", iconDefault},
        {"@grabBar", grabBar}};
    // The replacement is plain text and case-sensitive, one name after another. A new colour in
    // the sheet needs an entry in the table above, and must come before any name it begins with.
    // cssColour keeps the alpha of flatHover.
    for (const auto &[name, colour] : colours)
        css.replace(QLatin1String(name), cssColour(colour));
    // The drop-down's arrow stands beside its text and grows with it.
    css.replace(QLatin1String("@dropDownWidth"), QStringLiteral("%1px").arg(besideText(28)));
    // The arrow takes 24 of the drop-down's 28 pixels. Both are scaled by the same factor, so at
    // 1.5 they are 36 and 42 and the arrow still fits.
    css.replace(QLatin1String("@arrowSide"), QStringLiteral("%1px").arg(besideText(24)));
    // The least height of a button's or a drop-down's line: a layout may
    // squeeze one to it, so it grows with the text it holds.
    css.replace(QLatin1String("@buttonLeast"), QStringLiteral("%1px").arg(besideText(20)));
    // Two pixels more than a button's line before scaling. The rounding is done on each number, so
    // the difference is not exactly two at other factors.
    css.replace(QLatin1String("@dropDownLeast"), QStringLiteral("%1px").arg(besideText(22)));
    return css;
}

namespace {

// The share of light a channel of sRGB gives, 0 to 1.
qreal linearChannel(int value)
{
    // The channel runs from 0 to 255. Dark values lie on the straight part of the sRGB curve and
    // the others on its power part: 10 gives 0.039 and then about 0.003, while 255 gives 1.
    const qreal c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Weighted sum of the linear channels, green counting most. The weights add up to 1, so black
// gives 0 and white 1. The alpha is ignored, so a translucent colour has to be blended with over
// first.
qreal relativeLuminance(const QColor &colour)
{
    return 0.2126 * linearChannel(colour.red()) + 0.7152 * linearChannel(colour.green())
        + 0.0722 * linearChannel(colour.blue());
}

// `top` laid over the opaque `below`, as the screen shows it.
QColor over(const QColor &top, const QColor &below)
{
    // Each channel is a mean weighted by the alpha of `top`. For flatHover (21, 101, 192, alpha
    // 30) over the page's 250 grey, red is 21 * 0.118 + 250 * 0.882, about 223, and the result is
    // (223, 232, 243). The result is opaque.
    const qreal a = top.alphaF();
    const auto mix = [a](int upper, int lower) { return qRound(upper * a + lower * (1 - a)); };
    return QColor(mix(top.red(), below.red()), mix(top.green(), below.green()),
        mix(top.blue(), below.blue()));
}

} // namespace

// The ink is first blended onto the ground, so translucent ink such as onPrimaryMuted can be
// passed as it is. The ground must be opaque, because its alpha is not looked at. Taking the
// larger luminance over the smaller makes the result at least 1, whichever colour is lighter.
// Black on white gives 1.05 / 0.05 = 21, and equal colours give 1.
qreal Theme::contrastRatio(const QColor &ink, const QColor &ground)
{
    const qreal lighter = relativeLuminance(over(ink, ground));
    const qreal darker = relativeLuminance(ground);
    return (std::max(lighter, darker) + 0.05) / (std::min(lighter, darker) + 0.05);
}

// Only Legibility::Text asks for 4.5; large text and graphics share the lower bound of 3.
qreal Theme::requiredRatio(Legibility need)
{
    return need == Legibility::Text ? 4.5 : 3.0;
}

// A pair may carry a second ink drawn beside the first, and it is enough that one of them stands
// out, so the better ratio counts. On the primary colour the dark focus ring reaches only about
// 1.5 but its white inner line about 5.7, so the pair scores 5.7. An invalid second ink means
// there is none.
qreal Theme::contrastOf(const ColourPair &pair)
{
    const qreal first = contrastRatio(pair.ink, pair.ground);
    if (!pair.secondInk.isValid())
        return first;
    return std::max(first, contrastRatio(pair.secondInk, pair.ground));
}

QList<Theme::ColourPair> Theme::colourPairs() const
{
    using L = Legibility;
    // Each entry is a name, an ink, a ground and the legibility needed. Where a translucent fill
    // is the ground, it is blended with what lies below before it is listed, since contrastRatio
    // expects an opaque ground. A colour changed in light() changes these pairs too, but a new
    // combination used in a sheet has to be added here by hand.
    QList<ColourPair> pairs = {
        // The shell's style sheet.
        {"filled button", onPrimary, primary, L::Text},
        {"filled button under the mouse", onPrimary, primaryDark, L::Text},
        {"flat button on the page", primary, background, L::Text},
        {"flat button on a dialog", primary, surface, L::Text},
        {"flat button under the mouse", primary, over(flatHover, background), L::Text},
        {"field text", onSurface, surface, L::Text},
        {"field hint", secondaryText, surface, L::Text},
        {"drop-down entry picked", onSurface, primaryPale, L::Text},
        {"menu entry", onSurface, surface, L::Text},
        {"menu entry under the mouse", onSurface, menuHighlight, L::Text},
        {"tool tip", onPrimary, iconDefault, L::Text},
        // The looks of single widgets.
        {"failure text", failure, background, L::Text},
        {"failure text on a sheet", failure, surface, L::Text},
        {"page error text", failureText, background, L::Text},
        {"secondary text", secondaryText, background, L::Text},
        {"secondary text on a dialog", secondaryText, surface, L::Text},
        {"secondary text on a picked row", secondaryText, primaryPale, L::Text},
        {"hint on an orange step", secondaryText, orangeAccent.fill, L::Text},
        {"countdown", primary, surface, L::LargeText},
        {"danger button", failure, surface, L::Text},
        {"danger button on the page", failure, background, L::Text},
        {"save button", onPrimary, accentOrange, L::Text},
        {"neutral button", onPrimary, neutral, L::Text},
        {"neutral button under the mouse", onPrimary, neutralHover, L::Text},
        {"end button", onPrimary, failure, L::Text},
        {"confirm deletion button", onPrimary, failureText, L::Text},
        {"link", primary, background, L::Text},
        {"link on white", primary, surface, L::Text},
        {"title bar text and buttons", onPrimary, primary, L::Text},
        {"table header", onSurface, primaryPale, L::Text},
        {"card header", onSurface, over(headerShade, matchCardShadeDark), L::Text},
        {"position badge", secondaryText, divider, L::Text},
        {"camera text", onCamera, cameraBackground, L::Text},
        {"tab shown", onPrimary, primary, L::Text},
        {"tab not shown", onPrimaryMuted, primary, L::Text},
        {"bottom destination", secondaryText, surface, L::Text},
        {"bottom destination shown", primary, surface, L::Text},
        {"action tile", onSurface, surface, L::Text},
        {"success bar", onPrimary, success, L::Text},
        {"failure bar", onPrimary, failure, L::Text},
        {"expired session bar", onPrimary, expired, L::Text},
        {"message bar", onPrimary, messageBarDefault, L::Text},
        // What the pages draw.
        {"special-group name", primary, surface, L::Text},
        {"special-group name on an other row", primary, cardShadeLight, L::Text},
        {"special-group name of a winner", primary, winnerFill, L::Text},
        {"special-group name on a played game", primary, playedCardShadeDark, L::Text},
        {"special-group name on a match card", primaryDark, matchCardShadeDark, L::Text},
        {"name on a match card", onSurface, matchCardShadeDark, L::Text},
        {"played game header", onSurface, winnerFill, L::Text},
        {"picked tournament", onSurface, primaryPale, L::Text},
        {"notice", onSurface, noticeFill, L::Text},
        {"text of an orange step", onSurface, orangeAccent.fill, L::Text},
        {"text of a blue step", onSurface, blueAccent.fill, L::Text},
        {"text of a green step", onSurface, greenAccent.fill, L::Text},
        {"text of a purple step", onSurface, purpleAccent.fill, L::Text},
        // Borders, rings and the icons that are all a control shows.
        {"field border on the page", fieldBorder, background, L::Graphic},
        {"field border on a dialog", fieldBorder, surface, L::Graphic},
        {"field border on a match card", fieldBorder, matchCardShadeDark, L::Graphic},
        {"focused field border", primary, background, L::Graphic},
        {"focused field border on a match card", primary, matchCardShadeDark, L::Graphic},
        {"check box on the page", fieldBorder, background, L::Graphic},
        {"check box on a match card", fieldBorder, matchCardShadeDark, L::Graphic},
        {"check box in a table", fieldBorder, surface, L::Graphic},
        {"ticked check box", primary, background, L::Graphic},
        {"tick of a check box", onPrimary, primary, L::Graphic},
        {"options button on the page", expired, background, L::Graphic},
        {"options button's icon", onPrimary, expired, L::Graphic},
        {"pencil of a played game", primaryDark, winnerFill, L::Graphic},
        {"pencil of a listed game", primaryDark, surface, L::Graphic},
        {"rating star", ratingStar, surface, L::Graphic},
        {"arrow of a guide or the introduction", accentOrange, background, L::Graphic},
        {"dot of the slide shown", pageDotCurrent, background, L::Graphic},
        {"registration open", success, surface, L::Graphic},
        {"registration closed", failure, surface, L::Graphic},
        {"tournament over", mutedMark, surface, L::Graphic},
        {"tournament under way", primary, surface, L::Graphic},
    };
    // The icon buttons of the candidate lists, on both shades of their rows.
    const std::pair<const char *, QColor> candidates[]
        = {{"adds", primary}, {"removes", failure}, {"suspends", expired}, {"restores", success}};
    // Each kind is listed on both row colours, so the four kinds add eight pairs.
    for (const auto &[kind, colour] : candidates) {
        pairs.append(
            {QStringLiteral("candidate %1").arg(QLatin1String(kind)), colour, surface, L::Graphic});
        pairs.append({QStringLiteral("candidate %1 on a shaded row").arg(QLatin1String(kind)),
            colour, rowShade, L::Graphic});
    }
    // The focus ring, drawn along the edge of the control: on the control's
    // own fill, or on what shows through it.
    const std::pair<const char *, QColor> grounds[]
        = {{"the page", background}, {"a dialog", surface}, {"the primary colour", primary},
            {"a card", cardShadeLight}, {"a match card", matchCardShadeDark},
            {"a played game", playedCardShadeDark}, {"a played game's header", winnerFill},
            {"a picked row", primaryPale}, {"an orange step", orangeAccent.fill},
            {"a blue step", blueAccent.fill}, {"a green step", greenAccent.fill},
            {"a purple step", purpleAccent.fill}, {"the save button", accentOrange},
            {"the end button", failure}, {"the neutral button", neutral}};
    // The fifth value is the second ink. The ring has a dark line and a white one so that it can
    // be seen on pale and on strong fills alike, and contrastOf takes the better of the two.
    for (const auto &[where, ground] : grounds) {
        pairs.append({QStringLiteral("focus ring on %1").arg(QLatin1String(where)), focusRing,
            ground, L::Graphic, focusRingInner});
    }
    return pairs;
}

// Builds the sheet for one look from this theme's colours and, for looks with a font size, the
// current text scale. Some looks are bare declarations without a selector; these apply to the
// widget and are inherited by its children. Others name a widget class or an object name, and have
// no effect on widgets that do not match.
QString Theme::styleSheet(Look look) const
{
    // Uses name(), which loses the alpha, so only opaque colours may be given to it.
    const auto colour = [](const QColor &c) { return QStringLiteral("color: %1;").arg(c.name()); };
    switch (look) {
    case Look::FailureText:
        return colour(failure);
    case Look::BoldFailureText:
        return QStringLiteral("color: %1; font-weight: bold;").arg(failure.name());
    case Look::SecondaryText:
        return colour(secondaryText);
    case Look::PrimaryText:
        return colour(primary);
    case Look::HintText:
        return colour(secondaryText);
    case Look::NoteText:
        return colour(secondaryText) + QStringLiteral(" font-style: italic;");
    case Look::LargeText:
        // The size passes through fontSizeRule, so the text scale is already in the finished sheet
        // and a later change of scale does not reach it.
        return fontSizeRule(kLargePoints);
    case Look::BoldText:
        return QStringLiteral("font-weight: bold;");
    case Look::HeadingText:
        return QStringLiteral("font-weight: bold; ") + fontSizeRule(kLargePoints);
    case Look::PageErrorText:
        return colour(failureText);
    case Look::DividerLine:
        return colour(divider);
    case Look::DangerButton:
        return QStringLiteral("QPushButton { color: %1; }").arg(failure.name());
    // A sheet set on a widget outranks an inherited one whatever the selectors, so the disabled
    // fill has to be given again here. Otherwise a disabled button would keep the orange.
    case Look::SaveButton:
        return QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                              " border-radius: 18px; padding: 8px 20px; }"
                              "QPushButton:disabled { background: %3; }")
            .arg(accentOrange.name(), onPrimary.name(), accentOrangeLight.name());
    case Look::NeutralButton:
        return QStringLiteral("QPushButton { background: %1; color: %2; }"
                              "QPushButton:hover { background: %3; }")
            .arg(neutral.name(), onPrimary.name(), neutralHover.name());
    case Look::DoneButton:
        return QStringLiteral(
            "QPushButton { color: %1; font-weight: bold; border: none; padding: 0 12px; }")
            .arg(onPrimary.name());
    // The colour is taken from the widget's palette and not from a field here; palette() sets its
    // highlight to the primary colour.
    case Look::TextLinkButton:
        return QStringLiteral("QPushButton { border: none; padding: 0; color: palette(highlight); "
                              "text-align: left; }");
    case Look::UnderlinedLinkButton:
        return QStringLiteral("QPushButton { text-decoration: underline; color: %1; }")
            .arg(primary.name());
    case Look::StoreLinkButton:
        return QStringLiteral("QPushButton { color: %1; border: none; padding: 8px; }")
            .arg(primary.name());
    case Look::LanguageButton:
        return QStringLiteral("QToolButton { color: %1; font-weight: 500; padding: 6px 8px; }")
            .arg(primary.name());
    case Look::LanguageList:
        return QStringLiteral("QPushButton { padding: 10px 8px; }");
    case Look::SheetEntry:
        return QStringLiteral("QPushButton { text-align: left; padding: 12px 16px; border: none; }"
                              "QPushButton:hover { background: rgba(0, 0, 0, 0.06); }");
    case Look::MenuTile:
        return QStringLiteral(
            "QToolButton { border: none; padding-left: 16px; padding-right: 16px; }");
    case Look::OnPrimaryLabel:
        return QStringLiteral("color: %1; background: transparent;").arg(onPrimary.name());
    // The placeholders are not in reading order: %3 is the text and %2 the line below the heading.
    // The order of the arguments follows the numbers.
    case Look::TableHeader:
        return QStringLiteral("QHeaderView::section { background: %1; color: %3; padding: 4px; "
                              "border: none; border-bottom: 1px solid %2; font-weight: bold; }")
            .arg(primaryPale.name(), primaryLight.name(), onSurface.name());
    // Selecting by object name keeps the border off the frames and labels inside. The widget must
    // bear exactly this object name, or the look does nothing.
    case Look::DescriptionBox:
        return QStringLiteral(
            "QFrame#description_box { border: 1px solid %1; border-radius: 8px; }")
            .arg(outline.name());
    case Look::NoticeBox:
        return QStringLiteral("QFrame#special_group_box { background: %1; "
                              "border: 1px solid %2; border-radius: 8px; }")
            .arg(noticeFill.name(), trophy.name());
    case Look::FinalResultBar:
        return QStringLiteral("QWidget#final_result_bar { background: %1; border-radius: 6px; }")
            .arg(primaryPale.name());
    case Look::FinalCardTitle:
        return QStringLiteral("QLabel#final_card_title { background: %1; color: %2; "
                              "border-top-left-radius: 8px; "
                              "border-top-right-radius: 8px; font-weight: bold; }")
            .arg(primary.name(), onPrimary.name());
    // headerShade is black with an alpha of 18, so it goes through cssColour; name() would paint
    // the header solid black.
    case Look::MatchHeader:
        return QStringLiteral("QLabel#match_header { background: %1; "
                              "border-top-left-radius: 8px; "
                              "border-top-right-radius: 8px; font-weight: 600; }")
            .arg(cssColour(headerShade));
    case Look::PositionLabel:
        return QStringLiteral("QLabel#position_label { background: %1; color: %2; "
                              "border-radius: 3px; padding: 1px 5px; %3 }")
            .arg(divider.name(), secondaryText.name(), fontSizeRule(kBadgePoints));
    case Look::SearchBox:
        return QStringLiteral("#search_box { background: %1; border-radius: 5px; }"
                              "#search_box QLineEdit { background: transparent; border: none; "
                              "padding: 0 4px; }")
            .arg(surface.name());
    // The first arg call fills %1 and %2 together, and the second fills %3, the lowest number
    // left. The radius grows with the text scale, as the font in the badge does.
    case Look::CountBadge:
        return QStringLiteral("background: %1; color: %2; border-radius: %3px; "
                              "padding: 0 6px; font-weight: bold;")
            .arg(primary.name(), onPrimary.name())
            .arg(besideText(20));
    case Look::HomeContent:
        return QStringLiteral("#home_content { background: %1; }").arg(surface.name());
    case Look::SelectWebsiteContent:
        return QStringLiteral("#select_website_content { background: %1; }").arg(surface.name());
    case Look::CameraText:
        return QStringLiteral("color: %1; %2").arg(onCamera.name(), fontSizeRule(kLargePoints));
    case Look::CameraButton:
        return QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                              "border-radius: 4px; padding: 10px 20px; %3 }")
            .arg(primary.name(), onPrimary.name(), fontSizeRule(kMenuPoints));
    // The scrim needs cssColour as well, to let the page below show through.
    case Look::BusyOverlay:
        return QStringLiteral("#busy_overlay { background: %1; }").arg(cssColour(scrim));
    case Look::CandidateRow:
        return QStringLiteral("#candidate_row { background: %1; }").arg(rowShade.name());
    case Look::RoundedDialog:
        return QStringLiteral("#zqAlertDialog { background: %1; border-radius: 16px; }")
            .arg(surface.name());
    // Style sheets write the namespace separator as two hyphens, so this matches zq::AlertDialog
    // and classes derived from it. Renaming the class or its namespace would silently end the
    // match.
    case Look::AlertDialog:
        return QStringLiteral("zq--AlertDialog { background: %1; border-radius: 4px; }")
            .arg(surface.name());
    case Look::BottomSheet:
        return QStringLiteral("#zqBottomSheet { background: %1; }").arg(surface.name());
    case Look::AppBarTitle:
        return QStringLiteral("color: %1; padding: 0 12px;").arg(onPrimary.name());
    case Look::AppBarButton:
        return QStringLiteral(
            "QToolButton { border: none; border-radius: 24px; background: transparent; }"
            "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
            "QToolButton::menu-indicator { image: none; width: 0; }");
    // A tab that is not selected has a bottom border of the same 2 pixels in the bar's own colour.
    // Without it, the selected tab's line would change the height of the tab. The muted text
    // colour is translucent and goes through cssColour.
    case Look::TabBar:
        return QStringLiteral("QTabBar { background: %1; }"
                              "QTabBar::tab { background: %1; color: %3; padding: "
                              "12px 16px; border: none;"
                              "  border-bottom: 2px solid %1; font-weight: 500; }"
                              "QTabBar::tab:selected { color: %2; border-bottom: 2px solid %2; }"
                              "QTabBar QToolButton { background: %1; border: none; }")
            .arg(primary.name(), onPrimary.name(), cssColour(onPrimaryMuted));
    case Look::BottomNavBar:
        return QStringLiteral("#zqBottomNavBar { background: %1; border-top: 1px solid %2; }")
            .arg(surface.name(), divider.name());
    // Here %3 stands for a whole font-size declaration with its own semicolon, not for a number.
    // The checked rule changes only the colour, so the entry needs to be a checkable button to
    // show it.
    case Look::BottomNavItem:
        return QStringLiteral("QToolButton { border: none; background: transparent; color: %1; %3 "
                              "padding-top: 4px; }"
                              "QToolButton:checked { color: %2; }")
            .arg(secondaryText.name(), primary.name(), fontSizeRule(kLabelPoints));
    }
    // Reached only by a value that no case names. The switch has no default, so that a compiler
    // can warn of a look added to the enumeration without a sheet.
    return QString();
}

// The fill is written by name(), so it should be opaque. The disabled colours are repeated because
// this sheet, set on a button, outranks the inherited one, hover colour included.
QString Theme::filledButtonSheet(const QColor &fill) const
{
    return QStringLiteral("QPushButton { background: %1; color: %2; }"
                          "QPushButton:disabled { background: %3; color: %4; }")
        .arg(fill.name(), onPrimary.name(), disabledFill.name(), disabledText.name());
}

// Only the text colour varies. The hover fill is black with an alpha of 12, which darkens whatever
// the tile lies on.
QString Theme::actionTileSheet(const QColor &text) const
{
    return QStringLiteral("QPushButton { text-align: left; padding: 8px 16px; "
                          "border: none; color: %1; %2 }"
                          "QPushButton:hover { background: rgba(0, 0, 0, 12); }")
        .arg(text.name(), fontSizeRule(kMenuPoints));
}

// The fill is tied to the bar's object name, while the text colour applies to the labels inside
// it.
QString Theme::messageBarSheet(const QColor &fill) const
{
    return QStringLiteral("#zqMessageBar { background: %1; } QLabel { color: %2; }")
        .arg(fill.name(), onPrimary.name());
}

// Replaces the sheet the widget had, so two looks do not add up; the last one set holds. The sheet
// is made now and does not follow later changes of the text scale.
void Theme::setLook(QWidget *widget, Look look)
{
    widget->setStyleSheet(light().styleSheet(look));
}

QStringList Theme::fontFamilies(const QString &languageCode)
{
    // The three faces share many characters that they draw differently, so the order decides which
    // forms are seen. Simplified Chinese comes first unless the language is Japanese or Korean:
    // "ko" gives KR, SC, JP. Codes are compared whole, so one with a region added matches none of
    // them.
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
    // Each face in ownScript must also be in `families`, or indexOf gives -1 and the move is out
    // of range. For "th" the Thai face moves to the front and the other four keep their order
    // behind it.
    if (const QString own = ownScript.value(languageCode); !own.isEmpty())
        families.move(families.indexOf(own), 0);
    // The CJK faces come last, after the face for Latin, so they supply only the characters the
    // earlier ones lack.
    return families + cjk;
}

QFont Theme::font(const QString &languageCode)
{
    QFont f;
    f.setFamilies(fontFamilies(languageCode));
    // The size is in points, which Qt converts by the screen's resolution itself. Only the text
    // scale is applied here; textFactor would count the resolution twice.
    f.setPointSizeF(kBodyPoints * textScale());
    return f;
}

namespace {

// The one stored text scale, returned by reference so that the setter can write to it. It starts
// at 1 and, being local to the function, is ready even when called while other statics are being
// built.
qreal &scaleOfText()
{
    static qreal scale = 1.0;
    return scale;
}

} // namespace

// Zero, a negative number or NaN fails the comparison and resets the scale to 1, so sizes made
// from it stay positive. Nothing is repainted or rebuilt: sheets and fonts already handed out keep
// the old scale until they are made again.
void Theme::setTextScale(qreal scale)
{
    scaleOfText() = scale > 0 ? scale : 1.0;
}

qreal Theme::textScale()
{
    return scaleOfText();
}

qreal Theme::textFactor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal resolution = screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
    return textScale() * resolution;
}

// For pixel lengths that stand beside text, rounded to the nearest whole pixel: 24 at a factor of
// 1.875 gives 45. The result must not be passed through again, or it would be scaled twice.
int Theme::besideText(int px)
{
    return qRound(px * textFactor());
}

namespace {

// Wraps another style and enlarges its small icons and its check and radio indicators with the
// text. Drawing and all other metrics are left to the wrapped style.
class TextSizedStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // The wrapped style answers first and its answer is scaled, so its own proportions are
        // kept: an indicator of 16 becomes 24 at a factor of 1.5. The factor is read at each call
        // and not stored.
        const int usual = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return Theme::besideText(usual);
        // Any other metric, such as a margin or a frame width, keeps the wrapped style's value.
        default:
            return usual;
        }
    }
};

} // namespace

// QProxyStyle takes ownership of `base`, so the caller must not delete it or use one that
// something else owns. The new style belongs to the caller until it is handed on, for example to
// QApplication::setStyle, which takes ownership. With a null base, the proxy falls back on the
// default style.
QStyle *Theme::textSizedStyle(QStyle *base)
{
    return new TextSizedStyle(base);
}

QFont Theme::sized(qreal points, QFont::Weight weight)
{
    // Only size and weight: the families come from the shell's font.
    QFont f;
    // The scale is applied here, so callers pass the unscaled size and must not multiply it by
    // textScale() themselves.
    f.setPointSizeF(points * textScale());
    f.setWeight(weight);
    return f;
}

// Gives a complete declaration, semicolon included, to be placed among others in a sheet: 10
// points at a scale of 1.5 become "font-size: 15pt;". As in font(), the resolution is left out
// because the unit is points.
QString Theme::fontSizeRule(qreal points)
{
    return QStringLiteral("font-size: %1pt;").arg(points * textScale());
}

} // namespace zq
