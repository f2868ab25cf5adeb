/*
 * Turns a module that the split has filled into a finished record, with its measures, range of
 * sections, flow, trays, profile codes and roof. The steps of ChiudiModulo have a fixed order,
 * because flow and trays are read from the positions settled just before. The split starts from a
 * list emptied by BeginSplit and sorts a module's walls before it stores the module.
 */
#include "model/casing/modules.h"

#include "model/casing/casing_state.h"
#include "model/casing/split_rules.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"

#include <algorithm>
#include <numeric>

namespace casing {
namespace {

CBaseSect* AtPosition(const COffer& offer, int position)
{
    // Positions count from 1 and the offer's indices from 0.
    return position >= 1 ? offer.GetSection(position - 1) : nullptr;
}

void SetPositions(const COffer& offer, infoPannelliSezione& module, int first, int last)
{
    if (!module.sezioni.empty()) {
        const auto [lowest, highest] = std::ranges::minmax(module.sezioni, {}, &CBaseSect::GetPosition);
        first = lowest->GetPosition();
        last = highest->GetPosition();
    }
    // A closing junction is left out of the range, which still covers its first position: 3 to 4
    // with a junction at 4 becomes 3 to 3.
    if (IsJunction(AtPosition(offer, last)))
        --last;
    module.primaSezione = first;
    module.ultimaSezione = std::max({last, first, 1});
}

void SetFlow(const COffer& offer, infoPannelliSezione& module)
{
    const CBaseSect* section = AtPosition(offer, module.primaSezione);
    if (!section)
        section = AtPosition(offer, module.ultimaSezione);
    if (section && offer.GetReturnSection()) {
        module.flagLinea = section->m_reversedFlow;
        module.flagChiusura = section->Layout().mirrored;
    }
    // In a vertical unit this replaces the section's own direction; the test below can only turn
    // the flag on.
    if (offer.unit.Verticale)
        module.flagLinea = module.ultimaSezione <= offer.unit.PosRipresa;
    // A fan that lifts the unit keeps its outlet on the lower line.
    const UnitLayout& layout = offer.layout;
    // The index counts from 0 and positions from 1: with an index of 4, a module has to end at 6
    // or later, or at 7 or later for a fan.
    if (layout.splitIndex != kNoSection && module.ultimaSezione > layout.splitIndex + (layout.fanSplit ? 2 : 1))
        module.flagLinea = true;
}

/// Cuts the tray that runs from `first` under the wet sections after it into pieces that can be made.
std::vector<double> TrayPieces(const COffer& offer, CBaseSect& first)
{
    std::vector<double> pieces;
    double length = -first.GetPosXBac();
    CBaseSect* last = &first;
    // With a limit of 3000 and no offset, sections of 1800, 1000 and 900 give pieces of 2800 and
    // 900.
    for (CBaseSect* section = &first; section && offer.HasVasca(section); section = section->Next()) {
        // A first section longer than a tray starts its own piece, with no empty one before it.
        if (section != &first && length + section->GetLength() > offer.build.maxTrayLength) {
            pieces.push_back(length);
            length = 0;
        }
        length += section->GetLength();
        last = section;
    }
    if (last->GetModuleJoin(SectionEnd::End) != ModuleJoin::None)
        length -= offer.GetProf();
    pieces.push_back(length);
    return pieces;
}

double TrayLength(const COffer& offer, CBaseSect& section)
{
    if (!offer.HasVasca(&section))
        return 0;
    std::vector<double>& pieces = section.Layout().trayPieces;
    // The pieces are kept in the section's layout; when GetLenBac is not 0, those already there
    // are summed as they stand.
    if (section.GetLenBac() == 0)
        pieces = TrayPieces(offer, section);
    return std::accumulate(pieces.begin(), pieces.end(), section.GetTrayOffset());
}

void ListTrays(const COffer& offer, infoPannelliSezione& module)
{
    module.valori.clear();
    if (module.sezioni.empty())
        return;
    // Unless a junction follows, the list takes in one section beyond the module: positions 2 to 4
    // give three entries before a junction, and four if another section stands at 5.
    const int last = module.ultimaSezione + (IsJunction(AtPosition(offer, module.ultimaSezione + 1)) ? 0 : 1);
    for (int position = module.primaSezione; position <= last; ++position)
        if (CBaseSect* section = AtPosition(offer, position))
            module.valori.push_back(TrayLength(offer, *section));
}

} // namespace

double WideningMargin(const COffer& offer, const infoPannelliSezione& module)
{
    const double clear = offer.GetBaseOmega(kWholeUnit);
    // A module of 1300 over a clear width of 1200 has 50 on each side.
    return offer.unit.FIANCO || module.larghezza <= clear ? 0 : (module.larghezza - clear) / 2;
}

bool BeginSplit(COffer& offer)
{
    offer.Casing().m_moduli.clear();
    offer.Casing().compartmentModules = 0;
    return offer.GetSectionCount() > 0 && offer.CheckSezioni();
}

void ChiudiModulo(COffer& offer, infoPannelliSezione& module, const ModuleMeasures& measures)
{
    // A length of 0 keeps the one a section has written into the record; height and width are
    // filled in only where none is set.
    if (measures.length != 0)
        module.lunghezza = measures.length;
    if (module.altezza <= 0)
        module.altezza = measures.height;
    if (module.larghezza <= 0)
        module.larghezza = measures.width;
    module.sommaSezioni = measures.sectionArea;

    SetPositions(offer, module, measures.firstPosition, measures.lastPosition);
    SetFlow(offer, module);
    ListTrays(offer, module);
    CopiaCodiciProfilo(offer, module);

    if (!module.sezioni.empty())
        module.sezioni.front()->AddRoofWall(module);
    // The roof comes from the first section but has to cover the whole module.
    if (infoPareteSezione& roof = module.pareti.back(); roof.copertura && module.lunghezza > 0) {
        roof.dim1 = module.lunghezza;
        roof.dim2 = module.larghezza;
    }
}

void CopiaCodiciProfilo(const COffer& offer, infoPannelliSezione& module)
{
    // A negative series means that the module has none of its own.
    const int series = module.serieProfilo >= 0 ? module.serieProfilo : offer.unit.Serie;
    if (const catalogue::Profile* profile = catalogue::FindProfile(series))
        module.testi = profile->codes;
}

void SortWalls(infoPannelliSezione& module)
{
    for (int index = 0; index < wall::Count; ++index)
        module.pareti[index].Sort();
}

} // namespace casing
