#include "output/printing/print_grid.h"

#include "core/config.h"
#include "core/data_faults.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "output/printing/page_footer.h"
#include "output/printing/page_margins.h"
#include "output/printing/report_templates.h"
#include "output/printing/token_values.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr double kUnprintableEdge = 14;
/// The height of the rows of a page at the standard margins, for which the layouts are drawn.
constexpr double kStandardBodyHeight = 1020;
/// The footer's gap below the rows and its three lines.
constexpr double kFooterHeight = 40;

/// A margin in points, from the edge of what a printer reaches.
double MarginOf(int points)
{
    return kUnprintableEdge + std::clamp(points, 0, PageMargin::kWidest) * 96.0 / 72;
}

double MarginFromProfile(PageMargin side)
{
    return MarginOf(GetProfileInt("Options", side.name, side.standard));
}

/// The profile gives the margins. At the standard ones the rows are as high as the layouts are drawn for, and the
/// footer stands that much nearer the sheet's bottom edge; a wider or narrower margin takes its room from the rows or
/// gives it to them. The footer never leaves what a printer reaches.
PageSetup SetupFromProfile()
{
    const PageSetup sheet;
    const double standardBody = sheet.paper.height() - MarginOf(kTopMargin.standard) - MarginOf(kBottomMargin.standard);
    const double bottom = std::max(MarginFromProfile(kBottomMargin) - (kStandardBodyHeight - standardBody),
                                   kUnprintableEdge + kFooterHeight);
    const double left = MarginFromProfile(kLeftMargin);
    // The columns fill the width, so the page would be lopsided with a narrower right margin.
    return {.margins = {left, MarginFromProfile(kTopMargin), std::max(left, MarginFromProfile(kRightMargin)), bottom}};
}

bool RepeatsFrontSheet()
{
    return GetConfigInt("INSERTREPORTHEADERPAGEBRAK") == 1;
}

} // namespace

double GetPageHeaderAllowance()
{
    return GetConfigInt("PRINTHEADEALLPAGES") == 1 ? 100 : 0;
}

CPrnGridView::CPrnGridView(COffer& offer, const PrintSettings& settings)
    : m_context{.settings = settings}, m_setup(SetupFromProfile())
{
    SetOffer(offer);
}

void CPrnGridView::SetOffer(COffer& offer)
{
    m_context.offer = &offer;
    m_context.sound.reset();
    offer.OfferState<PrintSettings>() = m_context.settings;
}

GridDocument CPrnGridView::Fill(const QString& name, TokenValues& values)
{
    const QString path = FindFile(Folder::Reports, GetReportTemplate(*m_context.offer, name));
    if (path.isEmpty())
        return {};
    auto [read, isNew] = m_layouts.try_emplace(path);
    if (isNew)
        read->second = LoadLayout(path, QFileInfo(FindFile(Folder::Reports, "house.ogs")).path());
    const LoadedLayout& layout = read->second;
    if (!layout && m_error.isEmpty())
        m_error = layout.error;
    GridDocument grid = layout.grid;
    ExpandTokens(grid, values);
    FitRowHeights(grid, m_setup.BodyWidth());
    return grid;
}

GridDocument CPrnGridView::FillTemplate(const QString& name)
{
    OfferTokenValues values(m_context);
    return Fill(name, values);
}

void CPrnGridView::AppendTemplateFile(const QString& name, Fit fit)
{
    AppendGrid(FillTemplate(name), fit);
}

void CPrnGridView::PrintReport(CBaseSect& section, const QString& layout, bool keepTogether, int extraLines)
{
    // A variant may leave sections out on purpose; the standard offer may not.
    if (m_context.settings.variant == 0 && GetReportTemplate(*m_context.offer, layout, true).isEmpty())
        ReportDataFault(DataFault::Layout, layout);

    SectionTokenValues values(m_context, section);
    GridDocument grid = Fill(layout, values);
    if (keepTogether && !grid.IsEmpty())
        MakeRoom(grid.Height() + extraLines * GridRow::kDefaultHeight);
    AppendGrid(std::move(grid), Fit::RunOver);
}

double CPrnGridView::PageHeightLimit() const
{
    return m_setup.BodyHeight() - GetPageHeaderAllowance();
}

void CPrnGridView::AppendGrid(GridDocument source, Fit fit)
{
    if (source.IsEmpty())
        return;
    if (fit == Fit::KeepTogether)
        MakeRoom(source.Height());
    for (int row = 1; row <= source.RowCount(); ++row) {
        const GridRow& added = source.Row(row);
        const bool startsPage = added.startsPage || m_usedHeight + added.height > PageHeightLimit();
        m_usedHeight = (startsPage ? 0 : m_usedHeight) + added.height;
    }
    m_grid.Append(source);
}

void CPrnGridView::MakeRoom(double height)
{
    if (m_usedHeight == 0 || m_usedHeight + height <= PageHeightLimit())
        return;

    // Headings at the foot of the page go over with the block that they announce.
    int first = m_grid.RowCount() + 1;
    while (first > 1 && m_grid.Row(first - 1).keepWithNext && !RepeatsFrontSheet())
        --first;
    if (first > m_grid.RowCount()) {
        InsertPageBreak(true);
        return;
    }
    m_grid.Row(first).startsPage = true;
    m_usedHeight = m_grid.Height(first, m_grid.RowCount());
}

void CPrnGridView::InsertPageBreak(bool header)
{
    m_grid.AppendPageBreak();
    m_usedHeight = 0;
    if (header && RepeatsFrontSheet())
        AppendTemplateFile("FoglioStampa.ogl");
}

void CPrnGridView::AppendSpaceBefore(double height)
{
    GridDocument space;
    space.Row(1).height = std::max(GridRow::kDefaultHeight, PageHeightLimit() - m_usedHeight - height);
    AppendGrid(std::move(space), Fit::RunOver);
}

void CPrnGridView::AppendWideSheet(const QString& name)
{
    GridDocument sheet = FillTemplate(name);
    if (sheet.IsEmpty())
        return;
    InsertPageBreak(false);
    m_wideSheetRows.push_back(m_grid.RowCount() + 1);
    AppendGrid(std::move(sheet), Fit::RunOver);
    InsertPageBreak(false);
}

PageFrame CPrnGridView::FrameOf(int firstRow) const
{
    if (std::ranges::count(m_wideSheetRows, firstRow) > 0)
        return {.landscape = true};

    PageFrame frame{.repeatedRows = GetConfigInt("INSERTPAGEHEADER") == 1 ? m_headerRows : 0};
    int unitStart = 1;
    for (const cip1& unit : m_context.summaries) {
        if (firstRow > unitStart && firstRow <= unit.lastRow)
            frame.heading = unit.continuationHeader;
        unitStart = unit.lastRow + 1;
    }
    return frame;
}

PagedDocument CPrnGridView::Finish()
{
    PagedDocument document = Paginate(std::exchange(m_grid, {}), m_setup, [this](int row) { return FrameOf(row); });
    WriteFooters(document, m_context);
    return document;
}
