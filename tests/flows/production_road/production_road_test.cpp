// The production office's day in the main window, once in Italian and once in English: the reference unit is brought
// in, its production drawing looked at, a profile moved in the production panel and saved, found again after a
// restart, and every file that the workshop and the order system get is written and read back by an outside reader:
// the drawing and the sheet-metal parts by ezdxf, the bills by openpyxl, the 3-D model by Open CASCADE's reader, the
// job order by PostgreSQL, the shared offer by a second office. Each stage is kept among the artifacts, to be looked
// at.

#include "azurite_server.h"
#include "order_server.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/installation/installation.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/thread_job.h"
#include "office/sharing/cloud_credentials.h"
#include "office/sharing/cloud_manager.h"
#include "production/drawing/ui/production_drawing_view.h"
#include "production/exports/unit_xml.h"
#include "production/model3d/model3d_folders.h"
#include "production/panel/ui/production_panel_view.h"
#include "production/panel/ui/sheet_metal_bar.h"
#include "support/outside_dxf_reader.h"
#include "support/python_reader.h"
#include "support/sample_offers.h"
#include "support/step_reader.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "ui/controls/result_table.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

constexpr double kProfileMove = 100; ///< mm, along the unit
constexpr int kTitleScale = 50;      ///< the 1:N that the production office chooses for the title block

/// The files of a folder, at any depth, whose names match, newest last.
QStringList FilesIn(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

/// The texts of a drawing's model space, as the outside reader gives them.
QStringList TextsOf(const QJsonObject& drawing)
{
    QStringList texts;
    for (const QJsonObject& text : EntitiesOfType(drawing["entities"].toArray(), "TEXT"))
        texts << text["text"].toString();
    return texts;
}

/// The texts of a layer that run into a vertical line of their cells or into the next text on their line, to ezdxf,
/// counting 0.7 of a text's height for a character, as a common CAD font draws them.
const QString kCrowdedTexts = R"(
import json, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
layer = sys.argv[2]
verticals = []
def segment(a, b):
    if abs(a[0] - b[0]) < 1e-6:
        verticals.append((a[0], min(a[1], b[1]), max(a[1], b[1])))
for e in msp.query(f'LINE[layer=="{layer}"]'):
    segment(e.dxf.start, e.dxf.end)
for e in msp.query(f'LWPOLYLINE[layer=="{layer}"]'):
    points = list(e.get_points('xy'))
    if e.closed:
        points.append(points[0])
    for a, b in zip(points, points[1:]):
        segment(a, b)
texts = []
for e in msp.query(f'TEXT[layer=="{layer}"]'):
    text = e.dxf.text.strip()
    if not text:
        continue
    h = e.dxf.height
    lead = (len(e.dxf.text) - len(e.dxf.text.lstrip())) * 0.7 * h
    left = e.dxf.insert.x + lead
    texts.append((text, left, left + 0.7 * h * len(text), e.dxf.insert.y + h / 2))
faults = []
for text, left, right, middle in texts:
    for x, low, high in verticals:
        if low < middle < high and left < x < right:
            faults.append(f'"{text}" runs over a line')
            break
    for other, oleft, oright, omiddle in texts:
        if abs(omiddle - middle) < 1e-6 and left < oleft < right:
            faults.append(f'"{text}" runs into "{other}"')
print(json.dumps({'texts': len(texts), 'faults': faults}))
)";

/// The holes of a flat sheet that lie off the sheet: their centres outside the box of its outline, to ezdxf.
const QString kHolesOffTheSheet = R"(
import json, sys, ezdxf
from ezdxf import bbox
msp = ezdxf.readfile(sys.argv[1]).modelspace()
outline = bbox.extents(e for e in msp if e.dxftype() == 'LINE')
off = [[c.dxf.center.x, c.dxf.center.y] for c in msp.query('CIRCLE')
       if outline.has_data and not outline.inside(c.dxf.center)]
print(json.dumps({'off': off}))
)";

/// What openpyxl finds in a workbook: its sheets, each with its count of filled cells.
QJsonObject ReadWorkbook(const QString& path)
{
    static const QString script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({ws.title: sum(1 for row in ws.iter_rows() for c in row if c.value not in (None, ''))
                  for ws in book.worksheets}))
)";
    return RunPythonReader(script, {path});
}

/// How many transport modules (sections of the casing) the unit's XML description lists, to Python's own parser.
const QString kModulesOfXml = R"(
import json, sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
print(json.dumps({'modules': sum(1 for e in root.iter('Section'))}))
)";

