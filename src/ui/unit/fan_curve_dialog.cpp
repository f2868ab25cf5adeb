/*
 * Shows a fan's chart, drawn by the fan's section at each repaint, above an optional switch for
 * its scale. The section is held by reference and must outlive the dialog.
 */
#include "ui/unit/fan_curve_dialog.h"

#include "core/paths.h"
#include "model/sections/base_sect.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/unit/painted_area.h"

namespace {

constexpr TextId kTitle{14700};
constexpr TextId kLogarithmicScale{14710};
constexpr QSize kChartSize{720, 520};

} // namespace

CDlgVentGraph::CDlgVentGraph(CBaseSect& fan, Field<bool> logarithmic, bool showScaleSwitch, QWidget* parent)
    : FormDialog("fanCurve", kTitle, parent)
{
    auto* chart = new PaintedArea("chart", kChartSize, [&fan](QPainter& painter, const QRectF& area) {
        painter.fillRect(area, Qt::white);
        fan.DrawReportGraph(painter, area, false);
    });
    auto* form = new Form(m_binder);
    form->Check("logarithmic", kLogarithmicScale, logarithmic)
        .VisibleIf([showScaleSwitch] { return showScaleSwitch; })
        .OnChange([chart] { chart->update(); });
    SetContent(VBox({{chart, 1}, form}));
}

void CDlgVentGraph::done(int result)
{
    // Both accepting and rejecting a dialog end in done, so the pictures go either way.
    DeleteFolderFiles(FolderPath(Folder::FanCurves));
    FormDialog::done(result);
}
