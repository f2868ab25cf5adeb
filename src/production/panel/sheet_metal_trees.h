#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class COffer;

/// The two trees of the sheet-metal pane, built from the current unit without a window: the parts tree (the unit's
/// cover sheets and the sheet-metal parts of every section) and the panels tree (panels with their skins, faces and
/// machinings, modules with the panels of their walls, base frames, roofs). Every item carries a code that tells the
/// pane what to draw when it is selected or exported.
namespace panel {

/// Item codes of the trees; composite codes are made by the functions below.
namespace tree_code {
inline constexpr std::uint32_t PanelsRoot = 1111;
inline constexpr std::uint32_t UnitSheetsRoot = 2222;
inline constexpr std::uint32_t SectionsRoot = 3333;
inline constexpr std::uint32_t MachiningList = 4444;
inline constexpr std::uint32_t ModulesRoot = 5555;
inline constexpr std::uint32_t ModulePanel = 5557; ///< a developed panel under a panel face of a module wall
inline constexpr std::uint32_t BaseFramesRoot = 5656;
inline constexpr std::uint32_t RoofsRoot = 5858;
inline constexpr std::uint32_t FirstMachining = 8000;
inline constexpr std::uint32_t FirstBaseFrame = 9000;
inline constexpr std::uint32_t FirstRoof = 9500;
inline constexpr std::uint32_t LastRoof = 9999;
inline constexpr std::uint32_t PanelFace = 9988;
/// Below this an item is a panel, a module or a section by its index.
inline constexpr std::uint32_t Owners = 1000;

/// Skin k (0 the outer, 1 the inner) of panel p of type value t.
std::uint32_t Skin(int panelType, int skin, int panel);
/// Part i of the section at index s.
std::uint32_t SectionPart(int section, int part);
/// The unit's own part at index `part`.
std::uint32_t UnitSheet(int part);
} // namespace tree_code

/// Indexes into the trees' image list.
namespace tree_image {
inline constexpr int Default = 0;
inline constexpr int OpenFolder = 18;
inline constexpr int Folder = 19;
inline constexpr int Part = 20;
inline constexpr int SelectedFolder = 21;
inline constexpr int Face = 22;
inline constexpr int OverLimit = 23; ///< a part longer than its limit
inline constexpr int Frame = 24;
inline constexpr int PlainPanel = 20; ///< of a panel type of value 0; the others show 22 and 19
inline constexpr int DoorPanel = 21;
inline constexpr int Count = 25;
} // namespace tree_image

enum class TreeMode { Parts = 1, Panels = 2 };

struct TreeItem {
    QString text;
    std::uint32_t code = 0;
    int image = tree_image::Default;
    int selectedImage = tree_image::Default;
    int parent = -1; ///< index in `SheetMetalTree::items`; -1 for a root
    std::vector<int> children;
    bool expanded = false;
    int panelPlace = -1; ///< of a developed panel under a module wall: its `PanelPlace::Id()`
};

/// One tree, its items in the order they were inserted.
class SheetMetalTree {
public:
    std::vector<TreeItem> items;
    int itemCount = 0; ///< every item inserted, roots included: the export run's progress total

    /// Empties the tree and, for mode 1 or 2, fills it from the current unit. The parts tree rewrites the unit's own
    /// part list, as the drawing of its items needs.
    void Fill(COffer& offer, int mode);
    void Clear();

    std::vector<int> Roots() const;
    /// The code of an item's parent, or `missing` for a root.
    std::uint32_t ParentCode(int item, std::uint32_t missing) const;
    /// The item after this one among its siblings, or -1.
    int NextSibling(int item) const;

    int Insert(int parent, const QString& text, std::uint32_t code, int image, int selectedImage);
    int Insert(int parent, const QString& text, std::uint32_t code, int image = tree_image::Default)
    {
        return Insert(parent, text, code, image, image);
    }
    /// The item of a root with that code, or -1.
    int FindRoot(std::uint32_t code) const;
};

/// The material text of a material code, as the panel texts use it.
QString GetMaterialText(int material);

} // namespace panel
