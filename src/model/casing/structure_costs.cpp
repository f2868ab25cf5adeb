/*
 * Works out what the structure of each module costs and weighs: frame and omega profiles, gaskets,
 * corners, packing and roof. CalcolaCostiStruttura clears the unit's cutting lists and passes over
 * the visible modules twice, first for the frames and then for the omega profiles; each pass
 * writes rows into the module's strutturaVal and adds pieces to lists the whole unit shares. The
 * weight functions go their own way through the same helpers, JointPieces, IsRealProfile and
 * CutLength, so that costs and weights agree on which pieces exist. They read the roof's weight
 * from the cost rows when the roof is not cut into sheets, so the costs have to be up to date by
 * then.
 */
#include "model/casing/structure_costs.h"

#include "core/config.h"
#include "core/prices.h"
#include "model/casing/base_frame.h"
#include "model/casing/casing_state.h"
#include "model/casing/casing_steps.h"
#include "model/casing/component_costs.h"
#include "model/casing/house_rules.h"
#include "model/casing/roof_price.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/wall_panels.h"
#include "model/offer/offer.h"
#include "model/pricing/production_times.h"
#include "model/pricing/sheet_prices.h"
#include "model/pricing/structure_prices.h"
#include "model/sections/base_sect.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace casing {
namespace {

using Module = infoPannelliSezione;

namespace txt {
constexpr TextId FrameProfiles{155000};
constexpr TextId OmegaProfiles{155010};
constexpr TextId Corners{155020};
constexpr TextId OmegaJoints{155030};
constexpr TextId Gaskets{155080};
constexpr TextId RoofSheet{155090};
constexpr TextId Packing{155110};
} // namespace txt

constexpr int kEdges = 12;
// Two cuts of the same kind and code share a row of the cutting list when they differ by less than
// this.
constexpr double kSameCut = 0.2; ///< mm
// Added beyond both long sides of every module, and at the two ends of the unit.
constexpr double kRoofOverhang = 70;

/// The cut lengths of the module's frame profiles: the four of the floor, the four posts, the four of the top.
std::array<double, kEdges> Edges(const FrameCuts& cuts)
{
    // FrameCuts is taken apart by position as length, height, width; a change in the order of its
    // members would silently swap them here. Cuts of 2000, 1000 and 1500 mm give four of each, 18
    // m in all.
    const auto [length, height, width] = cuts;
    return {length, width, length, width, height, height, height, height, length, width, length, width};
}

// The corner reduction comes off each edge once, and the height also loses a profile above and
// below. With a reduction of 60 and a profile of 50, a module 2000 long and 1200 high gets cuts of
// 1940 and 1040.
FrameCuts CutsBetweenCorners(const COffer& offer, const Module& module)
{
    const double corners = GetRiduzioneProfiloAngolo(offer);
    return {module.lunghezza - corners, module.altezza - 2 * offer.GetProf() - corners, module.larghezza - corners};
}

/// A section shipped in parts is held by each of them, but ships with one, which weighs it as the unit's weight has
/// it: the first ordinary module that holds it, or, when the arrangement has left none, the first part that does.
bool Ships(const std::vector<Module>& modules, const Module& module, const CBaseSect* section)
{
    const auto holds = [&](const Module& other) { return other.Holds(section); };
    const auto ordinary = [&](const Module& other) { return other.tipoModulo == 0 && other.Holds(section); };
    auto shipping = std::ranges::find_if(modules, ordinary);
    if (shipping == modules.end())
        shipping = std::ranges::find_if(modules, holds);
    // The comparison is by address, so the module must be an element of that list and not a copy.
    // A section that no module holds counts as shipping with whichever module is asked about.
    return shipping == modules.end() || &*shipping == &module;
}

// Appends one entry for each sheet part of the section and, by recursion, of the sections inside
// it. Parts that are not cut from sheet, have no area or are unknown to the catalogue are left
// out.
void AddSheetMetalOf(CBaseSect& section, std::vector<infoEl>& items)
{
    for (const CQuotaLamiera& part : section.SheetParts()) {
        const catalogue::SheetMetal* sheet = catalogue::FindSheetMetal(part.materiale, part.spessore);
        if (!part.IsCutFromSheet() || part.area <= 0 || !sheet)
            continue;
        // A sheet without an article in the price list is still entered with its weight, only with
        // a default Money as its price.
        const CPrezziAccessor* article = CPrezzi::Seek(sheet->code);
        AddInfoEl(
            {part.materiale, part.spessore, part.area * sheet->weight, article ? article->price : Money(), sheet->code},
            items);
    }
    for (CBaseSect* inner : section.SubSections())
        AddSheetMetalOf(*inner, items);
}

/// The area, in m², of each module's roof where that is not cut into sheets. To be asked in the modules' order.
class RoofAreas {
public:
    explicit RoofAreas(const COffer& offer) : m_offer(offer), m_modules(offer.Casing().m_moduli) {}

