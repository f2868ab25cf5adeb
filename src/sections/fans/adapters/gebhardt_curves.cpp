// The map of the chosen Gebhardt fan, which the service gives as polynomials when asked for the fan once more.

#include "core/format.h"
#include "core/numbers.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/adapters/gebhardt_request.h"
#include "sections/fans/fan_section.h"

namespace {

// The reader stores a plug fan's impeller in mm as its size, such as 1000 for code 9010. The
// service wants the code, which is therefore cut out of the description, four characters from the
// ninth on.
constexpr int kSizeCodeStart = 8;
constexpr int kSizeCodeLength = 4;

/// The letters of a housed fan's impeller follow its series, and whether its name is of the efficient kind.
QString LettersBySeries(const RISVENT& chosen, int series)
{
    static const QHash<int, QString> kEfficient{{0, "E2"}, {1, "E6"}, {2, "E4"}, {4, "E0"}};
    static const QHash<int, QString> kPlain{{0, "R"}, {1, "K1"}, {2, "K"}, {4, "L"}};
    // A series that the table does not have gives empty letters.
    return (chosen.modelName.contains(" E") ? kEfficient : kPlain).value(series);
}

QString LettersOfAtFan(const QString& seriesCode, QString& designation)
{
    // SC has to be tried before S, which it contains. G2L also changes the caller's designation to
    // AT-Z, and a code with none of these gives empty letters.
    if (seriesCode.contains("SC"))
        return "SC";
    if (seriesCode.contains("G2L")) {
        designation = "AT-Z";
        return "G2L";
    }
    if (seriesCode.contains('S'))
        return "S";
    return seriesCode.contains("TIC") ? "TIC" : QString();
}

GebhardtRequest RequestFor(const CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    GebhardtRequest request;
    const QString size = QString::number(chosen.fanSize);
    // The stored size serves as it is for airfoil fans; the other types may replace one end or
    // both below.
    request.sizeFrom = request.sizeTo = size;
    switch (fan.GetValAccessorio(acc::FanType)) {
    case val::AirfoilFan:
        request.designation = "RZR 10";
        request.letters = chosen.seriesCode;
        break;
    case val::BackwardFan:
        request.designation = "RDH 00";
        // The range runs from the fan's own size up to 1000, so the reply may hold several fans,
        // from which the chosen one is picked by its code.
        request.sizeTo = "1000";
        break;
    case val::ForwardFan:
        request.designation = "ADH 00";
        if (chosen.fanCode.contains("AT")) {
            request.designation = "AT";
            // The size stands between the first two blanks and is asked with a slash: a code such
            // as AT 15-11 S gives 15/11.
            if (chosen.fanCode.count(' ') >= 2)
                request.sizeFrom = request.sizeTo = chosen.fanCode.section(' ', 1, 1).replace('-', '/');
        }
        break;
    default:
        request.drive = "DIR_FU_FREI";
        request.designation = "RLM E0-IE2";
        request.sizeFrom = request.sizeTo = chosen.description.mid(kSizeCodeStart, kSizeCodeLength);
        break;
    }
    if (IsOneOf(request.designation, "RDH 00", "ADH 00"))
        request.letters = LettersBySeries(chosen, fan.request.serie);
    else if (request.designation == "AT")
        request.letters = LettersOfAtFan(chosen.seriesCode, request.designation);
    if (fan.WantsPlugFan() && fan.Has(acc::FanMotorKind, val::AtexMotor))
        request.motor = "ID_2G";
    request.margin = Format("%.0f", fan.request.incrPotenza);
    request.width = request.height = "0";
    return request;
}

/// "KL<kind>_<n> = label/least flow/most flow/c0/.../c5".
FanCurves ReadCurves(const QString& line)
{
    FanCurves curves;
    for (const QString& field : line.split(';')) {
        const QString key = field.section('=', 0, 0).trimmed();
        if (!key.startsWith("KL"))
            continue;
        const int kind = key.mid(2).section('_', 0, 0).toInt();
        const QStringList values = field.section('=', 1).trimmed().split('/');
        // A label, two flows and six coefficients make nine values; a field with another count, or
        // of a kind beyond the buffers, is passed over. KL2_1 goes to curves[2], behind the curves
        // of that kind already read.
        if (kind < 0 || kind >= std::ssize(curves) || values.size() != 9)
            continue;
        FanCurve curve{.label = values[0].toDouble(), .minFlow = values[1].toDouble(), .maxFlow = values[2].toDouble()};
        for (size_t n = 0; n < curve.coefficients.size(); ++n)
            curve.coefficients[n] = values[static_cast<qsizetype>(n) + 3].toDouble();
        curves[static_cast<size_t>(kind)].push_back(curve);
    }
    return curves;
}

} // namespace

bool RefreshGebhardtCurves(CVentMandata& fan)
{
    GebhardtLibrary& service = Gebhardt();
    // Unlike the selection, this does not try to start the service.
    if (service.IsWebserviceRunning() != 1)
        return false;
    service.SetWebserviceCalculatePolynomials(1);
    std::array<char, GebhardtLibrary::kNoResult> scratch{};
    const int length = service.Blackbox(scratch.data(), GebhardtLibrary::kNoResult,
                                        GebhardtArguments(fan, RequestFor(fan), fan.duty.designPressure));
    // Comes before the length is tested, so that the early return does not leave the polynomials
    // on for later queries.
    service.SetWebserviceCalculatePolynomials(0);
    if (length <= GebhardtLibrary::kNoResult)
        return false;

    QByteArray reply(length + 1, '\0');
    service.GetWebserviceLastResult(reply.data(), length + 1);
    // Tab and semicolon make the whole field match, so a code ending in 50 is not found in one
    // ending in 500. The tabs are therefore replaced only once the line is found.
    const QString marker = "\t" + fan.m_RisVent.fanCode.trimmed() + ";";
    for (const QString& line : QString::fromLatin1(reply.constData()).split(";;")) {
        if (line.contains(marker)) {
            fan.curveBuffers = ReadCurves(QString(line).replace('\t', " = "));
            return true;
        }
    }
    // A reply without the chosen fan leaves the section's curves as they were.
    return true;
}
