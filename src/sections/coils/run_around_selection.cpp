/*
 * Runs the selection form for a run-around pair: it keeps the choice lists, the role, the
 * construction of both coils and the size of the unit around the paired coil in step with the
 * section and its partner. Edits arrive through the OnSelchange and changed handlers, which store
 * the choice and then drop or recalculate the pair. Two partner sections talk through hints: the
 * supply section calculates, the exhaust section shows the result and mirrors the partner's coil
 * until then. Lists must be rebuilt before a coil is shown in them, and shown before it is stored
 * back from them.
 */
#include "sections/coils/run_around_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/offer_currency.h"
#include "sections/coils/run_around_lists.h"
#include "sections/coils/tps_coil.h"

#include <cmath>

namespace {

using Side = RunAroundSelection::Side;

constexpr TextId kWater{147340};
constexpr TextId kNoPair{166980};
constexpr TextId kBelowEcodesign{131018};

constexpr int kFewestRows = 4;
constexpr int kMostRows = 12;
constexpr int kUsualRows = 8;
constexpr AirCondition kRoomAir{20, 50};
constexpr double kOutdoorHumidity = 80;

// `coil` is const, yet its members are references, so each assignment lands in the section that
// the PairCoil was taken from.
void SetUsualConstruction(const PairCoil& coil, int maker)
{
    if (maker == coil_maker::HcCoils) {
        coil.geometry = coil_geometry::G3;
        // Four fins per inch is one every 6.35 mm, so this number cannot be compared with the 2.0
        // or 2.5 of the other makers.
        coil.pitch = 4; // fins per inch
        coil.frame = 0;
        coil.tube = coil.fin = 1;
        coil.tubeId = coil.finId = -1;
        return;
    }
    const bool tps = maker == coil_maker::Tps;
    coil.geometry = tps ? int{tps::geometry::G3329S} : GetConfigInt("DEF_GEOM_BATTREC");
    coil.pitch = tps ? 2.0 : 2.5;
    coil.frame = tps ? kDefaultTpsFrame : 0;
    coil.tube = 1;
    coil.fin = tps ? 1 : 0;
    coil.tubeId = coil.finId = -1;
}

/// The outside of a size of the series; of the section's own unit when the catalogue does not give it.
QSizeF ExternalSize(const Row& model, const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    const QSizeF inside(model.Double("BMacchina"), model.Double("HMacchina"));
    // QSizeF counts as empty when either side is zero or less, so a size with only one dimension
    // given also falls back to the unit's own.
    if (inside.isEmpty())
        return {offer.GetBaseEsterna(section.GetPosition()), offer.GetAltEsterna(section.GetPosition())};
    return inside + QSizeF(1, 1) * offer.GetSpessPannPos();
}

// Rounds down after taking off what the unit needs around the coil, to steps of 10 in width and 5
// in height. An outside width of 1237 less 100 gives 1137, hence 1130; a height of 843 less 100
// gives 743, hence 740.
QSizeF RoomIn(QSizeF external, const CBaseSect& coil)
{
    const COffer& offer = coil.Offer();
    return {10 * std::floor((external.width() - offer.GetRiduzioneBaseBatteria(&coil)) / 10),
            5 * std::floor((external.height() - offer.GetRiduzioneAltBatteria(&coil)) / 5)};
}

} // namespace

void RunAroundSelection::OnInitialUpdate()
{
    CoilSelection::OnInitialUpdate();
    if (Offer().modes.m_bLoading || m_pair.IsRecupero())
        return;
    // The built-in maker selects no pairs.
    const CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    // The maker is settled before the role, because OnSelchangeRole builds both coils to the usual
    // construction of COSTRUTTORE.
    TakeMaker(partner ? partner->COSTRUTTORE : makers[makers.Count() - 1].id);
    // Must be set first: ProposeRole leaves the role alone while this is false.
    m_roleProposed = true;
    ProposeRole();
}

