#include "formats/cad/dxf_objects.h"

#include <dl_writer_ascii.h>

#include <algorithm>
#include <utility>

namespace cad::dxf {

namespace {

// The handles that dxflib keeps for these objects and for the space block records that its tables write.
namespace handle {
constexpr int None = 0;
constexpr int Root = 0x0C;
constexpr int Groups = 0x0D;
constexpr int PlotStyles = 0x0E;
constexpr int NormalPlotStyle = 0x0F;
constexpr int MlineStyles = 0x17;
constexpr int StandardMlineStyle = 0x18;
constexpr int PlotSettings = 0x19;
constexpr int Layouts = 0x1A;
constexpr int PaperSpaceRecord = 0x1B;
constexpr int FirstLayout = 0x1E;
constexpr int ModelSpaceRecord = 0x1F;
constexpr int ModelLayout = 0x22;
constexpr int SecondPaperSpaceRecord = 0x23;
constexpr int SecondLayout = 0x26;
} // namespace handle

using Entries = std::vector<std::pair<std::string, int>>;

/// The start of an object: its type, its handle and its owner's.
void Begin(DL_WriterA& out, const char* type, int own, int owner)
{
    out.dxfString(0, type);
    out.dxfHex(5, own);
    out.dxfHex(330, owner);
}

void Dictionary(DL_WriterA& out, int own, int owner, const Entries& entries, const char* kind = "DICTIONARY")
{
    Begin(out, kind, own, owner);
    out.dxfString(100, "AcDbDictionary");
    out.dxfInt(281, 1); // entries kept when their owner goes
    for (const auto& [name, entry] : entries) {
        out.dxfString(3, name);
        out.dxfHex(350, entry);
    }
}

struct LayoutRecord {
    int own;
    const char* name;
    int tab;
    int blockRecord;
    bool model;
    bool wide; ///< A3's limits and extents that are not yet known, as a new drawing's first paper layout has
};

void Point(DL_WriterA& out, int code, double x, double y) // a 2-D point
{
    out.dxfReal(code, x);
    out.dxfReal(code + 10, y);
}

void Point(DL_WriterA& out, int code, double x, double y, double z)
{
    Point(out, code, x, y);
    out.dxfReal(code + 20, z);
}

/// A layout with an empty page setup, as a drawing without print settings has.
void Layout(DL_WriterA& out, const LayoutRecord& layout)
{
    constexpr int kPaperFlags = 688, kModelFlags = 1712; // what a new drawing's layouts say of their printing
    constexpr double kFar = 1e20;                        // extents not yet known
    Begin(out, "LAYOUT", layout.own, handle::Layouts);
    out.dxfString(100, "AcDbPlotSettings");
    out.dxfString(1, "");
    out.dxfString(2, "none_device");
    out.dxfString(4, "");
    out.dxfString(6, "");
    for (const int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141})
        out.dxfReal(code, 0.0);
    out.dxfReal(142, 1.0);
    out.dxfReal(143, 1.0);
    out.dxfInt(70, layout.model ? kModelFlags : kPaperFlags);
    out.dxfInt(72, 0);
    out.dxfInt(73, 0);
    out.dxfInt(74, layout.model ? 0 : 5);
    out.dxfString(7, "");
    out.dxfInt(75, layout.model ? 0 : 16);
    out.dxfReal(147, 1.0);
    out.dxfReal(148, 0.0);
    out.dxfReal(149, 0.0);
    out.dxfString(100, "AcDbLayout");
    out.dxfString(1, layout.name);
    out.dxfInt(70, 1);
    out.dxfInt(71, layout.tab);
    Point(out, 10, 0, 0); // limits
    Point(out, 11, layout.wide ? 420.0 : 12.0, layout.wide ? 297.0 : 9.0);
    Point(out, 12, 0, 0, 0); // insertion base
    const double far = layout.wide ? kFar : 0;
    Point(out, 14, far, far, far); // extents
    Point(out, 15, -far, -far, -far);
    out.dxfReal(146, 0.0);
    Point(out, 13, 0, 0, 0); // its coordinate system
    Point(out, 16, 1, 0, 0);
    Point(out, 17, 0, 1, 0);
    out.dxfInt(76, 0);
    out.dxfHex(330, layout.blockRecord);
}

} // namespace

