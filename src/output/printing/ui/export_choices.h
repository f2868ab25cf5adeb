#pragma once

#include "output/printing/print_settings.h"

class Form;

/// Adds the choice of where the pages go: a printer, "Export to PDF" or "Export to RTF".
void AddExportChoices(Form& form, PrintDestination& destination);
