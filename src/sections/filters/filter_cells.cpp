// From the section's face and air flow to its cell groups.

#include "sections/filters/filter_section.h"

#include "core/config.h"
#include "model/offer/offer.h"

#include <algorithm>

using namespace cell_group;

namespace {

constexpr TextId kNoFilterFits{166640};
// The last value of PassoExtraDim that FindBank tries; starting from 0, that makes twelve attempts
// at most.
constexpr int kLastEnlargement = 11;
constexpr int kShallowPrefilter = 48;
constexpr int kDeepPrefilter = 98;
constexpr double kRecoveryPassage = 0.1; // m²; any bank covers it

/// A size prescribes one set of cells for these classes, and another for the rest.
bool IsCoarse(int efficiency)
{
    return IsOneOf(efficiency, 5, 6, 7, 11, 16, 18);
}

bool ChecksCapacity()
{
    return GetConfigValue("CONTROLLALIMITIFILTRI") != 0;
}

/// A cell shares its frame with its pre-filter, so the frame must be deeper.
void DeepenFrame(GruppoCelle& cells, int depth)
{
    const FilterFrame* frame = cells.IsFramed() ? FindTelaio(cells.IdTelaio) : nullptr;
    // The search keeps the face of the present frame and accepts any material. If no frame of that
    // depth exists, the cells keep the one they have.
    if (const FilterFrame* deeper = frame ? FindTelaio(frame->DIMATEL, frame->DIMBTEL, depth) : nullptr)
        cells.SetFrame(*deeper);
}

} // namespace

// The choice is automatic when the size prescribes neither a whole nor a half cell for the current
// class; the extra cell has no say. The answer depends on Efficienza and can change with it.
bool CFiltri::IsSelectionAutomatic() const
{
    const auto& ids = m_prescribed.IdFiltriMacchina;
    const size_t whole = IsCoarse(Efficienza) ? 0 : 2;
    return ids[whole] <= 0 && ids[whole + 1] <= 0;
}

/// The prescribed size, in the class and depth that the user has chosen.
const FilterCell* CFiltri::PrescribedCell(Index group) const
{
    const bool coarse = IsCoarse(Efficienza);
    // Indexes 0 and 1 are the coarse whole and half cell, 2 and 3 those of the other classes, 4
    // and 5 the extra cells. A half cell of a fine class thus gives 2 + 1 = 3.
    const size_t index = group == Extra ? (coarse ? 4 : 5) : (coarse ? 0 : 2) + (group == Half ? 1 : 0);
    const FilterCell* cell = FindFilterCell(m_prescribed.IdFiltriMacchina[index]);
    if (!cell)
        return nullptr;
    // The chosen kind is tried first, on the same face and at any depth. Failing that, the
    // prescribed kind and depth are kept and only the class is the user's, which may still find
    // nothing.
    const FilterCell* ofOwnKind =
        cell->TIPO != TipoFiltro ? FindFilterCell(TipoFiltro, Efficienza, cell->DIMA, cell->DIMB) : nullptr;
    return ofOwnKind ? ofOwnKind : FindFilterCell(cell->TIPO, Efficienza, cell->DIMA, cell->DIMB, cell->DIMC);
}

double CFiltri::GetDesignAirflow()
{
    const COffer& offer = Offer();
    CBaseSect* recovery = offer.GetReturnSection();
    // The recovery's own flow counts only for sections up to the return position, and only when it
    // is positive; otherwise the section's flow is used.
    if (GetConfigInt("UTILIZZAPORTATAREC") == 1 && recovery && recovery->Is(SectionType::PlateExchanger) &&
        GetPosition() <= offer.unit.PosRipresa) {
        if (const double flow = recovery->GetVariable(m_reversedFlow ? "PORTESPULSA" : "PORTESTERNA"); flow > 0)
            return flow;
    }
    return offer.GetPortata(GetPosition());
}

double CFiltri::GetFilterFaceHeight()
{
    return Offer().GetAltInt(IsInOptimisedRow() ? kReturnSide : GetPosition()) + GetUpperClearance();
}

