// The toolkit's widgets on one page, for looking at the theme, the icons,
// the fonts of every script and the layout direction; and the same page with
// a dialog or a tall bottom sheet open over it.
#include "../gallery_registry.h"

#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/bottom_nav_bar.h"
#include "toolkit/ui/bottom_sheet.h"
#include "toolkit/ui/card.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/drop_down.h"
#include "toolkit/ui/floating_button.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/message_bar.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/progress_ring.h"
#include "toolkit/ui/row_or_column.h"
#include "toolkit/ui/scaffold.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/tabs.h"
#include "toolkit/ui/theme.h"
#include "toolkit/ui/wrap_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace zq::gallery {

namespace {

// One line in each script the application's languages are written in.
const char *const kScriptLines[][2] = {
    {"en", "Tournament, players and matches"},
    {"cs", "Turnaj, hráči a zápasy"},
    {"ru", "Турнир, игроки и матчи"},
    {"vi", "Giải đấu, người chơi và trận đấu"},
    {"ar", "البطولة واللاعبون والمباريات"},
    {"he", "טורניר, שחקנים ומשחקים"},
    {"hi", "टूर्नामेंट, खिलाड़ी और मैच"},
    {"th", "การแข่งขัน ผู้เล่น และแมตช์"},
    {"zh", "锦标赛、选手和比赛"},
    {"ja", "トーナメント、選手と試合"},
    {"ko", "토너먼트, 선수 및 경기"},
};

// Starts from a default QFont, which is the application's font, and fixes the size in pixels. The
// label has no parent until a layout takes it in.
QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QWidget *scriptsCard()
{
    auto *card = new Card;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(4);
    column->addWidget(heading(QStringLiteral("Scripts")));
    for (const auto &line : kScriptLines) {
        // Both parts go into one arg() call, which replaces them in a single pass: the second row
        // reads "cs  Turnaj, hráči a zápasy".
        auto *row = new QLabel(
            QStringLiteral("%1  %2").arg(QString::fromUtf8(line[0]), QString::fromUtf8(line[1])));
        // Plain text keeps QLabel from guessing whether a line is rich text.
        row->setTextFormat(Qt::PlainText);
        row->setWordWrap(true);
        column->addWidget(row);
    }
    return card;
}

// Builds the card from top to bottom: drop-down, text field, check box, a row of buttons, then the
// icons. The widgets are made without a parent and get one when the card's layout takes them in.
QWidget *controlsCard()
{
    auto *card = new Card;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);
    column->addWidget(heading(QStringLiteral("Controls")));

    // Created ahead of its label because setBuddy() needs it; the order on the card follows the
    // addWidget() calls, label first.
    auto *dropDown = new DropDown;
    // A drop-down is named by its label, as every control by what says what it is.
    auto *site = new QLabel(QStringLiteral("Site"));
    site->setBuddy(dropDown);
    column->addWidget(site);
    dropDown->setHint(QStringLiteral("Select a site"));
    dropDown->addValue(QStringLiteral("club.example"), 1, QStringLiteral("The club's own site"));
    // Has no third argument, unlike the value above, so the list shows an entry with the extra
    // text and one without.
    dropDown->addValue(QStringLiteral("league.example"), 2);
    column->addWidget(dropDown);

    auto *field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("E-mail address"));
    field->setAccessibleName(QStringLiteral("E-mail address"));
    column->addWidget(field);
    column->addWidget(new QCheckBox(QStringLiteral("Registration open")));

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(new QPushButton(QStringLiteral("Save")));
    auto *flat = new QPushButton(QStringLiteral("Cancel"));
    flat->setFlat(true);
    buttons->addWidget(flat);
    auto *busy = new BusyButton(QStringLiteral("Submit"));
    // Set busy for good, so that the picture catches this state without any work running.
    busy->setBusy(true);
    buttons->addWidget(busy);
    // The stretch takes the spare width, which pushes the ring to the far end of the row.
    buttons->addStretch(1);
    buttons->addWidget(new ProgressRing);
    column->addLayout(buttons);

    // In two halves, side by side where the card is wide enough.
    auto *icons = new RowOrColumn;
    icons->row()->setContentsMargins(0, 0, 0, 0);
    icons->row()->setSpacing(6);
    // Both layouts are ownerless until addLayout() hands them to the row just below.
    QHBoxLayout *halves[] = {new QHBoxLayout, new QHBoxLayout};
    for (QHBoxLayout *half : halves) {
        half->setSpacing(6);
        icons->row()->addLayout(half);
    }
    const Theme &theme = Theme::light();
    const std::pair<const char *, QColor> glyphs[] = {
        {"settings", theme.secondaryText},
        {"refresh", theme.secondaryText},
        {"info", theme.primary},
        {"share", theme.secondaryText},
        {"qr_code", theme.onSurface},
        {"lock_open", theme.success},
        {"lock", theme.failure},
        {"check_circle", Qt::gray},
        {"play_circle_filled", theme.primary},
        {"sports_tennis", theme.expired},
        {"help", theme.primary},
        {"more_vert", theme.onSurface},
    };
    int shown = 0;
    for (const auto &[name, colour] : glyphs) {
        auto *glyph = new QLabel;
        glyph->setPixmap(icon(QString::fromLatin1(name), 24, colour).pixmap(textIconSize(24)));
        // The tooltip tells which name a glyph was asked for, which helps when one is drawn
        // wrongly or not at all.
        glyph->setToolTip(QString::fromLatin1(name));
        // Integer division picks the half. With 12 glyphs, numbers 0 to 5 give 0 (5 * 2 / 12) and
        // 6 to 11 give 1 (6 * 2 / 12). The result stays below 2 for any length of the table; an
        // odd length puts the extra glyph in the first half.
        halves[shown++ * 2 / int(std::size(glyphs))]->addWidget(glyph);
    }
    icons->row()->addStretch(1);
    column->addWidget(icons);
    return card;
}

