#include "app/tournament-mgmt/website_details_dialog.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/tournament-mgmt/website_directory.h"
#include "toolkit/platform/map_view.h"
#include "toolkit/ui/dialog.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

namespace {

constexpr int kMapHeight = 200;
constexpr int kMapZoom = 14;
constexpr int kPinSize = 40;

QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel *boldLabel(const QString &text, qreal points = zq::Theme::kBodyPoints)
{
    QLabel *label = plainLabel(text);
    label->setFont(zq::Theme::sized(points, QFont::Bold));
    return label;
}

QWidget *detailsPanel(const WebsiteEntry &entry)
{
    const AppLocalizations &l10n = AppLocalizations::of(nullptr);
    auto *dialog = new zq::AlertDialog;
    dialog->setTitle(l10n.web_details_title());
    dialog->setWindowFraction(0.9, 0.6);

    // The dialog keeps the object name its style needs; the content is named.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("website_details"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(boldLabel(l10n.location_label(), zq::Theme::kLargePoints));

    // Tiles come from the tile host of the settings; without them the map
    // keeps its plain background, and the pin shows all the same.
    auto *map = new zq::MapView;
    map->setObjectName(QStringLiteral("website_map"));
    map->setFixedHeight(kMapHeight);
    const QGeoCoordinate position(entry.latitude, entry.longitude);
    map->setCenter(position);
    map->setZoom(kMapZoom);
    map->setMarkers({{position,
        zq::MaterialIcons::instance().pixmap(QStringLiteral("location_on"), kPinSize,
            zq::Theme::light().mapPin, map->devicePixelRatioF())}});
    column->addWidget(map);

    auto *about = new QWidget;
    auto *lines = new QVBoxLayout(about);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    lines->addWidget(plainLabel(entry.description.value_or(QString())));
    lines->addWidget(boldLabel(l10n.supported_games_label()));
    const QStringList games = entry.supportedGames(l10n);
    if (games.isEmpty())
        lines->addWidget(plainLabel(l10n.none_label()));
    for (const QString &game : games)
        lines->addWidget(plainLabel(QStringLiteral("- ") + game));
    lines->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("website_about"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(about);
    about->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setMinimumHeight(48);
    column->addWidget(scroll, 1);
    dialog->setContent(content);

    dialog->addClosingAction(l10n.close_button())->setDefault(true);
    return dialog;
}

} // namespace

QCoro::Task<QVariant> showWebsiteDetailsDialog(QWidget *context, const WebsiteEntry &entry)
{
    // No coroutine of its own: the entry is copied into the panel's maker
    // once, and nothing of it lives in a coroutine frame.
    return zq::showDialog(context, [entry] { return detailsPanel(entry); });
}

} // namespace zq::app
