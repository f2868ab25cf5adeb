/*
 * Works out a sheet's formulas by recursive descent, computing while it reads and building no
 * tree. RecalculateSheet asks one Evaluator for every formula cell; the Evaluator starts a Parser
 * on that cell's text, and the Parser asks the Evaluator back for each cell it meets, so
 * precedents are worked out on demand in whatever order they are needed. Finished values are
 * remembered for the whole run, and cells still being worked out are tracked to catch circles. A
 * problem travels up as a FormulaError, and the grid is written only after every formula has
 * succeeded.
 */
#include "formats/sheets/formulas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// The text is the tail of a sentence, such as "divides by zero", which RecalculateSheet puts after
// the cell and its formula.
struct FormulaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value as a formula passes it on: a number, or the numbers of a range for a function.
using Values = std::vector<double>;

// Serves one run over a sheet that must not change meanwhile: remembered values are never
// refreshed, and a cell left open by an exception stays open.
class Evaluator {
public:
    explicit Evaluator(const Worksheet& sheet) : m_sheet(sheet) {}

    // Recurses through the Parser: with A1 holding "B1+1" and B1 holding "2", asking for A1 works
    // out B1 on the way and remembers both.
    double ValueOf(const Cell& cell)
    {
        if (const auto known = m_values.find(cell); known != m_values.end())
            return known->second;
        // Plain cells are read from the grid and not remembered, so Computed() holds formula cells
        // alone and the write-back leaves typed numbers and texts as they are.
        const auto formula = m_sheet.formulas.find(cell);
        if (formula == m_sheet.formulas.end())
            return CellValue(m_sheet, cell.first, cell.second);
        // A cell that is already open is being asked for by its own precedents. With A1 "B1" and
        // B1 "A1", the second request for A1 ends here instead of recursing without end.
        if (!m_open.insert(cell).second)
            throw FormulaError("refers to itself");
        const double value = Parser(*this, formula->second).Whole();
        m_open.erase(cell);
        m_values[cell] = value;
        return value;
    }

    const std::map<Cell, double>& Computed() const { return m_values; }

private:
    // Each level of precedence is a method that calls the next tighter one: Comparison, Sum,
    // Product, Power, Signed, Primary. All move the one position m_at forward; only Argument sets
    // it back.
    class Parser {
    public:
        Parser(Evaluator& evaluator, const QString& text) : m_evaluator(evaluator), m_text(text) {}

        double Whole()
        {
            const double value = Comparison();
            Skip();
            // The levels simply stop at what they can't use, so leftover text, as in "2 3" or
            // "1<2<3", is noticed only here.
            if (m_at < m_text.size())
                throw FormulaError("is not understood");
            return value;
        }

    private:
        double Comparison()
        {
            const double left = Sum();
            // The order matters, as Take() accepts the first symbol that fits: with "<" before
            // "<=", "A1<=3" would leave "=3" behind for Sum(), which can't read it.
            static const std::pair<const char*, std::function<bool(double, double)>> kComparisons[] = {
                {"<>", std::not_equal_to<>()}, {"<=", std::less_equal<>()}, {">=", std::greater_equal<>()},
                {"=", std::equal_to<>()},      {"<", std::less<>()},        {">", std::greater<>()}};
            for (const auto& [symbol, compare] : kComparisons)
                if (Take(symbol))
                    return compare(left, Sum()) ? 1 : 0;
            return left;
        }

        double Sum()
        {
            double value = Product();
            while (true) {
                if (Take("+"))
                    value += Product();
                else if (Take("-"))
                    value -= Product();
                else
                    return value;
            }
        }

        double Product()
        {
            double value = Power();
            while (true) {
                if (Take("*")) {
                    value *= Power();
                } else if (Take("/")) {
                    const double divisor = Power();
                    // Checked before dividing, since a double division would give infinity or NaN
                    // instead of an error.
                    if (divisor == 0)
                        throw FormulaError("divides by zero");
                    value /= divisor;
                } else {
                    return value;
                }
            }
        }

        // Runs from left to right, so 2^3^2 is 8^2 = 64. A sign binds tighter than the power, as
        // Signed() supplies both operands: -2^2 is 4.
        double Power()
        {
            double value = Signed();
            while (Take("^"))
                value = std::pow(value, Signed());
            return value;
        }

