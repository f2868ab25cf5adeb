/*
 * Builds the silencer's form: the results of the layout, and beside them either the candidates or
 * the attenuation by octave band. The candidates appear where the user chooses the layout, the
 * attenuation otherwise and only if the setting asks for it. The fields and the table read the
 * section and its selection through callbacks given to the binder, so both must outlive the form.
 */
#include "sections/other/silencer/ui/silencer_view.h"

#include "core/config.h"
#include "core/format.h"
#include "physics/fan.h"
#include "sections/other/silencer/silencer_selection.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/result_table.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

namespace txt {
constexpr TextId Baffles{920031};
constexpr TextId Attenuation{920032};
constexpr TextId PressureDrop{920033};
constexpr TextId BaffleLength{96000};
constexpr TextId BaffleCount{96005};
constexpr TextId Gap{96010};
constexpr TextId Select{47090};
} // namespace txt

} // namespace

CSilenziatoreView::CSilenziatoreView(CSilenziatore& section, QWidget* parent)
    : CBaseGrid(section, Length::Shown, parent)
{
    AddForm(MakeLayoutForm(section));
    // The cast is unchecked: where the user chooses, the section's selection has to be a
    // SilencerSelection.
    if (CSilenziatore::IsChosenByUser())
        AddColumn(MakeCandidateList(section, static_cast<SilencerSelection&>(Selection())), 2);
    else if (GetConfigInt("SHOWATTENUAZIONI") == 1)
        AddColumn(VBox({MakeAttenuationForm(section), kStretch}));
}

QWidget* CSilenziatoreView::MakeLayoutForm(CSilenziatore& section)
{
    auto* form = new Form(m_binder, txt::Baffles);
    form->Result(
        "baffleLength", txt::BaffleLength, [&] { return section.GetLunghezzaSetti(); }, "mm");
    form->Result("baffleCount", txt::BaffleCount, [&] { return section.m_layout.m_nSetti; });
    form->Result(
        "baffleGap", txt::Gap, [&] { return section.m_layout.m_distSetti; }, "mm");
    // A negative pressure drop is shown as 0.
    form->Result(
        "pressureDrop", txt::PressureDrop, [&] { return std::max(0.0, section.GetPressureDrop()); }, "Pa");
    return form;
}

QWidget* CSilenziatoreView::MakeAttenuationForm(CSilenziatore& section)
{
    auto* form = new Form(m_binder, txt::Attenuation);
    for (size_t band = 0; band < physics::kOctaveCentres.size(); ++band) {
        const double centre = physics::kOctaveCentres[band];
        form->Result(
            Format("band%d", centre), Format("%d Hz", centre),
            [&section, band] { return section.m_attenuazione[band]; }, "dB");
    }
    return form;
}

QLayout* CSilenziatoreView::MakeCandidateList(CSilenziatore& section, SilencerSelection& selection)
{
    std::vector<ResultTable::Column> columns{{"Nr", {}, 0}, {"sp", "mm", 0}, {"m/s", {}, 2}, {"Pa", {}, 0}};
    // The band columns follow the four fixed ones, and the cells of each line are added in the
    // same order. A new column needs its cell at the same place.
    for (const double centre : physics::kOctaveCentres)
        columns.push_back({Format("%d", centre), "dB", 0});
    auto* table = new ResultTable("candidates", columns);

    // The pointer to the table is a local variable, so it is copied, while the section and the
    // selection are captured by reference.
    m_binder.Show(table, [&, table] {
        std::vector<ResultTable::Line> lines;
        for (const infoSilenziatore& candidate : selection.Candidates()) {
            lines.push_back({{candidate.layout.m_nSetti, candidate.layout.m_distSetti, candidate.velocity,
                              candidate.pressureDrop}});
            for (const double band : candidate.bands)
                lines.back().cells << band;
        }
        // The section counts rows from 1 and the table from 0. Row 3 becomes 2, and both 0 and -1
        // become -1, which stands for no row.
        table->SetRows(lines, std::max(-1, section.m_selPos - 1));
    });
    connect(table, &ResultTable::RowChosen, this,
            [&, this](int index) { m_binder.UserChange([&] { selection.OnCandidatoScelto(index); }); });

    QPushButton* select = MakeMainButton("calculate", txt::Select, "calculate");
    m_binder.Command(select, [&] { selection.OnSeleziona(); });
    return VBox({{table, 1}, HBox({kStretch, select})});
}
