/*
 * Walks the sections of one unit in one of three orders and appends their pages to the view.
 * Whatever the order, a section goes through Append, which remembers what it has seen and lets the
 * section print itself. The index of the current module is kept in the view's context, where the
 * walks set it before they fill a module header.
 */
#include "output/printing/section_pages.h"

#include "core/config.h"
#include "core/progress.h"
#include "model/casing/casing_state.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "output/printing/print_grid.h"

#include <algorithm>
#include <set>

namespace {

class SectionPages {
public:
    explicit SectionPages(CPrnGridView& view)
        : m_view(view), m_offer(*view.Context().offer), m_modules(m_offer.Casing().m_moduli),
          m_progress("Section", m_offer.GetSectionCount())
    {
    }

    // The context outlives this walk, so the module index is cleared for whatever the view fills
    // next.
    ~SectionPages() { m_view.Context().moduleIndex = PrintContext::kNone; }

    void ByPrintOrder()
    {
        constexpr int kStartsPage = 6;
        std::vector<CBaseSect*> sections = m_offer.Sections();
        // Sections with equal print order must keep their sequence within the unit, hence the
        // stable sort.
        std::ranges::stable_sort(sections, {}, [](CBaseSect* section) { return section->Report().printOrder; });
        for (CBaseSect* section : sections) {
            const int order = section->Report().printOrder;
            if (order == kStartsPage)
                m_view.InsertPageBreak(true);
            // A print order below 0 or above the last one keeps a section out of this print.
            if (order >= 0 && order <= SectionReport::kLastInOrder)
                Append(*section);
        }
    }

    void ByModules()
    {
        if (IsOfTemplateUnitsSeries(m_offer)) {
            for (CBaseSect* section : m_offer.Sections())
                Append(*section);
        }
        for (int index = 0; index < std::ssize(m_modules); ++index) {
            AppendModuleHeader(index);
            for (CBaseSect* section : m_modules[index].sezioni)
                Append(*section);
        }
    }

    /// The supply line and then the return line, each under its title.
    void PrintSezioni()
    {
        for (const AirLine line : {AirLine::Supply, AirLine::Return}) {
            std::vector<CBaseSect*> sections = m_offer.Sections();
            // Sections without a layout go out first, so that a line with nothing to print gets no
            // title either.
            std::erase_if(sections, [&](CBaseSect* section) {
                return LineOf(*section) != line || !section->SelectReportTemplate();
            });
            if (sections.empty())
                continue;
            AppendFlowPage(line);
            for (CBaseSect* section : sections) {
                const auto module = std::ranges::find_if(m_modules, [&](const auto& m) { return m.Holds(section); });
                const int index = static_cast<int>(module - m_modules.begin());
                // A header is due only when the module changes. A section that stands in no module
                // follows on without one.
                if (module != m_modules.end() && index != m_view.Context().moduleIndex)
                    AppendModuleHeader(index);
                Append(*section);
            }
        }
    }

private:
    AirLine LineOf(const CBaseSect& section) const
    {
        // The return section counts as part of the supply line here, whatever air line it reports
        // itself.
        return &section == m_offer.GetReturnSection() ? AirLine::Supply : section.GetAirLine();
    }

    void AppendFlowPage(AirLine line)
    {
        // Forgetting the module makes the first section of the line print its module header again,
        // even if the previous line ended in the same module.
        m_view.Context().moduleIndex = PrintContext::kNone;
        m_view.AppendTemplateFile(line == AirLine::Supply ? "StampaFlussoMan.ogl" : "StampaFlussoRip.ogl",
                                  Fit::KeepTogether);
    }

    void AppendModuleHeader(int index)
    {
        // Set even when no header is printed, since PrintSezioni compares against it.
        m_view.Context().moduleIndex = index;
        if (!m_view.Context().settings.commercial && GetConfigInt("STAMPAINSTESTAZIONEMODULO") == 1)
            m_view.AppendTemplateFile("SEZIONE.ogl", Fit::KeepTogether);
    }

    /// A section that stands in several modules is printed with the first.
    void Append(CBaseSect& section)
    {
        if (!m_printed.insert(&section).second)
            return;
        m_progress.SetText(section.GetSectionName());
        m_progress.Step();
        if (section.SelectReportTemplate())
            section.PrintReportGrid(m_view);
    }

    // m_offer must stay declared before m_modules and m_progress, whose initialisers read it.
    CPrnGridView& m_view;
    COffer& m_offer;
    const std::vector<infoPannelliSezione>& m_modules;
    ProgressTask m_progress;
    std::set<const CBaseSect*> m_printed;
};

} // namespace

SectionOrder SectionOrderOfBrand()
{
    return static_cast<SectionOrder>(GetConfigInt("ORDINASEZSTAMPA"));
}

void AppendSectionPages(CPrnGridView& view)
{
    SectionPages pages(view);
    switch (SectionOrderOfBrand()) {
    case SectionOrder::ByModules: return pages.ByModules();
    case SectionOrder::ByPrintOrder: return pages.ByPrintOrder();
    case SectionOrder::ByLines: return pages.PrintSezioni();
    }
}
