/*
 * Searches Gebhardt's service for fans that meet the section's duty, and widens the search while
 * too little is found. Run alternates between preparing an attempt, which fills one
 * GebhardtRequest and starts the service if need be, and querying until Decide ends the search or
 * asks for a restart. Replies go to LeggiRisultatiGebhardt, which appends to the caller's
 * candidates. Sizes, impeller letters, the AT variant and the series change from query to query;
 * the series is kept in the section itself, so a fallback outlasts the search. GebhardtArguments
 * turns a request into the service's arguments, for the curve request too.
 */
#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/profile.h"
#include "core/texts.h"
#include "makers/fans/gebhardt.h"
#include "model/offer/offer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/adapters/gebhardt_request.h"
#include "sections/fans/fan_section.h"

#include <QFileInfo>

namespace {

constexpr double kRoomAllowance = 1.25; ///< The service may offer a fan this much wider or higher than the casing.
// Twice kRoomAllowance; it applies to the height alone.
constexpr double kStackedAllowance = 2.5;
const QString kUnlimited = QStringLiteral("10000.00");
// Also the default of GebhardtRequest::sizeFrom, so housed and airfoil fans start with it. Plug
// fans start at kPlugFanSizes and come to it when their sizes are used up.
const QString kNoMore = QStringLiteral("0");
const QString kPlugFanSizes = QStringLiteral("2020");
const QString kSecondLargest = QStringLiteral("1011");
const QString kLargest = QStringLiteral("1112");
const QString kLargestDesignation = QStringLiteral("RLM 50-EFF1");

// The housed fans' series, of which only these four have impellers of their own.
constexpr int kStandard = 0;
constexpr int kHeavy = 1;
constexpr int kReinforced = 2;
constexpr int kLight = 4;

namespace txt {
constexpr TextId ServiceNotRunning{934001};
constexpr TextId NoFanInAnySeries{934002};
constexpr TextId NoFanOfTheSeries{934003};
constexpr TextId NoFanInTheRoom{934004};
} // namespace txt

enum class Arrangement { Forward = 0, Backward = 1, Airfoil = 2, Plug = 3 };

// A fan type that is none of the three named counts as a plug fan; the switch in PrepareAttempt
// has to agree with that.
Arrangement ArrangementOf(const CVentMandata& fan)
{
    switch (fan.GetValAccessorio(acc::FanType)) {
    case val::ForwardFan: return Arrangement::Forward;
    case val::BackwardFan: return Arrangement::Backward;
    case val::AirfoilFan: return Arrangement::Airfoil;
    default: return Arrangement::Plug;
    }
}

/// The first request asks a housed fan with its series' efficient impeller.
QString EfficientLetters(int series, const QString& kept)
{
    switch (series) {
    case kStandard: return "E2";
    case kHeavy: return "E6";
    case kReinforced: return "E4";
    case kLight: return "E0";
    default: return kept;
    }
}

/// The plain impeller that follows; empty when the series has none.
QString PlainLetters(int series, const QString& letters)
{
    switch (series) {
    case kStandard: return "R";
    // Heavy has two plain impellers: E6 is followed by K1, and K1 by K2, at which Decide stops.
    case kHeavy: return letters == "K1" ? "K2" : "K1";
    case kReinforced: return "K";
    case kLight: return "L";
    default: return {};
    }
}

/// Standard 0 and light 4 fall back on reinforced 2, and that on heavy 1, which ends the search.
std::optional<int> NextSeries(int series)
{
    switch (series) {
    case kStandard: return kReinforced;
    case kReinforced: return kHeavy;
    case kLight: return kStandard;
    default: return std::nullopt;
    }
}

/// One calculation: a request, and others with other impellers, sizes or series while they find too little.
class GebhardtSelection {
public:
    GebhardtSelection(CVentMandata& fan, std::vector<RISVENT>& candidates, bool priceTest)
        : m_fan(fan), m_candidates(candidates), m_unlimited(priceTest), m_arrangement(ArrangementOf(fan))
    {
    }

    // With SERIE_AT not at 1 and no fan found, a standard housed fan asks E2 and R, then
    // reinforced E4 and K, then heavy E6, K1 and K2. The fallback does not return to a series it
    // has left, and the AT variant only rises, so the loop ends. True says that the search came to
    // its end; the candidates may still be empty.
    bool Run()
    {
        for (;;) {
            if (!PrepareAttempt())
                return false;
            switch (QueryUntilDecided()) {
            case Next::Restart: continue;
            case Next::Done: TellWhyNone(); return true;
            case Next::Failed: TellWhyNone(); return false;
            }
        }
    }

private:
    enum class Next { Restart, Done, Failed };

