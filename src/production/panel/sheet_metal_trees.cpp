#include "production/panel/sheet_metal_trees.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "model/casing/base_frame.h"
#include "model/casing/casing_state.h"
#include "model/casing/component_costs.h"
#include "model/casing/roof_price.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/panels.h"
#include "model/offer/offer.h"
#include "model/pricing/structure_prices.h"
#include "model/sections/base_sect.h"
#include "model/sections/price_lines.h"
#include "production/panel/unit_cover_sheets.h"

#include <QScopedValueRollback>
#include <QVariant>

#include <algorithm>

namespace panel {
namespace {

constexpr TextId kPanelsRoot{110110};
constexpr TextId kModuleLabel{110115};
constexpr TextId kModulesRoot{110118};
constexpr TextId kSectionsRoot{110120};
constexpr TextId kBaseFramesRoot{110125};
constexpr TextId kUnitSheetsRoot{110130};
constexpr TextId kMachiningList{110132};
constexpr TextId kMachining{110135};
constexpr TextId kCompartmentModule{31070};
constexpr TextId kOrdinaryModule{31080};
constexpr TextId kRoofsRoot{700020};

constexpr int kMaterialTexts = 110130;
constexpr int kSkins = 2; ///< the outer skin, then the inner one
constexpr int kUnknownPanelType = -1;

// Indexes into `CQuotaLamiera::testi`, and the part kinds that the parts tree treats apart.
constexpr int kLimitText = 5;
constexpr int kBoughtByName = 7;
constexpr int kNotListed = 3;

// Values of the unit's base-frame type.
constexpr int kFrameThickness = 0;
constexpr int kFrameMaterial = 1;

QVariant BaseFrameValue(const COffer& offer, int kind)
{
    return offer.GetDatoBasamento(offer.unit.Basamento, kind);
}

QString Number2(double value)
{
    return FormatNumber(value, 2);
}

/// "6/10" for a sheet of 0.6 mm.
QString Tenths(double thickness)
{
    return Format("%d/10", WholePart(RoundDecimals(thickness * 10, 0)));
}

/// The panels tree (mode 2).
class PanelsTree {
public:
    PanelsTree(COffer& offer, SheetMetalTree& tree)
        : m_offer(offer), m_state(offer.Casing()), m_tree(tree),
          m_outer(casing::ResolveThickness(offer, sheet_code::OuterSkin)),
          m_inner(casing::ResolveThickness(offer, sheet_code::InnerSkin))
    {
    }

    void Fill()
    {
        FillPanels();
        FillModules();
        FillBaseFrames();
        FillRoofs();
    }

private:
    void FillPanels()
    {
        const int root = m_tree.Insert(-1, UiText(kPanelsRoot), tree_code::PanelsRoot, tree_image::Folder,
                                       tree_image::SelectedFolder);
        int total = 0;
        QString lastFilter;
        const QString code = casing::GetCodicePannello(m_offer);
        std::vector<CQuotaLamiera>& parts = m_state.m_lamierati;
        for (int index = 0; index < std::ssize(m_state.m_pannelli); ++index) {
            const PannelliDim panel = m_state.m_pannelli[index];
            total += panel.quantita;
            // Each panel appends its two skins to the unit's list.
            const size_t before = parts.size();
            const QString filter = code;
            if (filter != lastFilter) {
                Append(parts, casing::LoadQuoteLamiera(m_offer, part_family::PanelSkins, filter));
                lastFilter = filter;
            }
            if (parts.size() == before && m_outer > 0)
                Append(parts, casing::LoadQuoteLamiera(m_offer, part_family::PanelSkins, filter));

            const int item =
                m_tree.Insert(root, PanelText(panel), static_cast<std::uint32_t>(index), PanelImage(panel));
            for (const panelFace& face : panel.facce)
                m_tree.Insert(item, Format("%s N°%d", face.etichetta, face.quantita), tree_code::PanelFace,
                              tree_image::Face);
            {
                // Only the skins just added: what the casing left in the list speaks of other items.
                const QScopedValueRollback context(m_state.context.m_ctxPannello, index);
                for (size_t part = before; part < parts.size(); ++part)
                    casing::CalcolaQuoteLamiera(m_offer, parts, static_cast<int>(part));
            }
            if (parts.size() > before)
                AddSkins(item, panel, index, before);
            AddMachinings(item, panel);
        }
        m_tree.items[root].text = Format("%s N°%d", m_tree.items[root].text, total);
    }

