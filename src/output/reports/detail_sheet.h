#pragma once

#include "formats/pages/paginator.h"
#include "model/sections/offer_lines.h"

class COffer;

/// The paper of the internal reports. Their writers put a description, an amount and any notes into the columns of
/// OfferLines; the sheet sets these lines as the model rows of the layout "emptydmp.ogl" show.
class DetailSheet {
public:
    static constexpr int kNumberColumn = 1;
    /// Whatever stands right of the amount is a note.
    static constexpr int kNoteColumn = 21;

    explicit DetailSheet(COffer& offer);
    DetailSheet(const DetailSheet&) = delete;

    /// Loads the layout. False when it is missing or not valid.
    bool Open(const QString& title);
    OfferLines& Lines() { return m_lines; }

    GridDocument Typeset() const;
    /// Writes the offer's two dump files.
    void Save() const;

private:
    GridRow TypesetRow(const GridRow& line) const;

    COffer& m_offer;
    GridDocument m_layout;
    GridDocument m_grid;
    OfferLines m_lines;
};

/// "14.ogl" for the layout dump of offer 14, "14.txt" for its text dump. Both are kept in the temporary folder.
QString GetDumpFileName(const COffer& offer, bool layout);
QString DumpPath(const COffer& offer, bool layout);
void WriteDumpText(const COffer& offer, const GridDocument& grid);

/// The pages of an internal report, with the unit's name and the page number at their foot.
PagedDocument PaginateReport(const COffer& offer, GridDocument grid);
