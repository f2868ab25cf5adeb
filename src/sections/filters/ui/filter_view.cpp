#include "sections/filters/ui/filter_view.h"

#include "core/format.h"
#include "sections/filters/filter_section.h"
#include "ui/controls/form.h"

#include <QPushButton>

using namespace cell_group;

namespace {

constexpr TextId kFilterBank{909001};
constexpr TextId kPressureDrop{14630};
constexpr TextId kExtraHeight{26028};
constexpr TextId kFilter{911518};
constexpr TextId kPrefilter{911505};
constexpr TextId kFaceArea{911508};
constexpr TextId kFaceVelocity{911519};
constexpr TextId kCleanDrop{911509};
constexpr TextId kDesignDrop{911510};
constexpr TextId kFinalDrop{911511};
constexpr int kMostExtraHeight = 3000;

/// One line for each size of cell.
QString Summary(const CFiltri& filter, std::initializer_list<Index> groups)
{
    QStringList sizes;
    for (const Index group : groups) {
        if (const GruppoCelle& cells = filter.Gruppi[group]; cells.NCelle > 0)
            sizes += Format("N.%d  %s", cells.NCelle, cells.Dimensioni());
    }
    return sizes.isEmpty() ? QStringLiteral("-") : sizes.join(u'\n');
}

} // namespace

CFiltriView::CFiltriView(CFiltri& section) : CBaseGrid(section)
{
    const auto hasPrefilter = [&section] { return section.IsPrefiltro; };
    const auto inOptimisedRow = [&section] { return section.IsInOptimisedRow(); };
    // These members are brought up to date by asking for the pressure drop.
    const auto current = [&section](double CFiltri::*member) {
        return [&section, member] {
            section.GetPressureDrop();
            return section.*member;
        };
    };

    auto* bank = new Form(m_binder, kFilterBank);
    bank->ResultText(
        "cells", kFilter,
        [&section] {
            return Summary(section, {Whole, Half, Extra});
        },
        "mm");
    bank->ResultText(
            "prefilterCells", kPrefilter,
            [&section] {
                return Summary(section, {PreWhole, PreHalf, PreExtra});
            },
            "mm")
        .VisibleIf(hasPrefilter);
    bank->Result(
        "faceArea", kFaceArea, [&section] { return section.AreaFiltri; }, "m²", 2);
    bank->Result("faceVelocity", kFaceVelocity, current(&CFiltri::m_faceVelocity), "m/s", 2);
    bank->Result(
        "pressureDrop", kPressureDrop, [&section] { return std::max(section.GetPressureDrop(), 0.0); }, "Pa", 1);
    bank->Number("extraHeight", kExtraHeight, section.ExtraAltezza, "mm")
        .Range(0, kMostExtraHeight)
        .VisibleIf(inOptimisedRow);
    bank->Add(m_binder.Show(MakeCalculateButton())).VisibleIf(inOptimisedRow);
    AddForm(bank);

    auto* drops = new Form(m_binder, kPressureDrop);
    drops->Headings({kFilter, kPrefilter});
    const auto addDrop = [&](const QString& name, TextId caption, double CFiltri::*filter, double CFiltri::*prefilter) {
        drops->Result(name, caption, current(filter), "Pa", 0);
        drops->Beside().Result(name + "Prefilter", {}, current(prefilter), "Pa", 0);
    };
    addDrop("cleanDrop", kCleanDrop, &CFiltri::DpInizialeFiltro, &CFiltri::DpInizialePrefiltro);
    addDrop("designDrop", kDesignDrop, &CFiltri::DpMedioFiltro, &CFiltri::DpMedioPrefiltro);
    addDrop("finalDrop", kFinalDrop, &CFiltri::DpFinaleFiltro, &CFiltri::DpFinalePrefiltro);
    AddForm(drops);
}