    static void Append(std::vector<CQuotaLamiera>& parts, std::vector<CQuotaLamiera> more)
    {
        parts.insert(parts.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }

    /// The thickness of a skin as the panel text shows it: the panel's own, else the unit's.
    static double SkinThickness(double own, int code, double ofUnit) { return own == 0 || own == code ? ofUnit : own; }

    QString PanelText(const PannelliDim& panel) const
    {
        // The panel's own materials: a module of other materials gives them to its panels, the unit's would be wrong.
        const QString inner = GetMaterialText(panel.matInterno);
        const QString outer = GetMaterialText(panel.matEsterno);
        const QString insulationText = InsulationText(panel.Isolamento > 0 ? panel.Isolamento : m_offer.unit.Isolante);
        const catalogue::Panel* type = catalogue::FindPanel(WholePart(panel.spessore));
        const QString wall = type ? Number2(type->thickness) : QString::number(kUnknownPanelType);
        const QString width = Number2(panel.lucex);
        const QString height = Number2(panel.lucey);
        const QString cutX = Number2(panel.x);
        const QString cutY = Number2(panel.y);
        const bool known = wall != QString::number(kUnknownPanelType);
        if (m_outer != 0) {
            const QString outerSheet = Tenths(SkinThickness(panel.spessoreLamEsterno, sheet_code::OuterSkin, m_outer));
            const QString innerSheet = Tenths(SkinThickness(panel.spessoreLamInterno, sheet_code::InnerSkin, m_inner));
            // Each skin's material with its own sheet, the inner one first as in the texts without sheets.
            if (known)
                return Format("N°%d %s x %s x %s mm - %s %s %s %s %s (%s x %s mm)", panel.quantita, width, height, wall,
                              inner, innerSheet, outer, outerSheet, insulationText, cutX, cutY);
            return Format("N°%d %s x %s mm - %s %s %s %s %s (%s x %s mm)", panel.quantita, width, height, inner,
                          innerSheet, outer, outerSheet, insulationText, cutX, cutY);
        }
        if (known)
            return Format("N°%d %s x %s x %s mm - %s %s (%s x %s mm)", panel.quantita, width, height, wall, inner,
                          outer, cutX, cutY);
        return Format("N°%d %s x %s mm - %s %s (%s x %s mm)", panel.quantita, width, height, inner, outer, cutX, cutY);
    }

    /// The catalogue's name of the insulation: the texts that a number rule would give are taken by others here.
    static QString InsulationText(int insulation)
    {
        const catalogue::Insulation* row = catalogue::FindInsulation(insulation);
        return row ? UiText(row->nameText) : QString();
    }

    static int PanelImage(const PannelliDim& panel)
    {
        const bool door = panel.bDoor != door_kind::None;
        if (panel.tipopannello == panel_kind::Plain)
            return door ? tree_image::DoorPanel : tree_image::PlainPanel;
        return door ? tree_image::Folder : tree_image::Face;
    }

    /// A code the part's thickness formula gave, resolved as the skin items show it.
    double ResolveSkinThickness(const CQuotaLamiera& part) const
    {
        double thickness = part.spessore;
        if (m_outer == 0)
            return thickness;
        if (thickness == sheet_code::InnerParts) {
            const int material = WholePart(m_offer.EvaluateFormula(part.formulaMateriale));
            thickness = casing::GetSpessoreLamiera(m_offer, casing::ResolveMaterial(m_offer, material), true);
        }
        if (thickness == sheet_code::BaseFrame)
            thickness = BaseFrameValue(m_offer, kFrameThickness).toDouble();
        if (thickness == sheet_code::OuterSkin)
            thickness = m_outer;
        if (thickness == sheet_code::InnerSkin)
            thickness = m_inner;
        return thickness;
    }

    void AddSkins(int item, const PannelliDim& panel, int index, size_t before)
    {
        const std::vector<CQuotaLamiera>& parts = m_state.m_lamierati;
        const auto length = std::ssize(parts);
        for (int skin = 0; skin < kSkins; ++skin) {
            const auto thicknessAt = static_cast<qsizetype>(before) + skin;
            const auto sizeAt = length - kSkins + skin;
            if (thicknessAt >= length || sizeAt < 0)
                continue;
            const double thickness = ResolveSkinThickness(parts[thicknessAt]);
            const CQuotaLamiera& sized = parts[sizeAt];
            m_tree.Insert(item,
                          Format("%.1f x %.1f - %.0f/10", sized.Dimension(part_dim::Length),
                                 sized.Dimension(part_dim::Height), thickness * 10),
                          tree_code::Skin(panel.tipopannello, skin, index), tree_image::Part);
        }
    }

    void AddMachinings(int item, const PannelliDim& panel)
    {
        if (panel.lavorazioni.empty())
            return;
        const int list = m_tree.Insert(item, UiText(kMachiningList), tree_code::MachiningList, tree_image::Folder);
        for (int index = 0; index < std::ssize(panel.lavorazioni); ++index) {
            const lavPann& work = panel.lavorazioni[index];
            m_tree.Insert(list,
                          Format("%s - %.1f mm x %.1f mm - PosX: %.1f mm PosY: %.1f mm", UiText(kMachining),
                                 static_cast<double>(work.sx), static_cast<double>(work.sy), work.x, work.y),
                          tree_code::FirstMachining + index, tree_image::Part);
        }
    }

    void FillModules()
    {
        if (m_state.m_moduli.empty())
            return;
        const int root = m_tree.Insert(-1, UiText(kModulesRoot), tree_code::ModulesRoot, tree_image::Folder,
                                       tree_image::SelectedFolder);
        const int modules = static_cast<int>(m_state.m_moduli.size());
        const bool compartment = m_offer.unit.VanoTecnico != catalogue::kNoCompartment;
        for (int index = 0; index < modules; ++index) {
            const infoPannelliSezione& module = m_state.m_moduli[index];
            QString label = Format("%s %d", UiText(kModuleLabel), index + 1);
            if (compartment && index >= modules - m_offer.GetNumModuliVano())
                label += " (VT)";
            const double length = module.lunghezza + 2 * module.ProfileSize(m_offer.GetProf());
            // Only the compartment's module is marked: no module of the casing is marked as a recovery's.
            const TextId kind = module.IsTechnicalCompartment() ? kCompartmentModule : kOrdinaryModule;
            const int item = m_tree.Insert(
                root,
                label + " " +
                    Format("%s L=%s mm X=%.0f Y=%.0f", UiText(kind), FormatNumber(length, 1), module.posX, module.posY),
                static_cast<std::uint32_t>(index), tree_image::Part);
            for (int wall = 0; wall < std::ssize(module.pareti); ++wall)
                if (wall >= wall::Count || module.pareteAttiva[wall])
                    AddWall(item, index, wall);
        }
    }

    void AddWall(int item, int moduleIndex, int wallIndex)
    {
        const QString label = PanelPlace{moduleIndex, wallIndex, 0}.FaceLabel();
        const QChar letter(u'A' + wallIndex);
        const std::vector<svilPann>& developed = m_state.m_moduli[moduleIndex].pareti[wallIndex].pannelli;
        for (const PannelliDim& panel : m_state.m_pannelli) {
            for (const panelFace& face : panel.facce) {
                if (face.etichetta != label)
                    continue;
                const int faceItem =
                    m_tree.Insert(item,
                                  Format("%c N°%d %s", letter, face.quantita,
                                         Format("%s x %s mm ", Number2(panel.lucex), Number2(panel.lucey))),
                                  0, tree_image::Face);
                for (const int id : panel.idPannelli) {
                    const PanelPlace place = PanelPlace::FromId(id);
                    if (id < 0 || place.module != moduleIndex || place.wall != wallIndex ||
                        place.index >= std::ssize(developed))
                        continue;
                    const int panelItem =
                        m_tree.Insert(faceItem, developed[place.index].nome, tree_code::ModulePanel, tree_image::Face);
                    m_tree.items[panelItem].panelPlace = id;
                }
            }
        }
    }

    void FillBaseFrames()
    {
        if (!casing::HasListaBasamenti(m_offer))
            return;
        if (!m_offer.modes.m_keepCasing)
            pricing::GetPrezzoBasamento(m_offer);
        const int root = m_tree.Insert(-1, UiText(kBaseFramesRoot), tree_code::BaseFramesRoot);
        for (int index = 0; index < std::ssize(m_state.m_basamenti); ++index) {
            const BasamentoInfo& frame = m_state.m_basamenti[index];
            const char* letter = frame.brinforzo ? "R" : frame.subase ? "T" : "L";
            m_tree.Insert(root,
                          Format("N° %d L = %.0f H = %.0f %s (ID = %d)", frame.quantita, frame.lunghezza, frame.atelaio,
                                 QString(letter), index + 1),
                          tree_code::FirstBaseFrame + index, tree_image::Frame);
        }
    }

    void FillRoofs()
    {
        if (!IsTettoInLamiera(m_offer))
            return;
        casing::GetPrezzoCopertura(m_offer);
        const int root = m_tree.Insert(-1, UiText(kRoofsRoot), tree_code::RoofsRoot);
        for (int index = 0; index < std::ssize(m_state.m_coperture); ++index) {
            const CoperturaInfo& roof = m_state.m_coperture[index];
            m_tree.Insert(
                root, Format("N° %d L = %.0f H = %.0f - %d", roof.quantita, roof.lunghezza, roof.larghezza, roof.id),
                tree_code::FirstRoof + index, tree_image::Frame);
        }
    }

    COffer& m_offer;
    CasingState& m_state;
    SheetMetalTree& m_tree;
    double m_outer; ///< mm; 0 when the unit's skins have no sheet of their own
    double m_inner;
};

/// The parts tree (mode 1).
class PartsTree {
public:
    PartsTree(COffer& offer, SheetMetalTree& tree)
        : m_offer(offer), m_tree(tree), m_outer(casing::ResolveThickness(offer, sheet_code::OuterSkin)),
          m_inner(casing::ResolveThickness(offer, sheet_code::InnerSkin))
    {
    }

