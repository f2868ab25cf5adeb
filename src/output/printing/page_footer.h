#pragma once

#include "formats/pages/paginator.h"
#include "output/printing/print_context.h"

/// The firm's three lines in the middle of the footer: the brand's, the user's own, or those of this edition.
std::array<QString, 3> BrandLines();

/// Gives each page the firm's lines, the offer's number and date, the program's version and its page number.
void WriteFooters(PagedDocument& document, const PrintContext& context);
