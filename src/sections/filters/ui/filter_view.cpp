/*
 * Builds the form of a filter section from three parts: the figures of the whole bank, a small
 * table of drops with the filter beside its prefilter, and a list of the cells. Nearly all of it
 * is bound through functions that read the section when they are called, so the form holds no
 * results itself. The extra height is the one value that can be typed in here.
 */
#include "sections/filters/ui/filter_view.h"

#include "sections/filters/filter_section.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/result_table.h"

#include <QPushButton>

using namespace cell_group;

namespace {

constexpr TextId kFilterBank{909001};
constexpr TextId kPressureDrop{14630};
constexpr TextId kExtraHeight{26028};
constexpr TextId kCells{911515};
constexpr TextId kQuantity{911516};
constexpr TextId kSize{911517};
constexpr TextId kFilter{911518};
constexpr TextId kPrefilter{911505};
constexpr TextId kFaceArea{911508};
constexpr TextId kFaceVelocity{911519};
constexpr TextId kCleanDrop{911509};
constexpr TextId kDesignDrop{911510};
constexpr TextId kFinalDrop{911511};
constexpr int kMostExtraHeight = 3000;

/// One line for each size of cell.
std::vector<ResultTable::Line> CellLines(const CFiltri& filter)
{
    std::vector<ResultTable::Line> lines;
    // The order is that of the lines on screen, with the filter's cells before those of the
    // prefilter. A group without cells gives no line.
    for (const Index group : {Whole, Half, Extra, PreWhole, PreHalf, PreExtra}) {
        const TextId role = IsOneOf(group, Whole, Half, Extra) ? kFilter : kPrefilter;
        if (const GruppoCelle& cells = filter.Gruppi[group]; cells.NCelle > 0)
            lines.push_back({.cells = {UiText(role), cells.NCelle, cells.Dimensioni()}});
    }
    return lines;
}

} // namespace

CFiltriView::CFiltriView(CFiltri& section) : CBaseGrid(section)
{
    const auto inOptimisedRow = [&section] { return section.IsInOptimisedRow(); };
    // These members are brought up to date by asking for the pressure drop.
    const auto current = [&section](double CFiltri::*member) {
        // The member pointer is captured by copy, because the function that received it has
        // returned by the time this one is called. The section is captured by reference and has to
        // outlive the view.
        return [&section, member] {
            section.GetPressureDrop();
            return section.*member;
        };
    };

    auto* bank = new Form(m_binder, kFilterBank);
    bank->Result(
        "faceArea", kFaceArea, [&section] { return section.FaceArea(); }, "m²", 2);
    bank->Result(
        "faceVelocity", kFaceVelocity, [&section] { return section.FaceVelocity(); }, "m/s", 2);
    // A section can answer with a negative drop, as the rigid bag filter does with -1 when there
    // is no air; the form shows 0 instead.
    bank->Result(
        "pressureDrop", kPressureDrop, [&section] { return std::max(section.GetPressureDrop(), 0.0); }, "Pa", 1);
    bank->Number("extraHeight", kExtraHeight, section.ExtraAltezza, "mm")
        .Range(0, kMostExtraHeight)
        .VisibleIf(inOptimisedRow);
    bank->Add(m_binder.Show(MakeCalculateButton())).VisibleIf(inOptimisedRow);
    AddForm(bank);

    auto* drops = new Form(m_binder, kPressureDrop);
    drops->Headings({kFilter, kPrefilter});
    // Puts two results on one row, under the headings in the same order. The second has no caption
    // and takes its name from the first: "cleanDrop" is joined by "cleanDropPrefilter".
    const auto addDrop = [&](const QString& name, TextId caption, double CFiltri::*filter, double CFiltri::*prefilter) {
        drops->Result(name, caption, current(filter), "Pa", 0);
        drops->Beside().Result(name + "Prefilter", {}, current(prefilter), "Pa", 0);
    };
    addDrop("cleanDrop", kCleanDrop, &CFiltri::DpInizialeFiltro, &CFiltri::DpInizialePrefiltro);
    addDrop("designDrop", kDesignDrop, &CFiltri::DpMedioFiltro, &CFiltri::DpMedioPrefiltro);
    addDrop("finalDrop", kFinalDrop, &CFiltri::DpFinaleFiltro, &CFiltri::DpFinalePrefiltro);

    // The three columns match the order in which CellLines fills a line: role, quantity, size.
    auto* cells = new ResultTable("cells", {{kCells}, {kQuantity, {}, 0}, {kSize, "mm"}});
    // A standard unit's bank is not laid out in cells.
    m_binder.Show(cells, [cells, &section] { cells->SetRows(CellLines(section)); }).VisibleIf([&section] {
        return !section.Offer().modes.m_isTemplateUnit;
    });
    AddColumn(VBox({{cells, 1}, drops}), 1);
}