    void TellWhyNone()
    {
        if (!m_candidates.empty())
            return;
        // The room is blamed unless the price test has lifted it. A housed fan that has left its
        // first series gets the wider reason instead, and a search without a single reply cannot
        // blame the room, since no fan was there to be dropped.
        TextId reason = m_unlimited ? txt::NoFanOfTheSeries : txt::NoFanInTheRoom;
        if (IsHoused() && m_fan.request.serie != m_firstSeries)
            reason = txt::NoFanInAnySeries;
        else if (!m_answered && !IsPlugFan())
            reason = txt::NoFanOfTheSeries;
        m_fan.noFanReason = UiText(reason);
    }

    bool IsPlugFan() const { return m_arrangement == Arrangement::Plug; }
    bool IsHoused() const { return m_arrangement == Arrangement::Forward || m_arrangement == Arrangement::Backward; }
    int Series() const { return m_fan.request.serie; }

    // The request survives a restart, so designation, letters and largest size are set anew here
    // from the series and the AT variant of the moment. Decide changes one of those two before it
    // asks for the restart.
    bool PrepareAttempt()
    {
        m_request.drive = "RIEMEN";
        RaiseMotorMargin();
        const bool atex = m_fan.Has(acc::FanMotorKind, val::AtexMotor);
        switch (m_fan.GetValAccessorio(acc::FanType)) {
        case val::AirfoilFan:
            m_request.designation = "RZR 10";
            // Series 0 asks for 15 and series 4 for 11; another series leaves the letters empty.
            m_request.letters = Series() == kStandard ? "15" : Series() == kLight ? "11" : m_request.letters;
            m_request.sizeTo = "900";
            break;
        case val::BackwardFan:
            m_request.designation = QString("RDH 00") + (atex ? "-Z" : "");
            m_request.sizeTo = "1000";
            break;
        case val::ForwardFan:
            m_request.designation = IsOneOf(m_atVariant, 1, 2) ? "AT" : "ADH 00";
            m_request.designation += atex ? "-Z" : "";
            m_request.sizeTo = "1000";
            break;
        default: PreparePlugFan(); break;
        }
        if (IsHoused())
            m_request.letters = EfficientLetters(Series(), m_request.letters);
        // Has to come after EfficientLetters, which would otherwise put E2 in place of S or SC.
        if (GetConfigInt("SERIE_AT") == 1 && m_request.designation.startsWith("AT"))
            m_request.letters = m_atVariant == 1 ? "S" : m_atVariant == 2 ? "SC" : m_request.letters;
        if (!MakeSureServiceRuns())
            return false;
        // RefreshGebhardtCurves switches the polynomials on for its own query; a selection reads
        // no curves.
        Gebhardt().SetWebserviceCalculatePolynomials(0);
        SetRoom();
        return true;
    }

    void PreparePlugFan()
    {
        m_request.drive = "DIR_FU_FREI";
        m_request.sizeFrom = kPlugFanSizes;
        if (m_fan.Has(acc::FanMotorKind, val::AtexMotor)) {
            m_request.designation = "RLM E0-IE2";
            m_request.motor = "ID_2G";
        } else {
            m_request.designation = m_fan.Has(acc::FanMotorClass, val::MotorIe3) ? "RLM E0-IE3" : "RLM E0-IE2";
        }
        m_request.sizeTo = m_fan.WantsPlugFan() ? "9999" : "900";
    }

    void RaiseMotorMargin()
    {
        const double least =
            GetConfigValue(m_fan.WantsPlugFan() ? "MARGINESTDPLUGFANNICOTRA" : "NICOTRA_MIN_MOTMARGIN");
        // A reference, so the raised margin stays in the section after the search: a margin of 10
        // with a least of 15 becomes 15 there and in the request.
        double& margin = m_fan.request.incrPotenza;
        margin = std::max(margin, least);
        m_request.margin = Format("%.0f", margin);
        // A negative least leaves the section's margin alone but replaces the one sent: with -20
        // and a margin of 10, the section keeps 10 and the service gets 20.
        if (m_fan.WantsPlugFan() && least < 0)
            m_request.margin = Format("%.0f", std::abs(least));
    }

    void SetRoom()
    {
        const COffer& offer = m_fan.Offer();
        const int position = m_fan.GetPosition();
        const bool stacked =
            offer.unit.OTTIMIZZAHRIPRESA && (m_fan.IsOnTop() || (m_fan.duty.ripresa && offer.unit.Verticale));
        // A casing 1000 mm wide and 800 mm high asks for 1250.00 by 1000.00, or by 2000.00 when
        // stacked.
        m_request.width = Format("%.2f", kRoomAllowance * offer.GetBaseInt(position));
        m_request.height = Format("%.2f", (stacked ? kStackedAllowance : kRoomAllowance) * offer.GetAltInt(position));
        // Only the price test lifts the room: every initialised unit would lift it if its kind counted, and the
        // service would then offer fans that do not fit the casing.
        if (m_unlimited)
            m_request.width = m_request.height = kUnlimited;
    }

