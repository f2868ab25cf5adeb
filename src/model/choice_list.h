#pragma once

#include "core/database.h"
#include "core/texts.h"

#include <functional>
#include <vector>

/// One entry of a choice list. One that came from a query keeps its whole row.
struct Choice {
    Choice() = default;
    Choice(int id, QString text, Row row = {}) : id(id), text(std::move(text)), row(std::move(row)) {}
    /// A numbered text, which follows a change of the window's language.
    Choice(int id, TextId text) : id(id), text(UiText(text)), textId(text) {}

    int id = 0;
    QString text; ///< as the entry was made; ChoiceList::TextOf() gives it in the window's language of now
    Row row;
    TextId textId{}; ///< of an entry that is a numbered text: a change of language translates it again
};

/// What a combo box offers and which entry is chosen, as plain data: a selection owns its lists and calculates from
/// them with no window open, and CDAOCombo only shows them.
///
///     separators.Load(CDBMacchine(), "SELECT * FROM SEPARATORI ORDER BY ID", {}, ChoiceList::Translated("IDDESCR"));
class ChoiceList {
public:
    /// Makes the text of an entry from its row.
    using RowText = std::function<QString(const Row&)>;

    /// A column with its format "prefix;suffix".
    struct TextPart {
        Column column;
        QString format;
    };

    /// What GetSelectedValue() answers when nothing is chosen.
    static constexpr double kNoValue = -999.9;

    ChoiceList() = default;
    /// Fixed entries, with the first one chosen.
    ChoiceList(std::initializer_list<Choice> choices);

    /// A column as it stands: whole numbers plain, other numbers with two decimals.
    static QString GetRowText(const Row& row, const Column& column);
    static RowText Plain(Column column);
    /// The interface text whose number is in the column: an entry that follows a change of the window's language.
    struct TextColumn {
        Column column;
        QString operator()(const Row& row) const;
    };
    static TextColumn Translated(Column column) { return {std::move(column)}; }
    /// Several columns, each between its prefix and its suffix, joined by blanks.
    static RowText Joined(std::vector<TextPart> parts);

    /// One entry a row, with the first one chosen.
    void FillList(const Rows& rows, const RowText& text = Plain(2), const Column& idColumn = 1);
    void FillList(const Rows& rows, const TextColumn& text, const Column& idColumn = 1);
    /// The same from a query. A failed one, which the user has been told about, leaves the list empty.
    bool Load(CDBCmdBase& database, const QString& sql, const SqlValues& values = {}, const RowText& text = Plain(2),
              const Column& idColumn = 1);
    bool Load(CDBCmdBase& database, const QString& sql, const SqlValues& values, const TextColumn& text,
              const Column& idColumn = 1);
    /// The metric or the imperial units of measure of a quantity; FindUnitOfMeasure() gives the chosen one's factor.
    void LoadUnits(int quantity, int selectedId, bool imperial = false);

    /// Adds an entry at the end; the choice stays as it is.
    void Add(int id, const QString& text) { m_choices.push_back({id, text}); }
    /// Adds a numbered text, which follows a change of the window's language.
    void Add(int id, TextId text) { m_choices.emplace_back(id, text); }
    void RemoveIf(const std::function<bool(const Choice&)>& unwanted);
    void Clear() { *this = ChoiceList(); }

    bool IsEmpty() const { return m_choices.empty(); }
    int Count() const { return static_cast<int>(m_choices.size()); }
    const Choice& operator[](int index) const { return m_choices.at(static_cast<size_t>(index)); }
    auto begin() const { return m_choices.begin(); }
    auto end() const { return m_choices.end(); }
    /// The first entry with that id, or -1.
    int IndexOf(int id) const;
    /// The entry's text in the window's language of now.
    QString TextOf(int index) const;

    // Each of these chooses the first entry that matches. With none, nothing is chosen and the answer is false.
    bool SelectIndex(int index);
    bool SelectID(int id) { return SelectIndex(IndexOf(id)); }
    bool SelectText(const QString& text);
    /// By the number with which the text begins; a text without one counts as 0.
    bool SelectNumber(double number);

    // With nothing chosen these answer -1, an empty text, the false row and kNoValue.
    int SelectedIndex() const { return m_selected; }
    int GetSelectedID() const { return m_selected < 0 ? -1 : (*this)[m_selected].id; }
    QString GetSelectedText() const { return m_selected < 0 ? QString() : TextOf(m_selected); }
    Row SelectedRow() const { return m_selected < 0 ? Row() : (*this)[m_selected].row; }
    double GetSelectedValue(const Column& column) const { return SelectedRow().Double(column, kNoValue); }

private:
    int Find(const std::function<bool(const Choice&)>& matches) const;

    std::vector<Choice> m_choices;
    int m_selected = -1;
};
