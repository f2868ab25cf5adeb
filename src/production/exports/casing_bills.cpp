/*
 * Fills the casing bills into a grid, cell by cell; the bills laid out on template pages can also
 * run without a grid, only to count pages. FillBill wraps grid and extras in a Writer and passes
 * it to the filler of the asked kind, which turns a running index into page, line and row. The
 * panel filler loads the unit's skin parts into the shared casing state first, because
 * GetCorrezioneLamiera measures the skins against the panels from that list. Sheet-metal parts,
 * base frames and roofs also sum a weight for the foot of a page. Page steps here must agree with
 * PageOf.
 */
#include "production/exports/casing_bills.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "core/user.h"
#include "formats/pages/grid_document.h"
#include "model/casing/casing_state.h"
#include "model/casing/component_costs.h"
#include "model/casing/panel_lists.h"
#include "model/casing/roof_price.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/sheet_prices.h"
#include "model/sections/base_sect.h"
#include "output/printing/offer_numbers.h"

#include <algorithm>

namespace bills {

namespace {

// A bill is written in the language of the window that asks for it, as its template is chosen.
namespace txt {
// The material number is added to the base, so material 2 is text 136002. Numbers have to stay
// below 20, since the fixed texts start at 136020.
constexpr int MaterialBase = 136000;      ///< plus the material
// OuterSkinMaterial admits 1 to 5, which gives 136041 to 136045 and stays clear of the next base.
constexpr int SkinMaterialBase = 136040;  ///< plus the material of a panel's skin
constexpr int SheetMaterialBase = 136050; ///< plus the material of a section's part
constexpr TextId Weight{136020};
constexpr TextId Frame{136021};
constexpr TextId CrossBeam{136022};
constexpr TextId Reinforcement{136023};
constexpr TextId FrameProfile{136024};
constexpr TextId Omega{136025};
constexpr TextId Door{136026};
constexpr TextId Polyurethane{136027};
constexpr TextId MineralWool{136028};
constexpr TextId Total{136029};
constexpr TextId Module{136030};
} // namespace txt

/// The material of the profiles, by its number of the material texts.
constexpr int kAluminium = 2;

// Turns a thickness in millimetres into the tenths that the bills print: 0.8 becomes 8, shown as
// 8/10.
constexpr int kTenths = 10;

/// The values that every page header repeats.
struct HeaderValues {
    QString date;
    QString offerNumber; ///< and its revision
    QString user;
    QString customer;
    QString serialNumber;
    QString unitCode;
    QString reference;
    int units = 1;

    // The units are at least 1, so a machine count of 0 still gives the pieces and weights of one
    // unit. A PosRipresa above 99 selects siglaRip in place of sigla.
    explicit HeaderValues(const COffer& offer)
        : date(offer.header.DataOfferta.toString("dd-MM-yyyy")), offerNumber(OfferNumberAndRevision(offer.header)),
          user(UserName()), customer(offer.header.Cliente), serialNumber(offer.unit.NUMEROSERIE),
          unitCode(offer.unit.PosRipresa > 99 ? offer.unit.siglaRip : offer.unit.sigla),
          reference(offer.unit.RIFERIMENTO), units(std::max(1, offer.unit.NMACCHINE))
    {
    }
};

/// The columns of a page header's values, on its rows 2 to 7: the date and the user on row 2, the offer, the serial
/// number, the customer, the unit and its reference on rows 3 to 7.
struct HeaderColumns {
    int date, user, offer, serial, customer, unit, reference;
};

// The numbers follow the field order of HeaderColumns. Swapping two fields there would still
// compile, but would move header values to the wrong cells.
constexpr HeaderColumns kSheetMetalHeader{8, 12, 9, 9, 9, 9, 9};
constexpr HeaderColumns kBaseFrameHeader{8, 12, 8, 8, 8, 8, 8};
constexpr HeaderColumns kRoofHeader{3, 8, 4, 4, 2, 4, 4};

/// Writes into a grid, or only counts when there is none.
class Writer {
public:
    // Either pointer may be null and neither is owned: the caller keeps both alive while the bill
    // is filled.
    Writer(GridDocument* grid, BillExtras* extras) : m_grid(grid), m_extras(extras) {}
    bool Counting() const { return m_grid == nullptr; }

