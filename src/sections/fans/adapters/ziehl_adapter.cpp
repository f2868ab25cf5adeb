/*
 * Selects Ziehl-Abegg fans through JSON requests to the fanselect library and appends those that
 * may be offered to the caller's list. One ZiehlSelection serves one call: it reads the section's
 * settings when built, sends a search, then takes each object of the reply through price, size,
 * dimension and rival checks. A second request, by index, fetches motor and sound data for a fan
 * that gets that far. Survivors gather in m_kept and are copied out at the end, because a later
 * fan can replace an earlier one. The section's motor margin, diameter and m_RisVent change during
 * the run.
 */
#include "core/config.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "makers/fans/fanselect.h"
#include "model/offer/offer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

namespace {

constexpr int kStandardSeries = 0;
constexpr int kEcSeries = 1;
constexpr int kLargestSize = 1250;
constexpr double kUnlimitedRoom = 10000;
constexpr double kWattsPerKilowatt = 1000;

/// One flat object of a reply.
struct Reply {
    QString text;

    QString Text(const char* key) const { return GetJsonValue(text, key); }
    double Number(const char* key) const { return LeadingNumber(Text(key)); }

    RISVENT::Bands Bands(const char* key) const
    {
        const QStringList levels = Text(key).split(',');
        RISVENT::Bands bands{};
        for (size_t band = 0; band < bands.size(); ++band)
            bands[band] = LeadingNumber(levels.value(static_cast<qsizetype>(band)).trimmed());
        return bands;
    }
};

/// One selection: a search, then the motor and sound data of each fan that may be offered.
class ZiehlSelection {
public:
    explicit ZiehlSelection(CVentMandata& fan)
        : m_fan(fan), m_ec(fan.request.serie == kEcSeries), m_atex(fan.Has(acc::FanMotorKind, val::AtexMotor)),
          m_motorClass(fan.GetValAccessorio(acc::FanMotorClass)),
          m_motorised(fan.request.serie == kStandardSeries && GetConfigInt("ZIEHLSERIE") == 0),
          m_height(fan.Offer().GetAlt(fan.GetPosition())), m_width(fan.Offer().GetBase(fan.GetPosition()))
    {
    }

    // An IE1 motor is accepted only as Atex; for any other IE1 request the caller returns false
    // before a search is sent.
    bool IsMotorBuilt() const { return m_motorClass != val::MotorIe1 || m_atex; }

    void Run(const QString& articleFilter, std::vector<RISVENT>& candidates)
    {
        // The margin comes first, since SetDuty copies it into the search.
        RaiseMotorMargin();
        fanselect::Search search = SeriesFilters();
        search.article = articleFilter;
        SetDuty(search);
        const QString reply = Fanselect().Request(fanselect::SearchRequest(search, fanselect::ConfiguredAccount()));
        // GetNextJsonObject moves the position on, and a negative position ends the loop; an empty
        // text is skipped.
        for (int position = 0; position >= 0;)
            if (const Reply found{GetNextJsonObject(reply, position)}; !found.text.isEmpty())
                Consider(found);
        for (const Kept& kept : m_kept)
            candidates.push_back(kept.fan);
    }

private:
    struct Kept {
        RISVENT fan;
        double voltage = 0;
    };

    void RaiseMotorMargin()
    {
        // A reference, so the raised margin stays in the section's request after the run. With 5
        // asked and 12 configured it becomes 12; it stays negative only if both are negative, and
        // a plug fan then takes the absolute value, -5 becoming 5.
        double& margin = m_fan.request.incrPotenza;
        margin = std::max(margin, GetConfigValue("MARGINESTDZIEHL"));
        if (m_fan.WantsPlugFan())
            margin = std::abs(margin);
    }

    fanselect::Search SeriesFilters() const
    {
        fanselect::Search search;
        if (m_ec) {
            search.productRange = "BR_40|BR_19";
            search.productDesign = "GR-H";
            return search;
        }
        if (m_fan.request.serie == kStandardSeries && GetConfigInt("ZIEHLSERIE") == 1) {
            search.productRange = "BR_06";
            search.productDesign = "RHC";
            search.fanType = "RH";
            return search;
        }
        search.phases = "3";
        search.voltage = "400";
        if (m_motorised && m_atex) {
            search.productRange = "BR_36";
            search.fanType = "ER*";
        } else if (m_motorised) {
            search.productRange = "BR_09";
            search.motorTechnology = m_motorClass == val::MotorIe2   ? "ZAmotbasic IE2"
                                     : m_motorClass == val::MotorIe3 ? "ZAmotbasic IE3"
                                                                     : "";
        }
        return search;
    }