// The section's air line decides when the unit has a return line. Without one, a role already set
// is kept, and a new section whose partner is Supply becomes Exhaust.
void RunAroundSelection::ProposeRole()
{
    using namespace pair_role;
    const CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    int role = m_pair.GetAirLine() == AirLine::Return ? Exhaust : Supply;
    if (!Offer().HasReturnLine() && m_pair.IsRecupero())
        role = m_pair.TipoRecupero;
    else if (!Offer().HasReturnLine() && partner && partner->TipoRecupero == Supply)
        role = Exhaust;
    if (!m_roleProposed || role == m_pair.TipoRecupero)
        return;
    m_pair.TipoRecupero = role;
    OnSelchangeRole();
    // OnSelchangeRole is also the handler for the user's own choice and clears the flag, so it is
    // set again here to let the role go on following the air line.
    m_roleProposed = true;
}

void RunAroundSelection::OnUpdate(const HintMessage& message)
{
    const CBattRecHint* fromPartner = message.As<CBattRecHint>();
    switch (message.hint) {
    case Hint::UnitLoaded: ImpostaListe(); break;
    case Hint::Recalculated: OnReload(); break;
    case Hint::DimensionsChanged: FollowHand(); break;
    case Hint::CalculatePair:
        // The hint may reach either section of the pair; only the supply one acts on it, so the
        // pair is calculated once.
        if (m_pair.TipoRecupero == pair_role::Supply)
            OnCalcola();
        break;
    case Hint::PairCalculated:
        if (m_pair.WorksInCooling()) {
            ShowResults();
            PublishChange();
        }
        break;
    case Hint::CoilOptionsChanged: TakeBuiltTubeAndFin(); break;
    case Hint::PairGeometryChanged:
        // The hint names the position of the section it is meant for, so the sender, which has
        // another position, ignores its own message.
        if (fromPartner && fromPartner->position == m_pair.GetPosition() && m_pair.IsRecupero()) {
            CoilAt(fromPartner->toPaired ? Side::Paired : Side::Own).geometry = fromPartner->geometry;
            ShowCoilLists();
            NotifyChanged();
        }
        break;
    case Hint::PairSizeChanged:
        // A hint that carries no CBattRecHint turns the fixed size off.
        m_pair.DIMFT = fromPartner && fromPartner->fixedSize;
        NotifyChanged();
        break;
    default: break;
    }
    // A pair has no verification, and its own rules for the size.
    SectionSelection::OnUpdate(message);
}

void RunAroundSelection::OnReload()
{
    const bool loading = Offer().modes.m_bLoading;
    // A calculated pair keeps its role and sizes through a recalculation of the unit; while
    // loading, the steps below run regardless.
    if (m_pair.calculated && !loading)
        return;
    ProposeRole();
    MirrorPartner();
    SelectAhuModel();
    // The section's row holds what is asked of the pair but not the paired coil's code, outlet air
    // or drops, so for these two makers loading ends with a calculation.
    if (loading && m_pair.IsRecupero() && IsOneOf(m_pair.COSTRUTTORE, coil_maker::Tps, coil_maker::HcCoils))
        OnCalcola();
}

void RunAroundSelection::OnShown()
{
    MirrorPartner();
    NotifyChanged();
}

void RunAroundSelection::FollowHand()
{
    // The hand matters here for TPS only: once the stored hand differs from the one the section
    // now calls for, the pair no longer fits and is dropped.
    if (m_pair.COSTRUTTORE == coil_maker::Tps && m_pair.coilHand != CoilHandOf(m_pair))
        m_pair.DropPair();
}

// Null without a partner, and also when the partner's selection is of another type, so callers
// must test the result.
RunAroundSelection* RunAroundSelection::PartnerSelection() const
{
    CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    return partner ? dynamic_cast<RunAroundSelection*>(&partner->Selection()) : nullptr;
}

void RunAroundSelection::MirrorPartner()
{
    // A calculated pair is left as it is, since both of its coils already belong to one result.
    if (CanEditPairedCoil() || m_pair.calculated)
        return;
    // FindPartner needs no test here: CanEditPairedCoil is true whenever there is no partner, and
    // the method has then returned.
    m_pair.Paired().CopyFrom(m_pair.FindPartner()->Own());
    ShowCoilLists();
}

