/*
 * Lays out the three dampers of a set in columns of equal width, each with its accessory grid
 * above its size and face velocity. Everything is bound through the view's own binder, whose
 * refresh asks the dampers again. The lambdas hold references to the set and its dampers, so both
 * must outlive the bindings.
 */
#include "sections/recovery/ui/damper_tab.h"

#include "core/format.h"
#include "model/sections/damper.h"
#include "sections/recovery/damper_set.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/section_grid.h"

namespace {

constexpr TextId kSize{918000};
constexpr TextId kVelocity{918001};

QString SizeText(const infoSerranda& damper)
{
    // One damper of 600 by 400 reads "600 × 400", two of them "2 × (600 × 400)".
    const QString size = Format("%.0f × %.0f", damper.width, damper.height);
    return damper.count > 1 ? Format("%d × (%s)", damper.count, size) : size;
}

} // namespace

CRecupSerrandeTab::CRecupSerrandeTab(CBaseSect& section, DamperSet& dampers, QWidget* parent)
    : CBaseView(section, parent)
{
    SetContent(HBox({{MakeColumn(dampers, dampers.m_serranda1, "damper1"), 1},
                     {MakeColumn(dampers, dampers.m_serrandaRicircolo, "damper2"), 1},
                     {MakeColumn(dampers, dampers.m_serranda3, "damper3"), 1}}));
}

QWidget* CRecupSerrandeTab::MakeColumn(DamperSet& dampers, CSerrandeSect& damper, const QString& name)
{
    auto* column = new QWidget;
    column->setObjectName(name);
    auto* size = new Form(m_binder);
    size->ResultText(
        "damperSize", kSize, [&damper] { return SizeText(damper.Damper()); }, "mm");
    size->Beside().Result(
        "damperVelocity", kVelocity, [&damper] { return damper.FaceVelocity(damper.Damper().airFlow); }, "m/s", 1);
    // Only a recirculation damper that does not exist is greyed out; the other two stay enabled
    // either way.
    m_binder.Show(size).EnabledIf([&damper] { return damper.Exists() || !damper.IsRecirculation(); });

    auto* grid = new CSectionGrid(m_binder, damper);
    grid->SetTitle(UiText(dampers.Title(damper)));
    column->setLayout(VBox({{grid, 1}, size}));
    column->layout()->setContentsMargins({});
    m_binder.Show(column).VisibleIf([&dampers, &damper] { return dampers.IsOffered(damper); });
    return column;
}
