/*
 * Turns the current unit into an XML document in memory, then saves it as one file. Document
 * writes the project and unit data and calls WriteModule for the modules in use; that calls
 * WriteFace for each wall, which writes the holes through Opening. They all append to one
 * XmlWriter, so the order of calls is the order of the elements, and these three helpers close the
 * element they open. Write returns the failure as text, and Export shows that text to the user.
 */
#include "production/exports/unit_xml.h"

#include "core/messages.h"
#include "core/paths.h"
#include "formats/xml/xml_writer.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "production/model3d/module_info.h"

#include <QDir>
#include <QSaveFile>

namespace unit_xml {
namespace {

constexpr char kCannotOpen[] = "Unable to open output file";
constexpr char kSchema[] = "MorvexAHUDefinition-V1.xsd";
constexpr char kSchemaInstance[] = "http://www.w3.org/2001/XMLSchema-instance";
// Indexed by the wall number, so the names must stay in the order of the wall constants.
constexpr std::array<const char*, wall::Count> kFaceNames{"Front", "Right", "Back", "Left", "Top", "Bottom"};

/// Machining kinds that cut the panel through.
constexpr int kRoundCut = 1;
constexpr int kRectangularCut = 2;

// Rounds to the nearest whole number instead of cutting off: 1249.6 becomes "1250".
QString Whole(double value)
{
    return QString::asprintf("%.0f", value);
}
QString OneDecimal(double value)
{
    return QString::asprintf("%.1f", value);
}

// The arguments run z, y, x, that is across, up and along for a module; swapping two of them still
// compiles and gives a wrong document.
XmlWriter::Attributes Box(const QString& z, const QString& y, const QString& x, bool position)
{
    if (position)
        return {{"POSZ", z}, {"POSY", y}, {"POSX", x}};
    return {{"Dimz", z}, {"Dimy", y}, {"Dimx", x}};
}

void Opening(XmlWriter& xml, const QString& type, const XmlWriter::Attributes& position,
             const XmlWriter::Attributes& dimension)
{
    xml.Start("Opening");
    xml.Leaf("Type", type);
    xml.Leaf("Position", {}, position);
    xml.Leaf("Dimension", {}, dimension);
    xml.End();
}

bool CutsThrough(const svilPann& panel)
{
    return std::ranges::any_of(
        panel.lavorazioni, [](const lavPann& work) { return work.tipo == kRoundCut || work.tipo == kRectangularCut; });
}

// An inactive wall becomes a single opening over the whole face; an active one is searched panel
// by panel, and a panel neither cut through nor empty adds nothing.
void WriteFace(XmlWriter& xml, const infoPannelliSezione& module, int face, double profile)
{
    xml.Start("Face");
    xml.Leaf("ID", kFaceNames[face]);
    // With a module 1200 long, 800 wide and 1000 high and a profile of 50, SideB and SideD open
    // 900 by 1200, Top and Bottom 1200 by 800, and the remaining two 900 by 800.
    if (!module.pareteAttiva[face]) {
        const bool side = face == wall::SideB || face == wall::SideD;
        const bool horizontal = face == wall::Top || face == wall::Bottom;
        Opening(xml, "Rect", Box(Whole(0), Whole(0), Whole(0), true),
                Box(Whole(0), Whole(horizontal ? module.lunghezza : module.altezza - 2 * profile),
                    Whole(side ? module.lunghezza : module.larghezza), false));
    } else {
        for (const svilPann& panel : module.pareti[face].pannelli) {
            // Cuts are tested before bEmpty, so a panel that has both is described by its
            // machinings and not by its clear opening.
            if (CutsThrough(panel)) {
                for (const lavPann& work : panel.lavorazioni)
                    Opening(xml, work.tipo == kRectangularCut ? "Rect" : "Circular",
                            Box(OneDecimal(0), OneDecimal(work.y), OneDecimal(work.x), true),
                            Box(OneDecimal(0), Whole(work.sy), Whole(work.sx), false));
            } else if (panel.bEmpty) {
                Opening(xml, "Rect", Box(OneDecimal(panel.posz), OneDecimal(panel.posy), OneDecimal(panel.posx), true),
                        Box(OneDecimal(0), Whole(panel.lucey), Whole(panel.lucex), false));
            }
        }
    }
    xml.End();
}

void WriteModule(XmlWriter& xml, const COffer& offer, int index, double profile)
{
    const infoPannelliSezione& module = offer.Casing().m_moduli[index];
    const ModulePlace place = ModulePlaceInUnit(offer, index);
    xml.Start("Section");
    // Numbered from the module's place in the casing, not from the modules written: if the second
    // of three is hidden, the Ids are 1 and 3.
    xml.Leaf("Id", QString::number(index + 1));
    xml.Leaf("Position", {}, Box(Whole(place.across), Whole(place.up), Whole(place.along), true));
    // The record's width and length leave out the profiles while its height includes them, so only
    // those two grow: a width of 800 with a profile of 50 is written as 900.
    xml.Leaf("Dimension", {},
             Box(Whole(module.larghezza + 2 * profile), Whole(module.altezza), Whole(module.lunghezza + 2 * profile),
                 false));
    xml.Leaf("Corner", {}, Box(Whole(profile), Whole(profile), Whole(profile), false));
    xml.Leaf("Weight", Whole(module.peso));
    for (int face = 0; face < wall::Count; ++face)
        WriteFace(xml, module, face, profile);
    xml.End();
}

// The year loses its century without padding: 2026 and 14 give "26-14", 2009 and 14 give "9-14".
QString OfferCode(const COffer& offer)
{
    return QString("%1-%2").arg(offer.header.ANNO - 2000).arg(offer.header.PROGR);
}

} // namespace

QByteArray Document(const COffer& offer)
{
    XmlWriter xml;
    xml.Start("AHUProject", {{"xsi:noNamespaceSchemaLocation", kSchema}, {"xmlns:xsi", kSchemaInstance}});
    xml.Leaf("Id", OfferCode(offer));
    xml.Leaf("Description", offer.header.Riferimento);

    xml.Start("Unit");
    xml.Leaf("Id", QString::number(offer.unit.POSMACCHINA));
    xml.Leaf("Description", offer.unit.RIFERIMENTO);
    xml.Leaf("Quantity", QString::number(offer.unit.NMACCHINE));
    xml.Leaf("Unit_Length", QString::number(offer.layout.length));
    xml.Leaf("Unit_Width", QString::number(offer.GetBaseInt(kWholeUnit) + offer.GetSpessPannPos()));
    // A stacked unit counts the base frame's height twice: 2000 with frames of 100 gives 2200.
    const int baseFrames = offer.IsStacked() ? 2 : 1;
    xml.Leaf("Unit_Height", QString::number(offer.unit.AltezzaMacchina + baseFrames * offer.GetAltezzaBasamento()));
    xml.Leaf("Unit_Weight", Whole(offer.totals.m_peso));

    const double profile = offer.GetProf();
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (int index = 0; index < static_cast<int>(modules.size()); ++index)
        if (modules[index].inUso && !modules[index].nascosto)
            WriteModule(xml, offer, index, profile);
    return xml.Document();
}

QString FileName(const COffer& offer)
{
    // Cleaned after joining, so that a "/" in the customer reference cannot be taken for a folder.
    return CleanFileName(JoinNameFields({OfferCode(offer), offer.header.Riferimento}) + ".xml");
}

QString DefaultFolder()
{
    return FolderPath(Folder::Xml);
}

QString FilePath(const COffer& offer, const QString& folder)
{
    return QDir(folder).filePath(FileName(offer));
}

QString Write(const COffer& offer, const QString& folder)
{
    const QString path = FilePath(offer, folder);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // export leaves an earlier document intact.
    QSaveFile file(path);
    const QByteArray document = Document(offer);
    // The order matters: a short write stops before commit, and the unfinished file is then
    // discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        return QString("%1\n\n%2\n%3").arg(kCannotOpen, QDir::toNativeSeparators(path), file.errorString());
    return {};
}

bool Export(const COffer& offer, const QString& folder)
{
    const QString failure = Write(offer, folder);
    if (!failure.isEmpty())
        ShowError(failure);
    return failure.isEmpty();
}

} // namespace unit_xml