// Rebuilds the lists for the current maker and replaces a glycol, geometry or frame that the new
// lists lack. The coils are shown last, once their values are sure to be found.
void RunAroundSelection::ImpostaListe()
{
    using namespace coil_geometry;
    makers = ListOfPairMakers();
    roles = ListOfTexts({147670, 147680, 147685});
    calculationModes = ListOfTexts({147816, 147817, 147818});
    liquids = {{1, kWater}};
    rows.Clear();
    for (int count = kFewestRows; count <= kMostRows; ++count)
        rows.Add(count, QString::number(count));
    manifolds = ListOfHcManifolds();
    // SELAHU is a place in this list counted from 1, so the filter and the ORDER BY give the
    // stored number its meaning. Another order would make saved sections select a different size.
    models.Load(CDBMacchine(),
                "SELECT IDMACCHINA, SIGLA, B1, H1, HMacchina, BMacchina FROM macchine "
                "WHERE IDSERIE = ? OR IDSERIE = -1 ORDER BY numeromacchina",
                {Offer().unit.SERIEMAC}, ChoiceList::Plain("SIGLA"), "IDMACCHINA");

    if (m_pair.COSTRUTTORE == coil_maker::Tps) {
        geometries = ListOfTpsGeometries();
        frames = ListOfTpsFrames();
        glycols = ListOfTpsGlycols();
        // Glycol ids differ between makers: 0 is the fallback here, but the HCCOILS list holds
        // just 1 and 3 and falls back to 1.
        if (glycols.IndexOf(m_pair.TipoGlic) < 0)
            m_pair.TipoGlic = 0;
        for (const Side side : {Side::Own, Side::Paired}) {
            const PairCoil coil = CoilAt(side);
            if (geometries.IndexOf(coil.geometry) < 0)
                coil.geometry = tps::geometry::G3329S;
            if (frames.IndexOf(coil.frame) < 0)
                coil.frame = kDefaultTpsFrame;
        }
    } else if (m_pair.COSTRUTTORE == coil_maker::HcCoils) {
        geometries = {{P3012, "1/2inch"}, {G3, "5/8inch"}};
        frames = ListOfTexts({49130, 49140, 49150});
        glycols = {{1, TextId{47311}}, {3, TextId{47331}}};
        if (glycols.IndexOf(m_pair.TipoGlic) < 0)
            m_pair.TipoGlic = 1;
        for (const Side side : {Side::Own, Side::Paired}) {
            const PairCoil coil = CoilAt(side);
            if (geometries.IndexOf(coil.geometry) < 0)
                coil.geometry = G3;
            if (frames.IndexOf(coil.frame) < 0)
                coil.frame = 0;
        }
    } else {
        geometries = {{P60, "P60"}, {P3012, "P3012"}, {P40, "P40"}};
        frames = ListOfTexts({47221, 47222, 47223, 47224});
        glycols = ListOfTexts({47300, 47310, 47320, 47330});
    }
    if (!CBatteriaSect::HasTermostatoOption())
        m_pair.TERMOSTATO = 0;
    ShowCoilLists();
}

void RunAroundSelection::ShowCoilLists()
{
    for (const Side side : {Side::Own, Side::Paired})
        ShowPairCoil(ListsOf(side), m_pair.COSTRUTTORE, CoilAt(side));
}

// The match may move the selected tube and fin, so the lists are stored into the coil after it.
// The partner's copy of this coil is then refreshed, or it would keep the tube and fin first
// chosen.
void RunAroundSelection::TakeBuiltTubeAndFin()
{
    CoilConstruction& lists = ListsOf(Side::Own);
    m_pair.MatchTubeFinCombos(m_pair.COSTRUTTORE, lists.tubes, lists.fins, m_pair.tubeThickness, m_pair.finThickness);
    StorePairCoil(lists, CoilAt(Side::Own));
    if (CBatteriaRecuperoSect* partner = m_pair.FindPartner())
        partner->Paired().CopyFrom(m_pair.Own());
}

// The makers' lists differ (HCCOILS counts its fins per inch), so each coil starts again from the new maker's usual
// construction rather than keep entries that its lists do not hold.
void RunAroundSelection::TakeMaker(int maker)
{
    m_pair.COSTRUTTORE = maker;
    for (const Side side : {Side::Own, Side::Paired})
        SetUsualConstruction(CoilAt(side), maker);
    if (maker == coil_maker::Tps)
        m_pair.COLLMATERIALE = tps::manifold::Steel;
    ImpostaListe();
}

