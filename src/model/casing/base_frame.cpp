/*
 * Works out the base-frame pieces of the modules from one shared list of catalogue parts, then
 * merges equal pieces into rows for the whole unit. CalcolaBasamentiLamiera loads the parts once
 * and gives them to one FrameBuilder per module, which fills that module's `basamento`.
 * CreaListaBasamenti reads what the builders left there, so it has to run after them.
 * HasListaBasamenti changes nothing and answers from a setting and the frame type.
 */
#include "model/casing/base_frame.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/item_at.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace casing {
namespace {

constexpr int kLengthwiseGroup = 1;
constexpr int kCrosswiseGroup = 2;
// An index from 0 and itself included: parts at index 12 and beyond are never cut.
constexpr int kLastFurtherPart = 11;

// More than the area hangs on this: the bend allowance of the reinforcement, the thickness of a
// piece and one case of HasListaBasamenti.
bool IsPricedByArea(const catalogue::BaseFrame& frame)
{
    return frame.kind == catalogue::BaseFrame::SheetMetal &&
           frame.pricingUnit == catalogue::BaseFrame::kByWeightOrLength;
}

/// Cuts the base frame of the current module from the parts in `m_lamierati`.
class FrameBuilder {
public:
    FrameBuilder(COffer& offer, const catalogue::BaseFrame& frame, infoPannelliSezione& module)
        : m_offer(offer), m_frame(frame), m_module(module), m_parts(offer.Casing().m_lamierati)
    {
    }

    void Build()
    {
        // Cleared before the formulas run, so a formula error leaves the module without pieces
        // rather than with those of an earlier run.
        m_module.basamento.clear();
        if (CalcolaQuoteLamiera(m_offer, m_parts) == COffer::kFormulaError)
            return;

        const double height = m_offer.GetFormulaVariable("ALTRINFBAS");
        // The order of these two calls matters, because both move `m_next` on. With groups 1, 1,
        // 2, 2, 0 and the parts at 1 and 2 active, `lengthwise` is 1, `crosswise` is 2 and
        // `m_next` stops at 4, the reinforcement.
        const int lengthwise = TakeAlternative(kLengthwiseGroup);
        const int crosswise = TakeAlternative(kCrosswiseGroup);
        AddElementoBasamento(lengthwise, {.atelaio = height, .posizioni = TraySupports()});
        AddElementoBasamento(crosswise, {.atelaio = height, .subase = true});

        if (const CQuotaLamiera* part = ItemAt(m_parts, m_next)) {
            const double bend = IsPricedByArea(m_frame) ? GetPGLamiera(m_offer, part->spessore, m_frame.material) : 0;
            AddElementoBasamento(m_next, Reinforcement(*part, bend));
        }
        // The further parts follow the reinforcement, wherever the alternatives before it leave it.
        for (int index = m_next + 1; index <= kLastFurtherPart && index < std::ssize(m_parts); ++index) {
            // These parts add the whole sheet thickness for each flange, where the reinforcement
            // above adds the value of GetPGLamiera or nothing.
            const double thickness = m_parts[index].spessore > 0 ? m_parts[index].spessore : m_frame.thickness;
            infoBasamento piece = Reinforcement(m_parts[index], thickness);
            // AddElementoBasamento replaces only kFromBaseFrameType, so a thickness set here is
            // kept.
            piece.spess = thickness;
            AddElementoBasamento(index, piece);
        }
    }

private:
    /// The first part of the group that applies, or else the one after the group.
    int TakeAlternative(int group)
    {
        int chosen = -1;
        // The loop runs on after a part is chosen, so that `m_next` ends on the first part outside
        // the group. A group that is absent leaves it where it was.
        for (; m_next < std::ssize(m_parts) && m_parts[m_next].gruppo == group; ++m_next)
            if (chosen < 0 && m_parts[m_next].attivo)
                chosen = m_next;
        return chosen >= 0 ? chosen : m_next;
    }

    static infoBasamento Reinforcement(const CQuotaLamiera& part, double perFlange)
    {
        // Each flange with a positive dimension counts once. A height of 100 with flange C of 20,
        // no flange D and 3 per flange gives 103.
        const int flanges = (part.Dimension(part_dim::FlangeC) > 0) + (part.Dimension(part_dim::FlangeD) > 0);
        return {.atelaio = part.Dimension(part_dim::Height) + flanges * perFlange, .brinforzo = true, .subase = true};
    }

    /// Where the drains of the module's trays pass through the lengthwise channels.
    std::vector<double> TraySupports() const
    {
        constexpr double kFrameSetBack = 2;
        std::vector<double> positions;
        // `start` also advances over sections without a tray. With a profile of 40, a first
        // section of 600 and a tray in the second that starts at 50 and drains at 200, the
        // position is 38 + 600 + 50 + 200 = 888.
        double start = m_offer.GetProf() - kFrameSetBack;
        for (CBaseSect* section : m_module.sezioni) {
            if (m_offer.HasVasca(section))
                positions.push_back(start + section->TrayStretch().from + section->GetVariable("POSXSCARICO"));
            start += section->GetLength();
        }
        return positions;
    }

