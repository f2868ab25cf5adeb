// Pulleys, taper bushes and belts. The first pulley follows from the motor's power, the second from the two speeds.

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_selection.h"
#include "sections/fans/fan_section.h"

#include <cmath>

namespace {

constexpr TextId kNoPulley{103310};
constexpr TextId kNoBelt{30172};

/// A row of PULEGGE.
struct Pulley {
    explicit Pulley(const Row& row)
        : id(row.Int("IDPULEGGIA")), diameter(row.Int("DIAMETRO")), leastDiameter(row.Int("DIAMETRO1")),
          grooves(row.Int("GOLE")), code(row.Text("SIGLA")), bush(row.Text("BUSSOLA")), model(row.Text("MODELLO")),
          weight(row.Double("PESO"))
    {
    }

    // Gives the pulley as it is mounted: the bore is appended to the bush name, so bush 1610 on a
    // shaft of 38 becomes 161038. The text is the model for the motor's pulley and the belt
    // profile for the fan's, where SelezionaCinghia reads it back.
    FanPulley OnShaft(double bore, const QString& text) const
    {
        return {diameter, grooves, code, Format("%s%.0f", bush, bore), text, weight};
    }

    int id;
    int diameter;
    int leastDiameter; ///< Of an adjustable one; else 0.
    int grooves;
    QString code;
    QString bush;
    QString model;
    double weight;
};

bool IsAdjustable(const CVentMandata& fan)
{
    return fan.Has(acc::FanDrive, val::AdjustablePulleys);
}

/// With fixed pulleys the first is the smaller, so it goes on the faster shaft.
bool IsFirstPulleyOnFan(const CVentMandata& fan)
{
    return !IsAdjustable(fan) && fan.m_RisVent.speed > fan.infoMotore.speed;
}

// Goes in two steps: the motor's power and pole code give a pulley id, and the pulley is then read
// if it is active. A pole code outside the list is treated as four poles.
std::optional<Pulley> FindFirstPulley(const CVentMandata& fan)
{
    // Two-speed motors go by their higher speed.
    static const QStringList kColumnOfPoleCode{"POLI2", "POLI4", "POLI6", "POLI8", "POLI2", "POLI4", "POLI4"};
    const Row ids = CDBMacchine().QueryRow(
        "SELECT * FROM [PULEGGEPERMOTORE] WHERE TIPO = ? AND POTENZA >= ? ORDER BY POTENZA LIMIT 1",
        {IsAdjustable(fan) ? 2 : 1, std::max(fan.infoMotore.kw, fan.infoMotore.secondKw)});
    const Row row = CDBMacchine().QueryRow("SELECT * FROM [PULEGGE] WHERE IDPULEGGIA = ? AND ATTIVO = 1",
                                           {ids.Int(kColumnOfPoleCode.value(fan.request.motore, "POLI4"), -1)});
    return row ? std::optional(Pulley(row)) : std::nullopt;
}

// Gives the diameter that the second pulley should have. An adjustable first pulley of 100 to 120
// counts with its middle, 110; with a motor at 1450, a fan at 725 and a tolerance of 2 the target
// is 110 * 2 * 0.98 = 215.6.
double TargetDiameter(const CVentMandata& fan, const Pulley& first)
{
    const double reduction = SafeDivide(fan.infoMotore.speed, fan.m_RisVent.speed);
    const double tolerance = 1 - GetConfigValue("TOLLERANZATRASMISSIONE") / 100;
    const int least = first.leastDiameter != 0 ? first.leastDiameter : first.diameter;
    if (!fan.Has(acc::FanDrive, val::FixedPulleys)) {
        const int middle = (first.diameter + least) / 2;
        return middle * reduction * tolerance;
    }
    const int working = fan.infoMotore.speed * 1.2 > fan.m_RisVent.speed ? least : first.diameter;
    // The first of two fixed pulleys is the smaller, so the ratio is turned to be at least 1
    // whichever shaft is faster: a motor at 1450 and a fan at 2900 give 2, not 0.5.
    return working * std::max(reduction, SafeDivide(1, reduction)) * tolerance;
}

// Goes through the pulleys by rising diameter and stops at the first that reaches the target. With
// fixed pulleys of 180 and 200, a target of 185 takes 180 and one of 196 takes 200. A list that
// ends below the target gives nothing.
std::optional<Pulley> FindSecondPulley(const CVentMandata& fan, const Pulley& first)
{
    const double target = TargetDiameter(fan, first);
    const QString query = "SELECT * FROM [PULEGGE] WHERE GOLE = ? AND TIPO = 1 AND ATTIVO = 1 AND %1 ORDER BY DIAMETRO";
    const Rows rows = IsAdjustable(fan) ? CDBMacchine().OpenQuery(query.arg("DIAMETRO >= ?"),
                                                                  {first.grooves, RoundDecimals(target, 0)})
                                        : CDBMacchine().OpenQuery(query.arg("IDPULEGGIA >= ? AND MODELLO = ?"),
                                                                  {first.grooves, first.id, first.model});
    // Only the pulley taken is read whole: the list runs through every size below it.
    const bool profileA = first.code.contains('A');
    const Row* closest = nullptr;
    int closestDiameter = 0;
    for (const Row& row : rows) {
        if (row.Text("SIGLA").contains('A') != profileA) // another belt profile
            continue;
        const int diameter = row.Int("DIAMETRO");
        // The strict comparison keeps the smaller of two equally distant pulleys. The pointer
        // refers into rows, which has to outlive it.
        if (!closest || std::abs(diameter - target) < std::abs(closestDiameter - target)) {
            closest = &row;
            closestDiameter = diameter;
        }
        // An adjustable pulley makes up for the next larger size; fixed ones must come as near as they can.
        if (diameter >= target)
            return Pulley(IsAdjustable(fan) ? row : *closest);
    }
    return std::nullopt;
}

// A fixed pulley's model is itself the belt profile. An adjustable one is recognised by its groove
// count and letter, so a model with 1A or 2A in it runs SPA belts.
QString BeltProfile(const CVentMandata& fan, const Pulley& first)
{
    QString profile = first.model;
    if (IsAdjustable(fan))
        for (const QString section : {"A", "B", "Z"})
            if (first.model.contains('1' + section) || first.model.contains('2' + section))
                profile = "SP" + section;
    return profile;
}

/// The scroll is turned for the outlet, and its shaft with it.
double CentreDistance(const CVentMandata& fan)
{
    const FanDimensions& scroll = fan.dimensions;
    int along = scroll.posAlberoX;
    int height = scroll.posAlberoY;
    if (fan.HasVerticalOutlet()) {
        along = scroll.posAlberoY;
        // With a vertical outlet the two shaft measures change places. For a downward outlet the
        // height counts from the opposite side: a length of 700 with the shaft at 300 gives 400.
        height = fan.Has(acc::FanOutlet, val::OutletDownwards) ? scroll.lHorz - scroll.posAlberoX : scroll.posAlberoX;
    } else if (fan.Has(acc::FanOutlet, val::OutletOnEndReversed)) {
        height = scroll.altVent - scroll.posAlberoY - scroll.q1;
    }
    const DATIMOTORE& motor = fan.infoMotore;
    const double profile = GetConfigInt("TIPOESECUZIONESLITTA") == 1 ? 0 : fan.frame.hProfilo;
    // The distance is the hypotenuse of the offsets along and in height. A plate of 500, along 400
    // and a motor position of 50 give 600; a height of 1100 less profile 100, slide 60 and shaft
    // 140 gives 800; so the centres are 1000 apart.
    return std::hypot(motor.plateLength / 2.0 + along - motor.positionX,
                      height - profile - motor.slideHeight - motor.shaftHeight);
}

void ClearPulleys(BeltDrive& drive, const QString& code)
{
    drive = {};
    drive.motor.code = drive.motor.bush = drive.fan.code = drive.fan.bush = drive.codCinghia = code;
}

void ShowMessage(CVentMandata& fan, TextId message)
{
    fan.SetMessageId(message);
    fan.Selection().UpdateMessage(SectionSelection::MessageSource::TextId, true);
}

// Drops the motor from the selection and always returns false, so that a caller can pass the
// result straight on.
bool GiveUpMotor(CVentMandata& fan, TextId reason)
{
    fan.infoMotore.motorId = DATIMOTORE::kNone;
    ShowMessage(fan, reason);
    return false;
}

} // namespace

