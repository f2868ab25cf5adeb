/*
 * Works out the length, weight, pressure drop and formula variables of a section that humidifies
 * with steam or pressurised water, and turns its request into database fields and back. What
 * depends on the chosen separator is looked up through SeparatorOf, or read from the VAL1 and VAL2
 * of the chosen accessory. CalcFogResults leaves its outcome in fogResult and RisultatoValido, and
 * IsInitialized turns the latter into the section's error. GetLength also stores what it finds in
 * m_length, which nested calls and the offer text read.
 */
#include "sections/humidifiers/steam/steam_humidifier.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/attenuation.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"
#include "model/sections/variable_table.h"

#include <QScopedValueRollback>

namespace {

constexpr int kWidestFogSystem = 2968;
constexpr int kBladePitch = 33;

/// What a value of `acc::SteamSeparator` stands for.
struct Separator {
    // A type of 0 or less gets neither a price line nor a weight.
    int priceType = -1;
    const char* material = "";
    int kind = 1;
    int curve = 0;    ///< of the pressure drop, unless the catalogue names one
    int variable = 0; ///< TIPOSEP; 0 for the value itself
};

Separator SeparatorOf(const CUmidifVapore& section)
{
    // Fields that a row leaves out keep the defaults above: 712 has kind 1, no curve, and 712
    // itself as TIPOSEP, while 214 has kind 2, curve 99 and TIPOSEP 1.
    static const QHash<int, Separator> separators{
        {214, {3, "Zincato", 2, 99, 1}},
        {215, {4, "Alluminio", 3, 97, 4}},
        {216, {2, "INOX", 3, 97, 2}},
        {217, {-1, "", 4, 98, 5}},
        {532, {6, "INOX316", 3, 97, 6}},
        {712, {10, "PVC"}},
        {713, {11, "PVC"}},
        {714, {12, "PVC"}},
        {715, {13, "PVC"}},
        {716, {20, "PVC"}},
        {717, {21, "PVC"}},
        {718, {22, "PVC"}},
        {719, {23, "PVC"}},
        {720, {32, "INOX"}},
        {721, {30, "Zincato"}},
        {722, {31, "Alluminio"}},
        {723, {33, "INOX316"}},
        {921, {25}},
        {922, {27}},
        {923, {26}},
        {924, {28}},
        {925, {29}},
    };
    // A value missing from the table yields a default Separator, so callers need no check of their
    // own.
    return separators.value(section.GetValAccessorio(acc::SteamSeparator));
}

} // namespace

CUmidifVapore::CUmidifVapore(COffer& offer) : CUmidificatore(offer, SectionType::SteamHumidifier, "umidifvapore.ogl") {}

SteamKind CUmidifVapore::Kind() const
{
    // The cast does not check the value: one that is no listed kind stays as it is and matches
    // none of the comparisons.
    return static_cast<SteamKind>(GetValAccessorio(acc::SteamKind));
}

bool CUmidifVapore::AddsWater() const
{
    return IsOneOf(Kind(), SteamKind::Network, SteamKind::Producers, SteamKind::Fog);
}

int CUmidifVapore::FogSystems() const
{
    // A width of exactly 2968 still takes one system.
    return Offer().GetBase(GetPosition()) > kWidestFogSystem ? 2 : 1;
}

void CUmidifVapore::CalcFogResults()
{
    // Cleared before the early return, so that no result of an earlier selection survives when
    // both temperatures are 0.
    RisultatoValido = false;
    fogResult = {};
    if (TempIn == 0 && TempOut == 0)
        return;
    // A double, so that the shares are not cut to whole numbers. Width, air and water are split,
    // while height and length stay whole: with two systems, 3200 mm and 900 kg/h become 1600 mm
    // and 450 kg/h for each. PriceFogArticle multiplies the articles by the same count.
    const double systems = FogSystems();
    fogResult = fog::Select({.width = Offer().GetBase(GetPosition()) / systems,
                             .height = static_cast<double>(Offer().GetAlt(GetPosition())),
                             .length = static_cast<double>(GetLength()),
                             .airFlow = Offer().GetPortata(GetPosition()) / systems,
                             .waterFlow = portataVapore / systems,
                             .temperature = TempIn,
                             .outletHumidity = UmOut,
                             .curveOverlap = fogOptions.sovrCurve,
                             .circuits = fogOptions.ncircuiti,
                             .largeNozzles = fogOptions.portataind == 1,
                             .stainlessPump = fogOptions.matpompa != 0,
                             .pumpDamper = fogOptions.smorzpompa == 1});
    RisultatoValido = fogResult.status == fog::Status::Ok;
}

