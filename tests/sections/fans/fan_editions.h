#pragma once

#include "core/config.h"
#include "core/database.h"
#include "support/sample_test.h"

/// The second sample configuration: an edition that sells every fan maker that the first one does not, with Gebhardt
/// in place of the built-in range, which the two switch between.
class FanMakersEdition : public SampleTest {
protected:
    FanMakersEdition() { Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET GEBHARDT = 1, EBM = 1, NICOTRA = 1, PUNKER = 1"); }
};

/// The edition whose Ziehl-Abegg fans come from the maker's older library.
class OlderZiehlEdition : public FanMakersEdition {
protected:
    OlderZiehlEdition() { SetConfigValue("ZIEHL2014", 0); }
};
