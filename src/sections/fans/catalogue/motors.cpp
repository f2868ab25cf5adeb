/*
 * Reads motors, slides, pole ranges, maker names and inverters from the machine database and turns
 * their rows into plain values. LoadMotors indexes the slides first; then each motor row passes
 * through ReadMotor, which fills in the values for a motor without a slide, and through
 * MountOnSlide where its slide is found, which overwrites them. The result sits in one cache
 * shared by the callers of MotorsOf, while the other lookups query the database on each call.
 */
#include "sections/fans/catalogue/motors.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/numbers.h"

#include <map>

namespace {

constexpr int kHeightWithoutSlide = 60;

DATIMOTORE ReadMotor(const Row& row)
{
    DATIMOTORE motor;
    motor.motorId = row.Int("IDMOTORE");
    motor.makerId = row.Int("DITTA");
    motor.code = motor.frameText = row.Text("MODELLO");
    motor.priceCode = row.Text("CODICEPREZZO");
    motor.poles = row.Text("POLI");
    motor.motorType = row.Int("TIPO");
    motor.kw = row.Double("KW");
    motor.secondKw = row.Double("KW2");
    motor.speed = row.Int("GIRI");
    motor.secondSpeed = row.Int("GIRI2");
    motor.current = row.Double("CORRENTE");
    motor.efficiency = row.Double("RENDIMENTO");
    motor.driveEfficiency = row.Double("RENDTRASMISSIONE");
    motor.inverterEfficiency = row.Double("RENDINVERTER");
    motor.weight = row.Double("PESO");
    motor.motorLength = WholePart(row.Double("LUNGHEZZA"));
    motor.shaftHeight = row.Double("ALTEZZAASSE");
    motor.shaftDiameter = row.Double("DIAMALBERO");

    motor.slideId = row.Int("IDSLITTA");
    motor.lunSlitta = motor.plateLength = motor.motorLength;
    motor.slideHeight = kHeightWithoutSlide;
    return motor;
}

void MountOnSlide(DATIMOTORE& motor, const Row& slide, int ownPlateLength)
{
    motor.lunSlitta = slide.Int("LUNGHEZZA");
    // A slide length of -1 means that the slide sets no plate length, so the plate length of the
    // motor's own row is used; lunSlitta itself keeps the -1.
    motor.plateLength = motor.lunSlitta == -1 ? ownPlateLength : motor.lunSlitta;
    motor.slideHeight = slide.Int("ALTEZZA");
    motor.positionX = slide.Int("POSMOTORE");
    motor.codSlitta = slide.Text("CODICE");
    motor.slideWeight = slide.Double("PESO");
}

using MotorsByMaker = std::map<int, std::vector<CatalogueMotor>>;

MotorsByMaker LoadMotors()
{
    std::map<int, Row> slides;
    for (const Row& slide : CDBMacchine().OpenOptionalQuery("SELECT * FROM SLITTE"))
        slides[slide.Int("IDSLITTA")] = slide;

    MotorsByMaker motors;
    for (const Row& row : CDBMacchine().OpenOptionalQuery("SELECT * FROM MOTORI ORDER BY POLI, KW, IDMOTORE")) {
        CatalogueMotor entry{ReadMotor(row), row.Int("ATTIVO") != 0, row.Int("SOLOPF") == 1};
        // A motor whose slide id is -1 keeps the values of ReadMotor and is not flagged; one with
        // another id that has no slide row keeps them too, but gets slideMissing.
        if (const auto slide = slides.find(entry.motor.slideId); slide != slides.end())
            MountOnSlide(entry.motor, slide->second, row.Int("LUNGPIASTRA"));
        else
            entry.slideMissing = entry.motor.slideId != -1;
        // Appending in query order is what keeps each maker's list sorted by poles, then power,
        // then id.
        motors[entry.motor.makerId].push_back(entry);
    }
    return motors;
}

} // namespace

namespace fans {

const std::vector<CatalogueMotor>& MotorsOf(int makerId)
{
    static Cached<MotorsByMaker> motors(LoadMotors);
    // An unknown maker gets an empty list added here, and adding to a std::map leaves references
    // to its other entries valid.
    return motors.Get()[makerId];
}

std::optional<std::vector<PoleRange>> PoleRangesOf(int makerId)
{
    const Rows rows = CDBMacchine().OpenOptionalQuery(
        "SELECT * FROM [POLIMOTORE] WHERE DITTA IN (?, -1) ORDER BY DITTA DESC, CODPOLI", {makerId});
    // An unreadable table gives nullopt, whereas a readable one without matching rows gives an
    // empty list.
    if (!rows.Ok())
        return std::nullopt;
    std::vector<PoleRange> ranges;
    for (const Row& row : rows)
        ranges.push_back({row.Int("CODPOLI"),
                          {row.Int("RPMMIN"), row.Int("RPMMAX")},
                          {row.Int("RPMMINPF"), row.Int("RPMMAXPF")},
                          {row.Int("RPMMINMOT"), row.Int("RPMMAXMOT")},
                          row.Int("RPMNOMINALE")});
    return ranges;
}

std::optional<QString> MotorMakerName(int makerId)
{
    const Row row =
        CDBMacchine().OpenOptionalQuery("SELECT DESCR FROM DITTAMOTORE WHERE IDDITTAMOT = ?", {makerId}).First();
    return row ? std::optional(row.Text("DESCR")) : std::nullopt;
}

std::optional<Inverter> FindInverter(double motorPower, int kind)
{
    // Rounding to two decimals keeps a computed power such as 7.5000001 from passing over the 7.5
    // row.
    const Rows rows = CDBMacchine().OpenOptionalQuery(
        "SELECT POTENZA, MODELLO FROM [INVERTER] WHERE POTENZA >= ? AND TIPO = ? ORDER BY POTENZA LIMIT 1",
        {RoundDecimals(motorPower, 2), kind});
    if (rows.status == QueryStatus::NoSuchTable)
        return std::nullopt;
    return Inverter{rows.First().Double("POTENZA"), rows.First().Text("MODELLO")};
}

} // namespace fans