    // Modules of a horizontal unit are independent of each other, and those with an odd tipoModulo
    // give 0. In a vertical unit the upper row adds to m_covered as it is asked, and a lower
    // module gets only the length that remains uncovered, so asking twice or out of order changes
    // the result.
    double Of(int index)
    {
        const Module& module = m_modules[index];
        // The first and the last module each have one free end: 70 for either, 140 for a module
        // that is both, 0 for one in between.
        double ends = kRoofOverhang * ((index == 0) + (index + 1 == std::ssize(m_modules)));
        // Takes ends by reference, so the overhang added further down still counts. A lone module
        // 2000 long and 1500 wide with a frame of 100 gives (2100 + 140) x (1600 + 140) / 1e6 =
        // 3.8976 m².
        const auto area = [&](double length) {
            return (length + ends) * (module.larghezza + Frame(module) + 2 * kRoofOverhang) / 1e6;
        };
        const double length = module.lunghezza + Frame(module);
        if (!m_offer.unit.Verticale)
            return module.tipoModulo % 2 == 1 ? 0 : area(length);

        constexpr int kTallSection = 2400;
        CBaseSect* returnSection = m_offer.GetReturnSection();
        // A return section of exactly 2400 is not tall yet, and neither is a missing one.
        const bool tall = returnSection && returnSection->GetHeight() > kTallSection;
        if (module.superiore || (module.conRipresa && !tall)) {
            if (module.conRipresa && (!tall || module.tipoModulo == 1))
                ends += kRoofOverhang;
            m_covered += length;
            return area(length);
        }
        // With a layout 5000 long, 3000 of it covered and no module after this one, 2000 is left
        // exposed. A result of zero or less means that the upper row covers the module entirely,
        // and it gets no roof.
        double exposed = m_offer.layout.length - m_covered;
        for (size_t later = index + 1; later < m_modules.size(); ++later)
            exposed -= m_modules[later].lunghezza + Frame(module);
        return !module.conRipresa && exposed > 0 ? area(exposed) : 0;
    }

private:
    // Two profiles, one for each side of the module.
    double Frame(const Module& module) const { return 2 * module.ProfileSize(m_offer.GetProf()); }

    const COffer& m_offer;
    const std::vector<Module>& m_modules;
    double m_covered = 0; ///< by the upper row so far, mm
};

/// Fills the structure rows of one module, and books its pieces to the unit's lists.
class ModuleCosts {
public:
    ModuleCosts(COffer& offer, int index)
        : m_offer(offer), m_state(offer.Casing()), m_prices(offer.UnitState<pricing::StructurePrices>()),
          m_module(m_state.m_moduli[index]), m_index(index)
    {
    }

