/*
 * Exchanges a request and an answer with the KFL library through two text files of
 * semicolon-separated fields with decimal commas. CallKFLCoils lets Fields check the input and
 * choose what is sent; Exchange then writes the line, runs the library and has ReadAnswer spread
 * the reply over the result's places. The result is filled last, so a call that fails before that
 * leaves it as the caller passed it. The other functions give the codes a request is made of, with
 * -1 outside the ranges that Fields accepts, and take the connections out of a model code.
 */
#include "sections/coils/kfl_coil.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/coils/kfl.h"
#include "makers/coils/refrigerant_places.h"

#include <QFile>
#include <QStringList>

#include <exception>
#include <span>
#include <tuple>

using namespace kfl;

namespace {

// How LineOf prints a field: without decimals, with three, or with seven for values that three
// would round away.
enum class Kind { Whole, Decimal, Fine };

/// A fluid of the user's own, which the library knows by the name and the four properties that follow the request.
constexpr int kUserFluid = 10;
constexpr const char* kUserFluidName = "MyFluid";
// These places serve both arrays: ReadAnswer copies them from the input to the same places of the
// result.
constexpr int kUserFluidFirst = 34;
constexpr int kUserFluidLast = 37;

bool IsUserFluid(const CoilExchangeInput& e)
{
    // The fluid's number counts as the user's own for kinds 1 and 2 alone; with kinds 3 and 4 the
    // same 10 is another fluid.
    const int kind = WholePart(e[0]);
    return (kind == 1 || kind == 2) && WholePart(e[7]) == kUserFluid;
}

bool Between(double value, double least, double most)
{
    return value >= least && value <= most;
}

/// The value of each field of the request, or nothing when one is out of its range.
std::optional<std::vector<std::pair<Kind, double>>> Fields(const CoilExchangeInput& e)
{
    const int kind = WholePart(e[0]);
    const bool liquid = kind == 1 || kind == 2;
    const int fluid = WholePart(e[7]);
    const auto any = [](double) { return true; };
    // Zero passes too; it stands for a value not given in the choices between fields below.
    const auto positive = [](double v) { return v >= 0; };
    // With kinds 1 and 2 the meaning of place 8 hangs on the fluid: 2 to 6 send it as it is, 7 to
    // 9 its whole part, and the others 0 whatever the caller put there. Kinds 3 and 4 send it
    // unchanged.
    const double share = !liquid ? e[8] : Between(fluid, 2, 6) ? e[8] : Between(fluid, 7, 9) ? WholePart(e[8]) : 0;
    struct Field {
        Kind kind;
        double value;
        std::function<bool(double)> allowed;
    };
    // The order is that of the request, one field for each of the places 0 to 31. Some places
    // exclude one another and go out as 0 when a rival is set: 19 gives way to 18; 22, 26 and 29
    // are sent when the other two are 0, and 29 also needs 30 above 0; with kinds 1 and 2, so do
    // 24 and 25. The range is checked on the value to be sent, so a value that has given way
    // cannot refuse the request.
    const std::vector<Field> fields{
        {Kind::Whole, e[0], [](double v) { return Between(v, 1, 4); }},
        {Kind::Whole, e[1], [](double v) { return Between(v, 21, 29); }},
        {Kind::Whole, e[2], [](double v) { return Between(v, 21, 35); }},
        {Kind::Whole, e[3], [](double v) { return v == 20 || Between(v, 22, 50); }},
        {Kind::Decimal, e[4], positive},
        {Kind::Whole, e[5], [](double v) { return Between(v, 31, 51); }},
        {Kind::Whole, e[6], [](double v) { return v == 0 || v == 1; }},
        {Kind::Whole, e[7],
         [&](double v) { return liquid ? Between(v, 1, 10) : v == 1 || v == 2 || Between(v, 4, 11); }},
        {Kind::Decimal, share,
         [&](double v) {
             // For kinds 1 and 2, fluid 3 with 25 passes and with 5 is refused.
             if (liquid && Between(fluid, 2, 6))
                 return Between(v, 10, 100);
             // Fluids 8 and 9 take 0 to 4, fluid 7 just 0 to 3.
             if (liquid && Between(fluid, 7, 9))
                 return Between(v, 0, 4) && !(fluid == 7 && v == 4);
             return true;
         }},
        {Kind::Whole, e[9], [](double v) { return Between(v, 0, 10); }},
        {Kind::Whole, e[10], [](double v) { return v >= -1; }},
        {Kind::Whole, e[11], [](double v) { return Between(v, 1, 3); }},
        {Kind::Decimal, e[12], positive},
        {Kind::Whole, double(WholePart(e[13])), positive},
        {Kind::Decimal, e[14], positive},
        {Kind::Decimal, e[15], positive},
        {Kind::Decimal, e[16], positive},
        {Kind::Decimal, e[17], [](double v) { return Between(v, 0, 1); }},
        {Kind::Decimal, e[18], positive},
        {Kind::Decimal, e[18] == 0 ? e[19] : 0, positive},
        {Kind::Decimal, e[20], any},
        {Kind::Decimal, e[21], [](double v) { return Between(v, 0, 1); }},
        {Kind::Decimal, e[26] == 0 && e[29] == 0 ? e[22] : 0, any},
        {Kind::Decimal, e[23], any},
        {Kind::Decimal, !liquid || e[25] == 0 ? e[24] : 0, any},
        {Kind::Fine, kind == 4 || (liquid && e[24] == 0) ? e[25] : 0, any},
        {Kind::Decimal, e[22] == 0 && e[29] == 0 ? e[26] : 0, any},
        {Kind::Decimal, e[27], any},
        {Kind::Decimal, e[28], any},
        {Kind::Decimal, e[30] > 0 && e[22] == 0 && e[26] == 0 ? e[29] : 0, any},
        {Kind::Decimal, e[30], positive},
        {Kind::Whole, double(WholePart(e[31])), positive},
    };
    std::vector<std::pair<Kind, double>> values;
    for (const Field& field : fields) {
        // The first field out of range refuses the whole request; the caller is not told which
        // one.
        if (!field.allowed(field.value))
            return std::nullopt;
        values.emplace_back(field.kind, field.value);
    }
    // Written as a negated range, so that a value that is not a number is refused like a negative
    // one.
    if (!(e[32] >= 0 && Between(e[33], 0, 2)))
        return std::nullopt;
    if (IsUserFluid(e))
        for (int place = kUserFluidFirst; place <= kUserFluidLast; ++place)
            if (!(e[place] >= 0))
                return std::nullopt;
    return values;
}

QString LineOf(const std::vector<std::pair<Kind, double>>& fields, const QString& reserved)
{
    QString line;
    for (const auto& [kind, value] : fields) {
        const QString text = kind == Kind::Whole  ? QString::number(WholePart(value))
                             : kind == Kind::Fine ? Format("%.7f", value)
                                                  : Format("%.3f", value);
        // A Decimal 2.5 becomes "2,500;" and a Whole 21 becomes "21;". The reserved text follows
        // the last semicolon with none of its own.
        line += QString(text).replace('.', ',') + ';';
    }
    return line + reserved;
}

double NumberOf(const QStringList& fields, int n)
{
    // Fields count from 1, as in the calls below. One that the line lacks, or that is not a
    // number, gives 0, so a short answer is not reported as an error.
    return n <= fields.size() ? QString(fields[n - 1]).replace(',', '.').toDouble() : 0;
}

void ReadAnswer(const QString& line, const CoilExchangeInput& input, COILMULTIRESULT& result)
{
    const QStringList fields = line.split(';');
    const auto field = [&](int n) { return NumberOf(fields, n); };
    const auto text = [&](int n) { return n <= fields.size() ? fields[n - 1] : QString(); };
    // The answer's order is not the result's: its two texts come as fields 32 and 33 but fill
    // places 0 and 1, and fields 1 to 3 move to places 3 to 5. The factors of 100 and 1000 bring
    // values to the scale of the result, so 0.53 in field 4 is kept as 53.
    result[0] = text(32);
    result[1] = text(33);
    result[2] = field(34);
    for (const int n : {1, 2, 3})
        result[n + 2] = field(n);
    result[6] = field(4) * 100;
    result[7] = field(5);
    result[8] = field(6) * 100;
    result[9] = field(7);
    result[10] = field(8);
    result[11] = field(9) * 1000;
    result[12] = field(10);
    result[13] = field(11);
    result[14] = field(12) * 1000;
    result[15] = field(13);
    result[16] = field(14) / 1000;
    result[17] = field(15) / 1000;
    // Field 16 may be 0; then field 15 serves here too and places 17 and 18 are equal.
    result[18] = (field(16) != 0 ? field(16) : field(15)) / 1000;
    result[19] = field(17) * 1000;
    result[20] = field(18) * 1000;
    for (int n = 19; n <= 24; ++n)
        result[n + 2] = field(n);
    result[27] = field(25) / 1000;
    result[28] = field(26) / 1000;
    result[29] = field(27);
    result[30] = field(28);
    result[31] = field(31);
    result[32] = field(29);
    result[33] = field(30);
    if (IsUserFluid(input)) {
        for (int place = kUserFluidFirst; place <= kUserFluidLast; ++place)
            result[place] = input[place];
        result[kUserFluidLast + 1] = QString(kUserFluidName);
    }
}

int Exchange(const std::vector<std::pair<Kind, double>>& fields, const CoilExchangeInput& input,
             COILMULTIRESULT& result, const QString& reserved)
{
    // A request that is not there yet has nothing to replace.
    const QString requestPath = OutputPath(Folder::CoilExchange, kInputFile);
    // Removed before writing, so that a request that cannot be replaced stops here and the library
    // is not run on the old one.
    if (QFile::exists(requestPath) && !QFile::remove(requestPath)) {
        ShowWarning("Input file KFL locked");
        return -1;
    }
    QFile request(requestPath);
    if (!request.open(QIODevice::WriteOnly | QIODevice::Text)) {
        ShowWarning(" error input file KFL");
        return -99;
    }
    request.write(LineOf(fields, reserved).toLatin1());
    // Closed before the library runs, so that the whole line is in the file and not still in a
    // buffer.
    request.close();

    // The library answers 1 for success. Another answer n is shown and returned negated, 3 as -3;
    // as 1 is success, -1 is left to mean the locked request.
    if (const int answer = KFLCoils(); answer != 1) {
        ShowWarning(Format("%d", answer));
        return -answer;
    }
    QFile file(OutputPath(Folder::CoilExchange, kOutputFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowWarning(" error output file KFL");
        return -99;
    }
    // Just the first line of the file is read.
    ReadAnswer(QString::fromLatin1(file.readLine()).trimmed(), input, result);
    return 0;
}

} // namespace

int CallKFLCoils(const CoilExchangeInput& input, COILMULTIRESULT& result, const QString& reserved)
{
    // Checked before a file is touched, and refused without a message, unlike the failures in
    // Exchange.
    const auto fields = Fields(input);
    if (!fields)
        return -98;
    try {
        return Exchange(*fields, input, result, reserved);
    } catch (const std::exception&) {
        ShowError("COleException Error Calculation KFL Coils", "COleException");
        return -99;
    }
}

namespace kfl_coil {
namespace {

// PitchCode derives its codes from the places in this list, so a pitch put in the middle would
// shift the codes of those after it.
constexpr double kFinPitches[] = {1.6, 1.8, 2.0, 2.1, 2.3, 2.5, 2.8, 3.0, 3.2, 3.5,  4.0,  4.2,  4.5,  4.8,  5.0,
                                  5.5, 6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 9.0, 9.5, 10.0, 10.5, 11.0, 12.0, 16.0, 22.0};

/// Material, thickness in µm and code.
int CodeOf(std::span<const std::tuple<int, int, int>> codes, CoilMaterial material)
{
    for (const auto& [kind, microns, code] : codes)
        if (kind == material.material && microns == material.microns)
            return code;
    return -1;
}

} // namespace

int PitchCode(double pitch)
{
    // Rounded to one decimal, as the list is: 2.04 is found as 2.0.
    const auto found = std::ranges::find(kFinPitches, RoundDecimals(pitch, 1));
    if (found == std::end(kFinPitches))
        return -1;
    const int place = static_cast<int>(found - std::begin(kFinPitches));
    // The codes skip 21: 1.6 is 20, 1.8 at place 1 is 22, and 22.0 at place 29 is 50.
    return place == 0 ? 20 : 21 + place;
}

int TubeCode(CoilMaterial tube)
{
    constexpr std::tuple<int, int, int> kCodes[] = {
        {0, 280, 21}, {0, 300, 22}, {0, 350, 23}, {0, 410, 24}, {0, 500, 25}, {0, 700, 26}, {0, 1000, 27}, {1, 330, 28},
        {1, 350, 29}, {2, 500, 30}, {2, 700, 31}, {3, 500, 32}, {3, 700, 33}, {4, 500, 34}, {4, 700, 35}};
    // Material and thickness must both match: 350 µm is 23 in material 0 but 29 in material 1.
    return CodeOf(kCodes, tube);
}

int FinCode(CoilMaterial fin)
{
    constexpr std::tuple<int, int, int> kCodes[] = {
        {0, 100, 31}, {0, 120, 32}, {0, 150, 33}, {0, 180, 34}, {0, 200, 35}, {0, 250, 36}, {1, 100, 37},
        {1, 120, 38}, {1, 150, 39}, {1, 200, 40}, {2, 100, 41}, {2, 120, 42}, {2, 150, 43}, {2, 200, 44},
        {3, 100, 45}, {3, 150, 46}, {3, 200, 47}, {4, 120, 48}, {4, 150, 49}, {5, 120, 50}, {5, 150, 51}};
    return CodeOf(kCodes, fin);
}

int FluidCode(int fluid)
{
    using namespace kfl::fluid;
    constexpr std::pair<int, int> kCodes[] = {{31, R718},  {6, R717},   {5, R22},    {32, R123},  {4, R134A},
                                              {33, R152A}, {13, R404A}, {12, R407C}, {16, R410A}, {15, R507A}};
    for (const auto& [item, code] : kCodes)
        if (item == fluid)
            return code;
    return -1;
}

std::vector<double> FinPitches()
{
    return {std::begin(kFinPitches), std::end(kFinPitches)};
}

QString ConnectionText(const QString& code)
{
    const qsizetype at = code.indexOf(".R ");
    // "AB.R 28/35]" gives "28/35]" here, and "28/35" once the last character is cut.
    const QString rest = at < 0 ? code.mid(2) : code.mid(at + 3);
    return rest.left(rest.size() - 1).trimmed();
}

std::pair<QString, QString> SplitConnections(const QString& code)
{
    const QString text = ConnectionText(code);
    const qsizetype slash = text.indexOf('/');
    // "28/35" gives 28 and 35; "35" alone gives an empty inlet and 35.
    if (slash < 0)
        return {QString(), text};
    return {text.left(slash).trimmed(), text.mid(slash + 1).trimmed()};
}

} // namespace kfl_coil
