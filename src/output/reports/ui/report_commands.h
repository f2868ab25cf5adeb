#pragma once

#include "output/reports/price_detail_report.h"

class QWidget;

/// Previews the unit's price detail, or sends it where the offer was last printed to: paper, PDF or RTF.
void PrintPriceDetail(COffer& offer, DetailKind kind, QWidget* parent);
/// Writes the price detail of every unit as a PDF file, and opens their folder.
void OnPdfTutteUnita(CZELDoc& document);
/// Previews what the casing of all the offered pieces of the unit is made of.
void OnDumpDettaglioPrezzi(COffer& offer, QWidget* parent);