bool CUmidifVapore::IsInitialized()
{
    // This call can also pass false, so the check of the outlet limits has to come after it. That
    // check only ever sets the error. A section that is merely prepared is not judged by
    // RisultatoValido.
    if (AddsWater())
        SetError(!RisultatoValido);
    if (BreaksOutletLimits())
        SetError(true);
    return m_initialised && !HasError();
}

int CUmidifVapore::GetLength()
{
    // The formulas that place the frame profiles ask for the length.
    if (m_measuring)
        return m_length;
    // Set back on each way out of the method. While it is true, a nested call returns the stored
    // m_length instead of starting the calculation again.
    const QScopedValueRollback measuring(m_measuring, true);
    int length = CBaseSect::GetLength();
    const bool isEdited = Offer().modes.productionChanges && Layout().productionLength > 0;
    // An uninitialised section, a length edited in production or a custom length keeps what the
    // base class gives.
    if (!m_initialised || isEdited || LENCUSTOM != -1)
        return length;

    if (HasAccessorio(acc::SteamLength)) {
        const CValAccessorioInfo& chosen = Accessories().Chosen(acc::SteamLength);
        // VAL2 is the extra length for a separator: 600 and 300 give 900 with one and 600 without.
        const int wanted = WholePart(chosen.VAL1 + (HasSeparator() ? chosen.VAL2 : 0));
        // A negative length already takes in the frame profiles at its ends.
        m_length = length = std::abs(wanted);
        // m_length already holds the chosen length here, so a nested call in this loop gets that
        // one. Each joined end of a length that is not negative adds one profile; -900 is taken as
        // 900 with nothing added.
        for (const SectionEnd end : {SectionEnd::End, SectionEnd::Start})
            if (wanted >= 0 && GetModuleJoin(end) != ModuleJoin::None)
                length += Offer().GetOmega();
    }
    return m_length = RoundLengthUp(length + (HasSeparator() ? GetSepDepth() : 0));
}

double CUmidifVapore::GetWeight()
{
    // A producer weighs once, however many distributors it feeds.
    const double producers = Kind() == SteamKind::Producers ? circuits[0].weight + circuits[1].weight : 0;
    return CBaseSect::GetWeight() + producers + SeparatorWeight(SeparatorType());
}

double CUmidifVapore::GetPressureDrop(AirLine)
{
    // A curve named by the catalogue goes before the one in the table: for 214 a listed 0 leads to
    // curve 99.
    const int listed = WholePart(Accessories().Chosen(acc::SteamSeparator).VAL2);
    const int curve = listed > 0 ? listed : SeparatorOf(*this).curve;
    // Kept in the member as well as added to the total, and set back to 0 when there is no
    // separator or no curve.
    PerditaSeparatore = HasSeparator() && curve > 0 ? GetTablePressureDrop(curve) : 0;
    return GetTablePressureDrop(Code(GetSectType())) + PerditaSeparatore;
}

void CUmidifVapore::OnAccessoryChanged(int accessory, int value)
{
    // The earlier selection no longer fits the new range. Until another one succeeds,
    // IsInitialized reports an error.
    if (accessory == acc::ProducerRange && AddsWater())
        RisultatoValido = false;
    CBaseSect::OnAccessoryChanged(accessory, value);
}

double CUmidifVapore::GetVariable(const QString& name)
{
    using S = CUmidifVapore&;
    // NDISTR2 repeats the first circuit for network steam, which has no second producer. TIPOSEP
    // is 5 for separator 217, but 921 for 921, whose row names no variable. INFOSEPGOCCE takes 60
    // for each module across, so 3 modules give 180.
    static const VariableTable<CUmidifVapore> variables{
        {"PORTATAVAP", &CUmidifVapore::portataVapore},
        {"NDISTR", [](S s) { return s.circuits[0].distributors; }},
        {"NDISTR2", [](S s) { return s.circuits[s.Kind() == SteamKind::Network ? 0 : 1].distributors; }},
        {"LENDISTR", &CUmidifVapore::GetDistributorLength},
        {"DITTAPROD", &CUmidifVapore::costruttore},
        {"TIPOSEP",
         [](S s) {
             const int variable = SeparatorOf(s).variable;
             return variable != 0 ? variable : s.GetValAccessorio(acc::SteamSeparator);
         }},
        {"HFT", [](S s) { return s.Offer().GetAltEsterna(s.GetPosition()) - s.Offer().GetRiduzioneAltBatteria(&s); }},
        {"INFOSEPGOCCE", [](S s) { return 60 * s.GetSepModules(SepModule::Across); }},
    };
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CUmidificatore::GetVariable(name);
}

bool CUmidifVapore::HasInspectionDoor(bool)
{
    return GetConfigInt("ISPEZIONEUMIDIFVAPORE") == 1;
}