double CFiltri::GetFilterFaceWidth()
{
    return Offer().GetBaseInt(GetPosition()) + GetLowerClearance();
}

bool CFiltri::HasTurnedRow() const
{
    // Half cells beyond one strip must stand in a turned row. With 3 rows and 1 half column the
    // strip holds 3, so a fourth means a turned row. Righe must already include the half rows, as
    // CalcolaFiltri leaves it.
    const GruppoCelle& half = Gruppi[Half];
    return ExtraColSelFiltro && half.Colonne > 0 && half.NCelle > Gruppi[Whole].Righe * half.Colonne;
}

bool CFiltri::HasTurnedColumn() const
{
    const GruppoCelle& half = Gruppi[Half];
    return ExtraColSelFiltro && half.Righe > 0 && half.NCelle > half.Righe * Gruppi[Whole].Colonne;
}

CellSearch CFiltri::MakeSearch(FilterCriterion criterion)
{
    CellSearch search;
    search.kind = TipoFiltro;
    search.efficiency = Efficienza;
    search.width = GetFilterFaceWidth();
    search.height = GetFilterFaceHeight();
    search.airFlow = GetDesignAirflow();
    search.criterion = criterion;
    search.rollFilter = Is(SectionType::RotaryFilter);
    search.withoutFrames = ForceNoFrame();
    search.withPrefilter = IsPrefiltro;
    search.turnHalfCells = ExtraColSelFiltro;
    // Filters of a heat recovery get the extra column only if the configuration treats them like
    // the others.
    search.addExtraColumn = !IsFiltroRec || GetConfigValue("FILTROREC_COMEALTRI") != 0;
    search.checkCapacity = ChecksCapacity();
    search.minSideInfill = GetConfigValue("MINTAMPFILTROX");
    return search;
}

std::optional<ResultFiltro> CFiltri::FindBank(FilterCriterion criterion)
{
    if (!IsSelectionAutomatic()) {
        const FilterCell* half = PrescribedCell(Half);
        // When only a half cell is prescribed, it also takes the place of the whole one; with
        // neither, there is no bank.
        const FilterCell* whole = PrescribedCell(Whole) ? PrescribedCell(Whole) : half;
        return whole ? MakeSearch(criterion).ArrangePrescribed(*whole, half) : std::nullopt;
    }

    // All the filters of a unit grow together.
    const COffer& offer = Offer();
    // Only filters at earlier positions that already have a bank count, so sections must be
    // calculated in order of position. If one of them ended at step 3, this search starts at 3.
    for (CBaseSect* section : offer.Sections()) {
        if (const auto* filter = dynamic_cast<CFiltri*>(section);
            filter && filter->GetPosition() < GetPosition() && filter->AreaFiltri > 0)
            PassoExtraDim = std::max(PassoExtraDim, filter->PassoExtraDim);
    }
    // Fixed dimensions rule out growth unless the return height is being optimised.
    const bool mayGrow = !offer.unit.MISUREFISSATE || offer.unit.OTTIMIZZAHRIPRESA;
    const double passage = offer.GetBase1(GetPosition()) / 1e3 * offer.GetAlt1(GetPosition()) / 1e3;
    const double inside = offer.GetBaseInt(kWholeUnit) / 1e3 * offer.GetAltInt(kWholeUnit) / 1e3;
    // The search is rebuilt at each step because it holds the face sizes as read when it was made.
    // The loop ends at the first bank found, after one try if growth is barred, or at
    // kLastEnlargement.
    for (;; ++PassoExtraDim) {
        const CellSearch search = MakeSearch(criterion);
        const auto bank =
            search.ChooseFilterResult(search.SelectFilterCells(), IsFiltroRec ? kRecoveryPassage : passage,
                                      IsFiltroRec ? search.width * search.height / 1e6 : inside);
        if (bank || !mayGrow || PassoExtraDim >= kLastEnlargement)
            return bank;
    }
}

void CFiltri::ClearBank()
{
    Gruppi = {};
    AreaFiltri = BaseFiltri = AltFiltri = 0;
    PassoExtraDim = 0;
}

