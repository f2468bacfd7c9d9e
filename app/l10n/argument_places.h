#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace zq::app {

namespace l10n {

// The text of an operation with its arguments inserted: every "{1}" of the
// pattern becomes `first`, every "{2}" becomes `second`, everything else is
// copied as it stands. One pass over the pattern, so an argument that itself
// contains "{2}" is inserted unchanged.
QString fillArgumentPlaces(std::u16string_view pattern, QStringView first, QStringView second = {});

} // namespace l10n

} // namespace zq::app
