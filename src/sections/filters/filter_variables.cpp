// The formula variables of the filters: the bank, and the supports and holes that hold it. All sizes in mm.

#include "sections/filters/filter_section.h"

#include "model/casing/sheet_metal.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/variable_table.h"
#include "sections/filters/value_table.h"

using namespace cell_group;

namespace {

constexpr int kRailHeight = 60;  // between two rows of openings
constexpr int kCellOverlap = 52; // of a cell over its opening
constexpr int kHalfCellOverlap = 49;
constexpr int kPanelPlay = 2;
constexpr double kSheetThickness = 1.5;

int Cartridges(const GruppoCelle& cells)
{
    using namespace cell_size;
    // The smaller side goes first, as in the keys below, so a cell counts the same whichever way
    // its sides are stored. A size that is not listed gives 0; four cells of WholeFramed by
    // WholeFramed give 4 * 16 = 64.
    const auto size = std::pair(std::min(cells.DimA, cells.DimB), std::max(cells.DimA, cells.DimB));
    static const std::map<std::pair<int, int>, int> perCell{{{LargeFramed, WholeFramed}, 12},
                                                            {{HalfFramed, LargeFramed}, 6},
                                                            {{WholeFramed, WholeFramed}, 16},
                                                            {{HalfFramed, WholeFramed}, 8}};
    return perCell.contains(size) ? cells.NCelle * perCell.at(size) : 0;
}

double BareWidth(CFiltri& s)
{
    const GruppoCelle& whole = s.Gruppi[Whole];
    const GruppoCelle& half = s.Gruppi[Half];
    // Turned half cells lie along the width with their DimA, one for each of their rows. Where
    // both groups share the same DimA the ordinary sum applies: 3 columns, one of them half, with
    // DimB 600 and 300, give 2 * 600 + 300 = 1500.
    const bool turned = s.HasTurnedColumn() && half.DimA != whole.DimA;
    return (whole.Colonne - half.Colonne) * whole.DimB + (turned ? half.DimA * half.Righe : half.DimB * half.Colonne);
}

double HalfCellHeight(CFiltri& s)
{
    const GruppoCelle& half = s.Gruppi[Half];
    // In a turned row the half cell lies on its side, so its DimB becomes the height, unless that
    // equals the whole cell's DimB.
    return s.HasTurnedRow() && half.DimB != s.Gruppi[Whole].DimB ? half.DimB : half.DimA;
}

double SoftBagLength(CFiltri& s)
{
    return LookUp<int>({{535, 650}, {636, 750}, {737, 850}, {915, 1020}}, s.Gruppi[Whole].DimC, 2);
}

/// The height of a damper in the roof of the mixing box before the filter.
double TopDamperBefore(CFiltri& s)
{
    CBaseSect* box = s.Prev();
    if (!box || !IsMixingBox(box->GetSectType()))
        return 0;
    // A one-way box answers with its own damper; other boxes keep theirs in subsections, where the
    // second one counts for a three-way box and the first otherwise. A damper that is not on top
    // gives 0, as does a missing subsection.
    if (box->Is(SectionType::OneWayMixingBox))
        return box->GetValAccessorio(acc::DamperPosition) == val::DamperOnTop ? box->Damper().height : 0;
    const std::vector<CBaseSect*> dampers = box->SubSections();
    const size_t index = box->Is(SectionType::ThreeWayMixingBox) ? 1 : 0;
    if (index >= dampers.size() ||
        dampers[index]->GetValAccessorio(acc::SecondDamperPosition) != val::SecondDamperOnTop)
        return 0;
    return dampers[index]->Damper().height;
}

double IsOfPlateExchanger(CFiltri& s)
{
    const CBaseSect* recovery = s.Offer().GetReturnSection();
    return s.IsFiltroRec && recovery && recovery->Is(SectionType::PlateExchanger);
}

/// How many uprights a width needs; 0 beyond the widest that is built in one piece.
int Uprights(double width, double mostForTwo)
{
    // The limits are inclusive and the first that fits wins: 2500 takes 3 uprights, 4001 gives 0.
    return width <= mostForTwo ? 2 : width <= 3000 ? 3 : width <= 4000 ? 4 : 0;
}

double Supports(CFiltri& s)
{
    if (!s.HasInspectionDoor() && !s.IsFiltroRec)
        return 0;
    const double width = s.Offer().GetBase(s.GetPosition()) - kPanelPlay;
    // Above 4000 the width is shared by two pieces, since Uprights would give 0 for it whole. A
    // base of 5002 leaves 5000, so two pieces of 2500 with 3 uprights each make 6. Pieces that are
    // still wider than 4000 bring the result back to 0.
    const int pieces = width > 4000 ? 2 : 1;
    return pieces * Uprights(width / pieces, 1300);
}

double OpeningHeight(const GruppoCelle& cells)
{
    return LookUp<int>({{cell_size::Whole, 543}, {cell_size::Large, 438}, {cell_size::Half, 238}}, cells.DimA);
}

double RecoveryBankHeight(CFiltri& s)
{
    constexpr double kEdges = 103.6;
    // Righe of the whole group counts the half rows too, hence the subtraction below. With 3 rows,
    // one of them half, and openings of 543 and 238, the height is 2 * 543 + 238 + 103.6 + 2 * 60
    // = 1547.6.
    const int rows = s.Gruppi[Whole].Righe;
    const int halfRows = s.Gruppi[Half].Righe;
    return (rows - halfRows) * s.GetVariable("DIMFILTROREC") + halfRows * s.GetVariable("DIMFILTROREC1") + kEdges +
           (rows - 1) * kRailHeight;
}

double WholeOpenings(CFiltri& s)
{
    return s.GetVariable("RINT") * (s.GetVariable("ALTFILTROINT") - kCellOverlap);
}

double WholeOpeningsWithRails(CFiltri& s)
{
    // With half rows present, each whole row is followed by a rail; without them the last one
    // needs none. Three whole rows add 180 in the first case and 120 in the second.
    return WholeOpenings(s) + (s.GetVariable("RINT") - (s.GetVariable("RMEZZE") != 0 ? 0 : 1)) * kRailHeight;
}

double WallHeight(CFiltri& s)
{
    COffer& offer = s.Offer();
    return s.GetVariable("ALT") - kPanelPlay - 2 * casing::GetPGLamiera(offer, kSheetThickness, offer.unit.Viteria);
}

/// From the edge of the wall to its first opening.
double FirstOpening(CFiltri& s)
{
    constexpr int kFlanges = 30;
    const double rows = s.GetVariable("RMEZZE");
    const double height = s.GetVariable("ALTFILTROMEZZO");
    const int overlap = height == cell_size::Large ? kCellOverlap : kHalfCellOverlap;
    // Without the test for 0 rows, the rail term would come out as -60. Two rows 300 high with an
    // overlap of 49 take 2 * 251 + 60 = 562.
    const double halfOpenings = rows == 0 ? 0 : rows * (height - overlap) + (rows - 1) * kRailHeight;
    // Half of what the openings and rails leave over, so that they sit centred in the wall.
    return (WallHeight(s) - kFlanges - WholeOpeningsWithRails(s) - halfOpenings) / 2;
}

double EndOfWholeOpenings(CFiltri& s)
{
    constexpr double kRecoveryEdge = 78.8;
    return WholeOpeningsWithRails(s) + (s.IsFiltroRec && s.GetParameter("ESECFILTROREC") == 1 ? kRecoveryEdge : 0);
}

double FixingHole(CFiltri& s)
{
    const double bends = 2 * s.GetVariable("PG");
    const double infill = s.GetVariable("ALT") - kPanelPlay - s.GetVariable("ALTFILTRI") - bends;
    // Only an infill above 100 is halved: 160 gives 80 and 100 stays 100, each plus the bends.
    return (infill > 100 ? infill / 2 : infill) + bends;
}

double IsFollowedInModule(CFiltri& s)
{
    const COffer& offer = s.Offer();
    // The section's own position serves as the index of the one after it. For the last section the
    // position equals the count, so there is no next one and the result is 0.
    const CBaseSect* next = s.GetPosition() < offer.GetSectionCount() ? offer.GetSection(s.GetPosition()) : nullptr;
    return next && !next->Is(SectionType::Junction);
}

auto Of(Index group, int GruppoCelle::*field)
{
    // Captures by value, because the returned function is kept in a static table long after this
    // call's arguments are gone.
    return [=](CFiltri& s) { return s.Gruppi[group].*field; };
}

int CellCount(const CFiltri& s, Index whole, Index half)
{
    return s.Gruppi[whole].NCelle + s.Gruppi[half].NCelle;
}

} // namespace