    void Fill()
    {
        m_offer.Casing().m_lamierati.clear();
        FillUnitSheets();
        FillSections();
    }

private:
    void FillUnitSheets()
    {
        const UnitCoverSheets sheets = UnitCoverSheets::Of(m_offer);
        const int length = WholePart(sheets.length);
        const int height = WholePart(sheets.height);
        if (length < 1 || height < 1)
            return;
        const int root = m_tree.Insert(-1, UiText(kUnitSheetsRoot), tree_code::UnitSheetsRoot, tree_image::OpenFolder,
                                       tree_image::SelectedFolder);
        const int longest = std::max(WholePart(sheets.maxLength), 1);
        const int highest = std::max(WholePart(sheets.maxHeight), 1);
        const int alongX = WholePart((length - UnitCoverSheets::kEdges) / static_cast<double>(longest) + 1);
        const int alongY = height / highest + 1;
        const double sizeX = (length - UnitCoverSheets::kEdges) / static_cast<double>(alongX);
        std::vector<CQuotaLamiera>& parts = m_offer.Casing().m_lamierati;
        parts = casing::LoadQuoteLamiera(m_offer, kUnitSheetFamily, sheets.StockCode(), casing::CodeMatch::Exact);
        if (parts.empty())
            return;
        const int last = static_cast<int>(parts.size()) - 1;
        const int item = m_tree.Insert(root,
                                       Format("N°%d %.0f x %.0f mm - %s", alongX * alongY, sizeX,
                                              static_cast<double>(height / alongY),
                                              UiText(TextId{kMaterialTexts + 10 * sheets.material})),
                                       0);
        casing::CalcolaQuoteLamiera(m_offer, parts);
        m_tree.Insert(
            item,
            Format("%.1f x %.1f", parts[last].Dimension(part_dim::Length), parts[last].Dimension(part_dim::Height)),
            tree_code::UnitSheet(last), tree_image::Part);
        m_tree.items[root].image = m_tree.items[root].selectedImage = tree_image::Folder;
    }