    void Text(int row, int column, const QString& text)
    {
        if (m_grid)
            m_grid->SetText(row, column, text);
    }
    /// A figure that the spreadsheet should add up: a number, rounded as the bill shows it.
    void Number(int row, int column, double value, int decimals)
    {
        if (!m_grid)
            return;
        // The rounded value itself is stored, so that sums in the spreadsheet agree with the
        // figures on show: 0.346 twice at two decimals adds up to 0.70, not 0.69.
        m_grid->SetNumber(row, column, RoundDecimals(value, decimals));
        if (m_extras)
            m_extras->decimals[{row, column}] = decimals;
    }
    int RowCount() const { return m_grid ? m_grid->RowCount() : 0; }
    /// The pages that the bill takes, told to whoever fills it too.
    void Pages(int count)
    {
        // Set with or without a grid, unlike the decimals and the pictures.
        if (m_extras)
            m_extras->pages = count;
    }
    /// The header of a page whose first row is `top` + 1.
    void Header(int top, const HeaderValues& values, const HeaderColumns& columns)
    {
        Text(top + 2, columns.date, values.date);
        Text(top + 2, columns.user, values.user);
        Text(top + 3, columns.offer, values.offerNumber);
        Text(top + 4, columns.serial, values.serialNumber);
        Text(top + 5, columns.customer, values.customer);
        Text(top + 6, columns.unit, values.unitCode);
        Text(top + 7, columns.reference, values.reference);
    }
    void Pictures(int row, const QString& files)
    {
        // Recorded only while rows are written, so a counting pass that shares the extras leaves
        // no pictures behind.
        if (m_extras && m_grid && !files.isEmpty())
            m_extras->pictures.push_back({row, files});
    }

private:
    GridDocument* m_grid;
    BillExtras* m_extras;
};

QString MaterialText(int material)
{
    return UiText(TextId{txt::MaterialBase + material});
}

// Panels

int DistintaPannelli(COffer& offer, Writer& out)
{
    CasingState& state = offer.Casing();
    casing::CreaListaPannelliVista(state);
    state.context.m_ctxLamiera = 0;
    // GetCorrezioneLamiera works on this list and answers 0 while it is empty, so the load has to
    // come before the corrections are computed.
    state.m_lamierati = casing::LoadQuoteLamiera(offer, part_family::PanelSkins, casing::GetCodicePannello(offer));

    const HeaderValues values(offer);
    const catalogue::Insulation* insulation = catalogue::FindInsulation(offer.unit.Isolante);
    const catalogue::SkinSheet* outer = catalogue::FindSkinSheet(offer.unit.SpessViteria);
    const catalogue::SkinSheet* inner = catalogue::FindSkinSheet(offer.unit.SpessViteriaInt);
    const catalogue::Panel* panel = catalogue::FindPanel(offer.unit.SpessorePannelli);
    // A 0.5 mm sheet gives 5/10 after the material; the cast drops anything finer, so 0.75 prints
    // as 7/10. A sheet missing from the catalogue prints 0/10, and trimming removes the leading
    // space when the material has no name.
    const auto skin = [](const QString& material, const catalogue::SkinSheet* sheet) {
        return Format("%s %d/10", material, sheet ? static_cast<int>(sheet->thickness * kTenths) : 0).trimmed();
    };
    // Computed once: each reads the unit's skin parts afresh.
    const double corrections[2][2] = {{GetCorrezioneLamiera(offer, 0, true), GetCorrezioneLamiera(offer, 0, false)},
                                      {GetCorrezioneLamiera(offer, 1, true), GetCorrezioneLamiera(offer, 1, false)}};

    constexpr int kPerPage = 18;
    constexpr int kPageRows = 32;
    for (int i = 0; i < std::ssize(state.m_pannelliVista); ++i) {
        const PannelliDim& row = state.m_pannelliVista[i];
        const int offset = kPageRows * (i / kPerPage);
        const int line = i % kPerPage;
        if (line == 0) {
            out.Text(offset + 2, 3, values.date);
            out.Text(offset + 3, 3, values.offerNumber);
            out.Text(offset + 2, 8, values.user);
            out.Number(offset + 3, 8, offer.GetProf(), 0);
            out.Number(offset + 4, 8, panel ? panel->thickness : 0, 0);
            out.Text(offset + 5, 3, values.customer);
            out.Text(offset + 5, 8, skin(OuterSkinMaterial(offer.unit.MatEsterno), outer));
            out.Text(offset + 6, 8, skin(InnerSkinMaterial(offer.unit.MatInterno), inner));
            out.Text(offset + 7, 8,
                     UiText(insulation && insulation->kind == catalogue::Insulation::Polyurethane ? txt::Polyurethane
                                                                                                  : txt::MineralWool));
            out.Text(offset + 6, 3, values.unitCode);
            out.Text(offset + 7, 3, values.reference);
        }
        const int r = offset + 15 + line;
        // A list merged from the walls keeps its cut sizes where a copied one recomputes them.
        const double length = row.taglio1 > 0 ? row.taglio1 : row.x;
        const double width = row.taglio2 > 0 ? row.taglio2 : row.y;
        if (row.bDoor >= 1)
            out.Text(r, 8, UiText(txt::Door));
        out.Number(r, 9, length, 1);
        out.Number(r, 10, width, 1);
        out.Number(r, 7, row.quantita, 0);
        // The first skin goes to columns 2 and 3, the second to 5 and 6; the second index of the
        // corrections is 0 for length and 1 for width. A panel 1000 long with a correction of 40
        // gets a skin of 1040.
        out.Number(r, 2, length + corrections[0][0], 1);
        out.Number(r, 3, width + corrections[0][1], 1);
        out.Number(r, 5, length + corrections[1][0], 1);
        out.Number(r, 6, width + corrections[1][1], 1);
    }
    return out.RowCount();
}

// Profiles

int DistintaProfili(COffer& offer, Writer& out)
{
    const HeaderValues values(offer);
    const CSortingProfiliArray& profiles = offer.Casing().m_profili;
    // The template's page has two blocks of 18 lines side by side: the second is filled before the next page, so that
    // every profile stands under a block's heading.
    constexpr int kLines = 18;
    constexpr int kBlocks = 2;
    constexpr int kBlockColumns = 6;
    constexpr int kPageRows = 32;
    for (int i = 0; i < std::ssize(profiles); ++i) {
        const ProfiliDim& profile = profiles[i];
        const int offset = kPageRows * (i / (kLines * kBlocks));
        const int line = i % kLines;
        const int block = kBlockColumns * (i / kLines % kBlocks);
        // Both blocks share one header, so only the first of a page's 36 profiles writes it.
        if (i % (kLines * kBlocks) == 0) {
            out.Text(offset + 2, 3, values.date);
            out.Text(offset + 3, 3, values.offerNumber);
            out.Text(offset + 4, 3, values.customer);
            out.Text(offset + 2, 9, values.user);
            out.Text(offset + 4, 9, values.unitCode);
            out.Text(offset + 5, 9, values.reference);
        }
        const int r = offset + 13 + line;
        const bool frame = profile.tipo == summary_kind::FrameProfile;
        const bool omega = profile.tipo == summary_kind::Omega;
        // A type other than these two still takes its line, marked NN and without a code, so that
        // its pieces and length stay on the bill.
        out.Text(r, block + 1, frame ? UiText(txt::FrameProfile) : omega ? UiText(txt::Omega) : "NN");
        if (frame || omega)
            out.Text(r, block + 2, profile.codice);
        out.Text(r, block + 3, MaterialText(kAluminium));
        out.Number(r, block + 4, profile.quantita, 0);
        out.Number(r, block + 5, profile.lunghezza, 1);
    }
    return out.RowCount();
}

// Sheet-metal parts

/// A part of the bill and the section that it belongs to, by index.
struct ListedPart {
    CQuotaLamiera part;
    int section = -1;
};

std::vector<ListedPart> SheetMetalParts(const COffer& offer)
{
    // The section's index travels with each part because the sort mixes parts of different
    // sections, while section names and picture codes are looked up by section.
    std::vector<ListedPart> parts;
    for (int index = 0; index < offer.GetSectionCount(); ++index)
        for (const CQuotaLamiera& part : offer.GetSection(index)->SheetParts())
            if (part.attivo && part.tipo == part_kind::Numbered)
                parts.push_back({part, index});
    // Equal material and thickness must end up side by side, because DistintaLamierati opens a new
    // page and a new total at each change. The stable sort keeps the order of the sections within
    // such a group.
    std::stable_sort(parts.begin(), parts.end(), [](const ListedPart& a, const ListedPart& b) {
        if (a.part.materiale != b.part.materiale)
            return static_cast<short>(a.part.materiale) < static_cast<short>(b.part.materiale);
        return a.part.spessore < b.part.spessore;
    });
    return parts;
}

/// The picture text of a part, with a price-code placeholder resolved by its section. It is the part's fifth text,
/// as a base frame's: the fourth gives its third flange.
QString PictureList(const COffer& offer, const ListedPart& listed)
{
    constexpr int kPictureText = 4;
    const QString& text = listed.part.testi[kPictureText];
    CBaseSect* section = offer.GetSection(listed.section);
    if (text.isEmpty() || !section)
        return text;
    const QString resolved = section->ResolvePriceCode(text);
    // An answer of "-1" counts as unresolved, and the part keeps its text as it stands.
    return resolved == u"-1" ? text : resolved;
}

// Lays the parts out two to a page and gives each group of equal material and thickness its own
// pages and weight. The counter n runs over places, not parts: with three parts in one group and
// one in the next it takes 0, 1 and 2, skips 3 and takes 4, which makes three pages.
int DistintaLamierati(COffer& offer, Writer& out)
{
    const HeaderValues values(offer);
    const std::vector<ListedPart> parts = SheetMetalParts(offer);
    int n = 0, pages = 0;
    double previousThickness = 0, total = 0;
    int previousMaterial = 0, lastOffset = 0;
    constexpr int kPageRows = 17;
    // Puts the group's weight on row 17 of its last page, so it must run before lastOffset and
    // previousThickness move on. A total of 0 writes no line; the reset starts the sum of the next
    // group.
    const auto writeTotal = [&] {
        if (total > 0)
            out.Text(lastOffset + 17, 1,
                     Format("%s %.0f/10 kg %.2f", UiText(txt::Total), previousThickness * kTenths, total));
        total = 0;
    };
    for (const ListedPart& listed : parts) {
        const CQuotaLamiera& part = listed.part;
        // The thickness as the part was evaluated: its catalogue codes are resolved already.
        const double thickness = part.spessore;
        const int material = part.materiale;
        // Both previous values are 0 before the first part, so that part does not count as a
        // change of group.
        const bool newGroup = (previousThickness > 0 && previousThickness != thickness) ||
                              (previousMaterial > 0 && previousMaterial != material);
        if (newGroup) {
            // An odd n means that the last page has its second place free. It is left empty, so
            // that one page never mixes two materials or thicknesses under a single header.
            if (n % 2 == 1)
                ++n;
            writeTotal();
        }
        // Places 2 and 3 share offset 17 and so take rows 32 and 33.
        const int offset = (n / 2) * kPageRows;
        if (n % 2 == 0) {
            ++pages;
            out.Header(offset, values, kSheetMetalHeader);
            out.Text(offset + 3, 12, SheetMetalMaterial(material));
            out.Text(offset + 4, 12, Format("%.2f mm", thickness));
        }
        previousThickness = thickness;
        previousMaterial = material;
        lastOffset = offset;
        if (!out.Counting()) {
            // The part's weight, kg: from its pricing, else from the sheet it is cut from.
            const double weight = part.peso > 0
                                      ? part.peso
                                      : part.area * std::max(0.0, pricing::GetPesoLamiera(offer, material, thickness));
            // Multiplied by the units just as the pieces in column 1 are, so that the total and
            // the rows speak of the same quantity.
            total += values.units * weight;
            const int r = offset + 15 + n % 2;
            out.Number(r, 1, values.units * part.Dimension(part_dim::Pieces), 0);
            if (const CBaseSect* section = offer.GetSection(listed.section))
                out.Text(r, 2, Format("%s %d", section->GetSectionName(true), section->GetPosition()));
            // The code, then what the part is: the code a second time would tell the workshop nothing more.
            out.Text(r, 4, part.testo);
            out.Text(r, 6, part.testo2);
            out.Number(r, 7, part.Dimension(part_dim::Height), 2);
            out.Number(r, 8, part.Dimension(part_dim::Length), 2);
            out.Number(r, 9, part.llam, 1);
            out.Number(r, 10, part.hlam, 1);
            out.Pictures(r, PictureList(offer, listed));
        }
        ++n;
    }
    // The last group is followed by no change that would write its total.
    if (!out.Counting())
        writeTotal();
    out.Pages(pages);
    return out.Counting() ? pages : static_cast<int>(parts.size());
}

// Base frame

/// The row of the k-th base-frame entry from 0, by the pages of two entries after a first page that starts on its
/// second line: 15, 16, 32, 33, 49, 50 ...
struct BaseFramePlace {
    int offset = 0; ///< of the page
    int line = 0;
    bool startsPage = false;
};

class BaseFramePages {
public:
    BaseFramePlace Next()
    {
        const int page = (m_k + 1) / m_places;
        int offset = 18 * page;
        if (offset > 0) {
            // This comes to 17 * page + 1: 18 for the second page and 35 for the third.
            offset = offset + 1 - page;
            if (m_places > 2) {
                --m_k;
                m_places = 2;
            }
        }
        const int line = (m_k + 1) % m_places;
        const BaseFramePlace place{offset, line, line == 0 || m_first};
        m_first = false;
        ++m_k;
        m_lastOffset = offset;
        return place;
    }
    // The foot of the page used last, meaningful once the last entry is placed: 0 + 3 + 14 = 17 on
    // the first page, 18 + 2 + 14 = 34 on the second.
    int TotalRow() const { return m_lastOffset + m_places + 14; }

private:
    int m_k = 0;
    int m_places = 3;
    bool m_first = true;
    int m_lastOffset = 0;
};

int DistintaBasamento(COffer& offer, Writer& out)
{
    const HeaderValues values(offer);
    const CSortingBasamentoArray& entries = offer.Casing().m_basamenti;
    BaseFramePages pages;
    int pageCount = 0;
    double total = 0;
    for (const BasamentoInfo& entry : entries) {
        const double kgPerArea = pricing::GetPesoLamiera(offer, entry.mat, entry.spess);
        // Developed sides of 2000 and 150 with two pieces in one unit give 2 * 0.15 * 2 = 0.6,
        // which is then multiplied by the weight per area. A negative weight per area counts as 0
        // and takes nothing off the total.
        total += entry.lunghezzaSvil / 1000 * (entry.larghezzaSvil / 1000) * (values.units * entry.quantita) *
                 std::max(0.0, kgPerArea);
        // A thickness of -1 makes the page header show the one that GetSpessoreLamiera gives for
        // the material.
        const double thickness = entry.spess == -1 ? casing::GetSpessoreLamiera(offer, entry.mat, false) : entry.spess;
        const BaseFramePlace place = pages.Next();
        if (place.startsPage) {
            ++pageCount;
            // Header counts from the page's top, which on later pages lies one row above the
            // offset: offset 18 gives 17, and the date lands on row 19.
            const int v = place.offset > 0 ? place.offset - 1 : 0;
            out.Header(v, values, kBaseFrameHeader);
            out.Text(v + 3, 12, Format("%.2f mm", thickness));
            out.Text(v + 4, 12,
                     entry.mat == 2
                         ? Format("%s %d/10", MaterialText(entry.mat), static_cast<int>(entry.spess * kTenths))
                         : MaterialText(entry.mat));
        }
        const int r = place.offset + 14 + place.line;
        out.Number(r, 1, values.units * entry.quantita, 0);
        // Reinforcement wins when both flags are set; an entry with neither is a frame.
        out.Text(r, 6, UiText(entry.brinforzo ? txt::Reinforcement : entry.subase ? txt::CrossBeam : txt::Frame));
        out.Text(r, 4, QString());
        out.Number(r, 8, entry.atelaio, 1);
        out.Number(r, 7, entry.lunghezza, 1);
        out.Number(r, 9, entry.lunghezzaSvil, 1);
        out.Number(r, 10, entry.larghezzaSvil, 1);
        out.Pictures(r, entry.codice);
    }
    // front() needs at least one entry, so an empty list gets no weight line.
    if (!entries.empty())
        out.Text(pages.TotalRow(), 1,
                 Format("%s %.0f/10 kg %.1f", UiText(txt::Weight), entries.front().spess * kTenths, total));
    out.Pages(pageCount);
    return out.Counting() ? pageCount : static_cast<int>(entries.size());
}

// Roof

int DistintaCopertura(COffer& offer, Writer& out)
{
    const HeaderValues values(offer);
    const CSortingCoperturaArray& roofs = offer.Casing().m_coperture;
    // These work as in BaseFramePages with one place more: four on the first page, the first of
    // them unused, then three. The rows are 15, 16, 17, then 33, 34, 35, then 51 and so on.
    int k = 0, places = 4, pageCount = 0, lastOffset = 0;
    double total = 0;
    bool first = true;
    for (const CoperturaInfo& roof : roofs) {
        const int material = roof.lamiera.tipoTetto > 0 ? roof.lamiera.tipoTetto : offer.unit.Costruzione;
        const double thickness = roof.lamiera.fattore > 0 ? roof.lamiera.fattore : casing::GetSpessoreTetto(offer);
        for (const profModulo& share : roof.moduli) {
            const int page = (k + 1) / places;
            int offset = 19 * page;
            if (offset > 0) {
                // This comes to 18 * page + 1: 19 for the second page and 37 for the third.
                offset = offset + 1 - page;
                if (places > 3) {
                    // The fourth row arrives with k = 3; stepping back to 2 puts it on line (2 +
                    // 1) % 3 = 0 of the second page.
                    --k;
                    places = 3;
                }
            }
            const int line = (k + 1) % places;
            if (line == 0 || first) {
                ++pageCount;
                const int v = offset > 0 ? offset - 1 : 0;
                out.Header(v, values, kRoofHeader);
                out.Text(v + 3, 8, Format("%.2f mm", thickness));
                out.Text(v + 4, 8, MaterialText(material));
            }
            first = false;
            lastOffset = offset;
            const int r = offset + 14 + line;
            // Summed for one unit; the number of units is applied once, in the weight line after
            // the loop.
            total += roof.lunghezza / 1000 * (roof.larghezza / 1000) * share.quantita *
                     std::max(0.0, pricing::GetPesoLamiera(offer, roof.lamiera.tipoTetto, roof.lamiera.fattore));
            out.Number(r, 1, values.units * share.quantita, 0);
            out.Text(r, 2, QString());
            out.Text(r, 4, Format(UiText(txt::Module), share.modulo));
            out.Text(r, 6, QString());
            // A share counts modules from 1 and the casing state from 0, hence the minus one. The
            // sheet's number is written only when the module exists, the share's index lies inside
            // its list and the number is positive.
            if (const infoPannelliSezione* module = offer.Casing().Module(share.modulo - 1)) {
                const auto& sheets = module->copertura;
                if (share.indice >= 0 && share.indice < std::ssize(sheets) && sheets[share.indice].indice > 0)
                    out.Text(r, 7, Format("ID%d", sheets[share.indice].indice));
            }
            out.Number(r, 8, roof.lunghezza, 1);
            out.Number(r, 9, roof.larghezza, 1);
            ++k;
        }
    }
    if (!roofs.empty()) {
        // The weight of every unit's sheets, as the rows count them; the thickness as the first page's header has it.
        const double thickness =
            roofs.front().lamiera.fattore > 0 ? roofs.front().lamiera.fattore : casing::GetSpessoreTetto(offer);
        // The foot of the last page: 0 + 4 + 14 = 18 on the first, 19 + 3 + 14 = 36 on the second.
        out.Text(lastOffset + places + 14, 1,
                 Format("%s %.0f/10 kg %.2f", UiText(txt::Weight), thickness * kTenths, values.units * total));
    }
    out.Pages(pageCount);
    return out.Counting() ? pageCount : roofs.empty() ? 0 : 1;
}

} // namespace

PageSize PageOf(BillKind kind)
{
    switch (kind) {
    case BillKind::SheetMetal:
    // Must equal the fillers' own step from page to page, 17 rows here and 18 for the roof;
    // otherwise the repeated template pages and the written rows drift apart.
    case BillKind::BaseFrame: return {17, 12};
    case BillKind::Roof: return {18, 10};
    default: return {};
    }
}

int FillBill(COffer& offer, BillKind kind, GridDocument* grid, BillExtras* extras)
{
    // Counting and writing run through the same filler and differ only in the Writer's grid, so
    // the page count follows from the layout itself.
    Writer out(grid, extras);
    switch (kind) {
    case BillKind::Panels: return DistintaPannelli(offer, out);
    case BillKind::Profiles: return DistintaProfili(offer, out);
    case BillKind::SheetMetal: return DistintaLamierati(offer, out);
    case BillKind::BaseFrame: return DistintaBasamento(offer, out);
    case BillKind::Roof: return DistintaCopertura(offer, out);
    case BillKind::EconomicSummary: return 0;
    }
    // Reached only with a value outside the enumeration.
    return 0;
}

// Subtracts the panel's side from the skin's cut side. With LPANN 1000, HPANN 600 and one piece, a
// skin of 1040 by 650 gives 1040 - max(1000, 600) = 40 lengthwise and 650 - min(1000, 600) = 50
// across. The parts must be loaded beforehand; each call evaluates that shared list again.
double GetCorrezioneLamiera(COffer& offer, int part, bool lengthwise)
{
    CasingState& state = offer.Casing();
    if (state.m_lamierati.empty() || state.m_pannelli.empty())
        return 0;
    state.context.m_ctxLamiera = 0;
    casing::CalcolaQuoteLamiera(offer, state.m_lamierati);
    // A skin without its part, or one that is not made or has no pieces, is cut as its panel.
    if (part < 0 || part >= std::ssize(state.m_lamierati))
        return 0;
    const CQuotaLamiera& skin = state.m_lamierati[part];
    const double pieces = skin.Dimension(part_dim::Pieces);
    // Turning away a count of 0 or less also protects the divisions by the pieces below.
    if (!skin.attivo || pieces <= 0 || std::ssize(skin.quote) <= part_dim::Pieces)
        return 0;
    const double length = offer.GetFormulaVariable("LPANN");
    const double height = offer.GetFormulaVariable("HPANN");
    if (lengthwise)
        return skin.llam - std::max(length / pieces, height);
    return skin.hlam - std::min(length, height / pieces);
}

QString OuterSkinMaterial(int material)
{
    return material >= 1 && material <= 5 ? UiText(TextId{txt::SkinMaterialBase + material}) : QString();
}

QString InnerSkinMaterial(int material)
{
    // Shares the outer skin's names but stops at 4, so material 5 has a name only as an outer
    // skin.
    return material >= 1 && material <= 4 ? OuterSkinMaterial(material) : QString();
}

QString SheetMetalMaterial(int material)
{
    // Materials 1 to 7 become texts 136051 to 136057; any other number gives an empty text instead
    // of an id beyond the range.
    return material >= 1 && material <= 7 ? UiText(TextId{txt::SheetMaterialBase + material}) : QString();
}

} // namespace bills