void CFiltri::CalcolaFiltri(std::optional<FilterCriterion> criterion)
{
    // FindBank only ever raises PassoExtraDim, so without this reset a recalculation would start
    // from the step of the previous one.
    ClearBank();
    std::optional<ResultFiltro> bank = FindBank(criterion.value_or(FilterCriterion{Offer().unit.CRITFILTRI}));
    // The counts come before the pre-filters, because FillGruppoFromCatalog copies the number of
    // cells behind each group.
    if (bank && !IsSelectionAutomatic())
        ApplyPrescribedCounts(*bank);
    const bool found = bank && (!IsPrefiltro || AddPrefilters(*bank));
    m_initialised = found;
    SetError(!found);
    if (!found) {
        // A failed attempt may have filled pre-filter groups and raised PassoExtraDim, so both are
        // cleared again.
        ClearBank();
        SetMessageId(kNoFilterFits);
        return;
    }
    // Only this method's own message is withdrawn; one set for another reason stays.
    if (GetMessageId() == kNoFilterFits)
        SetMessageId({});

    // Measured from the bank, where whole and half cells are still counted apart, and after
    // AddPrefilters, which may have changed the frames.
    MeasureBank(*bank);
    Gruppi[Whole] = bank->intere;
    // From here on the whole group carries the rows and columns of the entire grid: 2 whole rows
    // and 1 half row give 3.
    Gruppi[Whole].Righe += bank->mezze.Righe;
    Gruppi[Whole].Colonne += bank->mezze.Colonne;
    if (bank->mezze.NCelle > 0)
        Gruppi[Half] = bank->mezze;
    Gruppi[Extra] = bank->extra;
    if (!IsSelectionAutomatic() && bank->extra.NCelle > 0)
        Gruppi[Whole].Colonne += 1 - bank->extra.NCelle;
}

void CFiltri::ApplyPrescribedCounts(ResultFiltro& bank)
{
    GruppoCelle& whole = bank.intere;
    GruppoCelle& half = bank.mezze;
    whole.NCelle = m_prescribed.NCelleMacchinaIntere;
    half.NCelle = half.IdFiltro > 0 ? m_prescribed.NCelleMacchinaMezze : 0;
    // Half cells beyond those of the full strip are turned into the other one.
    bank.ColonnaMezzeRuotate = ExtraColSelFiltro && half.Righe > 0 && half.NCelle > whole.Colonne * half.Righe;
    // With 3 whole rows and 1 half column, 5 half cells exceed the 3 that fit, so the remaining
    // ones form a turned row.
    bank.RigaMezzeRuotate = ExtraColSelFiltro && half.Colonne > 0 && half.NCelle > whole.Righe * half.Colonne;

    if (const FilterCell* cell = PrescribedCell(Extra)) {
        // The extra cell is taken without a frame, and its own depth serves as LenTel.
        bank.extra = GruppoCelle(*cell, FilterCell::kNoFrame);
        bank.extra.Arrange(m_prescribed.NCelleMacchinaExtra, 1);
        bank.extra.LenTel = cell->DIMC;
    }
}

void CFiltri::MeasureBank(const ResultFiltro& bank)
{
    const GruppoCelle& whole = bank.intere;
    const GruppoCelle& half = bank.mezze;
    const GruppoCelle& extra = bank.extra;
    double width = bank.OuterWidth();
    double height = bank.OuterHeight();
    double area = bank.BareArea() * 1e6;
    // A turned cell lies on its side, so its outer height adds to the width: a half cell framed at
    // 305 by 610 widens the bank by 305. The turned row below does the same with its base.
    if (bank.ColonnaMezzeRuotate) {
        width += half.AltTel;
        area += half.DimA * whole.DimB * std::max(1, whole.Righe);
    }
    if (bank.RigaMezzeRuotate) {
        height += half.BaseTel;
        area += half.DimA * half.DimB * whole.Colonne;
    }
    if (IsSelectionAutomatic()) {
        width += extra.DimB * extra.Colonne;
        area += extra.DimB * extra.DimA * extra.NCelle;
    } else if (extra.NCelle > 0) {
        // Prescribed extra cells stand side by side, each adding its width, and the area becomes
        // the full outer rectangle.
        width += extra.DimB * extra.NCelle;
        area = width * height;
    }
    // A lower bound for the area: 4 cells of 592 by 592 and 2 of 287 by 592 give 1741664 mm²,
    // about 1.74 m².
    const double ofCells = whole.DimA * whole.DimB * whole.NCelle + half.DimA * half.DimB * half.NCelle;
    BaseFiltri = width / 1e3;
    AltFiltri = height / 1e3;
    AreaFiltri = std::max(area, ofCells) / 1e6;
}