    void SetDuty(fanselect::Search& search) const
    {
        // Two or more fans share the flow equally and perc is not applied: 12000 over 3 fans asks
        // 4000 of each, while a single fan at 50 percent is asked for 6000. Consider still holds
        // each fan's size to the real height and width.
        const bool wall = m_fan.nVentTot >= 2;
        search.height = wall ? kUnlimitedRoom : m_height;
        search.width = wall ? kUnlimitedRoom : m_width;
        search.airFlow = wall ? m_fan.duty.portata / m_fan.nVentTot : m_fan.duty.portata * m_fan.request.perc / 100;
        search.staticPressure = m_fan.duty.designPressure;
        search.temperature = m_fan.duty.tempAria;
        search.density = FanAirDensity(m_fan, search.temperature);
        search.motorMargin = m_fan.request.incrPotenza;
    }

    /// The article of the chosen motor variant holds one of these; none means any article.
    QStringList VariantMarks() const
    {
        if (m_ec)
            return {"/H01"};
        if (!m_motorised)
            return {};
        if (m_atex)
            return {"/EX01"};
        // Where the section has the variant accessory, its choice decides; without it, IE3 takes
        // the maker's own variant and the other classes the plain one. IE2 without the accessory
        // thus looks for /0Z01 or /2Z01.
        const bool plain = m_fan.HasAccessorio(acc::ZiehlMotorVariant)
                               ? !m_fan.Has(acc::ZiehlMotorVariant, val::ZiehlOwnMotorVariant)
                               : m_motorClass != val::MotorIe3;
        if (m_motorClass == val::MotorIe3)
            return plain ? QStringList{"/0Z41", "/2Z41"} : QStringList{"/0141", "/2141"};
        if (m_motorClass == val::MotorIe2)
            return plain ? QStringList{"/0Z01", "/2Z01"} : QStringList{"/0101", "/2101"};
        return {};
    }

    /// As the price list writes it; empty for another variant, or one without a price.
    QString PricedArticle(QString article) const
    {
        // The marks are compared before the letters are rewritten, because they are spelled with
        // Z: an article with /2Z41 passes as IE3 and may then be sought in the prices as /2F41.
        const QStringList marks = VariantMarks();
        if (!marks.isEmpty() &&
            std::ranges::none_of(marks, [&](const QString& mark) { return article.contains(mark); }))
            return {};
        if (m_motorised && GetConfigInt("VERSIONEZIEHLPREZZO") == 0)
            article.replace("2Z", "2F").replace("0Z", "0F");
        article = article.trimmed();
        return CPrezzi::Seek(article) ? article : QString();
    }

    /// An EC fan is rated together with its controller.
    double OwnOrSystem(const Reply& reply, const char* ownKey, const char* systemKey) const
    {
        const double own = reply.Number(ownKey);
        // Outside EC the system figure only fills in for an own figure of 0, so one fan may hold
        // own figures in some fields and system figures in others.
        return m_ec || own == 0 ? reply.Number(systemKey) : own;
    }

    RISVENT ReadFan(const Reply& found, const QString& article) const
    {
        RISVENT fan;
        fan.fanCode = fan.description = article;
        fan.modelName = found.Text("TYPE");
        fan.staticEfficiency = OwnOrSystem(found, "ZA_ETASF_L", "ZA_ETASF_SYS");
        fan.totalEfficiency = OwnOrSystem(found, "ZA_ETAF_L", "ZA_ETAF_SYS");
        fan.soundPowerA = found.Number("ZA_LWA6");
        if (const QString tier = found.Text("ERP_CLASS"); !m_atex)
            fan.erpYear = tier.contains("2013") ? 2013 : tier.contains("2015") ? 2015 : 0;
        fan.fanCount = m_fan.nVentTot;
        fan.absorbedPower = OwnOrSystem(found, "ZA_PL", "ZA_PSYS") / kWattsPerKilowatt;
        fan.totalPressure = found.Number("ZA_PF");
        fan.dynamicPressure = found.Number("ZA_PD");
        fan.staticPressure = m_fan.duty.designPressure;
        fan.speed = WholePart(found.Number("ZA_N"));
        fan.maxSpeed = WholePart(found.Number("ZA_NMAX"));
        fan.operatingFrequency = m_ec ? 0 : found.Number("ZA_FBP");
        fan.maxFrequency = found.Number("MAX_FREQUENCY");
        fan.fanSize = WholePart(found.Number("ZA_BG"));
        fan.motorCurrent = found.Number("ZA_I");
        fan.motorVoltage = found.Number("ZA_U");
        fan.installWidth = found.Number("INSTALLATION_WIDTH_MM");
        fan.installHeight = found.Number("INSTALLATION_HEIGHT_MM");
        fan.installLength = found.Number("INSTALLATION_LENGTH_MM");
        fan.weight = found.Number("ZA_WEIGHT");
        return fan;
    }

