/*
 * Turns the computed casing into lines of text: a block for each visible module, then totals for
 * the whole unit. The function at the end makes a short-lived writer that reads the offer's casing
 * state and structure prices and appends to the caller's list, so both must be up to date before
 * the call. The module blocks are built from the walls, cuts and base pieces, while the closing
 * summaries come from separate lists in the same casing state. The number of units multiplies
 * those summaries alone.
 */
#include "output/reports/structure_detail.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/structure_costs.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/structure_prices.h"
#include "output/printing/offer_numbers.h"
#include "output/reports/detail_sheet.h"

namespace {

using catalogue::Profile;

namespace txt {
constexpr TextId Title{70650};
constexpr TextId Module{70660};
constexpr TextId ModuleKind{70670};
constexpr TextId Sizes{70720};
constexpr TextId Corners{70730};
constexpr TextId FrameProfile{70680};
constexpr TextId Wall{70760};
constexpr TextId Division{70740};
constexpr TextId Omega{70690};
constexpr TextId Panel{70700};
constexpr TextId Door{70750};
constexpr TextId Reinforcement{70500};
constexpr TextId BaseProfile{70510};
constexpr TextId BaseCorners{70520};
constexpr TextId Brackets{155070};
constexpr TextId ProfileSummary{70710};
constexpr TextId PanelSummary{70715};
constexpr TextId FrameTotal{70716};
constexpr TextId OmegaTotal{70717};
constexpr TextId Metres{70718};
} // namespace txt

constexpr int kNote = DetailSheet::kNoteColumn;

// Turns 0 into A, 1 into B and so on, for modules and for walls alike. It has no range check, so
// it gives letters for 0 to 25 only.
QChar Letter(int index)
{
    return QChar('A' + index);
}

class StructureWriter {
public:
    // The casing state and the prices are held by reference, so the writer must not outlive the
    // offer. The count is 1 for a single unit, else the number of units offered.
    StructureWriter(COffer& offer, OfferLines& lines, bool perUnit)
        : m_offer(offer), m_state(offer.Casing()), m_prices(offer.UnitState<pricing::StructurePrices>()),
          m_lines(lines), m_count(perUnit ? 1 : offer.unit.NMACCHINE)
    {
    }

    void Write()
    {
        const OfferHeader& header = m_offer.header;
        m_lines.Add();
        m_lines.AddHeading(UiText(txt::Title));
        // The note goes on the heading just added, so this must stay directly after it. An unsaved
        // offer gets the heading without the note.
        if (m_offer.IsSaved())
            m_lines.Set(kNote, Format("Offer %s / %s  %s   %s", ShortOfferNumber(header),
                                      PrintedDate(header.DataOfferta), header.Cliente, m_offer.unit.RIFERIMENTO));
        // A hidden module is left out but keeps its letter: with the second of three hidden, the
        // list shows A and C.
        for (int index = 0; index < std::ssize(m_state.m_moduli); ++index)
            if (!m_state.m_moduli[index].nascosto)
                WriteModule(m_state.m_moduli[index], Letter(index));
        WriteSummaries();
    }

private:
    // A code set on the module itself wins; an empty one falls back to the code of the whole unit.
    QString CodeOf(const infoPannelliSezione& module, series_code::Index own, Profile::Code ofUnit) const
    {
        return module.testi[own].isEmpty() ? m_prices.codes[ofUnit] : module.testi[own];
    }

    void WriteModule(const infoPannelliSezione& module, QChar letter)
    {
        m_lines.Add();
        m_lines.AddHeading(
            Format("%s %s   %s %d", UiText(txt::Module), letter, UiText(txt::ModuleKind), module.tipoModulo));
        if (!module.sigla.isEmpty())
            m_lines.Set(kNote, "Sigla  : " + module.sigla);
        // The frame stands on both sides, so width and length grow by twice the profile size,
        // while the height is printed as stored. A width of 1000 with a profile of 50 is shown as
        // 1100.0.
        const double frame = 2 * module.ProfileSize(m_offer.GetProf());
        m_lines.Add(Format("%s B:%.1f H:%.1f L:%.1f %.1f kg", UiText(txt::Sizes), module.larghezza + frame,
                           module.altezza, module.lunghezza + frame, module.peso));
        WriteFrame(module);
        WritePanels(module, letter);
        WriteBaseFrame(module);
        m_lines.Add();
        for (const compModuli& item : module.componenti)
            m_lines.Add(Format("N° %.0f  %s", item.quantita, item.testo));
    }

    void WriteFrame(const infoPannelliSezione& module)
    {
        // A box has twelve edges, four in each of its three directions, so each cut length is
        // listed once with this quantity. A direction with a cut of 0 gets no line.
        constexpr int kEdgesOfALength = 4;
        m_lines.Add(Format("N°%d %s %s ", m_prices.cornersPerModule, UiText(txt::Corners),
                           CodeOf(module, series_code::Corner, Profile::Corner)));
        const casing::FrameCuts cuts = casing::GetFrameCuts(m_offer, module);
        for (const double length : {cuts.across, cuts.up, cuts.along})
            if (length > 0)
                m_lines.Add(Format("N°%d %s  %s  %s mm", kEdgesOfALength, UiText(txt::FrameProfile),
                                   CodeOf(module, series_code::Profile, Profile::Frame), FormatNumber(length, 2)));

        // A profile may be made of several joined pieces. Each piece gets its own line, with its
        // own cut length and position, so the quantity is 1 throughout.
        for (int index = 0; index < std::ssize(module.pareti); ++index)
            for (const infoOmega& whole : module.pareti[index])
                for (const infoOmega& profile : casing::JointPieces(module, index, whole))
                    m_lines.Add(Format("%s %s - N°1 %s  %s  %s mm (%s-%s %s) %s", UiText(txt::Wall), Letter(index),
                                       UiText(profile.soloDivisione ? txt::Division : txt::Omega),
                                       CodeOf(module, series_code::Omega, Profile::Omega),
                                       FormatNumber(casing::CutLength(profile, m_prices), 2),
                                       FormatNumber(profile.posx, 2), FormatNumber(profile.posy, 2),
                                       profile.orizzontale ? "O" : "V",
                                       profile.tipoProfilo == profile_kind::Corner ? "T12" : ""));
    }