    // Has to run before AddOmegaProfiles on the same module: it resets structureShare, to whose
    // times the omega profiles then add.
    void AddFrame(RoofAreas& roofAreas)
    {
        m_module.structureShare = {};
        const double metres = AddFrameProfiles();
        // Each edge carries two gaskets, hence twice the metres and 24 pieces for the 12 edges.
        AddGaskets(component::Gaskets, 2 * metres, 2 * kEdges);
        AddCorners();
        AddPacking();
        AddRoof(roofAreas);
        // Empties the row after the roof as well, so that nothing from an earlier calculation
        // remains in it.
        ClearRow(component::Roof + 1);
        for (CBaseSect* section : m_module.sezioni)
            if (Ships(m_state.m_moduli, m_module, section))
                AddSheetMetalOf(*section, m_module.structureShare.voci);
        // Comes after the loop because it is given the complete list of sheet metal entries.
        CreaCostiElementi(m_offer, m_module.strutturaVal, m_module.structureShare.voci);
    }

    // Cuts each real profile into the pieces its joints leave, lists and times them, then fills
    // the omega, gasket and joint rows from the totals. It closes the module's structure costs
    // with SumShares, so no row may be written after it.
    void AddOmegaProfiles()
    {
        // Sets apart the pieces of different walls in the cutting list: wall 0 gets key 0, wall 1
        // gets 250, wall 2 gets 500. Frame profiles use -1 and so never share an entry with them.
        constexpr int kWallKey = 250;
        const QString ownCode = CodeOf(series_code::Omega, component::OmegaProfiles);
        QString jointCode = CodeOf(series_code::Joint, component::OmegaJoints);
        int count = 0;
        double metres = 0;
        for (int wallIndex = 0; wallIndex < std::ssize(m_module.pareti); ++wallIndex) {
            for (const infoOmega& profile : m_module.pareti[wallIndex]) {
                if (!IsRealProfile(profile))
                    continue;
                const int kind = 10 * profile.tipoProfilo + summary_kind::Omega;
                const QStringList special = SpecialCodes(kind);
                jointCode = special.value(1, jointCode);
                for (const infoOmega& piece : JointPieces(m_module, wallIndex, profile)) {
                    // The end pieces may use up a short piece completely; it is then neither
                    // listed nor counted, and gets no gaskets or joints.
                    const double length = CutLength(piece, m_prices);
                    if (length <= 0)
                        continue;
                    ListProfile(kind, special.value(0, ownCode), length, wallIndex * kWallKey);
                    AddTime(ownCode, m_offer.GetAltEsterna(kWholeUnit), 1);
                    metres += length / 1000;
                    ++count;
                }
            }
        }
        SetProfileRow(component::OmegaProfiles, ownCode, txt::OmegaProfiles, metres, m_prices.m_sfridoOmega);
        AddGaskets(component::OmegaGaskets, 2 * metres, 2 * count);
        // One joint at either end of every piece, but only where end pieces are in use: 5 pieces
        // need 10.
        const int joints = m_prices.endPieces ? 2 * count : 0;
        SetRow(component::OmegaJoints, CodeOf(series_code::Joint, component::OmegaJoints), txt::OmegaJoints, "NR",
               joints);
        if (joints > 0)
            AddTime(jointCode, count, joints);
        SumShares(m_module);
    }

private:
    // A code set on the module itself goes before that of the unit's component.
    QString CodeOf(series_code::Index own, int place) const
    {
        return m_module.testi[own].isEmpty() ? m_state.Component(place).codice : m_module.testi[own];
    }

    // The time is booked to the module as a side effect, and also returned so that AddGaskets can
    // tell whether the code gave any.
    double AddTime(const QString& code, double size, double quantity)
    {
        return pricing::CalcolaTempoCodice(m_offer, code, size, quantity, &m_module.structureShare.tempi);
    }

