// The base frame under fan and motor, and its anti-vibration mounts.

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/price_lines.h"
#include "sections/fans/fan_section.h"

namespace {

constexpr TextId kNoMount{30145};
constexpr TextId kAskTechnicalOffice{30146};
constexpr int kUsualMounts = 2; // under the fan, and under the motor

int MountKind(const CVentMandata& fan)
{
    constexpr int kRubber = 0, kSprings = 1;
    return fan.Has(acc::FanMounts, val::RubberMounts) ? kRubber : kSprings;
}

// Each size in the query is a lower limit, and the first row in sort order is taken. The machine
// id sorts first, so a frame of the nearest machine wins over one of a later machine with a closer
// diameter. A plug fan is looked up as not vertical, whatever its outlet.
Row FindBaseFrame(const CVentMandata& fan)
{
    return CDBMacchine().QueryRow(
        "SELECT HPROFILO1, HAMM, HPROFILO2, ALT, BASAMENTIVENT.TIPO AS TIPO, LARGPROFILO, LAMM, LPROFILO, A, B, "
        "IDAMMORTIZZATORE FROM BASAMENTIVENT JOIN BASAMENTOVENTINFO ON BASAMENTIVENT.TIPO = IDBASAMENTO "
        "WHERE HMACCHINA >= ? AND DIAM >= ? AND POS = ? AND POTENZAMOT >= ? AND TIPOAMM = ? AND PLUGFAN = ? "
        "AND IDMACCHINA >= ? ORDER BY IDMACCHINA, HMACCHINA, DIAM, POTENZAMOT LIMIT 1",
        {fan.Offer().GetAlt(fan.GetPosition()), fan.diametro, fan.HasVerticalOutlet() && !fan.WantsPlugFan(),
         RoundDecimals(fan.infoMotore.kw, 2), MountKind(fan), fan.WantsPlugFan(), fan.m_machineId});
}

void ReadBaseFrame(const Row& row, FanBaseFrame& frame)
{
    // A count of 0 in the table stands for the usual number: A = 0 and B = 4 give 2 and 4 mounts.
    const auto mounts = [&](const char* column) { return row.Int(column) != 0 ? row.Int(column) : kUsualMounts; };
    frame.hProfilo = row.Double("HPROFILO1");
    frame.hAmm = row.Double("HAMM");
    frame.hProfilo1 = row.Double("HPROFILO2");
    frame.altBasamento = row.Int("ALT");
    frame.tipoBasamento = row.Int("TIPO");
    frame.largProfilo = row.Int("LARGPROFILO");
    frame.lAmm = row.Double("LAMM");
    frame.lProfilo = row.Double("LPROFILO");
    frame.nAmm = {mounts("A"), mounts("B"), 0, 0};
}

/// The one that the base frame prescribes, else the lightest that carries the load.
Row FindMount(int prescribedId, double load, int kind)
{
    // A prescribed mount is taken by its id alone, without regard to load or kind.
    if (prescribedId >= 0)
        return CDBMacchine().QueryRow("SELECT * FROM [AMMORTIZZATORI] WHERE IDAMMORTIZZATORE = ?", {prescribedId});
    return CDBMacchine().QueryRow("SELECT * FROM [AMMORTIZZATORI] WHERE PESOMAX >= ? AND TIPOAMM = ? ORDER BY PESOMAX",
                                  {RoundDecimals(load, 0), kind});
}

void ReadMount(const Row& mount, FanBaseFrame& frame)
{
    frame.codAmm[0] = mount.Text("CODICE");
    frame.kvAmm[0] = mount.Double("KV");
    // The frame row has already set these sizes, so a mount replaces them only where it has one of
    // its own.
    if (mount.Double("HAMM") > 0)
        frame.hAmm = mount.Double("HAMM");
    if (mount.Double("LAMM") > 0)
        frame.lAmm = mount.Double("LAMM");
}

} // namespace

// Adds up what rests on the mounts. For a belt drive that includes the pulleys, so
// datiTrasmissione has to be filled before: a fan of 80, a motor of 40, a slide of 10 and pulleys
// of 3 and 5 give 138.
double CVentMandata::GetPesoSuAmmortizzatori() const
{
    const double fan = dimensions.pesoVent;
    if (fan <= 0)
        return 0;
    if (IsMadeBy(FanMaker::ZiehlAbegg)) {
        const bool addsMotor = IsMotorBoughtApart() && GetCodiceMotore() != kNoPriceCode && !dimensions.pesoNegativo;
        return fan + (addsMotor ? infoMotore.weight : 0);
    }
    // These makers are settled before the test for direct drive, which would add the motor's
    // weight.
    if (IsOneOf(request.marca, FanMaker::EbmPapst, FanMaker::Punker))
        return fan;
    if (IsTrasmissioneDiretta())
        return fan + infoMotore.weight;
    if (infoMotore.priceCode.isEmpty() || !HasMotor())
        return fan;
    const double slide = infoMotore.slideId == DATIMOTORE::kNone ? 0 : infoMotore.slideWeight;
    return fan + infoMotore.weight + slide + datiTrasmissione.motor.weight + datiTrasmissione.fan.weight;
}

bool CVentMandata::SelezionaBasamento()
{
    // Clears the previous choice but keeps senzaBasamento, which is an input here and not a
    // result.
    FanBaseFrame none;
    none.senzaBasamento = frame.senzaBasamento;
    frame = none;
    if (IsECFan()) {
        frame.nAmm = {};
        frame.centred = true;
        // An EC fan takes no frame from the table; it is centred in the height, so 1000 with a fan
        // of 600 leaves 200 below it.
        frame.hProfilo = (Offer().GetAlt(GetPosition()) - dimensions.altVent) / 2.0;
        return true;
    }

    const Row row = FindBaseFrame(*this);
    if (!row)
        return false;
    ReadBaseFrame(row, frame);
    if (IsPlugFan())
        frame.hProfilo1 = 0;

    const int prescribedMount = row.Int("IDAMMORTIZZATORE", -1);
    // Without a prescribed mount, one is chosen by load only when the parameter is 1; otherwise
    // the mount sizes of the frame row stand.
    if (prescribedMount < 0 && GetParameter("TIPOSELAMMORTIZZATORE") != 1)
        return true;
    const double load = GetPesoSuAmmortizzatori();
    if (const Row mount = FindMount(prescribedMount, load, MountKind(*this))) {
        ReadMount(mount, frame);
        return true;
    }
    // While a list is being filled, a missing mount neither rules the fan out nor shows a message.
    if (fillingList)
        return true;
    if (!Offer().session.regressionRun)
        ShowWarning(Format(UiText(kNoMount), load) + (IsInternalUser() ? "" : '\n' + UiText(kAskTechnicalOffice)));
    // The frame is emptied again, so that no frame stays behind without its mount.
    frame = none;
    return false;
}
