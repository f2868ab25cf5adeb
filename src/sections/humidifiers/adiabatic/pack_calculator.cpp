/*
 * Fills an XML form from the section's data, runs the calculator on it and copies the answer into
 * the pack. CalcolaFisair drives the steps in a fixed order: clear the old result, write the
 * request, run the program, read the reply, then let TakeReply judge and store it. The result is
 * cleared first and RisultatoValido is set last, so a step that fails on the way leaves the pack
 * without a valid result. The failing steps return a line for the form, and most of them also show
 * it or a related text through Complain.
 */
#include "sections/humidifiers/adiabatic/pack_calculator.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

const QString kProgram = QStringLiteral("fisairdllhf.exe");
const QString kRunFailed = QStringLiteral("Fisair Error");
const QString kFileFailed = QStringLiteral("Reading Input/Output File Error");
constexpr int kPlaceholders = 29;
/// Of a code that the calculator does not list: the coils' "no coil for this request" (47410) would mislead.
constexpr TextId kUnknownError{923500};

/// The calculator's answer. An element is found by its name, wherever it stands; the first one counts.
class Reply {
public:
    explicit Reply(const QString& text) : m_text(text) {}

    QString Text(const char* element) const
    {
        // Each search starts where the last one ended, and a miss is carried on as -1, so a
        // missing name, bracket or closing tag gives an empty string. In "<AirFlow> 9000
        // </AirFlow>" the text between the first '>' after the name and the next "</" is trimmed
        // to "9000".
        const qsizetype name = m_text.indexOf(QLatin1String(element));
        const qsizetype start = name < 0 ? -1 : m_text.indexOf(u'>', name);
        const qsizetype end = start < 0 ? -1 : m_text.indexOf(QLatin1String("</"), start);
        return end < 0 ? QString() : m_text.sliced(start + 1, end - start - 1).trimmed();
    }
    double Number(const char* element, int decimals = 2) const
    {
        return RoundDecimals(LeadingNumber(Text(element)), decimals);
    }
    int Whole(const char* element) const { return WholePart(LeadingNumber(Text(element))); }

    /// It names a pack, and air that can exist.
    bool MakesSense() const
    {
        const double humidity = Number("OutRelativeHumidity");
        // An error code and a temperature may rightly be 0, so their text is parsed instead of
        // testing the value against a range. The height must be above 0 because ReadPack divides
        // by it.
        return ParseNumber(Text("ErrorCode")) && !Text("ProductCode").isEmpty() &&
               ParseNumber(Text("OutDryBulbTemp")) && humidity > 0 && humidity <= 100 && Whole("CassettesHeight") > 0 &&
               Number("PanelPressureDrop") >= 0;
    }

private:
    QString m_text;
};

PackResult ReadPack(const Reply& reply, bool withSeparator, int innerWidth)
{
    // The effective surface in square metres over the height in millimetres gives the width: 1.8
    // and 1200 give 1.8e6 / 1200 = 1500 mm. BasePacco below keeps it between 0 and the inner width
    // of the section.
    const double face = SafeDivide(reply.Number("EffectiveSurface", 3) * 1e6, reply.Whole("CassettesHeight"));
    const double length = reply.Whole("ExternalLength");
    return {
        .CodicePacco = reply.Text("ProductCode"),
        .BasePacco = std::max(0, std::min(WholePart(face), innerWidth)),
        .AltezzaPacco = reply.Whole("CassettesHeight"),
        .LunghezzaPacco = length,
        .AltezzaCassette = reply.Number("CassettesHeight"),
        .BaseUmidif = static_cast<double>(reply.Whole("ExternalWidth")),
        .LenUmidif = length,
        .AltUmidif = static_cast<double>(reply.Whole("ExternalHeight")),
        .PerditaPacco = reply.Number("PanelPressureDrop"),
        .PesoPacco = reply.Number("WeightWet"),
        .PrezzoPacco = reply.Number(withSeparator ? "TotalPriceList" : "Hef2PriceList"),
        .PortataPacco = reply.Number("AirFlow"),
        .VelocitaPacco = reply.Number("FaceVelocity"),
        .EfficienzaSat = reply.Number("EfficiencySat"),
        .AcquaEvaporata = reply.Number("EvaporatedWaterInLitresPerMin"),
        .AcquaSpurgo = reply.Number("BleedOffWaterInLitresPerMin"),
        .ConsumoTotale = reply.Number("TotalWaterConsumption"),
        .AttaccoPompa = reply.Text("PumpConnection"),
        .ConsumoPompa = reply.Number("PumpConsumption"),
    };
}