int CVentMandata::GetShaftDiameter() const
{
    const QString model = IsMadeBy(FanMaker::Gebhardt) ? m_RisVent.modelName : QString();
    // The order of the tests matters, since a name with K1 or K2 also contains K. Fans of other
    // makers use an empty name and so get the first diameter.
    return dimensions.diamAlbero[model.contains("K1") ? 2 : model.contains("K2") ? 3 : model.contains('K') ? 1 : 0];
}

// Works out the whole drive anew. Without a motor or with direct drive the codes are left empty;
// with the calculation switched off they keep kNoPriceCode. Both cases count as success, while a
// missing pulley or belt also gives up the motor.
bool CVentMandata::CalcTrasmissione()
{
    BeltDrive& drive = datiTrasmissione;
    if (!HasMotor() || IsTrasmissioneDiretta()) {
        ClearPulleys(drive, {});
        return true;
    }
    ClearPulleys(drive, kNoPriceCode);
    if (GetConfigValue("CALCOLATRASMISSIONE") == 0)
        return true;
    SetMessageId({});
    if ((infoMotore.kw == 0 && infoMotore.secondKw == 0) || infoMotore.speed == 0)
        return false;

    const std::optional<Pulley> first = FindFirstPulley(*this);
    const std::optional<Pulley> second = first ? FindSecondPulley(*this, *first) : std::nullopt;
    if (!second)
        return GiveUpMotor(*this, kNoPulley);

    const QString profile = BeltProfile(*this, *first);
    const bool firstOnFan = IsFirstPulleyOnFan(*this);
    // For fixed pulleys with a motor at 1450 and a fan at 2900, the first and smaller pulley goes
    // on the fan and the second on the motor. Each is given the bore of the shaft it ends up on.
    drive.motor = (firstOnFan ? second : first)->OnShaft(infoMotore.shaftDiameter, first->model);
    drive.fan = (firstOnFan ? first : second)->OnShaft(GetShaftDiameter(), profile);
    // One belt runs in each groove; the second pulley was looked up with the same number of
    // grooves.
    drive.nCinghie = first->grooves;
    if (!SelezionaCinghia(first->diameter, second->diameter, profile))
        return false;
    ShowMessage(*this, {});
    return true;
}

