// The price test of the people who keep the price list: the codes of every fan and motor that a selection can come to,
// looked up in the price list.

#include "sections/fans/selection/fan_selection.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/prices.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/motor_choice.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QScopedValueRollback>

#include <map>

namespace {

const QString kCaption = QStringLiteral("Test prezzi");
constexpr int kFirstFlow = 1000; // m³/h
// Both ends are included, which makes 79 flows.
constexpr int kLastFlow = 79000;
constexpr int kFlowStep = 1000;
// One maker is swept with series 0 alone, the other two with all four, which comes to 79 or 316
// selections.
constexpr int kSweptSeries[] = {4, 0, 2, 1};
/// Fans with this accessory are priced with their flow taps.
constexpr int kFlowTappedFans = acc::FanScrollDoor;

/// The codes in the order that they were looked up, of which `missing` lack a price.
struct Tally {
    int tested = 0;
    QStringList missing;

    // Counts each call, repeated codes too. TestFanPrices removes repeats beforehand by means of
    // its map; TestMotorPrices looks up one code for each motor that has an article.
    void LookUp(const QString& code)
    {
        ++tested;
        if (!CPrezzi::Seek(code.trimmed()))
            missing << code.trimmed();
    }
};

void ShowTally(const Tally& tally, const QString& proposedName)
{
    ShowInformation(Format("Fine test prezzi.\nNumero risultati: %d\nNumero prezzi non trovati: %d", tally.tested,
                           static_cast<int>(tally.missing.size())),
                    kCaption);
    // A file is offered only when there is something to list; a cancelled dialog or a blank name
    // ends the test without one.
    if (tally.missing.isEmpty())
        return;
    const std::optional<QString> chosen = CurrentMessages().AskFileToSave({.caption = kCaption,
                                                                           .folder = FolderPath(Folder::Export),
                                                                           .proposedName = proposedName,
                                                                           .filters = kTextFileFilters,
                                                                           .suffix = "txt"});
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    QString path = ChosenSavePath(*chosen, Folder::Export);
    // Only the file name is searched for a dot, not its folders: "prices" becomes "prices.txt",
    // while "prices.csv" stays as it is.
    if (!QFileInfo(path).fileName().contains('.'))
        path += ".txt";
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing list whole. Both open and commit can fail, and each has its warning.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        ShowWarning(Format("Impossibile scrivere %s", file.fileName()), kCaption);
        return;
    }
    file.write((tally.missing.join('\n') + '\n').toUtf8());
    if (!file.commit())
        ShowWarning(Format("Impossibile scrivere %s", file.fileName()), kCaption);
}

/// As `GetDittaMotore`, by its first two rules only.
int MotorMakerOfKind(const CVentMandata& fan)
{
    // The results are compared with DITTA in MOTORI, so another number here would make
    // TestMotorPrices read another maker's motors.
    switch (fan.GetValAccessorio(acc::FanMotorKind)) {
    case val::AtexMotor: return 2;
    case val::EconomyMotor: return 3;
    case val::ClassedMotor: return fan.Has(acc::FanMotorClass, val::MotorIe2) ? 4 : 5;
    case val::HeavyDutyMotor: return 6;
    default: return 1;
    }
}

} // namespace

bool FanSelection::TestPrezzi()
{
    // Whatever the test tries, the section is left as the user had it.
    const QScopedValueRollback request(m_fan.request);
    // The sweep overwrites the flow and the series, and the look-ups overwrite the chosen fan, its
    // size and its motor. Whatever else a test comes to change needs a guard here as well; the
    // guards put the values back on each way out.
    const QScopedValueRollback duty(m_fan.duty);
    const QScopedValueRollback chosen(m_fan.m_RisVent);
    const QScopedValueRollback motor(m_fan.infoMotore);
    const QScopedValueRollback size(m_fan.diametro);
    const QScopedValueRollback dimensions(m_fan.dimensions);
    const QScopedValueRollback electrics(m_fan.electrics);
    const QScopedValueRollback valid(m_fan.selezioneValida);
    const QScopedValueRollback quiet(m_fan.fillingList, true);

    // The motors are offered only when the fans are declined, so one call runs at most one test.
    // False means that neither was run.
    if (AskYesNo("Iniziare il test dei prezzi per i ventilatori del costruttore corrente?", kCaption)) {
        TestFanPrices();
        return true;
    }
    if (!AskYesNo("Iniziare il test dei prezzi dei motori per la ditta corrente?", kCaption))
        return false;
    TestMotorPrices();
    return true;
}