bool HasSuppliedSeparator(const CUmidifPacco& pack)
{
    return pack.GetValAccessorio(acc::PackSeparator) == val::SuppliedPackSeparator;
}

} // namespace

PackCalculator::PackCalculator(CUmidifPacco& pack, std::chrono::milliseconds patience)
    : m_pack(pack), m_patience(patience)
{
    // A folder that is not set, or that does not exist, leaves m_folder empty, and the supplied
    // calculator is used.
    const QString folder = GetProfileString("Path", "PATHFISAIR");
    if (!folder.isEmpty() && QFileInfo(ResolvePath(folder)).isDir())
        m_folder = ResolvePath(folder) + '/';
}

QString PackCalculator::SuppliedFile(const QString& name) const
{
    return ResolvePath(name, m_folder.isEmpty() ? SuppliedDataFolder() + "makers/fisair/" : m_folder);
}

QString PackCalculator::ExchangeFile(const QString& name) const
{
    return m_folder.isEmpty() ? OutputPath(Folder::Temporary, name) : ResolvePath(name, m_folder);
}

QString PackCalculator::Program() const
{
    // A configured folder is taken at its word. Otherwise the program is looked for beside the
    // application and then assumed to be in the neighbouring bin folder; if it is not there
    // either, Run fails at the start of the process.
    if (!m_folder.isEmpty())
        return ResolvePath(kProgram, m_folder);
    const QString programs = QCoreApplication::applicationDirPath();
    const QString beside = programs + '/' + kProgram;
    return QFile::exists(beside) ? beside : programs + "/../bin/" + kProgram;
}

QString PackCalculator::Complain(const QString& text) const
{
    // A quiet session gets no box, but the caller still receives the text.
    if (!m_pack.Offer().session.quiet)
        ShowWarning(text, "FISAIR");
    return text;
}

/// The lines up to the first empty one, joined.
std::optional<QString> PackCalculator::ReadFile(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Complain(kFileFailed);
        return std::nullopt;
    }
    // Text mode has already turned line ends into a single '\n', so the empty line is found in
    // files with Windows line ends too. "a\nb\n\nc" gives "ab".
    return QString::fromUtf8(file.readAll()).section("\n\n", 0, 0).remove(u'\n');
}

QString PackCalculator::FillTemplate(QString text) const
{
    const COffer& offer = m_pack.Offer();
    const int position = m_pack.GetPosition();
    // The keys are the numbers of the placeholders in the form. Number 6 is the height: that of
    // the whole unit where the pack keeps the supply height, otherwise that of its own position.
    const QHash<int, QString> values{
        {1, "HEF2E"},
        {2, Format("%.0f", m_pack.GetLenPacco())},
        {5, QString::number(offer.GetBase(position))},
        {6, QString::number(offer.GetAlt(m_pack.KeepsSupplyHeight() ? kWholeUnit : position))},
        {7, HasSuppliedSeparator(m_pack) ? "1" : "0"},
        {8, Format("%.0f", offer.unit.ALTITUDINE)},
        {9, Format("%.0f", m_pack.TempIn)},
        {11, Format("%.0f", m_pack.UmRel)},
        {12, "false"},
        {13, QString::number(offer.GetPortata(position))},
    };
    // Numbers without a value above, such as 3 or 29, become "0", so no placeholder up to the last
    // is left in the request. The closing bracket is part of the search text, which keeps (V1)
    // from matching inside (V12).
    for (int n = 1; n <= kPlaceholders; ++n)
        text.replace(Format("(V%d)", n), values.value(n, "0"));
    return text;
}

