#include "sections/coils/kfl_coil.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/coils/kfl.h"

#include <QFile>
#include <QStringList>

using namespace kfl;

namespace {

enum class Kind { Whole, Decimal, Fine };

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
    const auto positive = [](double v) { return v >= 0; };
    const double share = !liquid ? e[8] : Between(fluid, 2, 6) ? e[8] : Between(fluid, 7, 9) ? WholePart(e[8]) : 0;
    struct Field {
        Kind kind;
        double value;
        std::function<bool(double)> allowed;
    };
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
             if (liquid && Between(fluid, 2, 6))
                 return Between(v, 10, 100);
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
        if (!field.allowed(field.value))
            return std::nullopt;
        values.emplace_back(field.kind, field.value);
    }
    if (!(e[32] >= 0 && Between(e[33], 0, 2)))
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
        line += QString(text).replace('.', ',') + ';';
    }
    return line + reserved;
}

double NumberOf(const QStringList& fields, int n)
{
    return n <= fields.size() ? QString(fields[n - 1]).replace(',', '.').toDouble() : 0;
}

void ReadAnswer(const QString& line, COILMULTIRESULT& result)
{
    const QStringList fields = line.split(';');
    const auto field = [&](int n) { return NumberOf(fields, n); };
    const auto text = [&](int n) { return n <= fields.size() ? fields[n - 1] : QString(); };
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
}

} // namespace

int CallKFLCoils(const CoilExchangeInput& input, COILMULTIRESULT& result, const QString& reserved)
{
    const auto fields = Fields(input);
    if (!fields)
        return -98;
    // A request that is not there yet has nothing to replace.
    const QString requestPath = OutputPath(Folder::CoilExchange, kInputFile);
    if (QFile::exists(requestPath) && !QFile::remove(requestPath)) {
        ShowWarning("Input file KFL locked");
        return -1;
    }
    QFile request(requestPath);
    if (!request.open(QIODevice::WriteOnly | QIODevice::Text)) {
        ShowWarning(" error input file KFL");
        return -99;
    }
    request.write(LineOf(*fields, reserved).toLatin1());
    request.close();

    if (const int answer = KFLCoils(); answer != 1) {
        ShowWarning(Format("%d", answer));
        return -answer;
    }
    QFile file(OutputPath(Folder::CoilExchange, kOutputFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowWarning(" error output file KFL");
        return -99;
    }
    ReadAnswer(QString::fromLatin1(file.readLine()).trimmed(), result);
    return 0;
}
