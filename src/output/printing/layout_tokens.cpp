/*
 * Turns a page layout held in a grid into a filled page by replacing the tokens in its cells and
 * adding or removing rows. ExpandTokens walks the rows once from top to bottom; each cell's text
 * is parsed into Tokens, and its content comes from the caller's TokenValues as text, a picture or
 * a drawing. What the cells of a row report is gathered in a RowState, which decides afterwards
 * whether the row stays. Lists grow by writing new tokens into a row inserted below, which the
 * same walk then reaches. Headings and closed-up columns carry state from row to row, so the rows
 * must be handled in order.
 */
#include "output/printing/layout_tokens.h"

#include "core/format.h"
#include "core/texts.h"
#include "formats/pages/paginator.h"

#include <QRegularExpression>

#include <map>
#include <unordered_map>

namespace {

/// The tokens of one cell.
struct Tokens {
    QString text; ///< what is left without them
    std::optional<QRgb> fill;
    bool optional = false, repeats = false, startsCloseUp = false, endsCloseUp = false, heading = false;
    // Set by "/d", "/c" and "/v" in that order. A token without digits, possible for "/d" and
    // "/v", reads as number 0.
    std::optional<int> label, caption, value;
    // Set but empty for "/b/v12", where the name comes from the value; unset means the cell has no
    // picture token.
    std::optional<QString> picture;
    // Null unless the cell holds one of the letters w, x, M, Y, G or Z.
    QChar drawing;
};

Tokens ReadTokens(const QString& source)
{
    // "/c" counts only with a digit after it, otherwise it stays in the text. "/b" takes
    // everything up to the next slash, so a picture name cannot contain one.
    static const QRegularExpression kToken(
        R"(/p(?<colour>\d+;\d+;\d+);|/(?<numbered>[dv]|c(?=\d))(?<number>\d*)|/b(?<picture>[^/]*)|/(?<mark>[nitewxHMYGZ]))");
    Tokens tokens{.text = QString(source).remove(kToken)};
    for (const QRegularExpressionMatch& match : kToken.globalMatch(source)) {
        const QString numbered = match.captured("numbered");
        const QString mark = match.captured("mark");
        if (match.hasCaptured("colour")) {
            const QStringList rgb = match.captured("colour").split(';');
            tokens.fill = qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
        } else if (!numbered.isEmpty()) {
            (numbered == "d"   ? tokens.label
             : numbered == "c" ? tokens.caption
                               : tokens.value) = match.captured("number").toInt();
        } else if (mark.isEmpty()) {
            // Reached by elimination, because the captured name may be empty and could not itself
            // show that "/b" matched.
            tokens.picture = match.captured("picture").trimmed();
        } else if (QString("niteH").contains(mark)) {
            (mark == "n"   ? tokens.optional
             : mark == "t" ? tokens.repeats
             : mark == "i" ? tokens.startsCloseUp
             : mark == "e" ? tokens.endsCloseUp
                           : tokens.heading) = true;
        } else {
            tokens.drawing = mark.front();
        }
    }
    return tokens;
}

/// A layout's cells hold the same few hundred texts at every print, and reading their tokens is most of filling them
/// in: each text is read once.
const Tokens& TokensOf(const QString& source)
{
    // Each thread has its own map, so no lock is needed. The returned reference outlives later
    // insertions, since an unordered_map does not move its elements when it grows.
    thread_local std::unordered_map<QString, Tokens> read;
    auto found = read.find(source);
    if (found == read.end())
        found = read.emplace(source, ReadTokens(source)).first;
    return found->second;
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

class Expander {
public:
    Expander(GridDocument& grid, TokenValues& values) : m_grid(grid), m_values(values) {}

    void Run()
    {
        for (m_row = 1; m_row <= m_grid.RowCount();) {
            // The state belongs to one row; only m_closeUp and m_heading live on into the next.
            m_state = {};
            // The columns are collected first because filling a cell changes the grid, which must
            // not happen while its cells are being iterated. Texts that are not from the layout
            // are skipped, so a slash in them is not taken for a token.
            std::vector<int> columns;
            for (const auto& [column, cell] : m_grid.Row(m_row).cells) {
                if (cell.fromLayout && !cell.text.isEmpty())
                    columns.push_back(column);
            }
            for (const int column : columns)
                FillCell(column);
            LeaveOutBareCaptions();

            if (m_state.heading) {
                // A heading directly after another shows that the earlier one got no rows. It must
                // go before this row's number is stored, as its removal moves this row up.
                DropBareHeading();
                m_heading = m_row++;
            } else if (m_state.removable && m_state.empty) {
                // m_row stays as it is, because the next row has moved into this place.
                m_grid.RemoveRows(m_row);
            } else {
                // A row that is not optional does not count as content of the heading. With a
                // heading in row 5 and optional rows 6 and 7 both dropped, the fixed row that is
                // now 6 causes row 5 to go too.
                if (!m_state.removable)
                    DropBareHeading();
                m_heading.reset();
                ++m_row;
            }
        }
        // Covers a heading whose rows were dropped at the very end of the grid.
        DropBareHeading();
    }

private:
    /// A heading whose optional rows have all been dropped heads nothing.
    void DropBareHeading()
    {
        if (!m_heading)
            return;
        m_grid.RemoveRows(*std::exchange(m_heading, std::nullopt));
        // The heading lies above the current row, so the current row's number falls by one.
        --m_row;
    }

    void FillCell(int column)
    {
        const Tokens& tokens = TokensOf(m_grid.Text(m_row, column));
        if (tokens.fill)
            m_grid.Cell(m_row, column).style.Edit().fill = tokens.fill;
        if (tokens.startsCloseUp)
            m_closeUp = {m_row, column};
        // Comes before the text is placed, so the cell with "/e" is itself no longer moved up.
        if (tokens.endsCloseUp)
            m_closeUp.reset();
        m_state.removable |= tokens.optional;
        // Gathered in column order: a "/t" also acts on the values to its right, but not on those
        // to its left.
        m_state.repeats |= tokens.repeats;
        m_state.heading |= tokens.heading;

        if (!tokens.drawing.isNull())
            FillDrawing(column, tokens.drawing);
        else if (tokens.picture)
            FillPicture(column, tokens);
        else
            FillText(column, tokens);
    }

    /// A caption says what the value after it in its row is: without that value it would stand bare.
    void LeaveOutBareCaptions()
    {
        for (auto cell = m_state.filled.begin(); cell != m_state.filled.end(); ++cell) {
            const auto next = std::next(cell);
            if (cell->second == Filled::Caption && next != m_state.filled.end() && next->second == Filled::Value &&
                IsBlank(m_grid.Text(m_row, next->first)))
                m_grid.SetText(m_row, cell->first, {});
        }
    }

    void NoteContent(const Tokens& tokens, const QString& content)
    {
        // One cell that is filled, or that lacks "/n", keeps the row. Captions and fixed texts are
        // not reported here, so a caption beside an empty optional value does not hold its row.
        m_state.empty &= tokens.optional && IsBlank(content);
    }

    void FillText(int column, const Tokens& tokens)
    {
        const QString text =
            WithDecimalSignOf(PrintLanguage().Locale(), tokens.value   ? m_values.Value(*tokens.value)
                                                        : tokens.label ? m_values.Label(*tokens.label, tokens.optional)
                                                        : tokens.caption ? m_values.Label(*tokens.caption, false)
                                                                         : tokens.text);
        m_grid.SetText(m_row, column, text);
        m_state.filled[column] = tokens.caption ? Filled::Caption : tokens.value ? Filled::Value : Filled::Other;
        if (tokens.value || tokens.label)
            NoteContent(tokens, text);
        if (tokens.value && m_state.repeats)
            ContinueList(column, tokens, text);
        // Comes after the content was noted, so a row whose text moves up still counts as filled
        // and stays.
        CloseUp(column);
    }

    /// A list goes on in a new row with the next field, until a value is empty.
    void ContinueList(int column, const Tokens& tokens, const QString& text)
    {
        // A blank value is what ends a list. It also stops the columns to its right from going on.
        if (IsBlank(text)) {
            m_state.repeats = false;
            return;
        }
        // Only the first value to continue inserts the row; later columns write into that same
        // row. It alone passes on "/t", so "/v40/t/n" is followed by "/v41/t/n" and a second
        // column's "/v60" by "/v61".
        const bool isFirst = !std::exchange(m_state.repeated, true);
        if (isFirst)
            m_grid.InsertRowLike(m_row);
        GridCell& next = m_grid.Cell(m_row + 1, column);
        next.text = Format(isFirst ? "/v%d/t" : "/v%d", *tokens.value + 1) + (tokens.optional ? "/n" : "");
        // Without this mark Run would skip the cell and print its token as it stands.
        next.fromLayout = true;
    }

    /// Moves the text up to the first free row of its column.
    void CloseUp(int column)
    {
        if (!m_closeUp || m_closeUp->column != column || IsBlank(m_grid.Text(m_row, column)))
            return;
        // If the free row is this one, the text already stands right and only the mark moves on.
        // With row 10 free and the text in row 11, it goes to row 10 and row 11 becomes the free
        // one.
        if (m_closeUp->row < m_row) {
            m_grid.SetText(m_closeUp->row, column, m_grid.Text(m_row, column));
            m_grid.SetText(m_row, column, " ");
        }
        ++m_closeUp->row;
    }

    /// "/b/v12" shows the picture that field 12 names.
    void FillPicture(int column, const Tokens& tokens)
    {
        const QString name = tokens.value ? m_values.Value(*tokens.value).trimmed() : *tokens.picture;
        const QString path = name.isEmpty() ? QString() : m_values.PicturePath(name);
        m_grid.SetPicture(m_row, column, path);
        if (tokens.optional)
            NoteContent(tokens, path);
    }

    void FillDrawing(int column, QChar token)
    {
        const CellRange range = m_grid.Range(m_row, column);
        // The cell's share of the page body by the columns it spans, all taken as equally wide.
        const double width = PageSetup().BodyWidth() * (range.right - range.left + 1) / GridDocument::kColumns;
        if (auto drawing = m_values.Drawing(token, {width, m_grid.Height(range.top, range.bottom)})) {
            m_grid.SetDrawing(m_row, column, std::move(*drawing));
            m_state.empty = false;
        } else {
            m_grid.SetText(m_row, column, {});
            // The first row of the cell stays and only its further rows go: a cell over rows 8 to
            // 10 loses 9 and 10.
            m_grid.RemoveRows(m_row + 1, range.bottom - range.top);
        }
    }

    enum class Filled { Caption, Value, Other };
    struct RowState {
        std::map<int, Filled> filled; ///< the texts of the row, by column
        bool removable = false;
        bool empty = true;
        bool repeats = false;
        bool repeated = false;
        bool heading = false;
    };
    struct Place {
        int row = 0;
        int column = 0;
    };

    GridDocument& m_grid;
    TokenValues& m_values;
    int m_row = 1;
    RowState m_state;
    std::optional<Place> m_closeUp; ///< where the next text of a closed-up column goes
    std::optional<int> m_heading;   ///< the row of a heading that no row has yet followed
};

} // namespace

void ExpandTokens(GridDocument& grid, TokenValues& values)
{
    Expander(grid, values).Run();
}
