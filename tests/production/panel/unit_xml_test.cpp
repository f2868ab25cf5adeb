/*
 * Exports a unit to XML and reads it back with Python's parser, so that the checks do not rest on
 * the code that wrote the file. The first fixture compares the parsed values with the offer's
 * fields, as strings so that number formats count too, and looks at the raw bytes for encoding and
 * line ends. The second also takes the unit's 3-D model and checks that each module fills the same
 * place in both. The two scripts each print one JSON object, which RunPythonReader hands back.
 */
#include "production/exports/unit_xml.h"

#include "model/casing/cased_unit.h"
#include "support/files.h"
#include "support/model_export.h"
#include "support/python_reader.h"
#include "support/sample_test.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

/// Reads the file with Python's own XML parser: the root's attributes in order, the unit's leaves, and each
/// section's leaves, box attributes in order and faces with their openings.
constexpr char kReader[] = R"(
import json, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
unit = root.find('Unit')
def box(e): return [[k, v] for k, v in e.attrib.items()]
def face(f): return {'id': f.findtext('ID'), 'openings': [
    {'type': o.findtext('Type'), 'pos': box(o.find('Position')), 'dim': box(o.find('Dimension'))} for o in f.findall('Opening')]}
print(json.dumps({
  'root': [k for k in root.attrib], 'id': root.findtext('Id'), 'description': root.findtext('Description'),
  'unit': {c.tag: c.text for c in unit if c.tag != 'Section'},
  'sections': [{'id': s.findtext('Id'), 'weight': s.findtext('Weight'), 'position': box(s.find('Position')),
                'dimension': box(s.find('Dimension')), 'corner': box(s.find('Corner')),
                'faces': [face(f) for f in s.findall('Face')]} for s in unit.findall('Section')]}))
)";

// Fills the header after the unit is computed, with values whose form in the file can be told
// beforehand. Tests change the offer further and then call Read, which exports it as it stands at
// that moment.
class UnitXml : public CasedUnitTest {
protected:
    UnitXml()
    {
        AddTypicalSections();
        Compute();
        // The id joins the last two digits of the year and the offer's number: 2026 and 14 give
        // 26-14.
        offer.header.ANNO = 2026;
        offer.header.PROGR = 14;
        // The accented letter tries the encoding, the ampersand and angle brackets the escaping,
        // and the slash the file name, where it must not appear.
        offer.header.Riferimento = "Caffè & <Figli>/Nord";
        offer.unit.RIFERIMENTO = "UTA 1";
        offer.unit.NMACCHINE = 2;
    }

    QJsonObject Read()
    {
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns one. After a failed export the reader is still started.
        EXPECT_TRUE(unit_xml::Export(offer, folder.path()));
        return RunPythonReader(kReader, {folder.filePath(unit_xml::FileName(offer))});
    }

    // Halves round away from zero, so 20.5 gives 21. QString::number writes six significant digits
    // by default, which is enough for whole numbers up to 999999.
    static QString whole(double value) { return QString::number(std::round(value)); }

    // Builds the name and value pairs as the reader lists them, in the order of the file: across,
    // up, along. The arguments follow that order too, so x comes last, and a file with the
    // attributes in another order fails the comparison.
    static QJsonArray Box(const QString& z, const QString& y, const QString& x, bool position)
    {
        const QStringList names = position ? QStringList{"POSZ", "POSY", "POSX"} : QStringList{"Dimz", "Dimy", "Dimx"};
        return {QJsonArray{names[0], z}, QJsonArray{names[1], y}, QJsonArray{names[2], x}};
    }

    QTemporaryDir folder;
};