    void FillSections()
    {
        const int root = m_tree.Insert(-1, UiText(kSectionsRoot), tree_code::SectionsRoot, tree_image::OpenFolder,
                                       tree_image::SelectedFolder);
        for (int index = 0; index < m_offer.GetSectionCount(); ++index) {
            CBaseSect* section = m_offer.GetSection(index);
            if (!section)
                continue;
            const int item = m_tree.Insert(root, section->GetSectionName(), static_cast<std::uint32_t>(index));
            std::vector<CQuotaLamiera> parts = section->SheetParts();
            section->AddSheetMetalDims(parts);
            casing::CalcolaQuoteLamiera(m_offer, parts, casing::kEveryPart, section);
            for (int part = 0; part < std::ssize(parts); ++part)
                AddPart(item, *section, parts[part], tree_code::SectionPart(index, part));
            m_tree.items[root].image = m_tree.items[root].selectedImage = tree_image::Folder;
        }
    }

    int ResolveMaterial(CBaseSect& section, const CQuotaLamiera& part) const
    {
        const int material = WholePart(m_offer.EvaluateFormula(part.formulaMateriale, &section));
        if (material == sheet_code::BaseFrame)
            return BaseFrameValue(m_offer, kFrameMaterial).toInt();
        // A drain tray's code gives the tray's own material, as the casing cuts it: a stainless tray is no sheet of
        // the unit's material.
        return material == sheet_code::InnerParts || material == sheet_code::DrainTray
                   ? casing::ResolveMaterial(m_offer, material)
                   : material;
    }