    /// A module of another profile series is priced and weighed by that series' component.
    infoCompStrut& SetRow(int place, const QString& code, TextId description, const char* unit, double quantity)
    {
        // Omega gaskets have no component of their own here and take price and weight from the
        // frame's gaskets.
        const infoCompStrut& ofUnit = m_state.Component(place == component::OmegaGaskets ? component::Gaskets : place);
        // An unknown code falls back to the unit's component, so the row is still priced, though
        // not by the module's own series.
        const infoCompStrut* own =
            code.isEmpty() || code == ofUnit.codice ? nullptr : pricing::FindStructureComponent(code);
        // Overwrites the whole row with a copy of the component, so changes to quantity, weight or
        // price must follow this call, as in SetProfileRow and AddRoof.
        infoCompStrut& row = m_module.strutturaVal.at(place) = own ? *own : ofUnit;
        row.nome = row.descrizione = UiText(description);
        row.unita = QLatin1String(unit);
        row.misura = quantity;
        row.tempi = {};
        SetQuantity(row, quantity, quantity * row.pesoUnitario);
        return row;
    }

    // Sets the amount from the row's current price, so the price has to be in place first.
    static void SetQuantity(infoCompStrut& row, double quantity, double weight)
    {
        row.quantita = quantity;
        row.peso = weight;
        row.importo = ConvertCurrency(row.prezzo, quantity);
    }

    /// Profiles are measured in metres but bought by weight, with the offcuts.
    void SetProfileRow(int place, const QString& code, TextId description, double metres, double waste)
    {
        // SetRow has just turned the metres into weight. For 18 m at 2 kg per metre and a waste of
        // 0.1, the weight stays 36 kg while 39.6 kg are bought; misura keeps the 18 m.
        infoCompStrut& row = SetRow(place, code, description, "KG", metres);
        SetQuantity(row, row.peso * (1 + waste), row.peso);
    }

    void ClearRow(int place) { m_module.strutturaVal.at(place) = {}; }

    // Counts one piece in the unit's cutting list, and within its row under the module, numbered
    // from 1, and the key. Cuts of 1000.0 and 1000.1 become a single row of 2 pieces with the
    // length of the first, while the code summary adds their true lengths, 2000.1.
    void ListProfile(int kind, const QString& code, double length, int key)
    {
        CSortingProfiliArray& list = m_state.m_profili;
        auto row = std::ranges::find_if(list, [&](const ProfiliDim& other) {
            return other.tipo == kind && other.codice == code && std::abs(other.lunghezza - length) < kSameCut;
        });
        if (row == list.end())
            row = list.insert(row, {.lunghezza = length, .tipo = kind, .codice = code});
        ++row->quantita;
        const auto share = std::ranges::find_if(
            row->moduli, [&](const profModulo& entry) { return entry.modulo == m_index + 1 && entry.indice == key; });
        if (share != row->moduli.end())
            ++share->quantita;
        else
            row->moduli.push_back({m_index + 1, 1, key});
        SummaryRow(m_state.m_riepilogoCodici, kind, code).lunghezza += length;
    }

    /// The codes of a special omega profile and of its joint; empty for an ordinary one.
    QStringList SpecialCodes(int kind) const
    {
        QStringList codes;
        const std::vector<pricing::StructureComponent>* components = pricing::StructureComponents();
        if (!components || !m_prices.endPieces || IsOneOf(kind, summary_kind::Omega, 20 + summary_kind::Omega))
            return codes;
        // The caller takes the first match as the profile and the second as its joint, so the
        // order of the component table matters.
        for (const pricing::StructureComponent& candidate : *components)
            if (candidate.omegaKind == kind)
                codes.push_back(candidate.codice);
        return codes;
    }

    /// Gives their metres.
    double AddFrameProfiles()
    {
        const QString code = CodeOf(series_code::Profile, component::FrameProfiles);
        const auto edges = Edges(GetFrameCuts(m_offer, m_module));
        double metres = 0;
        for (const double length : edges) {
            // The key -1 leaves the wall out, as an edge of the frame belongs to none.
            ListProfile(summary_kind::FrameProfile, code, length, -1);
            AddTime(code, length, 1);
            metres += length / 1000;
        }
        SetProfileRow(component::FrameProfiles, code, txt::FrameProfiles, metres, m_prices.m_sfridoProfili);
        return metres;
    }