TEST_F(UnitXml, TheReferenceUnitIsDescribedModuleByModuleAsItsCasingStands)
{
    // A reference into the offer's own casing, so the edits below are what Read exports.
    std::vector<svilPann>& side = Module(0).pareti[wall::SideB].pannelli;
    ASSERT_GE(side.size(), 3u);
    side[0].lavorazioni = {{.tipo = 2, .x = 100, .y = 200, .sx = 300, .sy = 150},
                           {.tipo = 3, .x = 10, .y = 20, .sx = 30, .sy = 30}};
    // This machining must not turn up in the file: the three openings counted at the end are the
    // first panel's two and the third panel itself.
    side[1].lavorazioni = {{.tipo = 3, .x = 5, .y = 5, .sx = 10, .sy = 10}};
    side[2].bEmpty = true;
    const QJsonObject xml = Read();

    // ElementTree writes a prefixed attribute with its namespace in braces and does not report the
    // xmlns declaration as an attribute, so a single name is left.
    EXPECT_EQ(xml["root"].toArray(),
              (QJsonArray{"{http://www.w3.org/2001/XMLSchema-instance}noNamespaceSchemaLocation"}));
    EXPECT_EQ(xml["id"].toString(), "26-14");
    EXPECT_EQ(xml["description"].toString(), "Caffè & <Figli>/Nord");
    const QJsonObject unitFields = xml["unit"].toObject();
    EXPECT_EQ(unitFields["Description"].toString(), "UTA 1");
    EXPECT_EQ(unitFields["Quantity"].toString(), "2");
    EXPECT_EQ(unitFields["Unit_Length"].toString(), QString::number(offer.layout.length));
    EXPECT_EQ(unitFields["Unit_Width"].toString(),
              QString::number(offer.GetBaseInt(kWholeUnit) + offer.GetSpessPannPos()));
    EXPECT_EQ(unitFields["Id"].toString(), QString::number(offer.unit.POSMACCHINA));
    // The height expected below is that of a unit with one deck, so a stacked one stops the test
    // here.
    ASSERT_FALSE(offer.IsStacked());
    EXPECT_EQ(unitFields["Unit_Height"].toString(),
              QString::number(offer.unit.AltezzaMacchina + offer.GetAltezzaBasamento()));
    EXPECT_EQ(unitFields["Unit_Weight"].toString(), whole(offer.totals.m_peso));

    const QJsonArray sections = xml["sections"].toArray();
    ASSERT_EQ(sections.size(), static_cast<int>(State().m_moduli.size()));
    const double p = offer.GetProf();
    for (int index = 0; index < sections.size(); ++index) {
        const QJsonObject section = sections[index].toObject();
        const infoPannelliSezione& module = Module(index);
        EXPECT_EQ(section["id"].toString(), QString::number(index + 1));
        EXPECT_EQ(section["position"].toArray(),
                  Box(whole(module.offsetLato), whole(module.posY), whole(module.posX), true));
        // Width and length get the profile's depth p at both ends, while the height is taken as it
        // is. With p = 50, a module 1000 wide, 1200 high and 800 long reads 1100, 1200 and 900.
        EXPECT_EQ(section["dimension"].toArray(),
                  Box(whole(module.larghezza + 2 * p), whole(module.altezza), whole(module.lunghezza + 2 * p), false));
        EXPECT_EQ(section["corner"].toArray(), Box(whole(p), whole(p), whole(p), false));
        EXPECT_EQ(section["weight"].toString(), whole(module.peso));
        const QJsonArray faces = section["faces"].toArray();
        ASSERT_EQ(faces.size(), 6);
        // The faces stand in the order of the wall constants, which is why those constants index
        // the array below.
        EXPECT_EQ(faces[0].toObject()["id"].toString(), "Front");
        EXPECT_EQ(faces[5].toObject()["id"].toString(), "Bottom");
        // No inlet or outlet panels here: each end is an opening of the whole face.
        const QJsonArray inlet = faces[wall::Inlet].toObject()["openings"].toArray();
        // The opening of an end is the clear space inside the frame: the height loses p at both
        // ends and the width, which does not include p, stays. With p = 50, a module 1000 wide and
        // 1200 high gives 1100 by 1000.
        ASSERT_EQ(inlet.size(), 1);
        EXPECT_EQ(inlet[0].toObject()["dim"].toArray(),
                  Box("0", whole(module.altezza - 2 * p), whole(module.larghezza), false));
    }
    const QJsonArray openings = sections[0].toObject()["faces"].toArray()[wall::SideB].toObject()["openings"].toArray();
    ASSERT_EQ(openings.size(), 3) << "both machinings of the first panel and the left-out third";
    // The tipo of a machining decides the word: 2 gives Rect and 3 gives Circular.
    EXPECT_EQ(openings[0].toObject()["type"].toString(), "Rect");
    // Positions carry one decimal and the height and width none. The machining at x 100, y 200 of
    // 300 by 150 gives 200.0 and 100.0 for the position, then 150 and 300, as y comes before x.
    EXPECT_EQ(openings[0].toObject()["pos"].toArray(), Box("0.0", "200.0", "100.0", true));
    EXPECT_EQ(openings[0].toObject()["dim"].toArray(), Box("0.0", "150", "300", false));
    EXPECT_EQ(openings[1].toObject()["type"].toString(), "Circular");
    // A panel marked as empty becomes an opening of its own clear size.
    EXPECT_EQ(openings[2].toObject()["dim"].toArray(), Box("0.0", whole(side[2].lucey), whole(side[2].lucex), false));
    EXPECT_TRUE(sections[1].toObject()["faces"].toArray()[wall::SideB].toObject()["openings"].toArray().isEmpty());
}