    double ResolveThickness(CBaseSect& section, const CQuotaLamiera& part, int material) const
    {
        const double thickness =
            part.formulaSpessore.isEmpty() ? 0 : m_offer.EvaluateFormula(part.formulaSpessore, &section);
        if (thickness > 0)
            return thickness;
        if (thickness == sheet_code::InnerParts) {
            const double standard = casing::GetSpessoreLamiera(m_offer, material, true);
            return standard != -1 ? standard : casing::GetSpessoreLamiera(m_offer, material, false);
        }
        if (thickness == sheet_code::BaseFrame)
            return BaseFrameValue(m_offer, kFrameThickness).toDouble();
        if (thickness == sheet_code::OuterSkin)
            return m_outer;
        if (thickness == sheet_code::InnerSkin)
            return m_inner;
        return thickness;
    }

    void AddPart(int item, CBaseSect& section, const CQuotaLamiera& part, std::uint32_t code)
    {
        const double quantity = part.Dimension(part_dim::Pieces);
        if (quantity == 0 || !part.testo3.isEmpty() || part.tipo == kNotListed)
            return;
        const int material = ResolveMaterial(section, part);
        const double thickness = ResolveThickness(section, part, material);
        QString text;
        double reference = 0;
        if (part.tipo == kBoughtByName) {
            text = Format("N°%.0f %s", quantity, part.testo2);
            reference = part.Dimension(part_dim::Height);
        } else if (part.tipo == part_kind::Counted) {
            // Bought by the piece, it is developed into no sheet: its count and name, as the bill of materials gives
            // it.
            text = Format("N°%.0f %s -ID %d", quantity, WithQuantity(part.testo2, quantity), part.id);
            reference = part.Dimension(part_dim::Height);
        } else {
            const auto folds = [&](int first, int second) {
                const int count = (part.Dimension(first) + part.Dimension(first + 1) > 0 ? 1 : 0) +
                                  (part.Dimension(second) + part.Dimension(second + 1) > 0 ? 1 : 0);
                return thickness * std::min(2, count);
            };
            const double width = part.Dimension(part_dim::Length) + folds(part_dim::FlangeA, part_dim::FlangeB);
            reference = part.Dimension(part_dim::Height) + folds(part_dim::FlangeC, part_dim::FlangeD);
            // The size the sheet is cut to, its flanges unfolded; the brackets add the folds to the part's faces.
            text = Format("N°%.0f %s %sx%sx%s mm - %s", quantity, part.testo2, FormatNumber(part.llam, 1),
                          FormatNumber(part.hlam, 1), FormatNumber(thickness, 2),
                          UiText(TextId{kMaterialTexts + 10 * material})) +
                   " -[" + FormatNumber(width, 1) + " x " + FormatNumber(reference, 1) + "]";
            if (part.numero != -1)
                text += Format(" -%d", part.numero);
            text += Format(" -ID %d", part.id);
        }
        const QString& limit = part.testi[kLimitText];
        const bool over = !limit.isEmpty() && m_offer.EvaluateFormula(limit, &section) > reference;
        m_tree.Insert(item, text, code, over ? tree_image::OverLimit : tree_image::Part);
    }

