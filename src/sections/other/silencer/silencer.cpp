/*
 * Sizes a silencer's baffles and derives the sound attenuation and pressure drop from them. Unless
 * the user chooses the layout, Recalculate() runs DimensionaSetti(), which fills m_layout and
 * m_attenuazione; a failed sizing puts the section in error, and IsInitialized() then returns
 * false. With the user's choice, CreaCandidati() offers layouts and ApplicaCandidato() copies one
 * into the same members. SilencerCode() decides for attenuation and pressure drop alike whether
 * the tables or the built-in values apply.
 */
#include "sections/other/silencer/silencer.h"

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/attenuation.h"
#include "model/sections/hint.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"

#include <algorithm>

namespace {

// The values of SELEZIONESILENZIATORI; with any other the layout is computed.
constexpr int kChosenByUser = 1;
constexpr int kFromCatalogue = 2;

// The values of TIPOVELPDSILENZIATORE.
constexpr int kInPassage = 1;
constexpr int kOverInnerSection = 2;

// Millimetres, for when neither the accessory nor LARGSETTO gives a thickness.
constexpr double kUsualThickness = 200;

} // namespace

CSilenziatore::CSilenziatore(COffer& offer) : CBaseSectGrid(offer, SectionType::Silencer)
{
    Symbol().widthPercent = 40;
    Symbol().picture.Load("silenziatore.emf");
    Report().technical = "Silenziatore.ogl";
    Report().commercial = "ComSilenziatore.ogl";
}

bool CSilenziatore::IsChosenByUser()
{
    return GetConfigInt("SELEZIONESILENZIATORI") == kChosenByUser;
}

int CSilenziatore::GetTipoSilenziatore()
{
    return GetConfigInt("TIPOSILENZIATORE");
}

double CSilenziatore::Width() const
{
    return Offer().GetBaseInt(GetPosition());
}

double CSilenziatore::AirFlow() const
{
    return Offer().GetPortata(GetPosition());
}

double CSilenziatore::GetLunghezzaSetti() const
{
    return Accessories().Chosen(acc::SilencerLength).VAL1;
}

std::optional<int> CSilenziatore::SilencerCode() const
{
    const int lengthDigit = WholePart(Accessories().Chosen(acc::SilencerLength).VAL3);
    // A VAL3 of -1 marks a length that has no code; Bands() and PressureDropOf() then turn to the
    // built-in values.
    if (lengthDigit == -1 || !HasAccessorio(acc::SilencerLength))
        return std::nullopt;
    // A baffle kind with VAL3 12 and a length with VAL3 3 give the code 123.
    return WholePart(Accessories().Chosen(acc::BaffleKind).VAL3 * 10 + lengthDigit);
}

double CSilenziatore::BaffleThickness(double otherwise) const
{
    const double chosen = Accessories().Chosen(acc::BaffleKind).VAL1;
    const double setting = GetConfigValue("LARGSETTO");
    // The chosen accessory goes before the setting, and the setting before the caller's value;
    // zero or less counts as not given.
    return chosen > 0 ? chosen : setting > 0 ? setting : otherwise;
}

// Every layout takes the same height: the baffles stand on the floor's joints and reach up to the roof's, which the
// setting keeps clear of them.
BaffleLayout CSilenziatore::LayoutFromSettings() const
{
    // m_distSetti holds the gap of the settings at first, and the sizing replaces it with the real
    // one. m_nSetti is not set here and stays 0.
    return {.m_spessoreSetto = GetConfigValue("LARGSETTO"),
            .m_spessoreSettoLat = GetConfigValue("LARGSETTOLAT"),
            .m_distSetti = GetConfigValue("DISTSETTIMAX"),
            .m_distInizialeSetti = GetConfigValue("DISTINIZIALESETTILAT"),
            .m_distSettiLat = GetConfigValue("DISTSETTILATMAX"),
            .m_altezzaSetti = Offer().GetAltInt(GetPosition()) - GetConfigValue("DIFFALTEZZASETTI")};
}

/// As many baffles as keep the velocity below the limit and the gap above the one of the settings.
void CSilenziatore::LimitVelocity(BaffleLayout& layout, double highest) const
{
    // Kept aside because the loop overwrites m_distSetti with each gap it tries.
    const double leastGap = layout.m_distSetti;
    const double thickness = layout.m_spessoreSetto = BaffleThickness(kUsualThickness);
    // With a width of 2000, a thickness of 200 and a least gap of 100, the count starts at 2000 /
    // 300, rounded to 7. Seven leave a gap of 85.7, too narrow; six leave 133.3, and are taken if
    // the velocity through the free 800 mm is within the limit. Each baffle less widens the
    // passage. When nothing fits the count ends at 0, which DimensionaSetti() reports as a
    // failure.
    for (layout.m_nSetti = qRound(SafeDivide(Width(), thickness + leastGap)); layout.m_nSetti > 0; --layout.m_nSetti) {
        layout.m_distSetti = Width() / layout.m_nSetti - thickness;
        // The velocity alone would not do: PassageVelocity() returns 0, not a high value, when the
        // baffles fill the width.
        if (layout.m_distSetti >= leastGap && layout.PassageVelocity(Width(), AirFlow()) <= highest)
            break;
    }
    // The width holds as many gaps as baffles, so half a gap is left at each side wall.
    layout.m_distInizialeSetti = layout.m_distSetti / 2;
}