    /// A gasket is timed by the piece, or failing that by the metre.
    void AddGaskets(int place, double metres, int pieces)
    {
        // The code NOGUARN means no gaskets: the row stays, with 0 metres and no time. The code -1
        // gets no time either, but keeps its metres.
        const QString code = m_module.GasketCode();
        const bool none = code == "NOGUARN";
        if (none)
            metres = 0;
        SetRow(place, code, txt::Gaskets, "MT", metres);
        // The piece time is tried first; only when it comes to nothing is the code with MT
        // appended timed by the metre, so a gasket is never charged both ways.
        if (!none && code != "-1" && AddTime(code, pieces, pieces) <= 0)
            AddTime(code + "MT", metres, metres);
        SummaryRow(m_state.m_riepilogoCodici, summary_kind::Gasket, code).lunghezza += metres;
    }

    void AddCorners()
    {
        const QString code = CodeOf(series_code::Corner, component::Corners);
        const int count = m_prices.cornersPerModule;
        SetRow(component::Corners, code, txt::Corners, "NR", count);
        AddTime(code, count, count);
        SummaryRow(m_state.m_riepilogoCodici, summary_kind::Corner, code).quantita += count;
    }

    // Measures the packing as a surface for kind 1 and as a volume for other kinds. A unit without
    // packing, or a configured kind of 0, clears the row.
    void AddPacking()
    {
        constexpr int kWrapped = 1;
        const int kind = m_offer.unit.IMBALLAGGIO ? GetConfigInt("TIPOIMBALLO") : 0;
        if (kind == 0) {
            ClearRow(component::Packing);
            return;
        }
        const double frame = 2 * m_module.ProfileSize(m_offer.GetProf());
        const double length = m_module.lunghezza / 1000;
        const double width = (m_module.larghezza + frame - m_offer.GetSpessPannPos()) / 1000;
        const double height = m_module.altezza / 1000;
        // Wrapping covers four sides and the top: 2 m long, 1 m wide and 1.5 m high give 2 x 3 x
        // 1.5 + 2 = 11 m². A crate is measured with the frame added to its length, since the width
        // already has it: with a frame of 100 mm, 2.1 x 1 x 1.5 = 3.15 m³.
        const double measure = kind == kWrapped ? 2 * (length + width) * height + length * width
                                                : (length + frame / 1000) * width * height;
        SetRow(component::Packing, {}, txt::Packing, kind == kWrapped ? "MQ" : "MC", measure);
        AddTime("IMBALLOMQ", measure, 1);
    }

    void AddRoof(RoofAreas& roofAreas)
    {
        constexpr double kTimedSheetSize = 800;
        constexpr const char* kTimeCodes[] = {"LAMZN", "LAMALL", "LAMINOX", "LAMPREP"};
        const int material = m_offer.unit.Costruzione;
        const auto sheet =
            HasRoof(m_offer) ? pricing::GetDatoLamiera(m_offer, material, GetSpessoreTetto(m_offer)) : std::nullopt;
        if (!sheet) {
            ClearRow(component::Roof);
            return;
        }
        const double area = roofAreas.Of(m_index);
        // The area stays in misura, while price, weight, quantity and amount are replaced below
        // because the roof is bought by weight, with its losses.
        infoCompStrut& row = SetRow(component::Roof, {}, txt::RoofSheet, "KG", area);
        row.prezzo = sheet->price;
        row.peso = area * sheet->weight;
        row.quantita = row.peso * sheet->LossFactor();
        row.importo = pricing::GetCostoLamiera(m_offer, material, area, sheet->thickness);
        // Material 1 takes the first code and 4 the last; values outside are drawn to the nearer
        // end, so 0 is timed as LAMZN and 7 as LAMPREP.
        AddTime(kTimeCodes[std::clamp<int>(material, 1, std::size(kTimeCodes)) - 1], kTimedSheetSize, area);
    }