TEST_F(UnitXml, TheFileIsUtf8WithCrLfAndNoFinalLineEndAndItsNameIsClean)
{
    const QByteArray document = unit_xml::Document(offer);
    EXPECT_TRUE(document.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<AHUProject xsi:noNamespaceSchemaLocation="
        "\"MorvexAHUDefinition-V1.xsd\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n\t<Id>"));
    EXPECT_TRUE(document.endsWith("\t</Unit>\r\n</AHUProject>"));
    EXPECT_FALSE(document.contains("\n\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(document.count('\n'), document.count("\r\n"));
    // The two escaped bytes are the accented letter in UTF-8. The closing angle bracket stays as
    // it is, which XML allows in text.
    EXPECT_TRUE(document.contains("<Description>Caff\xc3\xa8 &amp; &lt;Figli>/Nord</Description>"));
    EXPECT_TRUE(document.contains("\t\t\t<Position POSZ=\"0\" POSY=\"0\" POSX=\"0\"></Position>"));
    EXPECT_FALSE(unit_xml::FileName(offer).contains('/'));
    EXPECT_TRUE(unit_xml::FileName(offer).startsWith("26-14-"));
    // Without a reference the name ends on the offer's number, not on a dash.
    offer.header.Riferimento.clear();
    EXPECT_EQ(unit_xml::FileName(offer), "26-14.xml");
}

TEST_F(UnitXml, ModulesLeftOutKeepTheirNumber)
{
    Module(0).nascosto = true;
    const QJsonArray sections = Read()["sections"].toArray();
    ASSERT_EQ(sections.size(), 1);
    // The id names the module and not its place in the file. CheckAgainst below relies on this
    // when it finds a module of the 3-D model by its id.
    EXPECT_EQ(sections[0].toObject()["id"].toString(), "2");
}

TEST_F(UnitXml, AFileThatCannotBeCreatedIsReported)
{
    messages.Expect("Unable to open output file");
    // The subfolder is never made, so the file cannot be opened there.
    EXPECT_FALSE(unit_xml::Export(offer, folder.filePath("missing")));
}

/// Reads each module's box, mm, as Python's XML parser gives its attributes: x, y, z from and to.
constexpr char kModuleBoxes[] = R"(
import json, sys, xml.etree.ElementTree as ET
boxes = []
for s in ET.parse(sys.argv[1]).getroot().find('Unit').findall('Section'):
    p, d = s.find('Position').attrib, s.find('Dimension').attrib
    at = [float(p['POSX']), float(p['POSY']), float(p['POSZ'])]
    size = [float(d['Dimx']), float(d['Dimy']), float(d['Dimz'])]
    boxes.append({'id': s.findtext('Id'), 'from': at, 'to': [a + b for a, b in zip(at, size)]})
print(json.dumps({'modules': boxes}))
)";