    /// A fan without dimensions, or outside those prescribed for the unit. Takes the motor's power from the dimensions.
    bool IsCandidatoEscluso(RISVENT& fan)
    {
        // LoadDimensioniVentilatore is called on the section, so the candidate's names go into its
        // m_RisVent first. The power is zeroed so that one left by the previous candidate cannot
        // be taken for this one's; 0 afterwards means unknown.
        RISVENT& chosen = m_fan.m_RisVent;
        chosen.fanCode = m_ec ? fan.fanCode : QString();
        chosen.modelName = fan.modelName;
        chosen.motorPower = 0;
        const bool hasDimensions = m_fan.LoadDimensioniVentilatore();
        fan.motorPower = chosen.motorPower;

        RISVENT listedAs;
        listedAs.modelName = m_ec ? fan.fanCode : fan.modelName;
        return !hasDimensions || m_fan.IsNotInCatalogue(listedAs);
    }

    bool LeggiDatiMotoreZiehl(RISVENT& fan, const Reply& found) const
    {
        const Reply reply{Fanselect().Request(fanselect::SelectRequest(WholePart(found.Number("INDEX"))))};
        // Tested before anything is written, so a refused reply leaves the fan as it was.
        if (!fanselect::IsValidSelectReply(reply.text))
            return false;
        ReadMotor(fan, reply);
        ReadSound(fan, reply);

        fan.inputPower = OwnOrSystem(reply, "ZA_P1", "ZA_PSYS") / kWattsPerKilowatt;
        // Without the library's figure, the mains deliver the shaft power over the motor's efficiency.
        if (fan.inputPower <= 0) {
            // The efficiency may come as a percentage or a fraction: 90 and 0.9 both give 0.9, so
            // 2.7 kW at the shaft make 3 kW of input. For EC, or without ZA_PL, absorbedPower is
            // already the system's figure and is divided by 1. ReadMotor must have filled the
            // efficiency before.
            const double efficiency = fan.motorEfficiency > 1 ? fan.motorEfficiency / 100 : fan.motorEfficiency;
            const bool isShaftPower = !m_ec && found.Number("ZA_PL") != 0;
            fan.inputPower = fan.absorbedPower / (isShaftPower && efficiency > 0 ? efficiency : 1);
        }
        fan.kFactor = reply.Number("KFACTOR");
        fan.nozzlePressure = reply.Number("CALC_NOZZLE_PRESSURE");
        fan.maxSpeedValue = reply.Number("ZA_NMAX");
        fan.minTemperature = reply.Number("MIN_TEMPERATURE_C");
        fan.maxTemperature = reply.Number("MAX_TEMPERATURE_C");
        return true;
    }

    void ReadMotor(RISVENT& fan, const Reply& reply) const
    {
        const auto firstGiven = [&](const char* key, const char* otherKey) {
            // A figure that is not above zero falls back on its partner: with only a nominal
            // current of 6.3, both currents read 6.3.
            return reply.Number(key) > 0 ? reply.Number(key) : reply.Number(otherKey);
        };
        fan.motorPower = fan.motorPowerSingle = firstGiven("POWER_INPUT_KW", "POWER_OUTPUT_KW");
        fan.motorNominalSpeed = reply.Number("NOMINAL_SPEED");
        fan.motorEfficiency = OwnOrSystem(reply, "NOMINAL_IECMOTOR_EFFICIENCY", "ZA_ETAF_SYS_MAINS_OPERATED");
        fan.maxCurrent = firstGiven("MAX_CURRENT", "NOMINAL_CURRENT");
        fan.nominalCurrent = firstGiven("NOMINAL_CURRENT", "MAX_CURRENT");
        fan.maxFrequency = reply.Number("MAX_FREQUENCY");
        fan.circuitCode = reply.Text("CIRCUIT").left(3);
        // The first two characters are dropped, so IP55 is read as 55.
        fan.protectionClass = LeadingNumber(reply.Text("PROTECTION_CLASS_IP").mid(2).trimmed());
        fan.nominalVoltage = reply.Number("NOMINAL_VOLTAGE");
        fan.phases = reply.Number("CURRENT_PHASE");
        fan.auxPair = {fan.nominalVoltage, fan.phases};
        fan.nominalFrequency = reply.Number("NOMINAL_FREQUENCY");
    }

