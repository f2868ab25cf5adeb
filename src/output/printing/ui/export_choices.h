#pragma once

#include "output/printing/print_settings.h"

class Form;

/// Adds the boxes "Export to PDF" and "Export to RTF". One clears the other; with neither, the pages go to a printer.
void AddExportChoices(Form& form, PrintDestination& destination);