bool CSilenziatore::ReadCatalogueLayout(BaffleLayout& layout) const
{
    const Row row =
        CDBMacchine().QueryRow("SELECT * FROM [SILENZIATORI] WHERE IDAHU = ? AND SPESSSETTO = ? AND LEN = ?",
                               {Offer().GetIdMacchina(GetPosition()), RoundDecimals(layout.m_spessoreSetto, 0),
                                RoundDecimals(GetLunghezzaSetti(), 0)});
    // Without a row the layout keeps its computed values, and the caller reports the failure.
    if (!row)
        return false;
    layout.m_distSetti = row.Double("DISTSETTI");
    layout.m_distInizialeSetti = row.Double("DISTINIZIALE");
    layout.m_nSetti = row.Int("NSETTI");
    return true;
}

bool CSilenziatore::DimensionaSetti()
{
    BaffleLayout& b = m_layout = LayoutFromSettings();
    // Set before any return: the bands depend on the accessories and not on the layout, so they
    // are there even when the sizing fails.
    m_attenuazione = Bands();
    // A velocity limit goes before everything else: neither the silencer's kind nor the catalogue
    // is looked at then.
    if (const double highest = GetConfigValue("VELARIAMAX"); highest > 0) {
        LimitVelocity(b, highest);
        // No baffle at all keeps both limits: the section is in error rather than priced without baffles.
        return b.m_nSetti > 0;
    }

    if (HasLateralBaffles()) {
        const double between = Width() - 2 * b.m_spessoreSettoLat;
        // Counts the free baffles between the lateral ones. For a width of 2000, lateral baffles
        // of 100 with a gap of 50, and baffles of 200 with a gap of 100, between is 1800 and the
        // count is 1700 / 300 + 1 = 6.67, cut to 6. That makes 7 passages of (1800 - 1200) / 7 =
        // 85.7 mm, the lateral ones included.
        const int count =
            WholePart(SafeDivide(WholePart(between - 2 * b.m_distSettiLat), b.m_distSetti + b.m_spessoreSetto) + 1);
        b.m_nSetti = count + 1;
        b.m_distSetti = b.m_distSettiLat = SafeDivide(between - count * b.m_spessoreSetto, b.m_nSetti);
    } else if (IsOneOf(GetTipoSilenziatore(), 2, 3)) {
        b.m_spessoreSetto = BaffleThickness(b.m_spessoreSetto);
        // With a width of 2000, baffles of 200 and a gap of 100 this gives 7.67, cut to 7; the gap
        // becomes 2000 / 7 - 200 = 85.7, with half of it at each wall.
        b.m_nSetti = WholePart(SafeDivide(Width(), b.m_distSetti + b.m_spessoreSetto) + 1);
        b.m_distSetti = SafeDivide(Width(), b.m_nSetti) - b.m_spessoreSetto;
        b.m_distInizialeSetti = b.m_distSetti / 2;
    } else {
        // A kind outside 1 to 4 keeps the layout of the settings, with a baffle count of 0, and is
        // no error.
        return true;
    }
    // The catalogue is asked last, because its lookup needs the thickness settled above and its
    // row replaces the computed gaps and count. The gap is tested after that, so the test covers
    // both sources.
    return (GetConfigInt("SELEZIONESILENZIATORI") != kFromCatalogue || ReadCatalogueLayout(b)) && b.m_distSetti > 0;
}

std::vector<infoSilenziatore> CSilenziatore::CreaCandidati()
{
    std::vector<infoSilenziatore> candidates;
    BaffleLayout b = LayoutFromSettings();
    b.m_spessoreSetto = BaffleThickness(kUsualThickness);
    // Starts at two baffles and stops before they fill the width: 1000 mm with baffles of 200
    // gives candidates with 2, 3 and 4. A width of no more than two baffles gives an empty list.
    for (b.m_nSetti = 2; b.m_nSetti * b.m_spessoreSetto < Width(); ++b.m_nSetti) {
        // The distance to the wall equals the gap here, so there is one gap more than baffles: two
        // baffles of 200 in 1000 mm leave three gaps of 200.
        b.m_distSetti = b.m_distInizialeSetti = (Width() - b.m_nSetti * b.m_spessoreSetto) / (b.m_nSetti + 1);
        candidates.push_back({b, Bands(), PressureDropOf(b), b.PassageVelocity(Width(), AirFlow())});
    }
    return candidates;
}

void CSilenziatore::ApplicaCandidato(const infoSilenziatore& candidate)
{
    m_layout = candidate.layout;
    // GetPressureDrop() returns this stored value, so after a change of width or air flow a
    // candidate has to be created and applied anew. m_selPos is not set here; while it is -1 the
    // section does not count as initialized.
    m_dpCandidato = candidate.pressureDrop;
    m_attenuazione = candidate.bands;
}

