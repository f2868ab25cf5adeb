#pragma once

#include "sections/recovery/plate/plate_section.h"

// The two ways to a supplier's plate exchangers: Recuperator's server, and the selection library for all others. Each
// turns the section's design case into the supplier's input, and the answers into priced candidates.
namespace plate_suppliers {

/// The pressure, Pa, at which air of 20 °C weighs 1 kg/m³.
inline constexpr double kPressurePerDensity = 287 * 293.15;

/// The pack that a run asks for, mm. A size that is not fixed is the most there is room for.
struct PackQuery {
    double side = 0;
    double width = 0;
    bool sideFixed = false;
    bool widthFixed = false;
    int pitchType = 0;   ///< 0 for any
    int arrangement = 0; ///< This and the next only from a standard model.
    int bypassWidth = 0;
};

struct Offered {
    std::vector<SRecuResult> candidates;
    TextId refusal{}; ///< Why there is none.
    TextId remark{};
};

// plate_suppliers.cpp

/// Settles the pack's sizes from the room, the user's and a standard model's, and keeps them in the section.
PackQuery MakePackQuery(CRecupStaticoSect& section, const RecupModelInfo* model = nullptr);
/// The supplier's number for the chosen value of an accessory.
int GetCodiceConfigurazione(const CRecupStaticoSect& section, int accessory);
/// With the brand's surcharge.
double WithPriceFactor(double price);
/// The verification of a candidate whose supplier has rated it in the same run.
SRecuResult SummerCopy(const SRecuResult& candidate);

// plate_server_run.cpp

Offered SelectFromServer(CRecupStaticoSect& section);

// plate_library_run.cpp

Offered SelectFromLibrary(CRecupStaticoSect& section);
/// The candidate at the unit's summer conditions; nothing when the library does not know it.
std::optional<SRecuResult> VerifyInLibrary(CRecupStaticoSect& section, const SRecuResult& candidate);
/// The text of one of Recutech's error or warning numbers.
TextId RecutechText(int number);

} // namespace plate_suppliers
