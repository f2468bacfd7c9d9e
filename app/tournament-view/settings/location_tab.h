#pragma once

#include "app/tournament-view/settings/settings_tab.h"

class QLineEdit;

namespace zq {
class MapView;
} // namespace zq

namespace zq::app {

// Tab 6: the location on the map and as typed coordinates.
class LocationTab : public SettingsTab
{
    Q_OBJECT

public:
    explicit LocationTab(QWidget *parent = nullptr);
    void load(const TournamentDetail &detail, bool keepEdits) override;
    // The place as the settings save sends it: each coordinate as text with
    // 7 decimals, or null while no place is held.
    zq::json::Json values(const TournamentDetail &detail) const override;
    void markSent(const zq::json::Json &body) override;
    bool canSave() const override { return m_location.has_value(); }

    std::optional<GeoPoint> location() const { return m_location; }
    // A place the user chose (a tap on the map, typed coordinates).
    void chooseLocation(const GeoPoint &point);

    zq::MapView *map() const { return m_map; }
    QLineEdit *latitudeField() const { return m_latitude; }
    QLineEdit *longitudeField() const { return m_longitude; }

protected:
    void applyEditable(bool editable) override;

private:
    void showLocation();
    void takeTypedLocation();

    zq::MapView *m_map;
    QLabel *m_coordinates;
    QLineEdit *m_latitude;
    QLineEdit *m_longitude;
    std::optional<GeoPoint> m_location;
    SettingEdit m_edit = SettingEdit::None;
};

} // namespace zq::app
