// The blocks and objects that the sections' production drawing left in the modules, placed in the structure
// drawing with the number of their section, and gathered into groups.

#include "core/format.h"
#include "core/messages.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_cad.h"
#include "production/drawing/dimension_lines.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"

#include <cmath>

namespace drawing {

namespace {

constexpr char kDefaultLayer[] = "int";
constexpr char kSectionAttribute[] = "IDSECTION";
/// An object moved out of sight by the line offset of a one-block unit.
constexpr int kHidden = -999;

QString BlockLibrary(const COffer& offer)
{
    return Format("BlocchiEsecutivo%d.dxf", offer.unit.IDMacchina);
}

cad::Graphic* InsertObject(ProductionDrawing& cad, const infoOggettiCad& object, double x, double y)
{
    cad::Drawing& drawing = *cad.Current();
    const double x1 = object.x1 + x, y1 = object.y1 + y, y2 = object.y2 + y;
    cad::Graphic* graphic = nullptr;
    switch (object.tipo) {
    case cad_kind::Line: graphic = &drawing.AddLine(x1, y1, object.x2 + x, y2); break;
    case cad_kind::Rectangle:
    case cad_kind::Frame:
    case cad_kind::PackOutline: graphic = &drawing.AddRectangle(x1, y1, x1 + object.x2, y2); break;
    case cad_kind::Circle: graphic = &drawing.AddCircle(x1, y1, std::abs(object.x2 - object.x1)); break; // x2 on it
    case cad_kind::VerticalDimension: return AddVerticalDimension(cad, x1, y1, x1, y2, 2, -1);
    case cad_kind::HorizontalDimension: return cad.AddHorizontalDimension(x1, y1, object.x2 + x, y1, 3, -1, {}, {});
    case cad_kind::TurnedPackOutline: graphic = cad.AddDoubleLine(x1, y1, object.x2 + x, y2, object.valore, {}); break;
    case cad_kind::ObliqueDimension: return AddAlignedDimension(cad, x1, y1, object.x2 + x, y2, -1, object.testo1);
    case cad_kind::Text:
        if (object.testo2.trimmed().isEmpty())
            return nullptr;
        graphic = &drawing.AddText(x1, y1, object.testo2, object.offset);
        break;
    default: return nullptr;
    }
    if (!graphic)
        return nullptr;
    graphic->layer = object.testo1.isEmpty() ? QString(kDefaultLayer) : object.testo1;
    if (object.posizione > 0)
        graphic->attributes[kSectionAttribute] = QString::number(object.posizione);
    return graphic;
}

/// Turns what a section drew over about the upright line at x = `axis`. A text keeps reading from left to right, only
/// its place turned over.
void MirrorAbout(const cad::Drawing& drawing, cad::Graphic& graphic, double axis)
{
    if (graphic.kind == cad::Kind::Text) {
        const cad::Extents box = drawing.ExtentsOf(graphic);
        if (!box.empty)
            graphic.Move(2 * axis - box.left - box.right, 0);
        return;
    }
    const auto turnRotations = [](auto& self, cad::Graphic& item) -> void {
        if (item.kind == cad::Kind::BlockReference)
            item.rotation = -item.rotation;
        for (auto& child : item.children)
            self(self, *child);
    };
    graphic.Scale(-1, 1, axis, 0);
    turnRotations(turnRotations, graphic);
}

/// What the drawing has placed for a section, by the section's number, grows the section's drawing area.
void AddToSectionArea(COffer& offer, const cad::Drawing& drawing, int number, const cad::Graphic& graphic)
{
    CBaseSect* section = number >= 1 ? offer.GetSection(number - 1) : nullptr;
    const cad::Extents extents = drawing.ExtentsOf(graphic);
    if (section && !extents.empty)
        section->m_drawingArea.Add(extents.left, extents.bottom, extents.right, extents.top);
}

} // namespace

double StructureDrawing::PlanRowLift(int index) const
{
    const infoPannelliSezione& module = m_offer.Casing().m_moduli[index];
    if (IsLiftedModule(m_offer, index))
        return UpperRowY(0, view::Plan);
    if (!PlacesUpperDeck(m_offer) || !module.superiore || module.IsTechnicalCompartment())
        return 0;
    // A heat recovery sets its part of the upper line in the upper row itself.
    const CBaseSect* host = module.sezioni.empty() ? nullptr : module.sezioni.front();
    const double placed = host ? damper_cad::SecondPartShift(*host, module) : 0;
    return UpperRowY(0, view::Plan) - placed;
}

void StructureDrawing::AddStructureBlocks(double elevationY, double planY, bool withPlan)
{
    const auto inPlan = [](int view) { return view > cad_view::FarSide; };
    // The drawing shows the unit's side elevation and its plan. What a section draws for an end face, a damper's face
    // or its height there, belongs to an end view, which this drawing does not show: at the module's place along the
    // elevation it would read as a part of the side wall.
    const auto shown = [&](int view) {
        return view != cad_view::InletEnd && view != cad_view::OutletEnd && (withPlan || !inPlan(view));
    };
    if (!m_cad.Current())
        return;
    cad::Drawing& drawing = *m_cad.Current();
    const std::vector<infoPannelliSezione>& modules = m_offer.Casing().m_moduli;
    const double P = m_offer.GetDimProfilo();
    const QString library = BlockLibrary(m_offer);
    std::vector<std::vector<cad::Graphic*>> groups;
    int current = -1;
    std::vector<cad::Graphic*> selected; // what the open group has gathered
    const auto closeGroup = [&] {
        if (current < 0)
            return;
        if (std::ssize(groups) <= current)
            groups.resize(current + 1);
        groups[current].insert(groups[current].end(), selected.begin(), selected.end());
        selected.clear();
    };

    for (int index = 0; index < std::ssize(modules); ++index) {
        const infoPannelliSezione& module = modules[index];
        const double x = ModuleStartAlong(m_offer, index);
        // The sections draw a side wall and the plan from their module's floor; a stacked unit's upper deck stands
        // where its frames do.
        const double sideBase = elevationY + UpperDeckBase(m_offer, index);
        const double planBase = planY + PlanRowLift(index);
        const auto originOf = [&](int view) { return inPlan(view) ? planBase : sideBase; };
        // On a side wall and in the plan.
        const bool backwards = TurnsSectionsOver(m_offer, index);
        const double axis = x + (module.lunghezza + 2 * P) / 2;
        const auto place = [&](cad::Graphic& graphic) {
            if (backwards)
                MirrorAbout(drawing, graphic, axis);
        };
        for (const infoDwg& record : module.disegno) {
            if (record.posizione == kHidden || !shown(record.posizione))
                continue;
            const int group = record.gruppo < 0 ? -1 : record.gruppo;
            if (current >= 0 && group != current) {
                closeGroup();
                current = group;
            }
            const QString layer = record.strato.isEmpty() ? QString(kDefaultLayer) : record.strato;
            if (!drawing.FindLayer(layer)) {
                ShowWarning(Format("Adding block %s: Layer %s does not exist in ESECUTIVO.DWG ?", record.nome, layer));
            } else if (cad::Graphic* block =
                           m_cad.InsertLibraryBlock(record.nome, x + record.x, record.y + originOf(record.posizione),
                                                    1.0, 1.0, record.rotazione, kStructureLayer, library)) {
                place(*block);
                AddToSectionArea(m_offer, drawing, record.sezione, *block);
                block->attributes[kSectionAttribute] = QString::number(record.sezione);
                block->layer = layer;
                if (current < 0 && group >= 0)
                    current = group;
                if (group >= 0 && group == current)
                    selected.push_back(block);
            }
        }
        for (const infoOggettiCad& object : module.oggettiCad) {
            if (object.vista == kHidden || !shown(object.vista) || !m_cad.Current())
                continue;
            if (cad::Graphic* graphic = InsertObject(m_cad, object, x, originOf(object.vista))) {
                place(*graphic);
                AddToSectionArea(m_offer, drawing, object.posizione, *graphic);
            }
        }
    }
    closeGroup();
    // Blocks that belong together become one named group of the drawing.
    for (size_t number = 0; number < groups.size(); ++number) {
        if (groups[number].empty())
            continue;
        cad::Graphic& named = drawing.AddGroup();
        named.SetProperty("Name", Format("Gruppo%d", static_cast<int>(number) + 1));
        for (cad::Graphic* graphic : groups[number])
            if (std::unique_ptr<cad::Graphic> taken = drawing.Remove(graphic))
                named.AddChild(std::move(taken));
    }
    drawing.ClearSelection();
}

} // namespace drawing