/// A unit's XML read by Python's parser against its 3-D model read back by the modelling kernel's own reader: each
/// module's box where the model has its frame, along, up and across, and none in another.
class ModulesInXml : public SampleTest {
protected:
    // Pairs the two descriptions by module number. The exporter has to be the one that wrote the
    // model behind root, because the names of each module's corner pieces are looked up in it. The
    // offer must not change between the two exports, or the boxes would no longer match.
    void CheckAgainst(COffer& offer, const StepNode& root, const C3DSolidExporter& exporter)
    {
        QTemporaryDir folder;
        ASSERT_TRUE(unit_xml::Export(offer, folder.path()));
        const QJsonArray modules =
            RunPythonReader(kModuleBoxes, {folder.filePath(unit_xml::FileName(offer))})["modules"].toArray();
        ASSERT_EQ(modules.size(), static_cast<int>(root.children.size()));
        constexpr double kRounding = 0.6;       // the XML's whole mm against the read-back bounds
        constexpr int kModelAxis[] = {0, 2, 1}; // the XML's along, up and across
        const auto at = [](const QJsonObject& module, const char* end, int axis) {
            return module[end].toArray()[axis].toDouble();
        };
        for (int i = 0; i < modules.size(); ++i) {
            const QJsonObject module = modules[i].toObject();
            const int number = module["id"].toString().toInt();
            // The number is padded to two digits, so module 3 is looked for as modulo_03:1.
            const StepNode* solid = root.Child(QString("modulo_%1:1").arg(number, 2, 10, QChar('0')));
            ASSERT_TRUE(solid) << i;
            // The module's frame, as its eight corner pieces stand: what it holds may reach out of it.
            StepBounds frame{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
            // The colon after the name keeps out pieces whose name only begins the same way.
            for (const StepNode& part : solid->children)
                if (part.name.startsWith(exporter.modules.at(number - 1).info.angolo + ':'))
                    for (int axis = 0; axis < 3; ++axis) {
                        frame.min[axis] = std::min(frame.min[axis], part.bounds.min[axis]);
                        frame.max[axis] = std::max(frame.max[axis], part.bounds.max[axis]);
                    }
            for (int axis = 0; axis < 3; ++axis) {
                // The axis table swaps the last two: the XML's axis 1, up, is compared with the
                // model's axis 2, and across with the model's axis 1.
                EXPECT_NEAR(at(module, "from", axis), frame.min[kModelAxis[axis]], kRounding) << i << axis;
                EXPECT_NEAR(at(module, "to", axis), frame.max[kModelAxis[axis]], kRounding) << i << axis;
            }
            // Each pair is looked at once, the later module against the earlier ones. Two boxes
            // are apart as soon as one begins, on some axis, where the other ends or beyond it, so
            // modules that touch, 0 to 1000 and 1000 to 2000, pass.
            for (int j = 0; j < i; ++j) {
                const QJsonObject other = modules[j].toObject();
                bool apart = false;
                for (int axis = 0; axis < 3; ++axis)
                    apart = apart || at(module, "from", axis) >= at(other, "to", axis) ||
                            at(other, "from", axis) >= at(module, "to", axis);
                EXPECT_TRUE(apart) << "module " << module["id"].toString().toStdString() << " stands in module "
                                   << other["id"].toString().toStdString();
            }
        }
    }
};

// The two-deck reference unit: its upper deck's return module stands over the lower deck's fan module, at the far end
// of the upper line, not over the mixing box's lower part.
TEST_F(ModulesInXml, TheReferenceUnitsReturnModuleStandsOverTheFanModule)
{
    ReferenceModel model;
    ASSERT_TRUE(model.root);
    // The model brings offer, read-back tree and exporter together, so all three describe the same
    // unit.
    CheckAgainst(model.unit.offer, *model.root, model.exporter);
}

// A unit whose lines stand side by side: the further line beside the first, not on top of it.
TEST_F(ModulesInXml, ASideBySideUnitsFurtherLineStandsBesideTheFirst)
{
    TestUnit unit{5, 4400};
    AddSideBySidePlate(unit);
    ASSERT_GT(unit.offer.GetPrice(), Money());
    QTemporaryDir output;
    // Kept for the whole test, because CheckAgainst needs it again after the export for the names
    // of the corner pieces.
    C3DSolidExporter exporter;
    const auto root = ExportAndReadBack(exporter, output.path(), unit.offer);
    ASSERT_TRUE(root);
    CheckAgainst(unit.offer, *root, exporter);
}

} // namespace