void WriteObjects(DL_WriterA& out, const std::vector<GroupRecord>& groups)
{
    // The groups, then the variables' dictionary and its two entries take the next free handles, in this order.
    const int firstGroup = static_cast<int>(out.getNextHandle());
    const int variables = firstGroup + static_cast<int>(groups.size());
    const int associative = variables + 1, hiddenText = variables + 2;

    out.dxfString(0, "SECTION");
    out.dxfString(2, "OBJECTS");
    Dictionary(out, handle::Root, handle::None,
               {{"ACAD_GROUP", handle::Groups},
                {"ACAD_LAYOUT", handle::Layouts},
                {"ACAD_MLINESTYLE", handle::MlineStyles},
                {"ACAD_PLOTSETTINGS", handle::PlotSettings},
                {"ACAD_PLOTSTYLENAME", handle::PlotStyles},
                {"AcDbVariableDictionary", variables}});
    Entries named;
    for (const GroupRecord& group : groups)
        named.emplace_back(group.name, firstGroup + static_cast<int>(named.size()));
    Dictionary(out, handle::Groups, handle::Root, named);
    for (const GroupRecord& group : groups) {
        out.dxfString(0, "GROUP");
        out.handle();
        out.dxfHex(330, handle::Groups);
        out.dxfString(100, "AcDbGroup");
        out.dxfString(300, "");
        out.dxfInt(70, 0); // named
        out.dxfInt(71, 1); // selectable
        for (const unsigned long member : group.members)
            out.dxfHex(340, static_cast<int>(member));
    }

    Dictionary(out, handle::PlotStyles, handle::Root, {{"Normal", handle::NormalPlotStyle}}, "ACDBDICTIONARYWDFLT");
    out.dxfString(100, "AcDbDictionaryWithDefault");
    out.dxfHex(340, handle::NormalPlotStyle);
    Begin(out, "ACDBPLACEHOLDER", handle::NormalPlotStyle, handle::PlotStyles);

    Dictionary(out, handle::MlineStyles, handle::Root, {{"Standard", handle::StandardMlineStyle}});
    Begin(out, "MLINESTYLE", handle::StandardMlineStyle, handle::MlineStyles);
    out.dxfString(100, "AcDbMlineStyle");
    out.dxfString(2, "STANDARD");
    out.dxfInt(70, 0);
    out.dxfString(3, "");
    out.dxfInt(62, 256);
    out.dxfReal(51, 90.0); // start and end angles
    out.dxfReal(52, 90.0);
    out.dxfInt(71, 2); // two lines, half a unit either side
    for (const double offset : {0.5, -0.5}) {
        out.dxfReal(49, offset);
        out.dxfInt(62, 256);
        out.dxfString(6, "BYLAYER");
    }

    Dictionary(out, handle::PlotSettings, handle::Root, {});
    Dictionary(out, handle::Layouts, handle::Root,
               {{"Layout1", handle::FirstLayout}, {"Layout2", handle::SecondLayout}, {"Model", handle::ModelLayout}});
    for (const LayoutRecord& layout :
         {LayoutRecord{handle::FirstLayout, "Layout1", 1, handle::PaperSpaceRecord, false, true},
          LayoutRecord{handle::ModelLayout, "Model", 0, handle::ModelSpaceRecord, true, false},
          LayoutRecord{handle::SecondLayout, "Layout2", 2, handle::SecondPaperSpaceRecord, false, false}})
        Layout(out, layout);

    out.dxfString(0, "DICTIONARY");
    out.handle();
    out.dxfHex(330, handle::Root);
    out.dxfString(100, "AcDbDictionary");
    out.dxfInt(281, 1);
    out.dxfString(3, "DIMASSOC");
    out.dxfHex(350, associative);
    out.dxfString(3, "HIDETEXT");
    out.dxfHex(350, hiddenText);
    // Dimensions are objects of their own, not tied to what they measure.
    for (const char* value : {"1", "2"}) {
        out.dxfString(0, "DICTIONARYVAR");
        out.handle();
        out.dxfHex(330, variables);
        out.dxfString(100, "DictionaryVariables");
        out.dxfInt(280, 0);
        out.dxfString(1, value);
    }
}

} // namespace cad::dxf
