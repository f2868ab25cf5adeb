#include "production/panel/sheet_metal_pane.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/progress.h"
#include "core/texts.h"
#include "formats/cad/drawing.h"
#include "formats/cad/dxf_file.h"
#include "model/casing/base_frame.h"
#include "model/casing/casing_state.h"
#include "model/casing/component_costs.h"
#include "model/casing/part_profile.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/sheet_flat_pattern.h"
#include "production/panel/unit_cover_sheets.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QVariant>

namespace panel {
namespace {

constexpr TextId kCannotWrite{942000};
constexpr TextId kLeftOut{963008};
constexpr TextId kExporting{948000};

constexpr std::uint32_t kLow = 65536;
constexpr std::uint32_t kCopyOffset = 50000; ///< a part code may carry it; it names the same part
constexpr std::uint32_t kUnitParts = 10000;
constexpr std::uint32_t kFrameCodes = 9000;
constexpr std::uint32_t kUnitSheetParts = 20000;
constexpr std::uint32_t kPressureSkins = 10000; ///< of the high half: the skin of a pressure panel
constexpr std::uint32_t kInnerSkins = 500;

/// Where a skin code points: the panel, which skin, and whether the panel is a pressure panel.
struct SkinOf {
    int panel = 0;
    bool inner = false;
    bool pressure = false;

