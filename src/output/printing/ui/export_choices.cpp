#include "output/printing/ui/export_choices.h"

#include "ui/controls/form.h"

void AddExportChoices(Form& form, PrintDestination& destination)
{
    constexpr TextId kPrinter{932020};
    constexpr TextId kExportPdf{27280};
    constexpr TextId kExportRtf{27285};
    // One destination of three: as radio buttons, so that choosing one plainly takes the others' place.
    const Field<int> chosen([&destination] { return static_cast<int>(destination); },
                            [&destination](int id) { destination = static_cast<PrintDestination>(id); });
    form.Radio(chosen, {{static_cast<int>(PrintDestination::Paper), "exportPaper", kPrinter},
                        {static_cast<int>(PrintDestination::Pdf), "exportPdf", kExportPdf},
                        {static_cast<int>(PrintDestination::Rtf), "exportRtf", kExportRtf}});
}