OctaveBands CSilenziatore::Bands() const
{
    const std::optional<int> code = SilencerCode();
    if (!code)
        return BuiltInAttenuation(GetLunghezzaSetti());
    if (const OctaveBands* bands = FindAttenuation(*code))
        return *bands;
    // A code without a row of its own takes the first row of the table; an empty table gives
    // zeros.
    return AttenuationRows().empty() ? OctaveBands{} : AttenuationRows().front().bands;
}

void CSilenziatore::CalcSoundAttenuation(double, bool add)
{
    // m_attenuation is the result that is replaced or, with add, increased; m_attenuazione holds
    // the silencer's own bands and stays as it is.
    for (size_t band = 0; band < m_attenuation.size(); ++band)
        m_attenuation[band] = (add ? m_attenuation[band] : 0) + m_attenuazione[band];
}

double CSilenziatore::PressureDropOf(const BaffleLayout& layout)
{
    const double inPassage = layout.PassageVelocity(Width(), AirFlow());
    const std::optional<int> code = SilencerCode();
    if (!code)
        return BuiltInPressureDrop(layout, GetLunghezzaSetti(), inPassage);

    const int series = Offer().unit.SERIEMAC;
    // For this series the drop is looked up by the section type alone, so the baffle layout has no
    // influence on it.
    if (series == catalogue::kDuctedSeries)
        return GetTablePressureDrop(static_cast<int>(GetSectType()));
    const int rule = GetConfigInt("TIPOVELPDSILENZIATORE");
    // The velocity as if there were no baffles: 7200 m³/h through 1000 x 1000 mm is 2 m³/s over 1
    // m², so 2 m/s.
    const double overInnerSection = SafeDivide(AirFlow() / 3600, Offer().GetAltInt(GetPosition()) * Width() / 1e6);
    return GetTablePressureDrop(*code, rule == kInPassage                                   ? inPassage
                                       : rule == kOverInnerSection && IsOneOf(series, 1, 3) ? overInnerSection
                                                                                            : 0);
}

double CSilenziatore::GetPressureDrop(AirLine)
{
    return !m_initialised ? -1 : IsChosenByUser() ? m_dpCandidato : PressureDropOf(m_layout);
}

void CSilenziatore::InitMachine(int machineId)
{
    // A chosen position counts within the candidates of the former machine, so another machine
    // drops it. While a unit is loading it is kept.
    if (machineId != m_machineId && !Offer().modes.m_bLoading)
        m_selPos = -1;
    CBaseSect::InitMachine(machineId);
    if (!IsChosenByUser())
        Recalculate();
}

bool CSilenziatore::Recalculate(bool quick)
{
    // A quick recalculation sizes nothing, so it keeps the last sizing's error: cleared, baffles that could not be
    // sized would be priced and drawn as if they had been.
    if (quick)
        return true;
    // SetError() gets the result either way, so a sizing that succeeds clears an earlier error. A
    // layout chosen by the user is not sized here; a hint is sent instead.
    if (!IsChosenByUser())
        SetError(!DimensionaSetti());
    else if (IsOnTop() || (Offer().unit.Verticale && m_returnLine))
        SendHint({Hint::RefillSilencer, SectionHint{this}});
    return true;
}

bool CSilenziatore::IsInitialized()
{
    return m_initialised && !HasError() && (!IsChosenByUser() || m_selPos != -1);
}

bool CSilenziatore::CanEndModule(double moduleLength, int sectionCount)
{
    constexpr int kMostSectionsInModule = 7;
    const CBaseSect* next = Next();
    // From the eighth section on, a silencer may end a module that is longer than the minimum,
    // unless a junction or nothing follows. In all other cases the general rule decides.
    return (next && sectionCount > kMostSectionsInModule && moduleLength > Offer().build.minModuleLength &&
            !next->Is(SectionType::Junction)) ||
           CBaseSect::CanEndModule(moduleLength, sectionCount);
}

void CSilenziatore::BuildWalls(infoPannelliSezione& module)
{
    BuildWallsInOnePart(module);
}

// The row is written for a silencer not yet chosen too (SELPOS -1), and loading takes a missing row as -1, so that
// such a unit and older transfer files without the row open as they were saved. A unit's save writes its sections'
// rows anew under new keys and removes the old ones, so no earlier row is left here to delete first.
bool CSilenziatore::Save(const SaveContext& context)
{
    return CBaseSect::Save(context) && context.db.Insert("SEZIONE_SILENZIATORE", {{"IDOffer", context.unitId},
                                                                                  {"IDSezOfferta", context.sectionId},
                                                                                  {"SELPOS", m_selPos}}) != -1;
}

bool CSilenziatore::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    const Rows rows = db.OpenQuery("SELECT * FROM SEZIONE_SILENZIATORE WHERE IDSEZOFFERTA = ?", {sectionId});
    m_selPos = rows.First().Int("SELPOS", -1);
    return rows.Ok();
}