    static SkinOf Decode(std::uint32_t code)
    {
        std::uint32_t high = code / kLow;
        const bool pressure = high >= kPressureSkins;
        if (pressure)
            high -= kPressureSkins;
        const bool inner = high >= kInnerSkins;
        return {static_cast<int>(inner ? high - kInnerSkins : high), inner, pressure};
    }
};

/// Reloads the unit's own part list as one family with a code, or every code that begins with it.
void ReloadUnitParts(COffer& offer, int family, const QString& code,
                     casing::CodeMatch match = casing::CodeMatch::Prefix)
{
    offer.Casing().m_lamierati = casing::LoadQuoteLamiera(offer, family, code, match);
}

// The value of a base-frame type that begins the codes of its sheet-metal parts, and that of a roof type.
constexpr int kFramePartsCode = 8;
constexpr int kRoofName = 2;

/// The height of the length's note under a ready-made detail, as the details write their own.
constexpr double kDetailNoteHeight = 12;

/// The part's ready-made detail in place of its flat pattern, without holes: the block of its library drawing at the
/// origin, or the whole drawing when it names no block, and under it the part's length, which the detail, drawn once
/// for every length, cannot state. It is written only where the user saves the drawing. False when it cannot be had.
bool DrawDetail(ProductionDrawing& drawing, const CQuotaLamiera& part)
{
    cad::Drawing& sheet = *drawing.Current();
    if (part.detailBlock.isEmpty()) {
        if (drawing.InsertCadBlock(part.detailFile, 0, 0).empty)
            return false;
    } else {
        if (!drawing.ImportBlock(ProductionDrawing::LibraryPath(part.detailFile), part.detailBlock, &sheet))
            return false;
        sheet.AddBlockReference(part.detailBlock, 0, 0);
    }
    const cad::Extents detail = sheet.ExtentsOf();
    sheet.AddText(detail.left, detail.bottom - 2.5 * kDetailNoteHeight,
                  Format("L = %.0f mm", part.Dimension(part_dim::Length)), kDetailNoteHeight);
    return true;
}

/// The layer of a section's profile of the part, which a cutting machine leaves aside, and its gap above the flat.
constexpr char kProfileLayer[] = "PROFILE";
constexpr double kProfileGap = 100;

/// The profile that the part's row names, drawn by its section above the part's flat pattern.
void DrawSectionProfile(COffer& offer, CBaseSect& section, const CQuotaLamiera& part, cad::Drawing& sheet)
{
    PartProfile profile;
    section.DrawPartProfile(part, drawing::BendDeduction(offer, part, &section), profile);
    if (profile.lines.empty())
        return;
    const cad::Extents flat = sheet.ExtentsOf();
    const QPointF origin(flat.empty ? 0 : flat.left, (flat.empty ? 0 : flat.top) + kProfileGap);
    sheet.AddLayer(kProfileLayer);
    for (const PartProfile::Line& line : profile.lines) {
        const QPointF from = origin + line.from, to = origin + line.to;
        sheet.AddLine(from.x(), from.y(), to.x(), to.y()).layer = kProfileLayer;
    }
}

/// Draws part `index` of a list, its formulas evaluated for the item that it stands for.
bool DrawPart(COffer& offer, ProductionDrawing& drawing, std::vector<CQuotaLamiera>& parts, int index,
              const drawing::FlatPatternRequest& request, QString* partCode)
{
    if (casing::CalcolaQuoteLamiera(offer, parts, index, request.section) == COffer::kFormulaError)
        return false;
    const CQuotaLamiera part = parts[index];
    if (part.quote.empty())
        return false;
    if (partCode)
        *partCode = part.testo;
    if (!part.detailFile.isEmpty())
        return DrawDetail(drawing, part);
    FormulaContext& context = offer.Casing().context;
    const QScopedValueRollback current(context.m_ctxLamiera, index);
    const QScopedValueRollback<const std::vector<CQuotaLamiera>*> list(context.parts,
                                                                       request.section ? &parts : nullptr);
    if (!drawing::DrawFlatPattern(drawing, offer, part, request))
        return false;
    if (request.section && part.profile != 0)
        DrawSectionProfile(offer, *request.section, part, *drawing.Current());
    return true;
}

} // namespace

bool DrawLamiera(COffer& offer, ProductionDrawing& drawing, std::uint32_t code, QString* error, QString* partCode)
{
    cad::Drawing* sheet = drawing.Current();
    if (!sheet) {
        if (error)
            *error = QStringLiteral("Unable to draw metal sheet. CAD Engine is not running");
        return false;
    }
    sheet->Clear();
    std::uint32_t low = code % kLow;
    if (low >= kCopyOffset)
        low -= kCopyOffset;
    const std::uint32_t high = code / kLow;
    CasingState& state = offer.Casing();
    std::vector<CQuotaLamiera>& unitParts = state.m_lamierati;

    if (low < kFrameCodes) {
        CBaseSect* section = offer.GetSection(static_cast<int>(high));
        if (!section)
            return false;
        std::vector<CQuotaLamiera> parts = section->SheetParts();
        section->AddSheetMetalDims(parts);
        if (low >= parts.size())
            return false;
        section->SetCurrentPartIndex(static_cast<int>(low));
        return DrawPart(offer, drawing, parts, static_cast<int>(low), {.section = section}, partCode);
    }
    if (low < kUnitParts)
        return false; // base frames and roofs have no detail of their own
    if (low < kUnitSheetParts) {
        const int index = static_cast<int>(low - kUnitParts);
        const SkinOf skin = SkinOf::Decode(code);
        if (index >= std::ssize(unitParts) || skin.panel >= std::ssize(state.m_pannelli)) {
            if (error)
                *error = QStringLiteral("Unable to find detail for the selected metal sheet");
            return false;
        }
        const QScopedValueRollback panel(state.context.m_ctxPannello, skin.panel);
        return DrawPart(offer, drawing, unitParts, index,
                        {.panel = &state.m_pannelli[skin.panel], .pressureSkin = skin.pressure}, partCode);
    }
    if (high >= unitParts.size()) {
        if (error)
            *error = QStringLiteral("Unable to find detail for the selected metal sheet");
        return false;
    }
    return DrawPart(offer, drawing, unitParts, static_cast<int>(high), {}, partCode);
}

SheetMetalPane::SheetMetalPane()
{
    const double setting = GetConfigValue("ALBEROLAMIERATI");
    partsTab = setting != 1;
    panelsOnly = setting != 0;
}

bool SheetMetalPane::CommandsOnPanels() const
{
    return panelsOnly || (partsTab ? activeTab != kPartsTab : true);
}

void SheetMetalPane::Refresh(COffer& offer, int which, int force)
{
    if (!panelsOnly && (which != 1 || force == 1))
        parts.Fill(offer, static_cast<int>(TreeMode::Parts));
    panels.Fill(offer, static_cast<int>(TreeMode::Panels));
    AddLeftOutPanels(offer);
}

void SheetMetalPane::NoteLeftOut(const PanelPlace& place, bool out)
{
    std::erase(leftOut, place.Id());
    if (out)
        leftOut.push_back(place.Id());
}

void SheetMetalPane::AddLeftOutPanels(const COffer& offer)
{
    const int modules = panels.FindRoot(tree_code::ModulesRoot);
    if (modules < 0)
        return;
    for (const int id : leftOut) {
        const PanelPlace place = PanelPlace::FromId(id);
        const svilPann* panel = offer.Casing().Panel(place);
        if (!panel || !panel->bEmpty)
            continue;
        for (const int module : panels.items[modules].children)
            if (panels.items[module].code == static_cast<std::uint32_t>(place.module)) {
                const int item =
                    panels.Insert(module, Format("%c %s (%s)", QChar(u'A' + place.wall), panel->nome, UiText(kLeftOut)),
                                  tree_code::ModulePanel, tree_image::Face);
                panels.items[item].panelPlace = id;
            }
    }
}

std::optional<std::uint32_t> SheetMetalPane::SelectionCode(COffer& offer, int item)
{
    SheetMetalTree& tree = CommandTree();
    const bool onPanels = &tree == &panels;
    if (item < 0 || item >= std::ssize(tree.items))
        return std::nullopt;
    const TreeItem& selected = tree.items[item];
    std::uint32_t code = selected.code;
    bool panelItem = false;
    if (!selected.children.empty()) {
        if (tree.ParentCode(item, 0) != tree_code::PanelsRoot || selected.parent < 0)
            return std::nullopt;
        // A panel draws its outer skin.
        const PannelliDim* panel = code < offer.Casing().m_pannelli.size() ? &offer.Casing().m_pannelli[code] : nullptr;
        code = tree_code::Skin(panel ? panel->tipopannello : 0, 0, static_cast<int>(code));
        panelItem = true;
    } else {
        if (selected.parent < 0)
            return std::nullopt;
        const std::uint32_t parent = tree.ParentCode(item, 0);
        const int grandparentItem = tree.items[selected.parent].parent;
        const std::uint32_t grandparent =
            grandparentItem < 0 ? tree_code::ModulesRoot : tree.items[grandparentItem].code;
        const bool underOwner = parent < tree_code::Owners && grandparent != tree_code::ModulesRoot &&
                                grandparent != tree_code::BaseFramesRoot && grandparent != tree_code::RoofsRoot;
        if (underOwner) {
            if (code == tree_code::PanelFace || code == tree_code::ModulePanel)
                return std::nullopt;
            panelItem = grandparent == tree_code::PanelsRoot;
        } else if (!onPanels || grandparent == tree_code::BaseFramesRoot || grandparent == tree_code::RoofsRoot) {
            return std::nullopt;
        } else if (grandparent == tree_code::ModulesRoot) {
            if (code >= tree_code::FirstBaseFrame && code < tree_code::FirstRoof) {
                if (!casing::HasListaBasamenti(offer))
                    return std::nullopt;
                ReloadUnitParts(offer, part_family::BaseFrame,
                                offer.GetDatoBasamento(offer.unit.Basamento, kFramePartsCode).toString());
                if (offer.Casing().m_lamierati.empty())
                    return std::nullopt;
                return code;
            }
            if (code >= tree_code::FirstRoof && code <= tree_code::LastRoof) {
                if (!IsTettoInLamiera(offer))
                    return std::nullopt;
                ReloadUnitParts(offer, part_family::Roof,
                                offer.GetDatoTetto(offer.unit.Costruzione, kRoofName).toString());
                return code;
            }
            return std::nullopt;
        }
    }
    if (!panelItem)
        return code;

    // The skin's own definition: "PANN-<profile><wall>_E", or "_I" for the inner skin.
    const SkinOf skin = SkinOf::Decode(code);
    const QString prefix = casing::GetCodicePannello(offer);
    ReloadUnitParts(offer, part_family::PanelSkins, prefix + (skin.inner ? "_I" : "_E"), casing::CodeMatch::Exact);
    std::vector<CQuotaLamiera>& unitParts = offer.Casing().m_lamierati;
    if (skin.inner && unitParts.size() == 1)
        code -= 1;
    if (unitParts.empty() && casing::ResolveThickness(offer, sheet_code::OuterSkin) > 0) {
        std::vector<CQuotaLamiera> more = casing::LoadQuoteLamiera(offer, part_family::PanelSkins, prefix);
        unitParts.insert(unitParts.end(), more.begin(), more.end());
    }
    return code;
}

bool SheetMetalPane::RightClick(int item)
{
    choice = {};
    const SheetMetalTree& tree = CommandTree();
    if (item < 0 || item >= std::ssize(tree.items) || tree.ParentCode(item, 0) != tree_code::MachiningList)
        return false;
    const int list = tree.items[item].parent;
    choice.panel = static_cast<int>(tree.ParentCode(list, 0));
    choice.machining = static_cast<int>(tree.items[item].code);
    return true;
}

std::optional<PanelPlace> SheetMetalPane::PanelAt(int item) const
{
    const SheetMetalTree& tree = CommandsOnPanels() ? panels : parts;
    if (item < 0 || item >= std::ssize(tree.items) || tree.items[item].panelPlace < 0)
        return std::nullopt;
    return PanelPlace::FromId(tree.items[item].panelPlace);
}

std::vector<int> SheetMetalPane::ExportItems() const
{
    const SheetMetalTree& tree = CommandsOnPanels() ? panels : parts;
    std::vector<int> exported;
    // Depth first, every root but the modules, whose panels are those of the panel list.
    std::vector<int> pending;
    const std::vector<int> roots = tree.Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (tree.items[*root].code != tree_code::ModulesRoot)
            pending.push_back(*root);
    while (!pending.empty()) {
        const int item = pending.back();
        pending.pop_back();
        const TreeItem& visited = tree.items[item];
        const std::uint32_t owner = tree.ParentCode(item, tree_code::ModulesRoot);
        if (visited.children.empty() || (owner < tree_code::Owners && visited.code == tree_code::MachiningList)) {
            const bool listed = owner < tree_code::Owners && visited.code != tree_code::PanelFace &&
                                visited.code != tree_code::MachiningList;
            if (visited.parent >= 0 && (listed || owner == tree_code::BaseFramesRoot || owner == tree_code::RoofsRoot))
                exported.push_back(item);
            continue;
        }
        for (auto child = visited.children.rbegin(); child != visited.children.rend(); ++child)
            pending.push_back(*child);
    }
    return exported;
}

int SheetMetalPane::ExportRun(COffer& offer, const QString& folder)
{
    const std::vector<int> items = ExportItems();
    SheetMetalTree& tree = CommandTree();
    ProgressTask progress(UiText(kExporting), tree.itemCount);
    ProductionDrawing drawing;
    int written = 0;
    int step = 0;
    for (const int item : items) {
        progress.SetPosition(++step);
        cad::Drawing sheet;
        drawing.SetCurrent(&sheet);
        const std::optional<std::uint32_t> code = SelectionCode(offer, item);
        QString partCode;
        if (!code || !DrawLamiera(offer, drawing, *code, nullptr, &partCode) || sheet.Count() == 0)
            continue;
        const QString path = QDir(folder).filePath(CleanFileName(QString("%1-%2.dxf").arg(written + 1).arg(partCode)));
        QString error;
        if (!cad::WriteDxf(sheet, path, &error)) {
            ShowError(Format(UiText(kCannotWrite), QDir::toNativeSeparators(path), error));
            return -1;
        }
        ++written;
    }
    return written;
}

} // namespace panel
