// The wheels of Recuperator, whose calculation server is asked once for each pitch of the matrix.

#include "sections/recovery/rotary/rotary_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"

#include <algorithm>
#include <cmath>

namespace {

using Server = RotaryServer;

// The default three passes send the codes 1, 0 and 2; 3 and 4 are tried only when the setting asks
// for four or five passes.
constexpr std::array kPitchOfPass{1, 0, 2, 3, 4};
constexpr int kUsualPasses = 3;
// A wheel may exceed the requested drop by 5 %: with 250 Pa asked for, up to 262.5 Pa is accepted.
constexpr double kDropTolerance = 1.05;

// Relies on the server numbering flow, temperature and humidity of a stream consecutively from
// `first`.
void PutStream(Server& server, int first, double flow, double temperature, double humidity)
{
    server.Put(first, flow);
    server.Put(first + 1, temperature);
    server.Put(first + 2, humidity);
}

// Copies one column of the server's outputs, so it must run before the next Calculate replaces
// them.
SRecRotResult ReadResult(const Server& server, int result)
{
    using namespace rotary_output;
    const auto get = [&](const Output& output) { return server.Get(output[result]); };
    const auto rounded = [&](const Output& output) { return RoundDecimals(get(output), 2); };

    SRecRotResult c;
    c.RotorCount = WholePart(get(Count));
    c.ModelText = server.GetText(Name[result]);
    c.SecondText = server.GetText(Motor[result]);
    c.CasingSize = c.RotorDiameter = WholePart(get(Side));
    c.ModelId = WholePart(get(Diameter));
    c.WheelDepth = WholePart(get(Depth));
    // Speed and pitch have one value for the whole calculation, not one per result, under the same
    // numbers that the inputs are put to. They must be read before the next pass puts its own
    // pitch.
    c.RotorSpeed = server.Get(Server::Speed);
    c.PitchCode = server.Get(Server::Pitch);
    c.Price = get(Price);

    c.Power = rounded(Power);
    c.Efficiency = rounded(ReferredEfficiency);
    // The eco efficiency starts as the one at the actual flows. RateForEcodesign replaces it only
    // when the two flows differ.
    c.RawEfficiency = c.EcoEfficiency = get(Efficiency);
    c.SupplyOutletTemp = rounded(SupplyTemperature);
    c.SupplyOutletRH = rounded(SupplyHumidity);
    c.ExtractOutletTemp = rounded(ExhaustTemperature);
    c.ExtractOutletRH = rounded(ExhaustHumidity);
    c.DpSupply = rounded(SupplyDrop);
    c.DpExtract = rounded(ExhaustDrop);
    // The drop is divided among the rotors: 300 Pa over two gives 150 each. The lower bound of 1
    // avoids dividing by zero when the server reports no count.
    c.DpSupplyActual = rounded(ActualSupplyDrop) / std::max(c.RotorCount, 1);
    c.DpExtractActual = rounded(ActualExhaustDrop) / std::max(c.RotorCount, 1);
    c.FrostFlag = get(Frost) == 1;
    c.ValueA = get(Weight);
    c.ValueC = WholePart(get(Sectors));
    c.ValueD = rounded(ReferredHumidityEfficiency);
    c.ValueF = rounded(HumidityEfficiency);
    c.ValueH = get(ExhaustVelocity);
    c.ValueI = get(SupplyVelocity);
    c.ValueL = get(Leakage);
    c.ValueM = get(Condensate);

    // These outputs belong to the server's second case, and are summer values only if
    // PutSummerCase was the last to fill that case before the calculation.
    c.SummerPower = rounded(SecondPower);
    c.SummerEfficiency = rounded(SecondReferredEfficiency);
    c.SummerRawEfficiency = rounded(SecondEfficiency);
    c.SummerSupplyOutletTemp = rounded(SecondSupplyTemperature);
    c.SummerSupplyOutletRH = rounded(SecondSupplyHumidity);
    c.SummerExtractOutletTemp = rounded(SecondExhaustTemperature);
    c.SummerExtractOutletRH = rounded(SecondExhaustHumidity);
    c.SummerDpSupply = rounded(SecondSupplyDrop);
    c.SummerDpExtract = rounded(SecondExhaustDrop);
    c.SummerValueA = std::abs(get(SecondSensiblePower));
    c.SummerValueB = rounded(SecondReferredHumidityEfficiency);
    c.SummerValueC = rounded(SecondHumidityEfficiency);
    c.ValueG = WholePart(get(SecondFrost));
    c.ValueN = get(SecondCondensate);
    return c;
}

} // namespace