void RunAroundSelection::OnSelchangeCostruttore()
{
    TakeMaker(m_pair.COSTRUTTORE);
    OnCalcola();
}

void RunAroundSelection::OnSelchangeRole()
{
    // A role chosen by the user is no longer overruled by ProposeRole.
    m_roleProposed = false;
    // SetRole comes first because the tray, the outdoor test below and the usual air depend on
    // whether the coil heats or cools.
    m_pair.SetRole(m_pair.TipoRecupero);
    m_pair.CIRCUITIDPMAX = CBatteriaRecuperoSect::kDefaultLiquidDrop;
    m_pair.CONVASCA = m_pair.WorksInCooling();
    m_pair.SetSeparator(0);
    m_pair.paired.PORTATA1 = m_pair.PORT;
    for (const Side side : {Side::Own, Side::Paired}) {
        const PairCoil coil = CoilAt(side);
        // The heating coil stands in outdoor air. In a supply section Own gives true == true,
        // outdoor, and Paired false == true, room air; in an exhaust section the two change
        // places.
        const bool outdoor = (side == Side::Own) == m_pair.IsHeating();
        coil.temperature = outdoor ? Offer().unit.TEMPINVESTERNA : kRoomAir.temperature;
        coil.humidity = outdoor ? kOutdoorHumidity : kRoomAir.humidity;
        coil.rows = kUsualRows;
        SetUsualConstruction(coil, m_pair.COSTRUTTORE);
    }
    // When no size of the series fits the paired coil, it starts with the width and height of the
    // section's own.
    if (!SelectAhuModel()) {
        m_pair.paired.BASE1 = m_pair.BASE;
        m_pair.paired.ALTEZZA1 = m_pair.ALT;
    }
    ShowCoilLists();
    OnInputChanged();
}

void RunAroundSelection::OnSelchangeGeometry(Side side)
{
    // The lists must show the new geometry first, because the next call stores their selection
    // back into the coil.
    ShowCoilLists();
    OnTubeFinOrPitchChanged(side);
    if (const CBatteriaRecuperoSect* partner = m_pair.FindPartner())
        Offer().SendHint({Hint::PairGeometryChanged,
                          CBattRecHint{partner->GetPosition(), CoilAt(side).geometry, side == Side::Own}});
}

void RunAroundSelection::OnTubeFinOrPitchChanged(Side side)
{
    // The rules for the geometry may alter the fin selection, so they are applied before it is
    // stored.
    ApplyFinRules(ListsOf(side), m_pair.COSTRUTTORE, CoilAt(side).geometry);
    StorePairCoil(ListsOf(side), CoilAt(side));
    OnInputChanged();
}

void RunAroundSelection::OnRowsChanged()
{
    m_pair.CIRCUITIDPMAX = CBatteriaRecuperoSect::kDefaultLiquidDrop;
    OnInputChanged();
}

void RunAroundSelection::OnInputChanged()
{
    // A pair not calculated has no price, drop or outlet air of its own that the unit would have to follow.
    if (!m_pair.calculated)
        return;
    m_pair.DropPair();
    Offer().ResetPrice();
    PublishChange();
}

void RunAroundSelection::OnFixedSizeChanged()
{
    // The partner learns of the new setting before the calculation, so both sections hold the same
    // DIMFT when it starts.
    if (m_pair.FindPartner())
        Offer().SendHint({Hint::PairSizeChanged, CBattRecHint{.fixedSize = m_pair.DIMFT != 0}});
    OnCalcola();
}

void RunAroundSelection::OnPairSeparatorChanged()
{
    // The separator changes the price and the section but not the coils, so the pair is kept,
    // unlike after OnInputChanged.
    m_pair.SetSeparator(m_pair.Separatore);
    Offer().ResetPrice();
    PublishChange();
}

void RunAroundSelection::OnModelChanged()
{
    m_pair.SELAHU = models.SelectedIndex() + 1;
    m_pair.paired.BASE1 = models.SelectedRow().Int("B1");
    m_pair.paired.ALTEZZA1 = models.SelectedRow().Int("H1");
    OnInputChanged();
}