    /// Completes the piece from its part, and adds it as many times as the part says.
    void AddElementoBasamento(int index, infoBasamento piece)
    {
        const CQuotaLamiera* part = ItemAt(m_parts, index);
        // The index may be one past the list, when the groups use up all the parts; nothing is
        // added then.
        if (!part)
            return;
        piece.ntelaio = 1;
        // The alternative chosen, whose code and texts the piece carries.
        piece.poslamierato = index;
        piece.btelaio = part->Dimension(part_dim::Length);
        piece.lunghezza = part->llam;
        piece.larghezza = part->hlam;
        piece.mat = m_frame.material;
        const bool byArea = IsPricedByArea(m_frame);
        // The part's own thickness counts only for a frame priced by area; otherwise, or when the
        // part gives none, the frame's is used.
        if (piece.spess == kFromBaseFrameType)
            piece.spess = byArea && part->spessore > 0 ? part->spessore : m_frame.thickness;
        // Square metres when priced by area, else metres of length: a sheet of 2000 by 300 gives
        // 0.6, a channel of 2000 gives 2.
        piece.area = byArea ? part->llam * part->hlam / 1e6 : piece.btelaio / 1000;
        piece.codice = part->testi[4].isEmpty() ? part->testo : part->testi[4];
        piece.testo1 = part->testi[5];
        piece.testo2 = part->testi[6];
        piece.testo3 = part->testi[7];
        // Negative counts are raised to 0, because `insert` takes an unsigned count and would read
        // -1 as a huge number.
        const int count = std::max(WholePart(part->Dimension(part_dim::Pieces)), 0);
        m_module.basamento.insert(m_module.basamento.end(), count, piece);
    }

    COffer& m_offer;
    const catalogue::BaseFrame& m_frame;
    infoPannelliSezione& m_module;
    std::vector<CQuotaLamiera>& m_parts;
    int m_next = 0;
};

/// The indexes of the module's reinforcements that are bolted to this piece.
std::vector<int> ReinforcementsMeeting(const COffer& offer, const infoPannelliSezione& module,
                                       const infoBasamento& piece)
{
    constexpr double kFlange = 40;
    std::vector<int> indexes;
    if (piece.brinforzo)
        return indexes;

    const double profile = module.dimProfilo > 0 ? module.dimProfilo : offer.GetProf();
    const double width = module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(kWholeUnit);
    // Where the flange of the far channel lies. With a profile of 50 and a width of 1000, a piece
    // without `subase` gets 100 + 1000 - 40 = 1060.
    const double farFlange = 2 * profile + (piece.subase ? module.lunghezza : width) - kFlange;
    for (int index = 0; index < std::ssize(module.basamento); ++index) {
        const infoBasamento& other = module.basamento[index];
        // A piece on `lato` 0 is met by a reinforcement that starts at 40, one on `lato` 1 by a
        // reinforcement that ends at `farFlange`: starting at 40 with a length of 1020, it meets
        // both in the example of 1060. The comparisons are exact, so the positions must come from
        // the same sums.
        const double position = piece.subase ? other.xrinforzo : other.yrinforzo;
        const bool meets =
            (piece.lato == 0 && position == kFlange) || (piece.lato == 1 && position + other.btelaio == farFlange);
        if (other.brinforzo && other.subase != piece.subase && meets)
            indexes.push_back(index);
    }
    return indexes;
}

} // namespace

void CalcolaBasamentiLamiera(COffer& offer)
{
    const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(offer.unit.Basamento);
    if (!frame || offer.unit.Basamento == catalogue::kNoBaseFrame)
        return;

    CasingState& state = offer.Casing();
    // Puts the context back on every way out, the early return below included.
    const QScopedValueRollback context(state.context);
    state.context.m_ctxBasamento = state.context.m_ctxModulo = 0;
    state.m_basamenti.clear();
    state.m_lamierati = LoadQuoteLamiera(offer, part_family::BaseFrame, frame->code);
    if (state.m_lamierati.empty())
        return;

    for (infoPannelliSezione& module : state.m_moduli) {
        if ((!module.superiore && module.inUso) || offer.IsMonoblock() || offer.unit.FIANCO)
            FrameBuilder(offer, *frame, module).Build();
        // Skipped modules are counted too, so that the context index stays in step with
        // `m_moduli`.
        ++state.context.m_ctxModulo;
    }
}

bool HasListaBasamenti(const COffer& offer)
{
    // 1 means no list, 2 a list only for frames priced by area, and other values a list for all
    // frames.
    const double reduced = GetConfigValue("CADRIDOTTO");
    if (reduced != 2)
        return reduced != 1;
    const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(offer.unit.Basamento);
    return frame && IsPricedByArea(*frame);
}

void CreaListaBasamenti(COffer& offer)
{
    CasingState& state = offer.Casing();
    state.m_basamenti.clear();
    for (int index = 0; index < std::ssize(state.m_moduli); ++index) {
        const infoPannelliSezione& module = state.m_moduli[index];
        for (const infoBasamento& piece : module.basamento) {
            BasamentoInfo row = BasamentoInfo::FromElement(piece);
            // Filled in before the search, so that the row is complete when it is compared and
            // stored. The indexes count within this module's `basamento`.
            row.rinforzi = ReinforcementsMeeting(offer, module, piece);
            if (row.lunghezza <= 0)
                continue;
            if (const auto equal = std::ranges::find(state.m_basamenti, row); equal != state.m_basamenti.end()) {
                equal->quantita += row.quantita;
                BookToModule(equal->moduli, {.modulo = index, .quantita = 1});
            } else {
                row.moduli = {{.modulo = index, .quantita = row.quantita}};
                state.m_basamenti.push_back(row);
            }
        }
    }
}

} // namespace casing