    COffer& m_offer;
    CasingState& m_state;
    const pricing::StructurePrices& m_prices;
    Module& m_module;
    int m_index;
};

// Weighs frame, corners, omega profiles, joints and gaskets from the unit weights of the
// components. It does not read the cost rows, but must pick the same omega pieces as
// AddOmegaProfiles.
double FrameWeight(COffer& offer, const Module& module)
{
    const pricing::StructurePrices& prices = offer.UnitState<pricing::StructurePrices>();
    const auto each = [&](int place) { return offer.Casing().ComponentWeight(&module, place); };
    // The weight uses the cuts between the corners even for a covered frame, where the costs take
    // theirs from GetFrameCuts.
    const auto edges = Edges(CutsBetweenCorners(offer, module));
    const double frameMetres = std::accumulate(edges.begin(), edges.end(), 0.0) / 1000;

    double weight = frameMetres * each(component::FrameProfiles) + prices.cornersPerModule * each(component::Corners);
    // Gaskets run along the frame and the omega profiles, as they are bought; a line between two panels has none.
    double sealedMetres = frameMetres;
    for (int index = 0; index < std::ssize(module.pareti); ++index) {
        for (const infoOmega& profile : module.pareti[index]) {
            if (!IsRealProfile(profile))
                continue;
            for (const infoOmega& piece : JointPieces(module, index, profile)) {
                const double metres = CutLength(piece, prices) / 1000;
                if (metres <= 0)
                    continue;
                sealedMetres += metres;
                weight +=
                    metres * each(component::OmegaProfiles) + (prices.endPieces ? 2 * each(component::OmegaJoints) : 0);
            }
        }
    }
    // Two gaskets along every sealed metre: 18 m of frame and 2 m of omega profile weigh in with
    // 40 m.
    return weight + 2 * sealedMetres * each(component::Gaskets);
}

// Panels on inactive walls, empty ones and those without area weigh nothing.
double PanelWeight(const Module& module)
{
    double weight = 0;
    for (int index = 0; index < std::ssize(module.pareti); ++index)
        for (const svilPann& panel : module.pareti[index].pannelli)
            if (IsWallActive(module, index) && !panel.bEmpty && panel.area > 0)
                weight += panel.pesoEsterno + panel.pesoInterno + panel.pesoIsolante + panel.pesoMq + panel.pesoExtra1 +
                          panel.pesoExtra2;
    return weight;
}

} // namespace

// Takes out of a profile the stretches that the sections' joints cut away, and returns what
// remains, which may be nothing. For a profile from 0 to 1000, a cut from 400 to 600 leaves 0-400
// and 600-1000; a further cut from 300 to 500 shortens the first to 0-300 and leaves the second
// whole.
std::vector<infoOmega> JointPieces(const infoPannelliSezione& module, int wallIndex, const infoOmega& profile)
{
    std::vector<infoOmega> pieces{profile};
    for (CBaseSect* section : module.sezioni) {
        const std::optional<std::array<double, 2>> cut = section->GetJointCut(module, wallIndex, profile);
        if (!cut)
            continue;
        // Cuts are given from the start of the whole profile, not of the piece, so they are always
        // offset from here, however often it has been split.
        const double start = profile.orizzontale ? profile.posx : profile.posy;
        std::vector<infoOmega> left;
        for (const infoOmega& piece : pieces) {
            const double from = profile.orizzontale ? piece.posx : piece.posy, to = from + piece.lunghezza;
            // The part before the cut and the part after it. A cut that misses the piece leaves
            // one of them whole and the other with b <= a, which is dropped.
            for (const auto [a, b] : {std::array{from, std::min(to, start + (*cut)[0])},
                                      std::array{std::max(from, start + (*cut)[1]), to}}) {
                if (b <= a)
                    continue;
                infoOmega kept = piece;
                (profile.orizzontale ? kept.posx : kept.posy) = a;
                kept.lunghezza = b - a;
                left.push_back(kept);
            }
        }
        pieces = std::move(left);
    }
    return pieces;
}