bool PackCalculator::Run(const QString& request, const QString& reply) const
{
    // An old reply must go first: if the program wrote nothing, the answer to an earlier request
    // would be read as the new one.
    if (QFile::exists(reply) && !QFile::remove(reply))
        return false;

    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(Program(), {SuppliedFile("fisaircalcdb.fsd"), request, reply, "CalculateHEF2E"});
    if (!process.waitForStarted())
        return false;
    // This blocks the caller for at most the given patience. A crash counts as a failure, while
    // the exit code is not looked at, since errors are reported in the reply's ErrorCode.
    if (process.waitForFinished(static_cast<int>(m_patience.count())))
        return process.exitStatus() == QProcess::NormalExit;
    // The second wait lets the killed process end before the QProcess object is destroyed.
    process.kill();
    process.waitForFinished();
    return false;
}

QString PackCalculator::ShowFisairError(int code) const
{
    static const QHash<int, int> texts{{101, 1140460}, {102, 1140470}, {103, 1140480}, {104, 1140490},
                                       {105, 1140500}, {107, 1140510}, {108, 1140520}, {110, 1140530},
                                       {201, 1140540}, {202, 1140550}, {205, 1140560}, {303, 1140570}};
    return Complain(UiText(texts.contains(code) ? TextId{texts[code]} : kUnknownError));
}

QString PackCalculator::TakeReply(const QString& text)
{
    const Reply reply(text);
    // The error code is read before the plausibility check, so that a reply with an error and no
    // pack gets its own message instead of the general one.
    if (const int code = reply.Whole("ErrorCode"); code >= 1)
        return ShowFisairError(code);
    if (!reply.MakesSense())
        return Complain(kRunFailed);

    // The calculator may add a droplet eliminator of its own accord. The choice is made before
    // ReadPack because it decides which price is read: the total one with the supplied separator,
    // the pack's own without it.
    if (EqualsNoCase(reply.Text("IncludeDropletEliminator"), "true") && !m_pack.HasSeparator())
        m_pack.Accessories().Choose(acc::PackSeparator, val::SuppliedPackSeparator);
    const PackResult pack = ReadPack(reply, HasSuppliedSeparator(m_pack), m_pack.Offer().GetBase(m_pack.GetPosition()));
    if (pack.PrezzoPacco <= 0)
        return "No price";

    // Only the PackResult part of the section is replaced. The separator's loss, the outlet air
    // and the efficiency lie outside it and are set one by one; the efficiency goes from percent
    // to a fraction, 85 to 0.85.
    static_cast<PackResult&>(m_pack) = pack;
    m_pack.PerditaSeparatore = reply.Number("DropletEliminatorPressureDrop");
    m_pack.TempOut = reply.Number("OutDryBulbTemp");
    m_pack.UmOut = reply.Number("OutRelativeHumidity");
    m_pack.Efficienza = pack.EfficienzaSat / 100;
    m_pack.RisultatoValido = true;
    return pack.CodicePacco;
}

QString PackCalculator::CalcolaFisair()
{
    m_pack.ClearPack();
    const auto form = ReadFile(SuppliedFile("FisairDataInEmpty.xml"));
    if (!form)
        return "No XML file input";

    const QString request = ExchangeFile("FisairDataIn.xml");
    if (!WriteFileAtomically(request, FillTemplate(*form).toUtf8())) {
        Complain(kFileFailed);
        return "No XML file input creation";
    }
    const QString replyName = "FisairDataOut.xml";
    if (!Run(request, ExchangeFile(replyName)))
        return Complain(kRunFailed);
    const auto reply = ReadFile(ExchangeFile(replyName));
    return reply ? TakeReply(*reply) : "No XML file output";
}
