/*
 * Keeps one place, m_location, in step with three views of it: the map marker, a line of
 * coordinates and two text fields. Server data enters through load, user input through
 * chooseLocation or takeTypedLocation, and whichever replaces the place redraws it through
 * showLocation. The two user paths also mark the pair as changed before userChanged announces it.
 * values turns the place into text for saving, and markSent compares that text with the body that
 * was sent to settle the edit.
 */
#include "app/tournament-view/settings/location_tab.h"

#include <QtGui/QDoubleValidator>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "app/l10n/app_localizations.h"
#include "toolkit/ui/accessibility.h"
#include "toolkit/platform/map_view.h"
#include "toolkit/ui/language_notifier.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/row_or_column.h"
#include "toolkit/ui/theme.h"

namespace zq::app {

using zq::json::Json;
namespace keys = tournament_keys;

namespace {

constexpr int kMapHeight = 300;
constexpr int kMapZoom = 15;
constexpr int kMarkerSize = 40;

QPixmap markerPicture(const QWidget *context)
{
    return zq::MaterialIcons::instance().pixmap(QStringLiteral("location_on"), kMarkerSize,
        zq::Theme::light().failureText, context->devicePixelRatioF());
}

} // namespace

LocationTab::LocationTab(QWidget *parent)
    : SettingsTab(parent)
{
    QLabel *tapLabel = addLabelLine(QStringLiteral("location_on"), false);
    m_map = new zq::MapView;
    m_map->setObjectName(QStringLiteral("map"));
    m_map->setFixedHeight(kMapHeight);
    m_map->setZoom(kMapZoom);
    addControl(m_map);
    // applyEditable leaves the map alone, so this check is what stops a tap from moving the place
    // while the tab is read-only.
    connect(m_map, &zq::MapView::tapped, this, [this](const QGeoCoordinate &coordinate) {
        if (isEditable())
            chooseLocation({coordinate.latitude(), coordinate.longitude()});
    });

    m_coordinates = new QLabel;
    m_coordinates->setObjectName(QStringLiteral("coordinates"));
    m_coordinates->setTextFormat(Qt::PlainText);
    m_coordinates->setWordWrap(true);
    addControl(m_coordinates);

    // Side by side, or one under the other where the row is too narrow (a
    // large text size in a narrow window).
    auto *fields = new zq::RowOrColumn;
    QBoxLayout *grid = fields->row();
    grid->setContentsMargins(0, 4, 0, 0);
    auto *latitudeLabel = new QLabel;
    auto *longitudeLabel = new QLabel;
    m_latitude = new QLineEdit;
    m_latitude->setObjectName(QStringLiteral("latitude_field"));
    m_longitude = new QLineEdit;
    m_longitude->setObjectName(QStringLiteral("longitude_field"));
    // The range and the 7 decimals fit the text that load and chooseLocation write. The C locale
    // keeps the point as decimal separator in every language, and standard notation refuses forms
    // such as 4.8e1.
    auto *latitudeValidator = new QDoubleValidator(-90, 90, 7, m_latitude);
    latitudeValidator->setLocale(QLocale::c());
    latitudeValidator->setNotation(QDoubleValidator::StandardNotation);
    m_latitude->setValidator(latitudeValidator);
    auto *longitudeValidator = new QDoubleValidator(-180, 180, 7, m_longitude);
    longitudeValidator->setLocale(QLocale::c());
    longitudeValidator->setNotation(QDoubleValidator::StandardNotation);
    m_longitude->setValidator(longitudeValidator);
    for (QLineEdit *field : {m_latitude, m_longitude}) {
        // Coordinates read the same in every language.
        field->setLayoutDirection(Qt::LeftToRight);
        // textEdited fires for typing but not for setText, so filling the fields from load or a
        // map tap does not come back here as an edit.
        connect(field, &QLineEdit::textEdited, this, [this] { takeTypedLocation(); });
    }
    grid->addWidget(latitudeLabel);
    grid->addWidget(m_latitude, 1);
    grid->addSpacing(12);
    grid->addWidget(longitudeLabel);
    grid->addWidget(m_longitude, 1);
    addControl(fields);

    setRefusalTexts([this] { return texts(this).not_authorized_to_change_location(); },
        [this] { return texts(this).cannot_change_location_after_closing(); });
    finishColumn();

    zq::onLanguageChange(this, [=, this] {
        tapLabel->setText(texts(this).location_tap_to_move_label().toHtmlEscaped());
        latitudeLabel->setText(texts(this).latitude_label());
        longitudeLabel->setText(texts(this).longitude_label());
        labelFor(latitudeLabel, m_latitude, texts(this).latitude_label());
        labelFor(longitudeLabel, m_longitude, texts(this).longitude_label());
        // The coordinates line is a translated sentence, so it has to be built again in the new
        // language.
        showLocation();
    });
}

// With keepEdits set, an edit that has not been sent survives: place, fields and map all stay as
// they are.
void LocationTab::load(const TournamentDetail &detail, bool keepEdits)
{
    if (takesServerValue(m_edit, keepEdits)) {
        m_location = detail.location();
        showText(
            m_latitude, m_location ? QString::number(m_location->latitude, 'f', 7) : QString());
        showText(
            m_longitude, m_location ? QString::number(m_location->longitude, 'f', 7) : QString());
        showLocation();
    }
    // canSave depends on m_location, which may just have appeared or gone.
    updateSaveArea();
}

// Unlike takeTypedLocation, this writes both fields, since the point did not come from them.
void LocationTab::chooseLocation(const GeoPoint &point)
{
    m_location = point;
    m_edit = SettingEdit::Changed;
    m_latitude->setText(QString::number(point.latitude, 'f', 7));
    m_longitude->setText(QString::number(point.longitude, 'f', 7));
    showLocation();
    userChanged();
}

void LocationTab::takeTypedLocation()
{
    // Only a complete pair of coordinates within range is a place.
    if (!m_latitude->hasAcceptableInput() || !m_longitude->hasAcceptableInput())
        return;
    m_location = GeoPoint{
        QLocale::c().toDouble(m_latitude->text()), QLocale::c().toDouble(m_longitude->text())};
    m_edit = SettingEdit::Changed;
    showLocation();
    userChanged();
}

void LocationTab::showLocation()
{
    if (!m_location) {
        // No place is known: the map shows no marker and no coordinates, and
        // nothing is sent until the user chooses one.
        m_map->setMarkers({});
        m_coordinates->clear();
        m_coordinates->hide();
        return;
    }
    const QGeoCoordinate coordinate(m_location->latitude, m_location->longitude);
    m_map->setCenter(coordinate);
    m_map->setMarkers({{coordinate, markerPicture(this)}});
    // Rounded to 5 decimals for reading only: 48.1234567 shows as 48.12346, while m_location and
    // the fields keep the finer value.
    m_coordinates->setText(
        texts(this).location_coordinates_label(QString::number(m_location->latitude, 'f', 5),
            QString::number(m_location->longitude, 'f', 5)));
    m_coordinates->show();
}

Json LocationTab::values(const TournamentDetail &) const
{
    Json values = Json::object();
    // The null depends on m_location, not on the argument, so the 0 passed below without a place
    // never reaches the result.
    const auto coordinate = [this](double degrees) {
        return m_location ? Json(QString::number(degrees, 'f', 7).toStdString()) : Json();
    };
    values[std::string(keys::latitude)] = coordinate(m_location ? m_location->latitude : 0);
    values[std::string(keys::longitude)] = coordinate(m_location ? m_location->longitude : 0);
    return values;
}

void LocationTab::markSent(const Json &body)
{
    // values ignores its argument here, so an empty detail is enough to get the pair in the form
    // it is sent.
    const Json own = values(TournamentDetail(nullptr));
    const Json *latitude = zq::json::find(body, keys::latitude);
    // One edit state covers both coordinates, so both must match. If the user moved the place
    // after the body was built, one of them differs and the edit stays Changed.
    if (latitude && *latitude == own.at(std::string(keys::latitude)))
        markIfSent(m_edit, body, keys::longitude, own.at(std::string(keys::longitude)));
}

void LocationTab::applyEditable(bool editable)
{
    m_latitude->setReadOnly(!editable);
    m_longitude->setReadOnly(!editable);
}

} // namespace zq::app
