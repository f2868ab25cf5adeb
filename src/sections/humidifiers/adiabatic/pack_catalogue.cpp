/*
 * Picks a pack from the MUNTERS table by the size of the unit and computes the outlet air from its
 * saturation efficiency. The steps build on each other: the row gives the face, the face the
 * velocity, the velocity the efficiency, and WetTheAir needs that efficiency.
 */
#include "sections/humidifiers/adiabatic/pack_catalogue.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"

namespace {

constexpr TextId kNoSuchDepth{923501};
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 250;
constexpr int kRightHand = 1;

/// The saturation efficiency in %: the figure that names the class, and the ends of its range.
struct EfficiencyClass {
    int nominal = 0;
    double slow = 0;
    double fast = 0;

    double At(double velocity) const
    {
        // Linear between 2 and 4.5 m/s and constant outside: the first class falls from 64 to 59,
        // so 3.25 m/s gives 61.5.
        constexpr double kSlow = 2;
        constexpr double kFast = 4.5;
        return slow + (fast - slow) * std::clamp((velocity - kSlow) / (kFast - kSlow), 0.0, 1.0);
    }
};

void WetTheAir(CUmidifPacco& pack)
{
    constexpr double kPressure = CUmidificatore::kAirPressure;
    const double wetBulb = CGas::GetWetBulbTemperature(pack.TempIn, pack.UmRel, kPressure);
    const double inlet = CGas::GetHumidityRatio(pack.TempIn, pack.UmRel, kPressure);
    // Humidity ratio and temperature move by the same fraction towards saturation at the wet bulb.
    // Air at 30 °C with a wet bulb of 20 °C and an efficiency of 0.85 leaves at 21.5 °C.
    const double ratio = inlet + pack.Efficienza * (CGas::GetHumidityRatio(wetBulb, 100, kPressure) - inlet);
    pack.TempOut = pack.TempIn + pack.Efficienza * (wetBulb - pack.TempIn);
    pack.UmOut = std::min(100.0, CGas::GetRelHumidityFromRatio(pack.TempOut, ratio, kPressure));
}

} // namespace

QString CalcolaMunters(CUmidifPacco& pack)
{
    static const QHash<int, EfficiencyClass> classes{{100, {65, 64, 59}}, {200, {85, 86, 81}}, {300, {95, 94, 91}}};
    const COffer& offer = pack.Offer();
    pack.ClearPack();
    // Width is sorted first, so a wider pack wins over a taller one.
    const Row row = CDBMacchine().QueryRow("SELECT * FROM [MUNTERS] WHERE A <= ? AND B <= ? ORDER BY A DESC, B DESC",
                                           {offer.GetBase(kWholeUnit), offer.GetAlt(kWholeUnit)});
    if (!row)
        return "Check AHU dimension";
    // Only the depths 100, 200 and 300 have a class; another depth gives nominal 0.
    const EfficiencyClass efficiency = classes.value(WholePart(pack.GetLenPacco()));
    if (efficiency.nominal == 0)
        return UiText(kNoSuchDepth);

    const bool onceThrough = pack.GetValAccessorio(acc::PackWater) == val::PackOnceThrough;
    pack.CodicePacco = Format("FA6-%d-%s-%s-0-%s", efficiency.nominal, row.Text("CODICEDIM"), onceThrough ? "D1" : "C1",
                              offer.unit.latoattacchi == kRightHand ? "R" : "L");
    pack.StadiControllo = row.Int("NCELLEINT") + row.Int("NCELLEMEZZE");
    pack.BasePacco = row.Int("A");
    pack.AltezzaPacco = row.Int("B");
    pack.LunghezzaPacco = row.Double(Format("LEN%d", efficiency.nominal));
    pack.PesoPacco = row.Double(Format("PESO%d", efficiency.nominal));

    // The frame does not let air through: 1120 x 1250 mm leaves 1 m², and 9000 m³/h then gives 2.5
    // m/s.
    const double face = (pack.AltezzaPacco - kFrameHeight) * (pack.BasePacco - kFrameWidth) / 1e6;
    pack.VelocitaPacco = SafeDivide(offer.GetPortata(pack.GetPosition()) / 3600.0, face);
    pack.Efficienza = efficiency.At(pack.VelocitaPacco) / 100;
    WetTheAir(pack);
    pack.RisultatoValido = true;
    return pack.CodicePacco;
}