    static void ReadSound(RISVENT& fan, const Reply& reply)
    {
        fan.soundPowerOutletA = reply.Number("ZA_LWA6");
        fan.soundPowerOutlet = reply.Number("ZA_LW6");
        fan.soundPowerInletA = reply.Number("ZA_LWA5");
        fan.soundPowerInlet = reply.Number("ZA_LW5");
        fan.outletOctaves = reply.Bands("CALC_LW6_OKT");
        fan.inletOctaves = reply.Bands("CALC_LW5_OKT");
    }

    /// The kept fan of the same size and family, of which only the one with the smaller motor is offered.
    Kept* FindRival(const RISVENT& fan, double voltage)
    {
        // With a list of prescribed fans nothing competes, and each fan that passes the other
        // checks is kept.
        if (!m_fan.limits.ventTabella.empty())
            return nullptr;
        const auto rival = std::ranges::find_if(m_kept, [&](const Kept& kept) {
            // The standard series ignores the voltage; in EC two fans of one size and family both
            // stay if their voltages differ.
            return kept.fan.fanSize == fan.fanSize && kept.fan.modelName.left(2) == fan.modelName.left(2) &&
                   (kept.voltage == voltage || m_fan.request.serie == kStandardSeries);
        });
        // Points into m_kept, so it holds only until the next push_back.
        return rival == m_kept.end() ? nullptr : &*rival;
    }

    void Consider(const Reply& found)
    {
        const QString article = PricedArticle(found.Text("ARTICLE_NO"));
        if (article.isEmpty())
            return;
        RISVENT fan = ReadFan(found, article);
        m_fan.diametro = fan.fanSize;
        // In a room 900 high and 1100 wide the size may reach 900. IsCandidatoEscluso stands last
        // because it writes to the section, and it supplies the motor power used below.
        if (fan.speed > fan.maxSpeed || fan.fanSize > std::min({m_height, m_width, kLargestSize}) ||
            IsCandidatoEscluso(fan))
            return;

        // A known motor power spares the request for a fan that loses to its rival. A fan whose motor data the library
        // cannot give is left out, rather than listed without a motor to price and weigh.
        const bool powerKnown = fan.motorPower != 0;
        if (!powerKnown && !LeggiDatiMotoreZiehl(fan, found))
            return;
        const double voltage = found.Number("ZA_UN");
        Kept* rival = FindRival(fan, voltage);
        // Equal power loses, so the first one found stays. The order of the tests matters: where
        // the power was known, the motor data are requested only once the fan has beaten its rival
        // or has none.
        if ((rival && fan.motorPower >= rival->fan.motorPower) || (powerKnown && !LeggiDatiMotoreZiehl(fan, found)))
            return;
        // The rival's voltage needs no update: it either equals this one or is ignored in the
        // match.
        if (rival)
            rival->fan = fan;
        else
            m_kept.push_back({fan, voltage});
    }

    CVentMandata& m_fan;
    const bool m_ec;
    const bool m_atex;
    const int m_motorClass;
    const bool m_motorised; ///< The standard series, complete with the maker's motor.
    const int m_height;
    const int m_width;
    std::vector<Kept> m_kept;
};

} // namespace

bool CalcolaZiehlJson(CVentMandata& fan, std::vector<RISVENT>& candidates, const QString& articleFilter)
{
    ZiehlSelection selection(fan);
    // False means that this selection does not apply; true says only that the search ran, even if
    // it added no candidate.
    if (!fan.IsMadeBy(FanMaker::ZiehlAbegg) || !selection.IsMotorBuilt())
        return false;
    selection.Run(articleFilter, candidates);
    return true;
}
