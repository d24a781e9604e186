#pragma once
// The STORMDATA table of the storm data (read only): the county list and a
// county's intensity coefficients.

#include "core/sections/rainfall_intensity.h"
#include "platform/database.h"

namespace store {

class StormDataStore {
public:
    explicit StormDataStore(db::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // COUNTY_NAME of every county, ascending.
    void openCountyList(db::RecordSet& into) const;

    // The look-up of one return period (2, 5, 10, 25, 50 or 100 years) of the
    // county: opens into `lookUp` the columns NYEARB, NYEARD and NYEARE of the
    // county's rows (the county bound as a parameter) and returns the first
    // row's texts. Raises when the county has no row; `lookUp` stays open
    // then, and the caller closes it after a look-up that succeeded.
    rainfall::Coefficients readCoefficients(db::RecordSet& lookUp, const QString& county, int period) const;

private:
    db::ConnectionPtr conn_;
};

} // namespace store
