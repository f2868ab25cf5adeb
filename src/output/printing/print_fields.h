#pragma once

#include "output/printing/print_context.h"

/// The value of the token "/v<field>" in the offer's layouts; empty for a number without a rule.
QString GetPrintFieldValue(PrintContext& context, int field);

/// The text of the token "/d<number>", in the print language.
QString GetTestoStampa(const PrintContext& context, int number);
