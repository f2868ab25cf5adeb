/*
 * Edits the archive's texts in a table with a row for each number and a column for each language.
 * The archive holds the truth: an edited cell is written to it and then shown again from it.
 * Searching only hides rows.
 */
#include "ui/options/archives_sheet.h"

#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

constexpr TextId kTitle{900070};
constexpr TextId kSearch{900071};
constexpr TextId kNumber{900072};
constexpr TextId kHint{900073};

constexpr int kFirstLanguageColumn = 1;
constexpr QSize kInitialSize{900, 600};

// A cell is edited on one line, so line breaks and tabs are spelt out.
QString OnOneLine(QString wording)
{
    // A wording of two lines, "Air" and "Water", is edited as "Air¶Water"; FromOneLine turns it
    // back, so typing the sign adds a line break.
    return wording.replace('\n', u'¶').replace('\t', u'⇥');
}

QString FromOneLine(QString text)
{
    return text.replace(u'¶', '\n').replace(u'⇥', '\t');
}

} // namespace

CArchiviSheet::CArchiviSheet(QWidget* parent) : FormDialog("archives", kTitle, parent), m_table(new QTableWidget)
{
    Form& search = *new Form(m_binder);
    search.Text("search", kSearch, m_search).Live().OnChange([this] { ApplySearch(); });
    Form& hint = *new Form(m_binder);
    hint.Note("hint", kHint);

    FillTable();
    // Connected after the table is filled, so that filling it does not count as editing.
    connect(m_table, &QTableWidget::itemChanged, this, &CArchiviSheet::OnCellEdited);
    SetContent(VBox({search, {m_table, 1}, hint}));
    resize(kInitialSize);
}

void CArchiviSheet::FillTable()
{
    const QList<int> numbers = m_archive.Numbers();
    const QStringList headings = QStringList{UiText(kNumber)} + m_archive.Languages();
    m_table->setObjectName("texts");
    m_table->setColumnCount(static_cast<int>(headings.size()));
    m_table->setRowCount(static_cast<int>(numbers.size()));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the call for all columns, which would otherwise override it.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);

    for (int row = 0; row < numbers.size(); ++row) {
        auto* number = new QTableWidgetItem(QString::number(numbers[row]));
        // Without the editable flag the number cannot be changed, which NumberOfRow relies on to
        // find the text.
        number->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, 0, number);
        for (int column = kFirstLanguageColumn; column < headings.size(); ++column) {
            auto* cell = new QTableWidgetItem;
            // The cell has to be in the table, and the row's number too, before ShowWording asks
            // for its row and column.
            m_table->setItem(row, column, cell);
            ShowWording(*cell);
        }
    }
}

int CArchiviSheet::NumberOfRow(int row) const
{
    return m_table->item(row, 0)->text().toInt();
}

void CArchiviSheet::ShowWording(QTableWidgetItem& cell)
{
    // Setting the font or text raises itemChanged, which would come back through OnCellEdited as a
    // user's edit.
    const QSignalBlocker notAnEdit(m_table);
    const int number = NumberOfRow(cell.row());
    // Column 0 holds the number, so column 1 is language 0.
    const int language = cell.column() - kFirstLanguageColumn;
    QFont font = m_table->font();
    font.setBold(m_archive.IsOwnWording(number, language));
    cell.setFont(font);
    cell.setText(OnOneLine(m_archive.Wording(number, language)));
}

void CArchiviSheet::OnCellEdited(QTableWidgetItem* cell)
{
    m_archive.SetWording(NumberOfRow(cell->row()), cell->column() - kFirstLanguageColumn, FromOneLine(cell->text()));
    // The wording's bold mark may have changed with the edit.
    ShowWording(*cell);
}

void CArchiviSheet::ApplySearch()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        bool found = false;
        // The number column is searched too: "12" finds text 112 as well as wordings that contain
        // 12. An empty search matches each row and so shows them all again.
        for (int column = 0; column < m_table->columnCount() && !found; ++column)
            found = m_table->item(row, column)->text().contains(m_search, Qt::CaseInsensitive);
        m_table->setRowHidden(row, !found);
    }
}
