// The construction dimensions of the chosen fan.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "sections/fans/built_in_fans.h"

#include <QHash>

namespace {

using enum FanMaker;

// Fills the section's FanDimensions for the chosen fan, first from the catalogue and, for some
// makers, from built-in tables. LoadDimensioniVentilatore chooses among three loaders by maker and
// fan type; each builds its own search code and returns false, with the dimensions untouched, when
// no row matches. ApplyBuiltInDimensions calls it for Comefri and for housed Gebhardt and Nicotra
// fans, and turns to the tables when it fails; Ziehl-Abegg and ebm-papst take their opening from a
// table straight away. AdjustDimensionsToOutlet then corrects inch-size twin fans for outlet and
// view, using the table row remembered in `rigaTabella`.
constexpr int kImpellerOnlySeries = 6;

/// A plug fan's opening is smaller than its inlet by the flexible seal.
int SealAllowance()
{
    return GetConfigInt("RIDUZIONEANTIVIBRANTE");
}

Row FindPlugFanRow(const QString& code, double power = 0, bool orMore = false)
{
    const QString query = QStringLiteral("SELECT * FROM [ventilatori GEBHARDT] WHERE CODE = ? AND ATTIVO <> 0 ");
    // Without a power the lowest IDGEB wins. With one, the match is exact, or with `orMore` the
    // smallest that suffices: 2.5 kW among rows of 2.2, 3 and 4 kW finds nothing exactly, but 3 kW
    // with `orMore`.
    if (power <= 0)
        return CDBMacchine().QueryRow(query + "ORDER BY IDGEB", {code});
    return CDBMacchine().QueryRow(query + (orMore ? "AND POWER >= ? ORDER BY POWER" : "AND POWER = ? ORDER BY IDGEB"),
                                  {code, RoundDecimals(power, 2)});
}

void ReadMountPlaces(const Row& row, FanDimensions& fan)
{
    fan.distAmmo = row.Int("DISTANZAAMMO");
    fan.posAmmo = row.Int("POSAMMO");
    fan.interasseForiY = row.Double("INTERASSEFORIY");
}

bool LoadDirectFan(CVentMandata& section)
{
    RISVENT& chosen = section.m_RisVent;
    const int series = section.request.serie;
    const bool ziehl = section.IsMadeBy(ZiehlAbegg);
    // Ziehl-Abegg fans are listed by article code in these four series and by model name in the
    // others; Punker fans go by article code.
    const bool byArticle = !ziehl || (IsOneOf(series, 1, 7, 8, 10) && !chosen.fanCode.isEmpty());

    Row row = FindPlugFanRow(byArticle ? chosen.fanCode : chosen.modelName, chosen.motorPower);
    // The row's power becomes the chosen one, so a fan that came without a power now has that of
    // the first row found.
    if (row && row.Double("POWER") > 0)
        chosen.motorPower = row.Double("POWER");
    // A fan with a listed base frame may take the row of the next larger motor under its model
    // name. This row supplies dimensions but leaves `motorPower` as it was.
    if (!row && !chosen.fanCode.isEmpty() && section.HasListedBaseFrame())
        row = FindPlugFanRow(chosen.modelName, chosen.motorPower, true);
    if (!row)
        return false;

    FanDimensions& fan = section.dimensions;
    fan.altVent = row.Int("ALTEZZA");
    fan.lHorz = row.Int("LUNGHEZZAMOT");
    fan.lunghezzaProf = row.Int("LUNGHEZZAPROF");
    // The column names do not match the fields: PIASTRA gives the two widths, and VENTOLA gives
    // `piastra`.
    fan.larghezzaTot = fan.larghezza = row.Int("PIASTRA");
    fan.piastra = row.Double("VENTOLA");
    fan.lBocca = fan.aBocca = row.Int("BOCCA") - SealAllowance();
    ReadMountPlaces(row, fan);
    const double weight = row.Double("PESO");
    // The sign is a flag: -85 means 85 kg with the motor included. Zero means that the weight is
    // not known, and the earlier `pesoVent` stays.
    fan.pesoNegativo = weight < 0;
    if (weight != 0)
        fan.pesoVent = std::abs(weight);

    // On a frame the longer of profile and motor decides the installed length: 600 and 720 give
    // 720. If either is missing, the length chosen earlier stays.
    const bool onFrame = ziehl && (series != kImpellerOnlySeries || section.HasListedBaseFrame()) && !section.IsECFan();
    if (onFrame && fan.lunghezzaProf > 0 && fan.lHorz > 0)
        chosen.installLength = std::max(fan.lunghezzaProf, fan.lHorz);
    return true;
}

bool LoadGebhardtPlugFan(CVentMandata& section)
{
    constexpr int kCodeStart = 8;
    const QString& model = section.m_RisVent.modelName;
    const QString& name = section.m_RisVent.description;
    const bool efficient = section.Has(acc::FanMotorClass, val::MotorIe2);
    // The model's second dash is used as a position in the description; the search goes on from
    // there to the next dash, and to one more for an IE2 motor.
    qsizetype end = name.indexOf(u'-', model.indexOf(u'-', model.indexOf(u'-') + 1) + 1);
    if (efficient)
        end = name.indexOf(u'-', end + 1);
    // Both cases aim at the same code. For "XX-YY-40R56-45-2T" with model "XX-YY-40", an IE2 motor
    // gives 14 - 8 = 6 and the others 11 - 5 = 6, which takes in the dash and two characters after
    // it; either way the result is "R56-45". The clamp turns a missing dash into an empty code.
    const qsizetype length = std::max<qsizetype>(end - (efficient ? kCodeStart : 5), 0);

    const Row row = FindPlugFanRow(name.mid(kCodeStart, length) + (name.contains("2G") ? "-2G" : ""));
    if (!row)
        return false;
    ReadMountPlaces(row, section.dimensions);
    section.m_RisVent.installWidth = section.dimensions.larghezza = row.Int("PIASTRA");
    return true;
}

QString GebhardtCode(const RISVENT& fan, int size)
{
    static const QHash<QString, QString> versions{{"E0", "E0"}, {"L", "E0"},  {"E4", "K"},  {"K", "K"},
                                                  {"E6", "K1"}, {"K1", "K1"}, {"E7", "K2"}, {"K2", "K2"}};
    // Series codes outside the table count as version "R", and the "AT" series have no version at
    // all. Series "E6" in size 400 thus gives the first three letters of the model, then "400 K1".
    const QString suffix = fan.seriesCode.contains("AT") ? QString() : versions.value(fan.seriesCode.trimmed(), "R");
    return Format("%s %d %s", fan.modelName.trimmed().left(3), size, suffix);
}

QString ComefriCode(const RISVENT& fan, int size)
{
    static const QHash<QString, QString> families{
        {"TLZ", "TLZ"}, {"VTZ", "VTZ"}, {"NTH", "NTHZ"}, {"TZA", "TZAF"}, {"THLZ", "THLZ"}};
    const QString model = fan.modelName.trimmed();
    // Three letters are tried first, then four, which THLZ needs because "THL" is not a key. An
    // unknown model leaves the family empty.
    const QString family = families.value(model.left(3), families.value(model.left(4)));
    const QString version = IsOneOf(fan.seriesCode, "R", "T", "T1", "T2", "T2L") ? fan.seriesCode : QString();
    // TZAF carries "FF" before its version, as in "TZAF 400 FF T1".
    return Format("%s %d %s", family, size, family == "TZAF" ? "FF " + version : version);
}

/// The lengths of one motor frame share a support.
QString SupportFrame(const DATIMOTORE& motor)
{
    // The cut to four characters already turns "100LA" into "100L"; the shorter names need the
    // explicit step, which makes "90LB" into "90L" and "80A" into "80".
    const QString frame = motor.frameText.trimmed().left(4);
    return IsOneOf(frame, "90LA", "90LB", "80A", "80B") ? frame.chopped(1) : frame;
}

// An empty result means that this maker's fan has no code in the table of housed fans. Comefri
// plug fans are kept there too, by model and motor support.
QString DimensionCode(const CVentMandata& section)
{
    const RISVENT& fan = section.m_RisVent;
    const bool plug = section.WantsPlugFan();
    switch (section.request.marca) {
    case Gebhardt:
        if (section.Has(acc::FanType, val::ForwardFan) && fan.modelName.contains("AT"))
            return fan.modelName.trimmed();
        return plug ? QString() : GebhardtCode(fan, section.diametro);
    case Comefri:
        return plug ? fan.modelName + u' ' + SupportFrame(section.infoMotore) : ComefriCode(fan, section.diametro);
    case Nicotra: return plug ? QString() : fan.modelName.trimmed();
    case Ferrari: return fan.modelName.trimmed();
    default: return {};
    }
}

bool LoadHousedFan(CVentMandata& section)
{
    const Row row =
        CDBMacchine().QueryRow("SELECT * FROM [DIMENSIONI VENTILATORI] WHERE TRIM(CODICE) = ? COLLATE NOCASE",
                               {DimensionCode(section).trimmed()});
    if (!row)
        return false;

    FanDimensions& fan = section.dimensions;
    fan.lHorz = row.Int("LHORZ");
    fan.altVent = row.Int("LALTO");
    fan.lBocca = row.Int("LBOCCA");
    fan.aBocca = row.Int("ABOCCA");
    fan.larghezza = row.Int("LARGHEZZA");
    fan.larghezzaTot = row.Int("LARGHEZZATOT");
    fan.pesoVent = row.Double("PESOVENT");
    fan.diamAlbero = {row.Int("DIAMALB1"), row.Int("DIAMALB2"), row.Int("DIAMALB3"), row.Int("DIAMALB4")};
    fan.interasseForiX = row.Double("INTERASSEFORIX");
    fan.interasseForiY = row.Double("INTERASSEFORIY");
    fan.quotaF = row.Int("QUOTAF");
    fan.q1 = row.Int("Q1");
    fan.posAmmo = row.Int("POSAMMO");
    fan.distAmmo = row.Int("DISTAMMO");
    fan.lBinato = row.Int("LBINATO");
    fan.piastra = row.Int("PIASTRA");
    fan.posAlberoX = row.Int("POSALBEROX");
    fan.posAlberoY = fan.upperShaftReference = row.Int("POSALBEROY");
    // The shaft's distance from the opposite end, with the outlet's neck added: 700 - 300 + 40 =
    // 440. It needs the three values read above.
    fan.lowerShaftReference = fan.lHorz - fan.posAlberoX + fan.quotaF;

    // Half of what the flange exceeds the outlet goes into the feet: a plate of 500 around an
    // outlet of 400 adds 50 to `q1`. The plate is cleared in the same step, and the height takes
    // `q1` in afterwards, so the order must stay.
    if (!section.WantsPlugFan()) {
        // The plate of a housed fan is the flange around its outlet.
        if (fan.piastra > 0)
            fan.q1 += WholePart((std::exchange(fan.piastra, 0) - fan.aBocca) / 2);
        if (!IsOneOf(section.request.marca, EbmPapst, Ferrari))
            fan.altVent += fan.q1;
    } else if (section.IsMadeBy(Comefri)) {
        constexpr int kSmallestOpening = 235;
        // These three sizes share one fixed opening, from which the seal is not deducted.
        const bool small = IsOneOf(section.diametro, 180, 200, 225);
        fan.lBocca = small ? kSmallestOpening : fan.lBocca - SealAllowance();
        fan.aBocca = small ? kSmallestOpening : fan.aBocca - SealAllowance();
    }
    // Copied last, so that the base frame sees `q1` with the flange's part included.
    fan.q1Basamento = fan.q1;
    return true;
}

void ApplyHousedFan(CVentMandata& section, int size, bool inchRange)
{
    const int row = built_in::FindHousedFan(size, inchRange);
    if (row < 0)
        return;
    const built_in::HousedFan listed = built_in::HousedFanAt(row);
    FanDimensions& fan = section.dimensions;
    // The whole record is replaced, weight included; just the neck and the feet survive from
    // before.
    const FanDimensions before = std::exchange(fan, listed.dimensions);
    fan.quotaF = before.quotaF;
    fan.q1 = before.q1;
    // Must be set before the call below, which does nothing without a row.
    fan.rigaTabella = row;
    if (section.IsTwinFan() && listed.twinWidth > 0) {
        fan.larghezza = listed.twinWidth;
        fan.larghezzaTot = listed.twinOverallWidth;
    }
    section.AdjustDimensionsToOutlet(true);
}

void FillGaps(FanDimensions& fan, const FanDimensions& listed)
{
    using D = FanDimensions;
    for (const auto field : {&D::lHorz, &D::altVent, &D::lBocca, &D::aBocca, &D::larghezza}) {
        if (fan.*field <= 0)
            fan.*field = listed.*field;
    }
    // A missing shaft takes the listed plain diameter: {40, 0, 50, 0} with 38 listed becomes {40,
    // 38, 50, 38}.
    for (int& shaft : fan.diamAlbero) {
        if (shaft <= 0)
            shaft = listed.diamAlbero.front();
    }
}

} // namespace

