#pragma once

class CPrnGridView;

/// The setting ORDINASEZSTAMPA. With any other value no section is printed.
enum class SectionOrder { ByModules = 0, ByPrintOrder = 1, ByLines = 2 };

SectionOrder SectionOrderOfBrand();

/// Appends the data sheets of the unit's sections in the brand's order.
void AppendSectionPages(CPrnGridView& view);