        double Signed()
        {
            if (Take("-"))
                return -Signed();
            if (Take("+"))
                return Signed();
            return Primary();
        }

        double Primary()
        {
            if (Take("(")) {
                const double value = Comparison();
                Expect(")");
                return value;
            }
            // Number() doesn't skip spaces itself, and it has to be tried before Name(), which
            // would take digits too.
            Skip();
            if (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
                return Number();
            const QString name = Name();
            if (name.isEmpty())
                throw FormulaError("is not understood");
            if (Take("("))
                return Function(name);
            // Without a bracket behind it the name has to be a cell. "B3:B3" passes as one value,
            // "B3:B4" does not.
            const Values values = RangeFrom(name);
            if (values.size() != 1)
                throw FormulaError("uses a range outside a function");
            return values.front();
        }

        double Number()
        {
            const qsizetype start = m_at;
            while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
                ++m_at;
            if (m_at < m_text.size() && m_text[m_at].toUpper() == u'E') {
                ++m_at;
                if (m_at < m_text.size() && (m_text[m_at] == u'+' || m_text[m_at] == u'-'))
                    ++m_at;
                while (m_at < m_text.size() && m_text[m_at].isDigit())
                    ++m_at;
            }
            bool read = false;
            const double value = m_text.mid(start, m_at - start).toDouble(&read);
            if (!read)
                throw FormulaError("is not understood");
            return value;
        }

        /// Letters, digits and "$": a function's name or a cell.
        QString Name()
        {
            Skip();
            const qsizetype start = m_at;
            while (m_at < m_text.size() && (m_text[m_at].isLetterOrNumber() || m_text[m_at] == u'$'))
                ++m_at;
            return m_text.mid(start, m_at - start).toUpper();
        }

        // The corners may come in either order: "D7:B3" gives the same 5 rows of 3 values as
        // "B3:D7". Empty cells take part as 0, so an AVERAGE divides by every place in the range.
        Values RangeFrom(const QString& first)
        {
            const Cell from = CellOf(first);
            const Cell to = Take(":") ? CellOf(Name()) : from;
            Values values;
            for (int row = std::min(from.first, to.first); row <= std::max(from.first, to.first); ++row)
                for (int column = std::min(from.second, to.second); column <= std::max(from.second, to.second);
                     ++column)
                    values.push_back(m_evaluator.ValueOf({row, column}));
            return values;
        }

        static Cell CellOf(QString name)
        {
            const Cell cell = ParseCellName(name.remove(u'$'));
            // ParseCellName() gives row 0 for what is no cell name, and also for "B0", since rows
            // count from 1.
            if (cell.first == 0)
                throw FormulaError("is not understood");
            return cell;
        }

        /// An argument: a range, or any expression.
        Values Argument()
        {
            // Looks ahead for a cell followed by ":" and otherwise goes back to the start, so that
            // in "B3*2" the B3 is read again as part of an expression.
            const qsizetype start = m_at;
            const QString name = Name();
            Skip();
            if (!name.isEmpty() && ParseCellName(QString(name).remove(u'$')).first != 0 && Peek(":"))
                return RangeFrom(name);
            m_at = start;
            return {Comparison()};
        }

        // Arguments are all worked out before the name is looked at. SUM, AVERAGE, MIN and MAX use
        // the values of every argument joined together; the others take theirs by position through
        // `single`.
        double Function(const QString& name)
        {
            std::vector<Values> arguments;
            if (!Take(")")) {
                do
                    arguments.push_back(Argument());
                while (Take(",") || Take(";"));
                Expect(")");
            }
            Values all;
            for (const Values& argument : arguments)
                all.insert(all.end(), argument.begin(), argument.end());
            // Refuses a missing argument as well as a range of several cells where one number is
            // due.
            const auto single = [&](std::size_t index) {
                if (index >= arguments.size() || arguments[index].size() != 1)
                    throw FormulaError("gives " + name.toStdString() + " the wrong arguments");
                return arguments[index].front();
            };
            // Shifts the wanted digits before the point, rounds and shifts back. ROUND(1.005, 2)
            // has the product 100.49999999999999, which Significant() makes 100.5, so the result
            // is 101 / 100 = 1.01. Negative digits work too: ROUND(1234, -2) is 1200.
            const auto rounded = [&](auto round) {
                const double scale = std::pow(10.0, arguments.size() > 1 ? single(1) : 0);
                return round(Significant(single(0) * scale)) / scale;
            };
            if (name == "SUM")
                return std::accumulate(all.begin(), all.end(), 0.0);
            if (name == "AVERAGE" && !all.empty())
                return std::accumulate(all.begin(), all.end(), 0.0) / static_cast<double>(all.size());
            if (name == "MIN" || name == "MAX") {
                if (all.empty())
                    return 0;
                return name == "MIN" ? *std::ranges::min_element(all) : *std::ranges::max_element(all);
            }
            if (name == "ROUND")
                return rounded([](double x) { return std::round(x); });
            if (name == "ROUNDUP")
                return rounded([](double x) { return x < 0 ? std::floor(x) : std::ceil(x); });
            if (name == "ROUNDDOWN")
                return rounded([](double x) { return std::trunc(x); });
            // Goes down for negative numbers as well: INT(-2.5) is -3, where ROUNDDOWN gives -2.
            if (name == "INT")
                return std::floor(Significant(single(0)));
            if (name == "ABS")
                return std::abs(single(0));
            if (name == "CEILING") {
                const double step = arguments.size() > 1 ? single(1) : 1;
                // CEILING(7, 5) is 1.4 steps, rounded up to 2, thus 10. A step of 0 gives 0 and
                // avoids the division.
                return step == 0 ? 0 : std::ceil(Significant(single(0) / step)) * step;
            }
            if (name == "IF")
                return single(0) != 0 ? single(1) : (arguments.size() > 2 ? single(2) : 0);
            throw FormulaError("uses " + name.toStdString() + ", which is not known");
        }

        /// A spreadsheet works with 15 significant digits: 1.1 / 0.1 is 11, not a little more.
        static double Significant(double value)
        {
            constexpr int kDigits = 15;
            return QString::number(value, 'g', kDigits).toDouble();
        }

        void Skip()
        {
            while (m_at < m_text.size() && m_text[m_at].isSpace())
                ++m_at;
        }

        // Moves past spaces even when the symbol isn't there; a symbol itself is not consumed.
        bool Peek(const char* symbol)
        {
            Skip();
            return QStringView(m_text).mid(m_at).startsWith(QLatin1StringView(symbol));
        }

        bool Take(const char* symbol)
        {
            if (!Peek(symbol))
                return false;
            m_at += static_cast<qsizetype>(std::strlen(symbol));
            return true;
        }

        void Expect(const char* symbol)
        {
            if (!Take(symbol))
                throw FormulaError("is not understood");
        }

        Evaluator& m_evaluator;
        // Refers to the text in the sheet's formulas, without a leading "=", which no level here
        // would accept.
        const QString& m_text;
        qsizetype m_at = 0;
    };

