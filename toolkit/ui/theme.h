#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

class QStyle;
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
    QColor fieldBorder; // a field, a drop-down, an unticked check box
    QColor flatHover; // under a flat button while the mouse is over it
    QColor menuHighlight; // the entry of a menu under the mouse
    QColor onPrimaryMuted; // the tabs not shown, on the primary colour
    QColor headerShade; // laid over a card for its header strip
    // The ring round the control with the keyboard focus: dark outside, light
    // inside, so it shows on light pages and on the primary colour alike.
    QColor focusRing;
    QColor focusRingInner;

    // The colours of single elements.
    QColor primaryPale; // table headers, the final's result bar
    QColor primaryLight; // the rule under a table header
    QColor disabledFill;
    QColor disabledText;
    QColor neutral; // a filled button that neither confirms nor ends anything
    QColor neutralHover;
    QColor iconDefault; // an icon whose page gives it no colour
    QColor failureText; // a page's error text in place of its content, a refusal
    QColor outline; // the border of a box of text
    QColor rowShade; // every other row of a list of candidates
    QColor mutedMark; // a mark of something that is over
    QColor trophy;
    QColor trophyDark;
    QColor noticeFill;
    QColor mapPin;
    QColor cameraBackground;
    QColor onCamera;
    QColor cameraFrame;
    QColor raisedShadow; // dialogs and floating buttons
    QColor cardShadow;
    QColor ratingStar;
    QColor accentOrange;
    QColor accentOrangeLight; // a filled orange button while disabled
    QColor orangeDark;
    QColor tableTrophy;
    QColor winnerFill;
    QColor trendUp;
    QColor trendDown;
    QColor cardShadeLight;
    QColor matchCardShadeDark;
    QColor playedCardShadeDark;
    QColor pageDotCurrent;
    QColor mapBackground;

    // A colour with its shade 100 as the fill and its shade 700 for the icon.
    struct Accent
    {
        QColor fill;
        QColor icon;
    };
    Accent orangeAccent;
    Accent blueAccent;
    Accent greenAccent;
    Accent purpleAccent;

    // The looks that single widgets take over the shell's style sheet.
    enum class Look {
        FailureText,
        BoldFailureText,
        SecondaryText,
        PrimaryText,
        HintText,
        NoteText,
        LargeText,
        BoldText,
        HeadingText,
        PageErrorText,
        DividerLine,
        DangerButton,
        SaveButton,
        NeutralButton,
        DoneButton,
        TextLinkButton,
        UnderlinedLinkButton,
        StoreLinkButton,
        LanguageButton,
        // The entries of the language list, one sheet for all of them.
        LanguageList,
        SheetEntry,
        MenuTile,
        OnPrimaryLabel,
        TableHeader,
        DescriptionBox,
        NoticeBox,
        FinalResultBar,
        FinalCardTitle,
        MatchHeader,
        PositionLabel,
        SearchBox,
        CountBadge,
        HomeContent,
        SelectWebsiteContent,
        CameraText,
        CameraButton,
        BusyOverlay,
        CandidateRow,
        RoundedDialog,
        AlertDialog,
        BottomSheet,
        AppBarTitle,
        AppBarButton,
        TabBar,
        BottomNavBar,
        BottomNavItem,
    };
    QString styleSheet(Look look) const;
    // A filled button of `fill`, grey while disabled.
    QString filledButtonSheet(const QColor &fill) const;
    // A flat tile of a list of actions, its text in `text`.
    QString actionTileSheet(const QColor &text) const;
    // The message bar in `fill`.
    QString messageBarSheet(const QColor &fill) const;
    // `colour` as a style sheet writes it, its transparency included.
    static QString cssColour(const QColor &colour);
    // Gives `widget` the look, in the light theme.
    static void setLook(QWidget *widget, Look look);

    QPalette palette() const;
    // The style of the widgets below the shell.
    QString styleSheet() const;

    // How far a colour has to stand out from what it stands on to be read
    // with low vision (the AA level of the web's accessibility guidelines).
    enum class Legibility {
        Text, // 4.5 to 1
        LargeText, // 3 to 1: from 18 points, or 14 points bold
        Graphic, // 3 to 1: a control's border, a focus ring, an icon that is all a control shows
    };
    // A colour the theme draws on another: a text, border or icon (`ink`) on
    // what lies under it (`ground`). A ring of two tones names the second
    // tone too: it shows where either tone stands out.
    struct ColourPair
    {
        QString name;
        QColor ink;
        QColor ground;
        Legibility need;
        QColor secondInk = QColor();
    };
    // Every pair that the theme's style sheets and the pages draw; the
    // colours of a control while it is disabled are left out, as it cannot
    // be used then.
    QList<ColourPair> colourPairs() const;
    // The contrast of `ink` on `ground`, from 1 to 21; an ink that shows the
    // ground through is taken as it looks on it.
    static qreal contrastRatio(const QColor &ink, const QColor &ground);
    static qreal requiredRatio(Legibility need);
    // How `pair` comes out: the better of its inks.
    static qreal contrastOf(const ColourPair &pair);

    // Font families in fallback order for `languageCode`: Noto Sans (Latin,
    // Cyrillic, Greek, Vietnamese) and the faces of the other scripts, the
    // language's own script first; among the CJK faces the one of the language
    // comes first, so shared Han characters take that language's shapes.
    static QStringList fontFamilies(const QString &languageCode);
    // The body text of `languageCode`, of kBodyPoints.
    static QFont font(const QString &languageCode);

    // Text sizes are in points, so that they follow the user's font size as
    // the desktop sets it (the font resolution that a larger text setting
    // raises); at 96 dots an inch a point is 4/3 of a pixel.
    static constexpr qreal kBodyPoints = 10.5; // 14 pixels
    static constexpr qreal kTitlePoints = 15; // 20 pixels: title bars and dialog titles
    static constexpr qreal kLargePoints = 12; // 16 pixels
    static constexpr qreal kHeadingPoints = 13.5; // 18 pixels: a page's headings
    static constexpr qreal kDisplayPoints = 21; // 28 pixels: the program's name, the score's colon
    static constexpr qreal kMenuPoints = 11.25; // 15 pixels: a list's actions, the camera's button
    static constexpr qreal kLabelPoints = 9; // 12 pixels: the labels of the bottom bar
    static constexpr qreal kBadgePoints = 8.25; // 11 pixels: the badges of the positions
    // Every text size grows by `scale` (1 unless set; the gallery sets it to
    // show the screens at a larger font size). Set it before the widgets are made.
    static void setTextScale(qreal scale);
    static qreal textScale();
    // How many times its usual size the text is drawn: the text scale times
    // the font resolution over 96 dots an inch. What stands beside text (an
    // icon, a check box) grows by it.
    static qreal textFactor();
    // `px` pixels grown with the text, for what stands beside it.
    static int besideText(int px);
    // `base` with its icons of buttons, menus and fields and its check boxes
    // grown with the text. Takes `base` over.
    static QStyle *textSizedStyle(QStyle *base);
    // A font of `points` (scaled), of the families of the shell's font.
    static QFont sized(qreal points, QFont::Weight weight = QFont::Normal);
    // The style sheet's rule for a text of `points` (scaled).
    static QString fontSizeRule(qreal points);
};

} // namespace zq