QWidget *overviewTab()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // The deep lower margin leaves an empty strip after the last card, so that it can be scrolled
    // clear of the window's lower edge.
    column->setContentsMargins(12, 12, 12, 88);
    column->setSpacing(12);
    column->addWidget(controlsCard());
    column->addWidget(scriptsCard());
    // Takes the spare height when the viewport is taller than the cards, which would otherwise be
    // stretched.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    // Lets the content follow the width of the viewport, so that the long lines wrap and do not
    // force sideways scrolling.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

QWidget *emptyPage(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The sample page itself. build() nests it from the inside out: the tabs form the first page of
// the bottom bar, the bar is the body of the scaffold, and the scaffold is the body of the screen.
class ToolkitSampler : public Screen
{
protected:
    void build() override
    {
        auto *scaffold = new Scaffold;
        auto *appBar = new AppBar(QStringLiteral("Toolkit sampler"));
        appBar->setCenterTitle(true);
        appBar->addLeadingAction(QStringLiteral("settings"), QStringLiteral("Settings"));
        appBar->addTrailingAction(QStringLiteral("refresh"), QStringLiteral("Reload"));
        appBar->addTrailingAction(QStringLiteral("info_outline"), QStringLiteral("Information"));
        scaffold->setAppBar(appBar);

        auto *tabs = new Tabs;
        tabs->addTab(overviewTab(), QStringLiteral("Overview"));
        // "Name & Type" holds an ampersand, which Qt's own tab labels take as the mark of a
        // shortcut key, so it shows how Tabs treats one. Five labels besides the overview also
        // make the tab row long.
        for (const char *label :
            {"Name & Type", "Match Results", "Player Rights", "Special Group", "Winner"}) {
            tabs->addTab(emptyPage(QString::fromUtf8(label)), QString::fromUtf8(label));
        }

        auto *pages = new BottomNavBar;
        pages->addPage(tabs, QStringLiteral("emoji_events"), QStringLiteral("Tournament"));
        pages->addPage(emptyPage(QStringLiteral("Players")), QStringLiteral("people"),
            QStringLiteral("Players"));
        pages->addPage(emptyPage(QStringLiteral("Ongoing")), QStringLiteral("sports_tennis"),
            QStringLiteral("Ongoing"));
        pages->addPage(emptyPage(QStringLiteral("Played")), QStringLiteral("history"),
            QStringLiteral("Played"));
        scaffold->setBody(pages);

        auto *floating = new FloatingButton(QStringLiteral("more_vert"));
        floating->setColour(Theme::light().expired, Theme::light().onPrimary);
        floating->setAccessibleName(QStringLiteral("Options"));
        scaffold->setFloatingButton(floating);
        // Comes last, when the bar, the pages and the floating button are all in the scaffold.
        setBody(scaffold);
    }
};

// The content of the bottom sheet, made afresh on each call because showBottomSheet() is given the
// function and not a widget. Twelve rows of at least 56 pixels without gaps, plus the margin of 8,
// make it at least 680 pixels tall.
QWidget *sheetRows()
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    for (int i = 1; i <= 12; ++i) {
        auto *row = new WrapToolButton;
        row->setIcon(icon(QStringLiteral("help_outline"), 24, Theme::light().primary));
        row->setIconSize(textIconSize(24));
        row->setText(QStringLiteral("Guide %1").arg(i));
        row->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Higher where larger text takes more room.
        row->setMinimumHeight(56);
        row->setAutoRaise(true);
        // Removes the button's frame and starts icon and text 16 pixels in, so that the rows look
        // like a list.
        row->setStyleSheet(
            QStringLiteral("QToolButton { border: none; padding-left: 16px; text-align: left; }"));
        column->addWidget(row);
    }
    return list;
}

// Finishes without waiting for anything, so on return the sampler is the home screen, and the
// entries below can take it from current().
QCoro::Task<void> showSampler(GalleryContext &context)
{
    context.shell.setHome(new ToolkitSampler);
    co_return;
}

const GalleryEntry sampler("toolkit_sampler", [](GalleryContext &context) -> QCoro::Task<void> {
    co_await showSampler(context);
    // current() is read only after showSampler(), or the message would go to whatever screen was
    // there before.
    showMessageBar(context.shell.navigator()->current(), QStringLiteral("Tournament saved"),
        BarColour::Success);
});

const GalleryEntry samplerDialog(
    "toolkit_sampler_dialog", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await showSampler(context);
        // The dialog is built by the function passed in, which captures nothing and so may run
        // after this entry has ended. The entry does not wait for an answer, so the dialog is
        // still open for the picture.
        showDialog(context.shell.navigator()->current(), [] {
            auto *dialog = new AlertDialog;
            dialog->setTitle(QStringLiteral("Reload tournament?"));
            auto *text = new QLabel(QStringLiteral(
                "The tournament was changed elsewhere. It reloads by itself in 5 seconds."));
            text->setWordWrap(true);
            dialog->setContent(text);
            // The two actions close the dialog with different results: false for "Later", true for
            // "Reload".
            dialog->addClosingAction(QStringLiteral("Later"), false);
            dialog->addClosingAction(QStringLiteral("Reload"), true);
            return dialog;
        });
    });

const GalleryEntry samplerSheet(
    "toolkit_sampler_sheet", [](GalleryContext &context) -> QCoro::Task<void> {
        co_await showSampler(context);
        // As with the dialog, the entry ends while the sheet is still open over the sampler.
        showBottomSheet(context.shell.navigator()->current(), sheetRows,
            {true, true, QStringLiteral("Sample sheet")});
    });

} // namespace

} // namespace zq::gallery
