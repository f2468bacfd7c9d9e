// The theme's colours can be read with low vision: each text stands out from
// what it is drawn on by 4.5 to 1 (large text by 3 to 1), and each border,
// focus ring and icon that is all a control shows by 3 to 1; each colour keeps
// the hue it carries a meaning by.
#include <QtTest/QtTest>

#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/theme.h"

#include <QCheckBox>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>

using zq::Theme;

// Both types travel through data columns below, which QtTest stores by meta type.
Q_DECLARE_METATYPE(Theme::ColourPair)
Q_DECLARE_METATYPE(Theme::Look)

class ThemeContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void measuresContrast_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<qreal>("ratio");
        // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05: 1.05 / 0.05 =
        // 21, the largest there is. The next row swaps ink and ground and expects the same, so the
        // order of the two does not matter.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x21, 0x96, 0xF3) << QColor(0x21, 0x96, 0xF3) << 1.0;
        // Just under the 4.5 that text needs: a ratio rounded to one decimal would let this grey
        // through.
        QTest::newRow("mid grey") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("white on light blue")
            << QColor(Qt::white) << QColor(0x21, 0x96, 0xF3) << 3.12;
        // Half of white over black looks as #808080 does.
        QTest::newRow("half white on black")
            << QColor(255, 255, 255, 128) << QColor(Qt::black) << 5.32;
        // A fully clear ink leaves only the ground to see, so the ratio is that of black on black.
        QTest::newRow("clear on black") << QColor(255, 255, 255, 0) << QColor(Qt::black) << 1.0;
    }
    void measuresContrast()
    {
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        QFETCH(qreal, ratio);
        // Both sides are compared in whole hundredths, 4.48 as 448, since the expected ratios are
        // written with two decimals.
        QCOMPARE(qRound(Theme::contrastRatio(ink, ground) * 100), qRound(ratio * 100));
    }

    void everyPairStandsOut_data()
    {
        QTest::addColumn<Theme::ColourPair>("pair");
        // The rows come from the theme itself, so a pair added to colourPairs() is tested without
        // a change here. Its name becomes the row's tag.
        for (const Theme::ColourPair &pair : Theme::light().colourPairs())
            QTest::newRow(qPrintable(pair.name)) << pair;
    }
    void everyPairStandsOut()
    {
        QFETCH(Theme::ColourPair, pair);
        QVERIFY(pair.ink.isValid());
        // The ink may be translucent, as it is blended over the ground before it is measured; a
        // translucent ground would have no definite colour to blend over.
        QVERIFY2(pair.ground.isValid() && pair.ground.alpha() == 255,
            "a ground is what the screen shows: opaque");
        const qreal ratio = Theme::contrastOf(pair);
        const qreal required = Theme::requiredRatio(pair.need);
        // The ratio is compared unrounded but printed with two decimals, so a ratio of 4.498 fails
        // and reads as 4.50 in the message.
        QVERIFY2(ratio >= required,
            qPrintable(QStringLiteral("%1 on %2: %3 to 1, under %4 to 1")
                           .arg(pair.ink.name(QColor::HexArgb), pair.ground.name())
                           .arg(ratio, 0, 'f', 2)
                           .arg(required)));
    }

    // looksDrawTheirPairs() finds a pair by its name and takes the first match, so a second pair
    // of the same name would go unseen there. The names are also the row tags of
    // everyPairStandsOut().
    void pairsAreNamedOnce()
    {
        const QList<Theme::ColourPair> pairs = Theme::light().colourPairs();
        QSet<QString> names;
        for (const Theme::ColourPair &pair : pairs) {
            QVERIFY2(!pair.name.isEmpty(), "every pair has a name");
            QVERIFY2(!names.contains(pair.name), qPrintable(pair.name));
            names.insert(pair.name);
        }
    }

    // The looks draw the colours of their pairs: the sheet of each names the
    // pair's ink, and its ground where the look fills its own background.
    void looksDrawTheirPairs_data()
    {
        QTest::addColumn<Theme::Look>("look");
        QTest::addColumn<QString>("pairName");
        QTest::addColumn<bool>("fillsGround");
        // Several looks may share one pair, as the links do, and one look may have several rows,
        // one for each state its sheet describes: the neutral button at rest and under the mouse,
        // the tab shown and not shown.
        QTest::newRow("failure") << Theme::Look::FailureText << "failure text" << false;
        QTest::newRow("secondary") << Theme::Look::SecondaryText << "secondary text" << false;
        QTest::newRow("hint") << Theme::Look::HintText << "hint on an orange step" << false;
        QTest::newRow("note") << Theme::Look::NoteText << "secondary text" << false;
        QTest::newRow("page error") << Theme::Look::PageErrorText << "page error text" << false;
        QTest::newRow("countdown") << Theme::Look::PrimaryText << "countdown" << false;
        QTest::newRow("danger") << Theme::Look::DangerButton << "danger button" << false;
        QTest::newRow("save") << Theme::Look::SaveButton << "save button" << true;
        QTest::newRow("neutral") << Theme::Look::NeutralButton << "neutral button" << true;
        QTest::newRow("neutral hover")
            << Theme::Look::NeutralButton << "neutral button under the mouse" << true;
        QTest::newRow("done") << Theme::Look::DoneButton << "title bar text and buttons" << false;
        QTest::newRow("link") << Theme::Look::UnderlinedLinkButton << "link on white" << false;
        QTest::newRow("store") << Theme::Look::StoreLinkButton << "link on white" << false;
        QTest::newRow("language") << Theme::Look::LanguageButton << "link on white" << false;
        QTest::newRow("on primary")
            << Theme::Look::OnPrimaryLabel << "title bar text and buttons" << false;
        QTest::newRow("table header") << Theme::Look::TableHeader << "table header" << true;
        QTest::newRow("final card") << Theme::Look::FinalCardTitle << "filled button" << true;
        QTest::newRow("badge") << Theme::Look::PositionLabel << "position badge" << true;
        QTest::newRow("count") << Theme::Look::CountBadge << "filled button" << true;
        QTest::newRow("camera") << Theme::Look::CameraText << "camera text" << false;
        QTest::newRow("camera button") << Theme::Look::CameraButton << "filled button" << true;
        QTest::newRow("title") << Theme::Look::AppBarTitle << "title bar text and buttons" << false;
        QTest::newRow("tab shown") << Theme::Look::TabBar << "tab shown" << true;
        QTest::newRow("tab not shown") << Theme::Look::TabBar << "tab not shown" << true;
        QTest::newRow("destination") << Theme::Look::BottomNavItem << "bottom destination" << false;
        QTest::newRow("destination shown")
            << Theme::Look::BottomNavItem << "bottom destination shown" << false;
    }
    void looksDrawTheirPairs()
    {
        QFETCH(Theme::Look, look);
        QFETCH(QString, pairName);
        QFETCH(bool, fillsGround);
        const Theme &theme = Theme::light();
        const QList<Theme::ColourPair> pairs = theme.colourPairs();
        // The iterator points into the local list, which has to stay alive until the last use of
        // the pair below.
        const auto pair = std::find_if(pairs.begin(), pairs.end(),
            [&pairName](const Theme::ColourPair &p) { return p.name == pairName; });
        // A pair renamed in the theme but not in the data ends the test here, before the end
        // iterator could be dereferenced.
        QVERIFY2(pair != pairs.end(), qPrintable(pairName));
        const QString sheet = theme.styleSheet(look);
        // The colour may stand anywhere in the look's sheet: the search does not tie it to a state
        // or a property. Case is ignored because hexadecimal digits may be written either way.
        QVERIFY2(
            sheet.contains(Theme::cssColour(pair->ink), Qt::CaseInsensitive), qPrintable(sheet));
        if (fillsGround)
            QVERIFY2(sheet.contains(Theme::cssColour(pair->ground), Qt::CaseInsensitive),
                qPrintable(sheet));
    }

    // The shell's sheet and the message bars draw theirs.
    void shellDrawsItsPairs()
    {
        const Theme &theme = Theme::light();
        const QString sheet = theme.styleSheet();
        for (const QColor &colour :
            {theme.primary, theme.onPrimary, theme.primaryDark, theme.fieldBorder, theme.surface,
                theme.onSurface, theme.menuHighlight, theme.iconDefault, theme.primaryPale})
            QVERIFY2(sheet.contains(Theme::cssColour(colour), Qt::CaseInsensitive),
                qPrintable(colour.name()));
        for (const QColor &bar :
            {theme.success, theme.failure, theme.expired, theme.messageBarDefault}) {
            // The sheet is made anew for each bar colour, while the text on it stays onPrimary.
            // Both are looked up as plain #rrggbb, the form name() gives, which leaves out alpha.
            const QString barSheet = theme.messageBarSheet(bar);
            QVERIFY(barSheet.contains(bar.name(), Qt::CaseInsensitive));
            QVERIFY(barSheet.contains(theme.onPrimary.name(), Qt::CaseInsensitive));
        }
    }

    // A check box shows its edge against the page, ticked or not: the edge's
    // strongest shade stands out from the page by 3 to 1.
    void checkBoxesStandOut_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("not ticked") << false;
        QTest::newRow("ticked") << true;
    }
    void checkBoxesStandOut()
    {
        QFETCH(bool, ticked);
        zq::AppShell shell;
        shell.resize(300, 120);
        // The shell is the box's parent and deletes it. The box is placed by hand, clear of the
        // window's edges.
        auto *box = new QCheckBox(QStringLiteral("Hide"), &shell);
        box->setChecked(ticked);
        box->move(20, 20);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        // Sized only once the window is up, so that the size comes from the style the shell has
        // applied; the indicator's place is then worked out from that size.
        box->adjustSize();
        QStyleOptionButton option;
        option.initFrom(box);
        // The style is asked where it draws the indicator, in the box's own coordinates, which are
        // also those of the grabbed picture.
        const QRect indicator
            = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QVERIFY(!indicator.isEmpty());
        const QImage shot = box->grab().toImage();
        const QColor page = Theme::light().background;
        // 1 is the ratio of a colour to itself, so an edge that cannot be told from the page keeps
        // this value and fails below.
        qreal edge = 1;
        // Two rings are searched, the outermost pixels and those one further in, because rounded
        // corners and smoothing may leave the outermost ones faint. For an indicator spanning 0 to
        // 17, the second ring spans 1 to 16.
        for (int inset = 0; inset < 2; ++inset) {
            const QRect ring = indicator.adjusted(inset, inset, -inset, -inset);
            for (int x = ring.left(); x <= ring.right(); ++x) {
                for (const int y : {ring.top(), ring.bottom()})
                    edge = std::max(edge, Theme::contrastRatio(shot.pixelColor(x, y), page));
            }
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                for (const int x : {ring.left(), ring.right()})
                    edge = std::max(edge, Theme::contrastRatio(shot.pixelColor(x, y), page));
            }
        }
        QVERIFY2(edge >= 3.0, qPrintable(QStringLiteral("%1 to 1").arg(edge, 0, 'f', 2)));
    }

    // Each colour that carries a meaning keeps its hue: a blue primary, green
    // success, red failure, orange for the expired session and the save
    // button, amber stars, grey for what is neutral or over.
    void coloursKeepTheirHue_data()
    {
        // Hues are degrees on the HSL colour circle, and the tolerance in the third column is in
        // degrees too. It is not used for greys, which have no hue.
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("hue"); // -1: a grey
        QTest::addColumn<int>("within");
        const Theme &theme = Theme::light();
        QTest::newRow("primary") << theme.primary << 210 << 15;
        QTest::newRow("success") << theme.success << 120 << 30;
        QTest::newRow("failure") << theme.failure << 0 << 10;
        QTest::newRow("failure text") << theme.failureText << 0 << 10;
        QTest::newRow("expired session") << theme.expired << 32 << 8;
        QTest::newRow("save button") << theme.accentOrange << 32 << 8;
        QTest::newRow("rating star") << theme.ratingStar << 44 << 6;
        QTest::newRow("neutral") << theme.neutral << -1 << 0;
        QTest::newRow("tournament over") << theme.mutedMark << -1 << 0;
    }
    void coloursKeepTheirHue()
    {
        QFETCH(QColor, colour);
        QFETCH(int, hue);
        QFETCH(int, within);
        if (hue < 0) {
            // Saturation runs from 0 to 255, so a grey may carry a slight tint of up to 15.
            QVERIFY2(colour.hslSaturation() < 16, qPrintable(colour.name()));
            return;
        }
        // Hue is a circle, so the shorter way round counts: a red at 355 is 355 away from 0 one
        // way and 5 the other, and passes a tolerance of 10.
        const int away = qAbs(colour.hslHue() - hue) % 360;
        QVERIFY2(std::min(away, 360 - away) <= within,
            qPrintable(
                QStringLiteral("%1 has the hue %2").arg(colour.name()).arg(colour.hslHue())));
        // Near grey, a hue says little. This also stops a pure grey from passing as red: Qt gives
        // it the hue -1, which is only 1 away from 0.
        QVERIFY2(colour.hslSaturation() > 80, qPrintable(colour.name()));
    }
};

QTEST_MAIN(ThemeContrastTest)
#include "tst_theme_contrast.moc"
