#include "output/printing/ui/export_choices.h"

#include "ui/controls/form.h"

void AddExportChoices(Form& form, PrintDestination& destination)
{
    constexpr TextId kExportPdf{27280};
    constexpr TextId kExportRtf{27285};
    const auto ticked = [&destination](PrintDestination format) {
        return Field<bool>([&destination, format] { return destination == format; },
                           [&destination, format](bool on) { destination = on ? format : PrintDestination::Paper; });
    };
    form.Check("exportPdf", kExportPdf, ticked(PrintDestination::Pdf));
    form.Check("exportRtf", kExportRtf, ticked(PrintDestination::Rtf));
}