    void WritePanels(const infoPannelliSezione& module, QChar letter)
    {
        for (int index = 0; index < std::ssize(module.pareti); ++index) {
            // The index is tested first because the switch is looked up for the first
            // `wall::Count` entries only. Entries after those are listed whatever the switches
            // say.
            if (index < wall::Count && !module.pareteAttiva[index])
                continue;
            // The number counts the skipped panels too, so it stays the panel's place in its wall.
            // In module B, wall C, the third panel is marked BC3 even when the second is empty.
            for (int number = 0; const svilPann& panel : module.pareti[index].pannelli) {
                ++number;
                if (panel.bEmpty || panel.lucex == 0 || panel.lucey == 0)
                    continue;
                m_lines
                    .Add(Format("%s %s - N°1 %s  %s x %s mm%s", UiText(txt::Wall), Letter(index), UiText(txt::Panel),
                                FormatNumber(panel.lucex, 2), FormatNumber(panel.lucey, 2),
                                panel.bDoor > 0 ? " - " + UiText(txt::Door) : QString()))
                    .Set(kNote, Format("%s%s%d", letter, Letter(index), number));
            }
        }
    }

    void WriteBaseFrame(const infoPannelliSezione& module)
    {
        // Without a base, or with the bottom wall switched off, the module gets no base lines at
        // all.
        if (!m_offer.HasBasamento() || !module.pareteAttiva[wall::Bottom])
            return;
        for (const infoBasamento& piece : module.basamento)
            m_lines.Add(Format("N°%d %s %.0f mm", piece.ntelaio,
                               UiText(piece.brinforzo ? txt::Reinforcement : txt::BaseProfile), piece.btelaio));
        // The corners and brackets as they are charged, named as such: two brackets hold each reinforcement, and a
        // frame of folded sheet has neither.
        for (const auto& [place, text] :
             {std::pair{component::BaseCorners, txt::BaseCorners}, {component::BaseBrackets, txt::Brackets}})
            if (place < std::ssize(module.strutturaVal) && module.strutturaVal[place].quantita >= 1)
                m_lines.Add(Format("N° %d %s", module.strutturaVal[place].quantita, UiText(text)));
    }

    void WriteSummaries()
    {
        // Both sums are in millimetres and already cover all units counted; `WriteTotal` turns
        // them into metres.
        double frameLength = 0;
        double omegaLength = 0;
        m_lines.Add();
        m_lines.AddHeading(UiText(txt::ProfileSummary));
        for (const ProfiliDim& row : m_state.m_profili) {
            // Whatever is not a frame profile is treated as an omega here: for its fallback code,
            // its label and the sum it goes into.
            const bool frame = row.tipo == summary_kind::FrameProfile;
            const QString& code =
                row.codice.isEmpty() ? m_prices.codes[frame ? Profile::Frame : Profile::Omega] : row.codice;
            // A row of 4 pieces with three units counted is printed as 12.
            m_lines.Add(Format("%s  N° %d  %smm %s", code, row.quantita * m_count, FormatNumber(row.lunghezza, 2),
                               frame ? QString() : "- " + UiText(txt::Omega)));
            (frame ? frameLength : omegaLength) += row.quantita * m_count * row.lunghezza;
        }

        m_lines.Add();
        m_lines.AddHeading(UiText(txt::PanelSummary));
        // An asterisk marks the sizes that are not standard.
        for (const PannelliDim& row : m_state.m_pannelli)
            m_lines.Add(Format("N° %d  %s x %s mm  %s %s", row.quantita * m_count, FormatNumber(row.lucex, 1),
                               FormatNumber(row.lucey, 1), row.codice, row.bStandard ? "" : "*"));

        m_lines.Add();
        WriteTotal(txt::FrameTotal, frameLength, m_prices.m_sfridoProfili);
        WriteTotal(txt::OmegaTotal, omegaLength, m_prices.m_sfridoOmega);
    }

    // The waste is a fraction added to the net length: 120000 mm with 0.05 gives 126.0 metres and
    // the note "LOSS 5 %". With no waste the note is left out.
    void WriteTotal(TextId text, double length, double waste)
    {
        m_lines.AddHeading(UiText(text))
            .Set(OfferLines::kAmountColumn, Format("%.1f %s", (1 + waste) * length / 1000, UiText(txt::Metres)));
        if (waste > 0)
            m_lines.Set(kNote, Format("LOSS %.0f %%", 100 * waste));
    }

    COffer& m_offer;
    const CasingState& m_state;
    const pricing::StructurePrices& m_prices;
    OfferLines& m_lines;
    int m_count;
};

} // namespace

void PrintDettaglioStruttura(COffer& offer, OfferLines& lines, bool perUnit)
{
    StructureWriter(offer, lines, perUnit).Write();
}
