#pragma once

#include "formats/pages/paginator.h"

class COffer;
class CZELDoc;

/// `Pdf` writes the detail that the last pricing has left; the others price the unit first.
enum class DetailKind { Print, Preview, ShortPreview, ShortPrint, Pdf };

constexpr bool IsPreview(DetailKind kind)
{
    return kind == DetailKind::Preview || kind == DetailKind::ShortPreview;
}

constexpr bool IsShort(DetailKind kind)
{
    return kind == DetailKind::ShortPreview || kind == DetailKind::ShortPrint;
}

/// The pages of the offer's layout dump, which is then deleted. Nothing, after a message, when there is none.
std::optional<PagedDocument> MakePriceDetail(COffer& offer, DetailKind kind);

/// Writes the pages into the PDF or RTF folder. The answer is the file's path; empty after a message.
QString WritePriceDetailFile(const COffer& offer, const PagedDocument& pages, bool rtf);

/// Prices every unit of the offer and writes its detail as a PDF file; the open one is taken as it is on the screen.
/// Stops at a unit without a price, or when `goOn`, which is told the percentage done, answers false. The answer is
/// the files written.
QStringList RunAllUnits(CZELDoc& document, const std::function<bool(int percent)>& goOn = {});