// A line that only divides two panels is no profile to buy, unless its kind lies above the
// division kinds.
bool IsRealProfile(const infoOmega& profile)
{
    return !profile.soloDivisione || profile.tipoProfilo > profile_kind::LastDivisionKind;
}

// Takes an end piece off both ends of a jointed profile: 1000 mm with a reduction of 15 is cut to
// 970. The result may be zero or negative for a short piece, and callers must skip it.
double CutLength(const infoOmega& profile, const pricing::StructurePrices& prices)
{
    const bool jointed =
        profile.tipoProfilo == profile_kind::Corner || (!profile.soloDivisione && profile.tipoProfilo < 2);
    return profile.lunghezza - (prices.endPieces && jointed ? 2 * prices.omegaReduction : 0);
}

FrameCuts GetFrameCuts(const COffer& offer, const Module& module)
{
    // A covered frame takes height and width from the whole unit, and only the length from the
    // module.
    if (offer.build.TIPOST == kCoveredFrame)
        return {module.lunghezza - offer.GetSpessPannPos(), double(offer.GetAltOmega(kWholeUnit)),
                double(offer.GetBaseInt(kWholeUnit))};
    return CutsBetweenCorners(offer, module);
}

// Recalculates the structure costs of all visible modules. The cutting list and the code summary
// are cleared first because every piece adds to them, so a second run would otherwise count
// everything twice.
void CalcolaCostiStruttura(COffer& offer)
{
    CasingState& state = offer.Casing();
    state.m_profili.clear();
    state.m_riepilogoCodici.clear();
    CalcolaBasamentiLamiera(offer);

    // Puts the module context back on leaving, since the loop below changes it for each module.
    const QScopedValueRollback context(state.context.m_ctxModulo);
    const auto forEachModule = [&](auto step) {
        for (int index = 0; index < std::ssize(state.m_moduli); ++index) {
            state.context.m_ctxModulo = index;
            // Hidden modules keep the rows they had and add nothing to the unit's lists or to the
            // covered roof length.
            if (!state.m_moduli[index].nascosto)
                step(ModuleCosts(offer, index));
        }
    };
    // A single object serves the whole first pass, because it remembers how much roof the earlier
    // modules have covered.
    RoofAreas roofAreas(offer);
    forEachModule([&](ModuleCosts costs) { costs.AddFrame(roofAreas); });
    forEachModule([](ModuleCosts costs) { costs.AddOmegaProfiles(); });
}

void CalcolaPesoStrutturaModuli(COffer& offer)
{
    CasingState& state = offer.Casing();
    for (const int index : ModulesInScope(offer))
        CalcolaPesoStrutturaModulo(offer, state.m_moduli[index], index + 1);
}

// Expects an element of the unit's own module list, as Ships compares addresses, and its number
// counted from 1.
void CalcolaPesoStrutturaModulo(COffer& offer, Module& module, int number)
{
    // A junction stands in no module's sections; the split has given its weight to the one module it ships with.
    module.peso = module.pesoGiunzione;
    // Starts from zero because weights are added up below; without this, each recalculation would
    // grow them.
    module.pesoBasamento = module.pesoCopertura = 0;
    const std::vector<Module>& modules = offer.Casing().m_moduli;
    for (CBaseSect* section : module.sezioni)
        if (Ships(modules, module, section))
            module.peso += section->GetWeight();
    module.pesoPannelli = PanelWeight(module);
    module.pesoStruttura = FrameWeight(offer, module);

    // Pricing the base frame and the roof sheets adds their weights to the module's.
    const QScopedValueRollback scope(offer.Casing().m_moduloSel, number);
    pricing::GetPrezzoBasamento(offer);
    if (IsRoofInSheets(offer))
        GetPrezzoCopertura(offer, true);
    else
        module.pesoCopertura = module.strutturaVal.at(component::Roof).peso;
    module.peso += module.pesoPannelli + module.pesoStruttura;
}

} // namespace casing