// True when the catalogue's rows for bare impellers are to be read as including a base frame; it
// permits the search for a larger motor and the installed length in LoadDirectFan.
bool CVentMandata::HasListedBaseFrame() const
{
    return IsMadeBy(ZiehlAbegg) && request.serie == kImpellerOnlySeries &&
           GetConfigInt("RH_BASAMENTO_INTABELLA") == 1 && GetConfigInt("ZIEHLSERIE") == 0;
}

bool CVentMandata::LoadDimensioniVentilatore()
{
    if (IsOneOf(request.marca, ZiehlAbegg, Punker))
        return LoadDirectFan(*this);
    return IsMadeBy(Gebhardt) && IsPlugFan() ? LoadGebhardtPlugFan(*this) : LoadHousedFan(*this);
}

void CVentMandata::ApplyBuiltInDimensions(int size)
{
    // Cleared first, so that a size absent from the table does not keep the previous fan's value.
    dimensions.extraBocca = 0;
    if (IsOneOf(request.marca, ZiehlAbegg, EbmPapst)) {
        if (const built_in::PlugFan* listed = built_in::FindPlugFan(size)) {
            dimensions.lBocca = dimensions.aBocca = request.serie == 2 ? listed->seriesTwoOutlet : listed->outlet;
            dimensions.altVent = request.serie == 2 ? 0 : listed->altVent;
            dimensions.extraBocca = listed->extraBocca;
        }
        // Whole division: size 355 gives 177. This applies to sizes outside the table too.
        dimensions.offsetPF = size / 2;
        if (IsMadeBy(EbmPapst))
            dimensions.lHorz = dimensions.altVent = 0;
    } else if (IsMadeBy(Comefri) && !LoadDimensioniVentilatore()) {
        // The failed load has changed nothing, so the swap and the filling of gaps work on the
        // values that the section already held.
        if (WantsPlugFan())
            std::swap(dimensions.altVent, dimensions.lHorz);
        else if (const auto listed = built_in::FindComefriFan(size, Has(acc::FanType, val::ForwardFan)))
            FillGaps(dimensions, *listed);
    } else if (IsOneOf(request.marca, Gebhardt, Nicotra) && !IsPlugFan() && !LoadDimensioniVentilatore()) {
        const bool inchRange = IsMadeBy(Gebhardt) && m_RisVent.fanCode.contains("AT");
        if (inchRange || IsMadeBy(Nicotra)) {
            ApplyHousedFan(*this, size, inchRange);
        } else if (auto listed = built_in::FindGebhardtFan(size, tipoVentola, request.serie)) {
            // The listed record replaces everything, so the weight known so far is carried over
            // first.
            listed->pesoVent = dimensions.pesoVent;
            dimensions = *listed;
        }
    }
}

void CVentMandata::AdjustDimensionsToOutlet(bool sideView)
{
    const bool listedMaker = IsMadeBy(Nicotra) || (IsMadeBy(Gebhardt) && Has(acc::FanType, val::ForwardFan));
    const bool inchTwin = m_RisVent.modelName.contains("AT") && m_RisVent.modelName.contains("G2L");
    if (!listedMaker || !inchTwin || dimensions.rigaTabella < 0)
        return;

    // Each result starts from the listed values and not from the current ones, so repeated calls
    // for side view and plan do not add up.
    const built_in::HousedFan listed = built_in::HousedFanAt(dimensions.rigaTabella);
    if (HasEndOutlet()) {
        dimensions.lHorz = sideView ? listed.lungFront : listed.dimensions.lHorz + listed.aggPianta;
        dimensions.altVent = listed.altFront - listed.altRiduzFront;
    } else {
        dimensions.lHorz = listed.dimensions.lHorz + listed.lungAggAlto;
        // The plan's extra goes into the height here, but into the length with an end outlet.
        dimensions.altVent = listed.dimensions.altVent + listed.altAggAlto + (sideView ? 0 : listed.aggPianta);
    }
}