    COffer& m_offer;
    SheetMetalTree& m_tree;
    double m_outer;
    double m_inner;
};

} // namespace

namespace tree_code {

std::uint32_t Skin(int panelType, int skin, int panel)
{
    const auto high = static_cast<std::uint32_t>(((panelType * 20 + skin) * 500 + panel) % 65536);
    return high * 65536 + 10000 + static_cast<std::uint32_t>(skin);
}

std::uint32_t SectionPart(int section, int part)
{
    return static_cast<std::uint32_t>(section) * 65536 + static_cast<std::uint32_t>(part);
}

std::uint32_t UnitSheet(int part)
{
    return static_cast<std::uint32_t>(part) * 65536 + 20000 + static_cast<std::uint32_t>(part);
}

} // namespace tree_code

QString GetMaterialText(int material)
{
    return UiText(TextId{kMaterialTexts + (material < 7 ? 10 : 5) * material});
}

void SheetMetalTree::Clear()
{
    items.clear();
    itemCount = 0;
}

void SheetMetalTree::Fill(COffer& offer, int mode)
{
    Clear();
    if (mode == static_cast<int>(TreeMode::Panels))
        PanelsTree(offer, *this).Fill();
    else if (mode == static_cast<int>(TreeMode::Parts))
        PartsTree(offer, *this).Fill();
    for (TreeItem& item : items)
        item.expanded = item.parent < 0 && !item.children.empty();
}

int SheetMetalTree::Insert(int parent, const QString& text, std::uint32_t code, int image, int selectedImage)
{
    items.push_back({text, code, image, selectedImage, parent, {}, false});
    const int index = static_cast<int>(items.size()) - 1;
    if (parent >= 0)
        items[parent].children.push_back(index);
    ++itemCount;
    return index;
}

std::vector<int> SheetMetalTree::Roots() const
{
    std::vector<int> roots;
    for (int index = 0; index < std::ssize(items); ++index)
        if (items[index].parent < 0)
            roots.push_back(index);
    return roots;
}

int SheetMetalTree::FindRoot(std::uint32_t code) const
{
    for (const int root : Roots())
        if (items[root].code == code)
            return root;
    return -1;
}

std::uint32_t SheetMetalTree::ParentCode(int item, std::uint32_t missing) const
{
    const int parent = items[item].parent;
    return parent < 0 ? missing : items[parent].code;
}

int SheetMetalTree::NextSibling(int item) const
{
    const int parent = items[item].parent;
    const std::vector<int> siblings = parent < 0 ? Roots() : items[parent].children;
    const auto at = std::find(siblings.begin(), siblings.end(), item);
    return at == siblings.end() || at + 1 == siblings.end() ? -1 : *(at + 1);
}

} // namespace panel
