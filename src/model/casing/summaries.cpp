/*
 * Answers questions about panel names and base-frame totals from the casing state. A display row
 * refers to developed panels by id: one function writes the row's name into those panels and
 * another reads the names back, so the naming has to come first. The two base-frame summaries
 * share one template and differ only in how a piece becomes a row.
 */
#include "model/casing/summaries.h"

#include "core/format.h"
#include "model/casing/casing_state.h"

#include <algorithm>

namespace casing {
namespace {

template <class List, class MakeRow>
void SumUpBaseFrames(const CasingState& state, List& list, MakeRow makeRow)
{
    list.clear();
    for (const infoPannelliSezione& module : state.m_moduli) {
        for (const infoBasamento& piece : module.basamento) {
            const auto row = makeRow(piece);
            // The row type's own equality decides what merges; the first of equal pieces fixes the
            // row's place.
            if (const auto equal = std::ranges::find(list, row); equal != list.end())
                equal->quantita += row.quantita;
            else
                list.push_back(row);
        }
    }
}

} // namespace

QString GetNomePannello(int number)
{
    return Format("PANN-%d", number);
}

void NominaSviluppiPannello(CasingState& state, const PannelliDim& row)
{
    for (const int id : row.idPannelli) {
        svilPann* panel = state.Panel(PanelPlace::FromId(id));
        if (!panel)
            return;
        panel->nome = row.indiceLista >= 0 ? GetNomePannello(row.indiceLista) : row.nome;
    }
}

QString GetNomeSviluppo(const CasingState& state, const PannelliDim& row, const QString& face, int n)
{
    for (const int id : row.idPannelli) {
        const PanelPlace place = PanelPlace::FromId(id);
        const svilPann* panel = state.Panel(place);
        // The count falls only for panels that exist and match the face: 2 gives the second match,
        // while 1, 0 and -1 give the first.
        if (panel && (face.isEmpty() || face == place.FaceLabel()) && --n <= 0)
            return panel->nome;
    }
    return {};
}

void RiepilogoBasamenti(CasingState& state)
{
    SumUpBaseFrames(state, state.m_riepilogoBasamenti, std::identity());
}

void RiepilogoBasamentiInfo(CasingState& state)
{
    SumUpBaseFrames(state, state.m_basamenti, BasamentoInfo::FromElement);
}

QString GetCodiceSerieModulo(const infoPannelliSezione& module)
{
    return module.testi[series_code::Omega];
}

} // namespace casing