void CUmidifVapore::BuildWalls(infoPannelliSezione& module)
{
    // The door is placed again by its own part; a further part of the casing has none of it, and leaves its size as
    // that part framed it, for the door panel to be found by.
    if (module.tipoModulo == 0) {
        // Both resets must come before the base class builds the walls. A door that is not
        // automatic keeps its offset.
        if (Door().automatic)
            Door().offset = -1;
        Door().pressureFrameOffset = 0;
    }
    CUmidificatore::BuildWalls(module);
}

void CUmidifVapore::CalcSoundAttenuation(double, bool)
{
    // Both arguments are ignored: the attenuation is that of the separator, whatever key the
    // caller passes.
    CBaseSect::CalcSoundAttenuation(attenuation_key::Separator, false);
}

double CUmidifVapore::DrawSymbol(const SymbolCell& cell)
{
    // Fog is tested first, so such a section keeps its own picture even with a separator. The
    // picture and the door mark have to be set before the base class draws.
    Symbol().picture.Load(Kind() == SteamKind::Fog ? "Humifog.emf"
                          : HasSeparator()         ? "vapore1000sep.emf"
                                                   : "vapore1000.emf");
    Symbol().doorMark = !IsPresetSeries(Offer()) && GetValAccessorio(acc::SteamPorthole) != val::NoSteamPorthole;
    // Drawn at its cell's left like every picture of the sketch: each cell is as wide as its picture, so a picture
    // moved right by a fifth of its width would open the casing before it and cover the next section's start.
    return CBaseSect::DrawSymbol(cell);
}

int CUmidifVapore::SeparatorType() const
{
    return SeparatorOf(*this).priceType;
}

int CUmidifVapore::GetSepKind()
{
    return SeparatorOf(*this).kind;
}

double CUmidifVapore::GetSepDepth()
{
    // A depth of 0 makes CUmidificatore::DrawProduction leave the separator out.
    return Accessories().Chosen(acc::SteamSeparator).VAL1;
}

int CUmidifVapore::GetNElemCV()
{
    // One blade more than the whole pitches that fit: a width of 1000 holds 30 pitches of 33,
    // hence 31 blades.
    return HasSeparator() ? 1 + Offer().GetBase1(GetPosition()) / kBladePitch : 0;
}

double CUmidifVapore::GetAltElemCV()
{
    return Offer().GetAlt1(kWholeUnit) - 2;
}

QString CUmidifVapore::GetTrayMaterialText()
{
    // Empty for separators whose row names no material, such as 217 and 921.
    return SeparatorOf(*this).material;
}

SqlFields CUmidifVapore::SaveUmidVapore() const
{
    // The names must stay the same as those that LoadUmidVapore reads. Only the first circuit's
    // producer is stored, and real numbers keep two decimals, so 12.348 comes back as 12.35.
    return {{"IdProduttore", circuits[0].producerId},
            {"portataVapore", RoundDecimals(portataVapore, 2)},
            {"posComboProduttori", posComboProduttori},
            {"tipoControllo", tipoControllo},
            {"tipoUmidif", tipoUmidif},
            {"deltax", RoundDecimals(DeltaX, 2)},
            {"fattsic", RoundDecimals(FattSic, 2)},
            {"ncircuiti", fogOptions.ncircuiti},
            {"portataind", fogOptions.portataind},
            {"matpompa", fogOptions.matpompa},
            {"smorzpompa", fogOptions.smorzpompa},
            {"sovrCurve", RoundDecimals(fogOptions.sovrCurve, 2)},
            {"tipoSonda", fogOptions.tipoSonda},
            {"tipokit", fogOptions.tipokit},
            {"TipoProduttore", TipoProduttore},
            {"costruttore", costruttore}};
}

void CUmidifVapore::LoadUmidVapore(const Row& row)
{
    circuits[0].producerId = row.Int("IdProduttore");
    portataVapore = row.Double("portataVapore");
    posComboProduttori = row.Int("posComboProduttori");
    tipoControllo = row.Int("tipoControllo");
    tipoUmidif = row.Int("tipoUmidif");
    DeltaX = row.Double("deltax");
    FattSic = row.Double("fattsic");
    fogOptions.ncircuiti = row.Int("ncircuiti");
    fogOptions.portataind = row.Int("portataind");
    fogOptions.matpompa = row.Int("matpompa");
    fogOptions.smorzpompa = row.Int("smorzpompa");
    fogOptions.sovrCurve = row.Double("sovrCurve");
    fogOptions.tipoSonda = row.Int("tipoSonda");
    fogOptions.tipokit = row.Int("tipokit");
    // A stored value below the first enumerator is raised to it: a supply of 0 becomes
    // SinglePhase, a maker of -1 becomes Carel. Larger values pass unchanged. The explicit int is
    // needed because the two arguments differ in type.
    TipoProduttore = std::max<int>(SinglePhase, row.Int("TipoProduttore"));
    costruttore = std::max<int>(Carel, row.Int("costruttore"));
}