    const Worksheet& m_sheet;
    std::map<Cell, double> m_values;
    std::set<Cell> m_open;
};

} // namespace

// The text is changed in a copy. "1,5" reads as 1.5, but "1,234.5" becomes "1.234.5", which is no
// number and counts 0.
double CellValue(const Worksheet& sheet, int row, int column)
{
    const GridCell* cell = sheet.grid.Find(row, column);
    if (!cell)
        return 0;
    if (cell->number)
        return *cell->number;
    bool isNumber = false;
    const double value = QString(cell->text).replace(u',', u'.').trimmed().toDouble(&isNumber);
    return isNumber ? value : 0;
}

bool RecalculateSheet(Worksheet& sheet, QString* error)
{
    Evaluator evaluator(sheet);
    for (const auto& [cell, formula] : sheet.formulas) {
        try {
            evaluator.ValueOf(cell);
        } catch (const FormulaError& fault) {
            if (error)
                *error = QString("%1!%2: =%3 %4")
                             .arg(sheet.name, CellName(cell.first, cell.second), formula, QString(fault.what()));
            return false;
        }
    }
    // Writing waits until here because a later formula can still fail, and the cells must then be
    // unchanged.
    for (const auto& [cell, value] : evaluator.Computed())
        sheet.grid.SetNumber(cell.first, cell.second, value);
    return true;
}