bool RotarySelection::SelectFromServer()
{
    try {
        WriteLog("rec rot CreateDispatch 0");
        // The server is created at the first selection and kept for later ones, which put their
        // inputs anew.
        if (!m_server)
            m_server.emplace();
        WriteLog("rec rot CreateDispatch 1");
        SetUpServer();
        const bool found = RunPitchPasses();
        WriteLog("rec rot prima di delete");
        WriteLog("rec rot dopo di delete");
        return found;
    } catch (const Server::Error& error) {
        ShowError((error.source.isEmpty() ? QString() : error.source + " - ") +
                  (error.description.isEmpty() ? QStringLiteral("unknown error") : error.description));
        // An error in a later pass would leave the wheels of earlier passes in the list, so they
        // are dropped and the selection fails as a whole.
        m_candidates.clear();
        return false;
    }
}

void RotarySelection::SetUpServer()
{
    const COffer& offer = Offer();
    Server& server = *m_server;
    const bool fixedSide = GetConfigInt("LATOEFFETTIVORECUPERATOREROT") == 1;
    const bool sorption = Has(acc::WheelRotor, val::SorptionRotor);
    const bool stacked = Has(acc::WheelArrangement, val::WheelStacked) || offer.layout.onTop;

    server.Put(Server::Units, 1);
    server.Put(Server::Pressure, offer.unit.ATMPRESSSTD / 100);
    // The division is between integers: a side of 1100 gives 1200 / 100 - 4 = 8, and 1150 gives 8
    // too. Without a fixed side 0 is sent.
    server.Put(Server::SizeNumber, fixedSide ? (m_wheel.m_datiCatalogo.side + 100) / 100 - 4 : 0);
    server.Put(Server::MaxSide, AvailableSide());
    server.Put(Server::MinSide, 0);
    server.Put(Server::Speed, sorption ? 20 : 15);
    // The first match wins, so an epoxy foil outranks the rotor type: a sorption rotor with that
    // foil is sent as Epoxy, though it keeps the speed of 20.
    server.Put(Server::Rotor, Has(acc::WheelFoil, val::EpoxyFoil)           ? Server::Epoxy
                              : sorption                                    ? Server::Sorption
                              : Has(acc::WheelRotor, val::HygroscopicRotor) ? Server::Hygroscopic
                              : Has(acc::WheelRotor, val::SensibleRotor)    ? Server::Aluminium
                                                                            : Server::Plain);
    for (const int unused : {Server::Purge, Server::Sectors, Server::Bypass})
        server.Put(unused, 0);
    server.Put(Server::Casing, 1);
    server.Put(Server::Drive, Has(acc::WheelDrive, val::ConstantSpeed) ? 1 : 2);
    // The lower code is a monoblock's: read as the vertical flag, 231 could never be sent, since a wheel that is
    // neither stacked nor under an upper line has its lines side by side.
    server.Put(Server::Arrangement, (stacked ? 122 : 231) + (offer.IsMonoblock() ? 0 : 10));
    server.Put(Server::MaxPressureDrop, m_wheel.m_dpImpostata);
    server.Put(Server::MinEfficiency, m_wheel.m_minRend);
    server.Put(Server::ResultsWanted, Server::kMostResults);
    PutStream(server, Server::Supply, m_wheel.m_portEsterna, m_wheel.m_tempEsterna, m_wheel.m_urEsterna);
    PutStream(server, Server::Exhaust, m_wheel.m_portEspulsa, m_wheel.m_tempEspulsa, m_wheel.m_urEspulsa);
    PutSummerCase();
}

// Same flows as the first case, with the summer air states of the unit. RateForEcodesign borrows
// these inputs and calls this again to restore them.
void RotarySelection::PutSummerCase()
{
    const UnitRow& unit = Offer().unit;
    PutStream(*m_server, Server::SecondSupply, m_wheel.m_portEsterna, unit.TEMPESTESTERNA, unit.UMESTESTERNA);
    PutStream(*m_server, Server::SecondExhaust, m_wheel.m_portEspulsa, unit.TEMPESTRICIR, unit.UMESTRICIR);
}