double CFiltri::GetVariable(const QString& name)
{
    // Built once, on the first call, and shared by all filter sections, so entries must take their
    // data from the section passed in and hold none of their own. Entries may ask GetVariable for
    // other names, as LFILTRI does for DIMFILTROREC, but a circle of names would never end.
    static const VariableTable<CFiltri> variables{
        {"NCARTUCCE", [](CFiltri& s) { return Cartridges(s.Gruppi[Whole]) + Cartridges(s.Gruppi[Half]); }},
        {"POSXTAMP", &CFiltri::PosXTamp},
        {"ISPREFILTRO", &CFiltri::IsPrefiltro},
        {"ISFILTROREC", &CFiltri::IsFiltroRec},
        {"TAMPX", [](CFiltri& s) { return s.Offer().GetBase(s.GetPosition()) - qRound(s.BaseFiltri * 1000); }},
        {"TAMPY", [](CFiltri& s) { return s.Offer().GetAlt(s.GetPosition()) - qRound(s.AltFiltri * 1000); }},
        {"BASEFILTRI", [](CFiltri& s) { return qRound(s.BaseFiltri * 1000); }},
        {"ALTFILTRI", [](CFiltri& s) { return qRound(s.AltFiltri * 1000); }},
        {"AREAFILTRI", &CFiltri::AreaFiltri},
        {"BASEFILTRINOTEL", BareWidth},
        {"RFILTRI", Of(Whole, &GruppoCelle::Righe)},
        {"CFILTRI", Of(Whole, &GruppoCelle::Colonne)},
        {"SPESFILTRI", Of(Whole, &GruppoCelle::DimC)},
        {"SPESFILTRIMEZZI", Of(Half, &GruppoCelle::DimC)},
        {"SPESFILTRIPRE", Of(PreWhole, &GruppoCelle::DimC)},
        {"SPESFILTRIMEZZIPRE", Of(PreHalf, &GruppoCelle::DimC)},
        {"NCELLE", [](CFiltri& s) { return CellCount(s, Whole, Half) + CellCount(s, PreWhole, PreHalf); }},
        {"NCELLE1", [](CFiltri& s) { return CellCount(s, Whole, Half); }},
        {"NCELLEINTERE", Of(Whole, &GruppoCelle::NCelle)},
        {"NCELLEMEZZE", Of(Half, &GruppoCelle::NCelle)},
        {"ALTFILTROINT", Of(Whole, &GruppoCelle::DimA)},
        {"ALTFILTROMEZZO", HalfCellHeight},
        {"RINT", [](CFiltri& s) { return s.Gruppi[Whole].Righe - s.Gruppi[Half].Righe; }},
        {"RMEZZE", [](CFiltri& s) { return s.Gruppi[Half].Righe + (s.HasTurnedRow() ? 1 : 0); }},
        {"CMEZZE", Of(Half, &GruppoCelle::Colonne)},
        {"EFF", &CFiltri::Efficienza},
        {"BASETEL", Of(Whole, &GruppoCelle::BaseTel)},
        {"ALTTEL", Of(Whole, &GruppoCelle::AltTel)},
        {"LENTEL", Of(Whole, &GruppoCelle::LenTel)},
        {"LENTASCAMORBIDA", SoftBagLength},
        {"GETHSERRSUPPREC", TopDamperBefore},
        {"FILTRORECSTATICO", IsOfPlateExchanger},
        {"ISLAMFILTROREC", [](CFiltri& s) { return !(s.IsFiltroRec && s.SenzaFiltro); }},
        {"QTASUPPORTI", Supports},
        {"DIMFILTROREC", [](CFiltri& s) { return OpeningHeight(s.Gruppi[Whole]); }},
        {"DIMFILTROREC1", [](CFiltri& s) { return s.Gruppi[Half].Righe > 0 ? OpeningHeight(s.Gruppi[Half]) : 0; }},
        {"LFILTRI", RecoveryBankHeight},
        {"QUOTAC", FirstOpening},
        {"FOROFINEQUOTACINT", EndOfWholeOpenings},
        {"FOROINIZIOMEZZE", WholeOpenings},
        {"FOROFINEQUOTACMEZZE", [](CFiltri& s) { return WholeOpeningsWithRails(s) + WallHeight(s) + 15; }},
        {"CONDFORI", [](CFiltri& s) { return s.GetVariable("RINT") > (s.GetVariable("RMEZZE") > 0 ? 0 : 1); }},
        {"FORID10", FixingHole},
        {"SPESTELAIO", [](CFiltri& s) { return s.Gruppi[Whole].DimC > 50 ? 20 : 15; }},
        // As built: a class that takes no pre-filter counts none, whatever its pre-filter accessory still says.
        {"NPREFILTRI", [](CFiltri& s) { return s.IsPrefiltro ? 2 : 1; }},
        {"NUMRINFFILTRI", [](CFiltri& s) { return Uprights(s.GetVariable("BASE") - kPanelPlay, 1500); }},
        {"NOGIUNZIONE", IsFollowedInModule},
        {"MATTELAIO", &CFiltri::MatTelaio},
    };
    // Tests whether the name was found, not its value, so a result of 0 still counts as an answer.
    if (const auto value = variables.Find(*this, name))
        return *value;
    // Names outside the table, such as ALT, BASE and PG used by the formulas above, are left to
    // the base class.
    return CBaseSect::GetVariable(name);
}