    // Runs in each attempt, so a service that stopped since the last one is started again. On
    // false, Run returns without TellWhyNone, and the reason set here stands.
    bool MakeSureServiceRuns()
    {
        if (Gebhardt().IsWebserviceRunning() == 1)
            return true;
        const QString installation = GetProfileString("Path", "INSTALLATION");
        const QString folder = GetProfileString("Path", "PATHNICOTRA", installation + "/GOEBHARDT/");
        const QString program = folder + '/' + GebhardtServiceProgram();
        // An unreadable program is passed over without a word; the second check of the service
        // below covers that case and a failed start alike.
        if (QFileInfo(program).isReadable())
            Gebhardt().StartWebservice(QFileInfo(program).absoluteFilePath(), "PRO-Selecta2", 1);
        if (Gebhardt().IsWebserviceRunning() == 1)
            return true;
        ShowWarning("GEBHARDT selection software is not running");
        m_fan.noFanReason = UiText(txt::ServiceNotRunning);
        return false;
    }

    /// Queries until a rule decides to end or to begin another attempt.
    Next QueryUntilDecided()
    {
        for (;;) {
            // The buffer is not read here. A return above kNoResult is the length of the reply,
            // which TakeReply then fetches from the service.
            std::array<char, GebhardtLibrary::kNoResult> scratch{};
            const int length = Gebhardt().Blackbox(scratch.data(), GebhardtLibrary::kNoResult,
                                                   GebhardtArguments(m_fan, m_request, m_fan.duty.designPressure));
            if (length > GebhardtLibrary::kNoResult) {
                m_answered = true;
                TakeReply(length);
            } else if (m_request.letters.isEmpty() && m_request.sizeFrom == kNoMore) {
                // There are no letters to replace and no size to move to, as for an airfoil fan of
                // series 1 or 2. Plug fans do not get here, because Decide ends their search once
                // sizeFrom is 0.
                ShowWarning("Impossibile calcolare Ventilatori Goebhardt");
                return Next::Failed;
            } else {
                AdvanceWithoutReply();
            }
            if (const std::optional<Next> next = Decide())
                return *next;
        }
    }

    void TakeReply(int length)
    {
        // One byte more than the reply, so that a null closes the text that fromLatin1 reads.
        QByteArray reply(length + 1, '\0');
        Gebhardt().GetWebserviceLastResult(reply.data(), length + 1);
        QString text = QString::fromLatin1(reply.constData());
        // The reader takes one fan from each line and looks for the value behind an equals sign,
        // so both have to be put in before it is called.
        text.replace('\t', " = ").replace(";;", "\r\n\r\n");
        LeggiRisultatiGebhardt(m_fan, text, m_candidates);
        if (!IsPlugFan()) {
            m_request.sizeFrom = kNoMore;
            return;
        }
        // The size marks of the reply ask for the largest sizes apart. The sizes asked only move on, so that a reply
        // without the mark expected cannot have the same query repeated for ever.
        QString next = kNoMore;
        // A later test overrules an earlier one: a reply with both -9010- and -1011- moves on to
        // 1112, and one with -1112- ends the sizes.
        if (text.contains("-9010-"))
            next = kSecondLargest;
        if (text.contains("-1011-"))
            next = kLargest;
        if (text.contains("-1112-"))
            next = kNoMore;
        // If 1011 was asked and the reply shows only -9010-, the next size would be 1011 again;
        // its rank is no higher, so the search ends.
        if (SizeRank(next) > SizeRank(m_request.sizeFrom))
            AskSize(next);
        else
            m_request.sizeFrom = kNoMore;
    }

    /// The order in which the plug fans' sizes are asked; 0 asks no more.
    static int SizeRank(const QString& sizes)
    {
        return static_cast<int>(QStringList{kNoMore, kPlugFanSizes, kSecondLargest, kLargest}.indexOf(sizes));
    }

    // For a plug fan a missing reply does not end the search: 2020 moves to 1011, 1011 to 1112,
    // and 1112 to 0. For the other fans Decide chooses what follows.
    void AdvanceWithoutReply()
    {
        if (!IsPlugFan())
            m_request.sizeFrom = kNoMore;
        else if (m_request.sizeFrom == kPlugFanSizes)
            AskSize(kSecondLargest);
        else if (m_request.sizeFrom == kSecondLargest)
            AskSize(kLargest);
        else
            m_request.sizeFrom = kNoMore;
    }