class ProductionRoadFlow : public FlowTest {
protected:
    CProduzioneDwgView& DrawingView() const { return ui::Find<CProduzioneDwgView>(Frame(), "productionDrawing"); }
    CWorkspaceLamBar& Pane() const { return ui::Find<CWorkspaceLamBar>(Frame(), "sheetMetalPane"); }
    QTableWidget& Omegas() const { return ui::Find<QTableWidget>(Frame(), "omegaGrid"); }

    /// Presses the OK of a dialog's standard buttons.
    static void Confirm(QWidget& dialog)
    {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    void Shot(const QString& stage) { ui::Screenshot(Frame(), Name(stage)); }

    /// Keeps a copy of a file that the workshop gets among the artifacts, to be opened in an outside program.
    void Keep(const QString& path) const
    {
        const QString copy = ArtifactPath(Name("files/") + QFileInfo(path).fileName());
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy)) << path.toStdString();
    }
    QString Name(const QString& stage) const { return "production_" + m_language + '_' + stage; }

    /// Brings the reference offer in from its transfer file, and opens it.
    void ImportReferenceUnit()
    {
        messages.Expect(m_italian ? "importat" : "imported");
        const ui::WhenDialogOpens import("importOffer", [](QWidget& dialog) {
            ui::Enter(dialog, "path", SampleOfferPath(kReferenceUnitOffer));
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "importOffer");
        OpenFirstOffer();
        ASSERT_TRUE(Offer().HasPrice());
        Shot("opened");
    }

    void OpenFirstOffer()
    {
        const ui::WhenDialogOpens chooser("offerChooser", [](QWidget& dialog) {
            ui::ClickRow(dialog, "offers", 0);
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "openOffer");
    }

    void EnterProduction(const QString& stage)
    {
        ui::Trigger(Frame(), "switchProduction");
        ASSERT_TRUE(Offer().modes.production);
        ASSERT_TRUE(ui::IsShown(Frame(), "productionPanel"));
        ASSERT_TRUE(ui::IsShown(Frame(), "sheetMetalPane"));
        Shot(stage);
    }

    /// The grid row of the first vertical profile of the shown side that stands inside a module.
    int InnerVerticalProfile() const
    {
        QTableWidget& omegas = Omegas();
        for (int row = 0; row < omegas.rowCount(); ++row)
            if (omegas.item(row, CProduzioneInfoView::OmegaHorizontal)->checkState() == Qt::Unchecked &&
                omegas.item(row, CProduzioneInfoView::OmegaX)->text().toDouble() > 100)
                return row;
        return -1;
    }

    /// With move-adjacent on, moves the profile along the unit and saves the production changes. Answers its new X.
    double MoveAndSaveProfile(int row)
    {
        ui::Click(Frame(), "moveAdjacent");
        EXPECT_TRUE(ui::Find<QCheckBox>(Frame(), "moveAdjacent").isChecked());
        QTableWidget& omegas = Omegas();
        const double moved = omegas.item(row, CProduzioneInfoView::OmegaX)->text().toDouble() + kProfileMove;
        omegas.item(row, CProduzioneInfoView::OmegaX)->setText(QString::number(moved));
        QApplication::processEvents();
        Shot("profile_moved");
        messages.Expect(m_italian ? "salvate con l'offerta" : "saved with the offer");
        ui::Click(Frame(), "saveProduction");
        Shot("saved");
        return moved;
    }

    /// Saves the drawing as DXF where the user names it, and reads it back.
    QJsonObject SaveDrawing(const QString& path)
    {
        ui::WhenDialogOpens save("saveDrawingDialog", [&](QWidget& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
        ui::Trigger(Frame(), "saveDrawing");
        EXPECT_TRUE(QFile::exists(path));
        return ReadWithOutsideReader(path);
    }

    /// Makes every sheet-metal drawing and bill that the pane's options offer.
    void ExportSheetMetal()
    {
        ui::WhenDialogOpens options("sheetMetalOptionsDialog", [this](QWidget& dialog) {
            ui::Click(dialog, "selectAll");
            ui::Screenshot(dialog, Name("sheet_metal_options"));
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Pane(), "sheetMetalOptions");
    }

    void ExportCasingBills()
    {
        ui::WhenDialogOpens bills("casingBills", [this](QWidget& dialog) {
            ui::Screenshot(dialog, Name("casing_bills"));
            Confirm(dialog);
        });
        ui::Trigger(Frame(), "casingBills");
    }

    void ExportModel()
    {
        ui::WhenDialogOpens model("model3dDialog", [this](QWidget& dialog) {
            ui::Screenshot(dialog, Name("model3d"));
            ui::Click(dialog, "create");
        });
        ui::Trigger(Frame(), "model3d");
    }

    void TransferOrder()
    {
        ui::WhenDialogOpens request("orderRequest", [this](QWidget& dialog) {
            ui::Click(dialog, "selectAll");
            ui::Screenshot(dialog, Name("order_request"));
            Confirm(dialog);
        });
        ui::Trigger(Frame(), "transferOrder");
    }

    /// The installation's account on the local storage server, as an office puts its own.
    static void UseStore(const AzuriteServer& server, int user, const QString& agency)
    {
        const StorageAccount account = server.Account();
        ASSERT_TRUE(WriteCloudCredentials(InstallationFolder() + kCredentialsFile, account.name, kAzuriteKey));
        WriteProfileString("Cloud", "TableEndpoint", account.tableEndpoint.toString());
        WriteProfileString("Cloud", "BlobEndpoint", account.blobEndpoint.toString());
        WriteProfileInt("Options", "IDUTENTE", user);
        WriteProfileString("Options", "AGENZIA", agency);
        WriteProfileInt("Settings", "VersionValuta", 1);
    }

    /// Shares the open offer; another office takes it, and answers the number it gets there.
    int ShareWithAnotherOffice(const AzuriteServer& cloud)
    {
        messages.Expect(m_italian ? "Condividere l'offerta" : "Share the offer", Answer::Yes);
        messages.Expect(m_italian ? "L'offerta è condivisa" : "The offer is shared");
        ui::Trigger(Frame(), "remoteSend");
        ApplicationJob().Wait();
        EXPECT_FALSE(Offer().IsSaved()) << "a shared offer leaves this workstation";

        UseStore(cloud, kOtherUser, kOtherAgency);
        const ui::WhenDialogOpens pick("remoteProject", [this](QWidget& dialog) {
            ui::Choose(dialog, "agency", 1);
            ui::Screenshot(dialog, Name("remote_projects"));
            ui::ClickRow(dialog, "remoteProjects", 0);
            ui::Click(dialog, "ok");
        });
        messages.Expect(m_italian ? "Aprire il progetto scelto?" : "Open the chosen project?", Answer::Yes);
        ui::Trigger(Frame(), "remoteProject");
        EXPECT_TRUE(Offer().IsSaved());
        return Offer().header.IDOffer;
    }

    static constexpr int kUser = 11;
    static constexpr char kAgency[] = "0010";
    static constexpr int kOtherUser = 21;
    static constexpr char kOtherAgency[] = "0020";

    /// The whole day in the program's language.
    void Day(const char* language)
    {
        m_italian = language == QLatin1String(kItalian);
        m_language = m_italian ? "it" : "en";
        OrderServer orders;
        AzuriteServer cloud;
        StartAsUser(language);
        UseStore(cloud, kUser, kAgency);
        StartAsUser(language); // which connects to the store
        ASSERT_TRUE(CloudManager().IsConnected());
        SetConfigString("ORDERDATABASE", orders.Connection());
        ImportReferenceUnit();

        // The drawing, and a profile moved in the panel, saved with the offer.
        EnterProduction("drawing");
        const int row = InnerVerticalProfile();
        ASSERT_GE(row, 0) << "the unit has a vertical profile between its sections";
        const double moved = MoveAndSaveProfile(row);
        ui::Trigger(Frame(), "switchProduction");
        EXPECT_FALSE(Offer().modes.production);
        messages.Expect(m_italian ? "dati di produzione" : "production data", Answer::Yes);
        {
            const ui::WhenDialogOpens sheet("offerSheet", [this](QWidget& dialog) {
                ui::Screenshot(dialog, Name("offer_sheet"));
                ui::Click(dialog, "ok");
            });
            ui::Trigger(Frame(), "save");
        }
        ASSERT_TRUE(Offer().IsSaved());

        // Found again after a restart, with the moved profile.
        StartAsUser(language);
        SetConfigString("ORDERDATABASE", orders.Connection()); // the start read the brand's settings again
        OpenFirstOffer();
        messages.Expect(m_italian ? "Caricare le modifiche?" : "Load the changes?", Answer::Yes);
        EnterProduction("reopened");
        EXPECT_DOUBLE_EQ(Omegas().item(row, CProduzioneInfoView::OmegaX)->text().toDouble(), moved);

        // What the workshop gets: the drawing with its title block filled, at the scale chosen in the panel.
        ui::Choose(Frame(), "titleScale", kTitleScale);
        const QTemporaryDir folder;
        const QJsonObject drawing = SaveDrawing(folder.filePath("unit.dxf"));
        EXPECT_TRUE(OpensClean(drawing));
        EXPECT_GT(EntitiesOfType(drawing["entities"].toArray(), "INSERT").size(), 50u);
        const QStringList texts = TextsOf(drawing);
        for (const QString& filled : {Format("1:%d", kTitleScale), Offer().header.Cliente, QString("10000 m³/h")})
            EXPECT_TRUE(texts.contains(filled)) << filled.toStdString() << " in " << texts.join(" | ").toStdString();
        const QJsonObject crowded = RunPythonReader(kCrowdedTexts, {folder.filePath("unit.dxf"), "TABELLA"});
        EXPECT_GT(crowded["texts"].toInt(), 50);
        for (const auto& fault : crowded["faults"].toArray())
            ADD_FAILURE() << fault.toString().toStdString();
        Keep(folder.filePath("unit.dxf"));
        // Every message that is not announced fails the test.
        messages.Allow(m_italian ? "Esportazione completata in" : "Export completed in");
        // The casing marks no punchings on its profiles: the punching file is not written, and the user is told.
        messages.Expect(m_italian ? "non hanno forature" : "carry no punchings");
        ExportSheetMetal();
        const QStringList parts = FilesIn(FolderPath(Folder::SheetMetalCad), {"*.dxf"});
        EXPECT_GT(parts.size(), 10);
        for (const QString& part : parts) {
            EXPECT_TRUE(OpensClean(ReadWithOutsideReader(part))) << part.toStdString();
            EXPECT_EQ(RunPythonReader(kHolesOffTheSheet, {part})["off"].toArray(), QJsonArray()) << part.toStdString();
            Keep(part);
        }
        messages.Expect(m_italian ? "File XML della macchina scritto in" : "XML file is written to");
        ui::Click(Frame(), "generateXml");
        const QStringList xml = FilesIn(FolderPath(Folder::Xml), {"*.xml"});
        ASSERT_EQ(xml.size(), 1);
        Keep(xml.front());
        EXPECT_GT(RunPythonReader(kModulesOfXml, {xml.front()})["modules"].toInt(), 5);
        ui::Trigger(Frame(), "switchProduction");

        ExportCasingBills();
        for (const QString& book : FilesIn(FolderPath(Folder::Spreadsheets), {"*.xlsx"})) {
            const QJsonObject sheets = ReadWorkbook(book);
            EXPECT_FALSE(sheets.isEmpty()) << book.toStdString();
            Keep(book);
        }
        messages.Expect(m_italian ? "Modello 3D scritto in" : "3-D model written to");
        ExportModel();
        const QStringList models = FilesIn(Model3dOutputFolder(), {"*.stp", "*.step", "*.STEP"});
        ASSERT_FALSE(models.isEmpty());
        const std::optional<StepNode> model = ReadStepFile(models.last());
        ASSERT_TRUE(model);
        Keep(models.last());
        EXPECT_GT(model->Parts(), 100);
        // The model has the unit's size along, across and up, as the window states it, and every module stands in it.
        const QRegularExpressionMatch size =
            QRegularExpression(R"((\d+)x(\d+)x(\d+))").match(ui::TextOf(Frame(), "infoDimensions"));
        ASSERT_TRUE(size.hasMatch());
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(model->bounds.max[axis] - model->bounds.min[axis], size.captured(axis + 1).toDouble(), 1);
        for (const StepNode& module : model->children)
            EXPECT_TRUE(module.bounds.Inside(model->bounds, 0.5)) << module.name.toStdString();

        // The job order, and the offer shared with a second office.
        messages.Expect(m_italian ? "Inserimento completato" : "Entry completed");
        messages.Allow(m_italian ? "Articoli nuovi inseriti" : "New articles entered");
        TransferOrder();
        EXPECT_EQ(orders.Sql("SELECT count(*) FROM dbo_COMTESTA").toInt(), 1);
        const int offerId = Offer().header.IDOffer;
        EXPECT_NE(ShareWithAnotherOffice(cloud), offerId);
        messages.Expect(m_italian ? "Caricare le modifiche?" : "Load the changes?", Answer::Yes);
        EnterProduction("taken_by_another_office");
        EXPECT_DOUBLE_EQ(Omegas().item(row, CProduzioneInfoView::OmegaX)->text().toDouble(), moved)
            << "the production changes travel with the offer";
        ui::Trigger(Frame(), "switchProduction");
        Shot("end");
    }

    bool m_italian = true;
    QString m_language;
};

} // namespace

TEST_F(ProductionRoadFlow, InItalian)
{
    Day(kItalian);
}

TEST_F(ProductionRoadFlow, InEnglish)
{
    Day(kEnglish);
}