// Runs the makers' own selections over the whole range of flows, to gather the fans that could be
// sold. It writes to the section's duty and request, which TestPrezzi restores.
std::vector<RISVENT> FanSelection::SweepForPriceTest()
{
    std::vector<RISVENT> candidates;
    for (int flow = kFirstFlow; flow <= kLastFlow; flow += kFlowStep) {
        for (const int series : kSweptSeries) {
            m_fan.duty.portata = flow;
            m_fan.request.serie = series;
            switch (m_fan.request.marca) {
            case FanMaker::Gebhardt: CalcolaGebhardt(m_fan, candidates, true); break;
            case FanMaker::Comefri: CalcolaComefri(m_fan, candidates, true); break;
            case FanMaker::ZiehlAbegg:
                // This maker needs only series 0; the setting decides which of its two selections
                // is used, never both.
                if (series == 0 && GetConfigInt("ZIEHL2014") == 1)
                    CalcolaZiehlJson(m_fan, candidates);
                else if (series == 0)
                    CalcolaZiehl(m_fan, candidates, true);
                break;
            // A maker without a case yields no candidates, and the test then reports 0 results.
            default: break;
            }
        }
    }
    return candidates;
}

void FanSelection::TestFanPrices()
{
    const bool plug = m_fan.WantsPlugFan();
    const FanMaker maker = m_fan.request.marca;
    std::map<QString, bool> codes; // each code is looked up once, in the order of the map
    for (const RISVENT& candidate : SweepForPriceTest()) {
        // GetCodiceVentilatore takes no candidate but works on the section, so the fan and its
        // size are put there first.
        m_fan.m_RisVent = candidate;
        m_fan.diametro = candidate.fanSize;
        // These plug fans are given the first motor found before their code is read.
        if (plug && maker == FanMaker::Comefri) {
            const std::vector<DATIMOTORE> motors = fans::FindMotors(m_fan, true);
            if (!motors.empty())
                m_fan.infoMotore = motors.front();
        }
        const QString code = m_fan.GetCodiceVentilatore();
        codes[code] = true;
        // The painted variant is a code of its own. For a code "A" that is not a plug fan the list
        // gets "A" and "AVERN60"; otherwise it gets "AVERN80", or "A-VERN2025" for the maker
        // tested here.
        if (!plug && maker != FanMaker::ZiehlAbegg)
            codes[code + "VERN60"] = true;
        else
            codes[code + (maker == FanMaker::Comefri ? "-VERN2025" : "VERN80")] = true;
        // Together with the painted variant this gives up to three codes for a candidate.
        const bool tapsPriced = maker != FanMaker::ZiehlAbegg && !(maker == FanMaker::Gebhardt && plug);
        if (tapsPriced && m_fan.HasAccessorio(kFlowTappedFans))
            codes[code + "FLOW"] = true;
    }
    Tally tally;
    // The map runs in sorted order, and so does the list of missing codes in the file.
    for (const auto& [code, unused] : codes)
        tally.LookUp(code);
    ShowTally(tally, "Missing price list");
}

void FanSelection::TestMotorPrices()
{
    Tally tally;
    for (const Row& row : CDBMacchine().OpenQuery(
             "SELECT CODICEPREZZO, KW, TIPO FROM MOTORI WHERE ATTIVO <> 0 AND DITTA = ? ORDER BY KW",
             {MotorMakerOfKind(m_fan)})) {
        // MotorArticle reads the motor from the section, so each row is copied there first. A
        // motor without an article is neither counted nor listed as missing.
        m_fan.infoMotore.priceCode = row.Text("CODICEPREZZO");
        m_fan.infoMotore.kw = row.Double("KW");
        m_fan.infoMotore.motorType = row.Int("TIPO");
        // The maker's motors are tested whatever the fan on the form: a plug fan's motor is in its price.
        if (const std::optional<QString> code = m_fan.MotorArticle())
            tally.LookUp(*code);
    }
    ShowTally(tally, "Missing motor price list");
}
