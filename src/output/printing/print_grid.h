#pragma once

#include "formats/pages/layout_file.h"
#include "formats/pages/paginator.h"
#include "model/sections/section_report.h"
#include "output/printing/print_context.h"

class TokenValues;

/// Whether a block that does not fit on the rest of the page starts a new one, or runs over.
enum class Fit { RunOver, KeepTogether };

/// Where a printed offer is put together: filled layouts are appended to one grid, one after the other, and the grid
/// is then cut into pages. It needs no window.
class CPrnGridView : public ReportPrinter {
public:
    CPrnGridView(COffer& offer, const PrintSettings& settings);

    PrintContext& Context() { return m_context; }
    /// Goes on with the unit that this offer holds.
    void SetOffer(COffer& offer);
    const GridDocument& Grid() const { return m_grid; }
    /// What went wrong with the first layout that exists and cannot be read. Such a print must not go out.
    const QString& Error() const { return m_error; }

    /// The layout, filled from the offer; empty when there is no such file.
    GridDocument FillTemplate(const QString& name);
    void AppendTemplateFile(const QString& name, Fit fit = Fit::RunOver);
    void AppendGrid(GridDocument source, Fit fit);
    void PrintReport(CBaseSect& section, const QString& layout, bool keepTogether, int extraLines) override;

    /// With `header`, the new page repeats the front sheet where the brand asks for that.
    void InsertPageBreak(bool header);
    /// Blank rows, so that a block of this height ends the page.
    void AppendSpaceBefore(double height);
    /// What has been appended so far is repeated at the top of each page, where the brand asks for that.
    void SetHeaderRows() { m_headerRows = m_grid.RowCount(); }
    /// The rows appended next make a landscape sheet of their own.
    void AppendWideSheet(const QString& name);

    /// The pages with their headers and footers. The view is empty afterwards.
    PagedDocument Finish();

private:
    GridDocument Fill(const QString& name, TokenValues& values);
    void MakeRoom(double height);
    double PageHeightLimit() const;
    PageFrame FrameOf(int firstRow) const;

    PrintContext m_context;
    PageSetup m_setup;
    GridDocument m_grid;
    QString m_error;
    double m_usedHeight = 0; ///< on the page being filled
    int m_headerRows = 0;
    std::vector<int> m_wideSheetRows;
    /// Each layout is read once a print, by its path; every unit fills a copy.
    std::map<QString, LoadedLayout> m_layouts;
};

/// The room that the continuation header takes on a page.
double GetPageHeaderAllowance();