bool RotarySelection::RunPitchPasses()
{
    const int wanted = GetConfigInt("RECUPERATOR_NUM_PASSI");
    // A setting below 1 means the usual three passes, and one above the table's length is cut to
    // it: 0 gives 3, 9 gives 5.
    const int passes = wanted < 1 ? kUsualPasses : std::min<int>(wanted, kPitchOfPass.size());
    int code = 0;
    for (int pass = 0; pass < passes; ++pass) {
        m_server->Put(Server::Pitch, kPitchOfPass[pass]);
        WriteLog("rec rot prima di calcolo");
        code = m_server->Calculate();
        WriteLog("rec rot dopo di calcolo");
        // A code that is no error is used as the number of results. With the side fixed, 0 is
        // taken as one result, so the first column is still read.
        if (code == 0 && GetConfigInt("LATOEFFETTIVORECUPERATOREROT") == 1)
            code = 1;
        // An error at one pitch skips that pitch silently; the others may still give wheels.
        if (ShowServerCode(code, false))
            continue;

        std::vector<int> kept;
        for (int result = 0; result < std::min(code, Server::kMostResults); ++result) {
            const SRecRotResult candidate = ReadResult(*m_server, result);
            if (candidate.DpSupply > kDropTolerance * m_wheel.m_dpImpostata ||
                (Offer().unit.FIANCO && candidate.RotorCount != 1))
                continue;
            m_candidates.push_back(candidate);
            // Both lists grow together, so the last candidates match `kept` one to one. If results
            // 0 and 2 pass, the last two candidates are theirs.
            kept.push_back(result);
            WriteLog("rec rot dopo %d risult", result + 1);
        }
        // The rating calculates again and overwrites the outputs, so it has to wait until every
        // result of the pass has been read.
        if (!kept.empty())
            RateForEcodesign(kept);
        WriteLog("rec rot cambi passo ");
    }
    // A finer or a wider matrix may do where the usual one does not, so every pitch is tried before giving up.
    if (m_candidates.empty() && !ShowServerCode(code, true)) {
        // Reached when the last pass gave no error but no wheel was kept, for instance because all
        // exceeded the drop limit. The next selection then starts with a new server.
        m_server.reset();
        Inform(Format("Recuperatore non selezionabile.\nErr:%d Recuperi", 0));
    }
    return !m_candidates.empty();
}

/// The second case rates the pass's wheels again. `results` are the server's numbers of the last candidates.
void RotarySelection::RateForEcodesign(const std::vector<int>& results)
{
    constexpr double kDry = 0.0001;
    Server& server = *m_server;
    const auto rate = [&](const char* trace, AirCondition outdoor, AirCondition exhaust, const auto& store) {
        WriteLog(trace);
        PutStream(server, Server::SecondSupply, m_wheel.m_portEsterna, outdoor.temperature, outdoor.humidity);
        // The exhaust stream deliberately gets the outdoor flow too, which balances the two: with
        // 5000 outdoors and 4000 exhaust, both are rated at 5000.
        PutStream(server, Server::SecondExhaust, m_wheel.m_portEsterna, exhaust.temperature, exhaust.humidity);
        server.Calculate();
        // Starts at the first candidate of this pass, counted back from the end, so no candidate
        // may be added between the pass and its rating.
        for (auto candidate = m_candidates.end() - std::ssize(results); const int result : results)
            store(*candidate++, result);
    };
    using namespace rotary_output;
    // With equal flows the efficiency from the first case is already a balanced one, and this
    // calculation is spared.
    if (m_wheel.m_portEsterna != m_wheel.m_portEspulsa)
        rate("rec rot eco 1", {m_wheel.m_tempEsterna, m_wheel.m_urEsterna},
             {m_wheel.m_tempEspulsa, m_wheel.m_urEspulsa},
             [&](SRecRotResult& c, int result) { c.EcoEfficiency = server.Get(SecondEfficiency[result]); });
    rate("rec rot eco bil ", {5, kDry}, {25, kDry}, [&](SRecRotResult& c, int result) {
        c.BalancedEfficiency = server.Get(SecondEfficiency[result]);
        c.BalancedDpSupply = server.Get(SecondSupplyDrop[result]);
        c.BalancedDpExtract = server.Get(SecondExhaustDrop[result]);
    });
    // Without this the next pass would read its summer values from the 5 and 25 degree case.
    PutSummerCase();
    WriteLog("rec rot eco bil exit");
}

// Codes from BadFlow to LastCode are errors with a text, whose number is 1139350 plus ten times
// the code. A negative code is an error without one: it returns true but shows nothing, even when
// a message is asked for. Any other code is no error.
bool RotarySelection::ShowServerCode(int code, bool showMessage) const
{
    constexpr int kTextOfCodeZero = 1139350;
    const bool hasText = code >= Server::BadFlow && code <= Server::LastCode;
    if (hasText && showMessage)
        Inform(UiText(TextId{kTextOfCodeZero + 10 * code}));
    return hasText || code < 0;
}