// Finds the unit size that suits the paired coil and selects it in `models`. True means a stored
// or matching size was found; false means the unit's own size was put in its place.
bool RunAroundSelection::SelectAhuModel()
{
    PairedCoilData& paired = m_pair.paired;
    if (Offer().modes.m_bLoading && m_pair.SELAHU >= 1 && models.SelectIndex(m_pair.SELAHU - 1)) {
        // With a fixed size the coil takes its width and height from the model again; otherwise
        // the stored ones stand.
        if (m_pair.DIMFT)
            OnModelChanged();
        return true;
    }

    // A coil chosen by its overall size has a face smaller than the room by its manifolds and flanges.
    const bool overall = Offer().unit.FUORITUTTO;
    // For a face of 1000 by 600 the overall size compared is 1150 by 680.
    const int width = paired.BASE1 + (overall ? 150 : 0);
    const int height = paired.ALTEZZA1 + (overall ? 80 : 0);
    for (int index = 0; index < models.Count() && paired.BASE1 > 0; ++index) {
        const Row& model = models[index].row;
        const QSizeF passage(model.Int("B1"), model.Int("H1"));
        // Without overall sizes the room is the passage itself, so the limits below close up and a
        // model fits only when B1 and H1 equal the coil's width and height.
        const QSizeF room = overall ? RoomIn(ExternalSize(model, m_pair), m_pair) : passage;
        if (passage.width() <= width && width <= room.width() && passage.height() <= height &&
            paired.ALTEZZA1 <= room.height()) {
            m_pair.SELAHU = index + 1;
            return models.SelectIndex(index);
        }
    }
    models.SelectID(Offer().unit.IDMacchina);
    // No selection is stored as -1, since 0 would be no place in a list counted from 1.
    m_pair.SELAHU = models.SelectedIndex() < 0 ? -1 : models.SelectedIndex() + 1;
    return false;
}

QSizeF RunAroundSelection::PairedRoom() const
{
    const CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    // With a partner the paired coil stands in this same unit, so the empty row makes ExternalSize
    // measure at the partner's position instead of a model of the series.
    return RoomIn(partner ? ExternalSize({}, *partner) : ExternalSize(models.SelectedRow(), m_pair), m_pair);
}

bool RunAroundSelection::CanEditSizes() const
{
    return !(Offer().unit.FUORITUTTO && m_pair.DIMFT);
}

bool RunAroundSelection::OffersPairSeparator() const
{
    return GetConfigInt("SHOWSEPARATOREBREC") == 1;
}

QString RunAroundSelection::ShownCode(Side side) const
{
    const bool own = side == Side::Own;
    const QString code = own ? m_pair.coilCode : m_pair.paired.code;
    // TPS-IMP's codes go as they are.
    if (code.isEmpty() || m_pair.COSTRUTTORE == coil_maker::Tps)
        return code;
    // In an exhaust section the own coil gives true == false, so it is marked "C: " and the paired
    // one "H: ".
    const bool heating = own == (m_pair.TipoRecupero == pair_role::Supply);
    return (heating ? "H: " : "C: ") + code;
}

QString RunAroundSelection::PairNote() const
{
    constexpr int kLeastEfficiency = 63;
    // A refused pair has no efficiency to judge, so this note comes first.
    if (m_refusedPair)
        return UiText(kNoPair);
    if (!Offer().unit.ECODESIGN || !m_pair.FindPartner() || !m_pair.calculated ||
        m_pair.GetRecoveryEfficiency() >= kLeastEfficiency)
        return {};
    return UiText(kBelowEcodesign).replace("(V1)", QString::number(kLeastEfficiency));
}

QString RunAroundSelection::PairPriceText() const
{
    if (PriceText().isEmpty())
        return {};
    // The list price is rounded before the conversion: 2.5 times 400.3 is 1000.75, so 1001 is what
    // gets converted, and the result is then shown without decimals.
    const double listed =
        RoundDecimals(pricing::GetMoltiplicatore(Offer(), pricing::Multiplier::List) * m_pair.coilPrice, 0);
    const QString symbol = GetValuta(Offer()).symbol;
    return Format("%s %.0f", symbol.isEmpty() ? QString("€") : symbol,
                  ToOfferCurrency(Offer(), Money::FromDouble(listed)).ToDouble());
}