// Finds the shortest belt longer than the computed length. If a diameter or the profile is
// lacking, all three are taken from the stored drive, so such a call needs pulleys that were
// stored earlier.
bool CVentMandata::SelezionaCinghia(int firstDiameter, int secondDiameter, QString profile)
{
    BeltDrive& drive = datiTrasmissione;
    const auto isComplete = [&] { return firstDiameter > 0 && secondDiameter > 0 && !profile.isEmpty(); };
    if (!isComplete()) {
        firstDiameter = drive.motor.diameter;
        secondDiameter = drive.fan.diameter;
        profile = drive.fan.text;
        if (infoMotore.speed <= 0 || !isComplete())
            return false;
    }

    constexpr double kHalfTurn = 1.57; // as the belt makers' formula has it
    const double centres = CentreDistance(*this);
    // The length is that of an open belt: centres 1000 apart with pulleys of 100 and 200 give 2000
    // + 471 + 2.5 = 2473.5, and the belt has to be longer than 2473.
    const double length = 2 * centres + kHalfTurn * (firstDiameter + secondDiameter) +
                          SafeDivide(std::pow(firstDiameter - secondDiameter, 2), 4 * centres);
    const Row belt =
        CDBMacchine().QueryRow("SELECT * FROM [CINGHIE] WHERE TIPO = ? AND LUNGHEZZA > ? ORDER BY LUNGHEZZA LIMIT 1",
                               {profile, WholePart(length)});
    if (!belt)
        return GiveUpMotor(*this, kNoBelt);
    drive.lunCinghia = belt.Int("LUNGHEZZA");
    drive.codCinghia = belt.Text("CODICE");
    return true;
}