/// Puts a pre-filter in front of every cell; the deep ones when the shallow ones cannot carry the flow.
bool CFiltri::AddPrefilters(ResultFiltro& bank)
{
    // Each try refills the three pre-filter groups, so nothing remains of a rejected depth. The
    // frames in the bank are changed only once the depth is accepted.
    const auto tryDepth = [&](int depth, int kind) {
        const double capacity = FillGruppoFromCatalog(PreWhole, bank.intere, depth, kind) +
                                FillGruppoFromCatalog(PreHalf, bank.mezze, depth, kind) +
                                FillGruppoFromCatalog(PreExtra, bank.extra, depth, kind);
        // Without the capacity check, or with prescribed cells, the first depth tried is accepted,
        // even if the catalogue had no matching pre-filter.
        if (ChecksCapacity() && IsSelectionAutomatic() && Offer().GetPortata(GetPosition()) > capacity)
            return false;
        const int frameDepth = depth == kDeepPrefilter ? GetTelaioPrefiltri98() : GetTelaioPrefiltri48();
        DeepenFrame(bank.intere, frameDepth);
        DeepenFrame(bank.mezze, frameDepth);
        return true;
    };
    if (TipoPrefiltro == filter_kind::Panel98)
        return tryDepth(kDeepPrefilter, TipoPrefiltro);
    // The first success ends the chain: the chosen kind shallow, then the same kind deep, then the
    // 98 mm panel.
    return tryDepth(kShallowPrefilter, TipoPrefiltro) || tryDepth(kDeepPrefilter, TipoPrefiltro) ||
           tryDepth(kDeepPrefilter, filter_kind::Panel98);
}

/// Returns the air flow that the group may take; 0 when the catalogue has no such pre-filter.
double CFiltri::FillGruppoFromCatalog(Index group, const GruppoCelle& behind, int depth, int kind)
{
    Gruppi[group] = {};
    // A group without cells keeps an empty pre-filter group and adds no capacity.
    if (behind.NCelle < 1)
        return 0;
    const FilterCell* cell = FindFilterCell(kind, EfficienzaPrefiltro, behind.DimA, behind.DimB, depth);
    if (!cell)
        cell = FindFilterCell(kind, EfficienzaPrefiltro, behind.DimB, behind.DimA, depth);
    // Only the panel kind that belongs to the depth may fall back to a cell of another depth; a
    // bag pre-filter, for example, may not.
    const bool usualDepth = kind == (depth == kDeepPrefilter ? filter_kind::Panel98 : filter_kind::Panel48);
    if (!cell && usualDepth)
        cell = FindFilterCell(kind, EfficienzaPrefiltro, behind.DimB, behind.DimA);
    if (!cell)
        return 0;

    GruppoCelle& cells = Gruppi[group] = GruppoCelle(*cell, behind.IsFramed() ? cell->IDDIMTELAIO : 0);
    cells.NCelle = behind.NCelle;
    // The match may have been found with its sides swapped, so the pre-filter takes the face of
    // the cell it stands in front of.
    cells.DimA = behind.DimA;
    cells.DimB = behind.DimB;
    return cells.Capacity();
}

// Despite its name this is a frame depth and not an id: DeepenFrame searches for it as DIMCTEL.
// The same holds for the 48 mm one.
int CFiltri::GetTelaioPrefiltri98()
{
    return GetConfigInt("TELAIOPREFILTRI98");
}

int CFiltri::GetTelaioPrefiltri48()
{
    return GetConfigInt("TELAIOPREFILTRI48");
}