    void AskSize(const QString& sizeCode)
    {
        // Both ends are set alike, so that this one size is asked alone.
        m_request.sizeFrom = m_request.sizeTo = sizeCode;
        // The designation is not put back afterwards, as no size follows this one.
        if (sizeCode == kLargest)
            m_request.designation = kLargestDesignation;
    }

    /// Nothing: query again.
    std::optional<Next> Decide()
    {
        // Plug and airfoil fans have no second impeller or series to try, so only the sizes
        // decide.
        if (!IsHoused())
            return m_request.sizeFrom != kNoMore ? std::nullopt : std::optional(Next::Done);
        if (GetConfigInt("SERIE_AT") == 1) {
            // A standard forward fan has asked ADH 00 with E2 by now. It goes on to AT with S,
            // then to AT with SC, and ends there, so with SERIE_AT at 1 it asks neither R nor a
            // further series. A light one comes here after its fallback to standard.
            if (m_fan.Has(acc::FanType, val::ForwardFan) && m_atVariant == 0 && Series() == kStandard) {
                m_atVariant = 1;
                return Next::Restart;
            }
            if (m_request.designation.startsWith("AT")) {
                if (m_request.letters != "S")
                    return Next::Done;
                ++m_atVariant;
                return Next::Restart;
            }
        }
        if (m_request.letters == "K2")
            return Next::Done;
        // The candidates are not looked at yet: the plain impeller is asked even when the
        // efficient one found fans.
        if (m_request.letters.contains('E') || m_request.letters == "K1") {
            m_request.letters = PlainLetters(Series(), m_request.letters);
            return m_request.letters.isEmpty() ? std::optional(Next::Done) : std::nullopt;
        }
        // Fans that were in the list before the search count too, and stop the fallback.
        if (Series() == kHeavy || !m_candidates.empty())
            return Next::Done;
        const std::optional<int> next = NextSeries(Series());
        if (!next)
            return Next::Done;
        // PrepareAttempt takes the next letters from the section's series, and so does the later
        // curve request.
        m_fan.request.serie = *next;
        return Next::Restart;
    }

    CVentMandata& m_fan;
    std::vector<RISVENT>& m_candidates;
    bool m_unlimited;
    const Arrangement m_arrangement;
    // Taken before Decide can change the section's series, for TellWhyNone to compare. Members are
    // initialised in the order of their declaration, so m_fan has to stand above it.
    const int m_firstSeries = m_fan.request.serie;
    bool m_answered = false; ///< Some request had a reply, whose fans the reader may have dropped.
    int m_atVariant = 0;
    GebhardtRequest m_request;
};

} // namespace

GebhardtLibrary::Arguments GebhardtArguments(const CVentMandata& fan, const GebhardtRequest& request, double pressure)
{
    const FanDuty& duty = fan.duty;
    const bool plug = fan.WantsPlugFan() ||
                      !IsOneOf(fan.GetValAccessorio(acc::FanType), val::ForwardFan, val::BackwardFan, val::AirfoilFan);
    // The test for A comes first and wins even when plug is true. B is left for forward, backward
    // and airfoil fans.
    const QString category = fan.IsNotPlugFan() == 0 ? "A" : plug ? "C" : "B";
    // The place of each text gives its meaning, with units behind their values, so an entry added
    // or moved shifts those after it. A flow of 10000 at 50 percent is sent as 5000.
    const QStringList texts{request.drive,
                            request.designation,
                            request.letters,
                            request.motor,
                            "ID_KEIN",
                            "20",
                            "C",
                            Format("%.0f", duty.portata * fan.request.perc / 100),
                            "m3/h",
                            "",
                            Format("%.0f", pressure),
                            "PA",
                            category,
                            Format("%.2f", FanAirDensity(fan, duty.tempAria)),
                            "kg/m^3",
                            request.sizeFrom,
                            request.sizeTo,
                            "0,9",
                            "1,4",
                            request.margin,
                            "0",
                            "0",
                            "0",
                            request.width,
                            "MM",
                            request.height,
                            "MM",
                            "3-400-50",
                            "NEIN",
                            "NEIN",
                            "4.11",
                            "DE"};
    GebhardtLibrary::Arguments arguments;
    // The copy does not check the length: Arguments has to have room for every text of the list.
    std::ranges::transform(texts, arguments.begin(), [](const QString& text) { return text.toLatin1(); });
    return arguments;
}

bool CalcolaGebhardt(CVentMandata& fan, std::vector<RISVENT>& candidates, bool priceTest)
{
    return GebhardtSelection(fan, candidates, priceTest).Run();
}
