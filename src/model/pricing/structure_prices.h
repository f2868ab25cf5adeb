#pragma once

#include "model/casing/structure_items.h"

#include <array>
#include <vector>

class COffer;
struct infoPannelliSezione;

namespace pricing {

/// The last places of the unit's components say what its panels are made of.
namespace panel_line {
inline constexpr int InnerSkin = 12;
inline constexpr int OuterSkin = 13;
inline constexpr int Insulation = 14;
inline constexpr int SecondInsulation = 15; ///< the other component of a foam
} // namespace panel_line

/// The `tipo` of such a line, and of the base frame's and the roof's.
namespace line_kind {
inline constexpr int Sheet = 5;
inline constexpr int Insulation = 6;
} // namespace line_kind

/// A row of [COMPONENTI STRUTTURA]. `tipo` is its place in the list of components, counted from 1.
struct StructureComponent : infoCompStrut {
    int omegaKind = 0;    ///< IDTIPOOMEGA: the special omega profile that it serves
    double maxHeight = 0; ///< mm, of a panel or a drain tray
    double maxLength = 0;
};

/// The table, read once and ordered by `tipo`; null when it cannot be read.
const std::vector<StructureComponent>* StructureComponents();
const StructureComponent* FindStructureComponent(const QString& code);

/// What the unit's casing choices mean for its costs: `offer.UnitState<pricing::StructurePrices>()`.
struct StructurePrices {
    std::array<QString, 5> codes; ///< of the profile series, by `catalogue::Profile::Code`
    int cornersPerModule = 0;
    bool endPieces = false;     ///< each omega profile ends in two joints, and is cut shorter for them
    double omegaReduction = 0;  ///< mm at each end
    QString panelCode;          ///< also the panels' time code; empty without a panel row
    Money insulationPrice;      ///< negative when missing
    double m_sfridoProfili = 0; ///< waste, as a fraction
    double m_sfridoOmega = 0;
    /// On top of its modules, which are priced like any other.
    Money compartmentPrice;

    // Of a template unit
    std::array<double, 29> coefficients{};
    double moltmin1 = 0;
    double percmin1 = 0;
    double moltmin2 = 0;
    double percmin2 = 0;
};

/// Fills that record, `Casing().m_compStruttura` and the panel size limits in `offer.build`, for the unit's size and
/// casing choices. False before these are made, or after a message.
bool LoadPrezziStruttura(COffer& offer);

QString GetCodiceAngoloBasamento(const COffer& offer);
/// The profile size and the wall thickness, run together: "5050".
QString GetCodiceProfiloPannello(const COffer& offer);

/// What a skin's flat sheet is larger than its panel, mm.
struct SkinAllowance {
    double length = 0;
    double height = 0;
};

struct SkinAllowances {
    SkinAllowance outer;
    SkinAllowance inner;
    bool fromParts = false; ///< by the catalogue's formulas; otherwise both skins are folded over the whole wall
};

SkinAllowances GetSkinAllowances(COffer& offer);

/// What joins the base frame of a module, unless that is folded from sheet.
inline constexpr int kBaseCorners = 4;
int CountBrackets(const infoPannelliSezione& module);

struct BaseFramePrice {
    Money price; ///< negative when one is missing
    bool sheetMissing = false;
    int exclusion = 0;
    double quantity = 0; ///< of all pieces, in their pricing unit
    double weight = 0;   ///< kg, of the pieces
    double cornerWeight = 0;
    double bracketWeight = 0;
    double minutes = 0;
    PhaseTimes times{};
};

/// Prices the base frame of the modules in scope, weighs its pieces, and brings each module's `peso` and
/// `pesoBasamento` up to date. With `addTimes` its labour and its sheet metal are added to the modules' too.
BaseFramePrice GetPrezzoBasamento(COffer& offer, bool addTimes = false);

} // namespace pricing
