// The catalogue's check drawings of the fan section: every motor's, or every fan's, blocks laid out on a grid, so that
// a block missing from the library shows; and the motors whose weight the catalogue lacks, which can be corrected
// from the weight of a motor of the same power and poles in a copy of the catalogue.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "model/casing/module.h"

#include <QDir>

namespace {

using enum FanMaker;

/// Where the blocks go: from `first` along x by `step`; past `last` back to `restart` and one `row` up.
struct Grid {
    double first, step, last, restart, row;
    double x = first, y = 0;

    void Next()
    {
        x += step;
        if (x > last) {
            x = restart;
            y += row;
        }
    }
};

constexpr Grid kMotorGrid{3000, 750, 6000, 3000, 950};
constexpr Grid kFanGrid{3000, 1500, 15000, 0, 1000};
/// Of the motors' blocks: the side views from the right and from the left, the plans from the right and the left.
constexpr int kLeftSideView = 3;
constexpr int kLeftPlanView = 5;

void AddBlock(infoPannelliSezione& module, const QString& name, int view, const Grid& grid, int position)
{
    infoDwg block;
    block.nome = name;
    block.posizione = view;
    block.x = grid.x;
    block.y = grid.y;
    block.sezione = position;
    module.disegno.push_back(block);
}

/// A motor that the catalogue gives no weight.
struct Weightless {
    QString model;
    double kw = 0;
    QString poles;
    int maker = 0;
    int id = 0;

    QString Line() const
    {
        return Format("%s - kw %.2f - poli %s - ditta %d - IDMOTORE %d", model, kw, poles, maker, id);
    }
};

QString Lines(const std::vector<Weightless>& motors)
{
    QStringList lines;
    for (const Weightless& motor : motors)
        lines << motor.Line();
    return lines.join(u'\n');
}

/// The catalogue's copy in which the weights are corrected; a setting names its folder.
QString CorrectionDatabase()
{
    return QDir(GetConfigString("CARTELLACORREZIONEMOTORI")).filePath("macchine.db");
}

void CorrectMotorWeights(std::vector<Weightless> motors)
{
    CDBCmdBase copy;
    const QString path = CorrectionDatabase();
    if (GetConfigString("CARTELLACORREZIONEMOTORI").isEmpty() || !QFileInfo::exists(path) || !copy.Open(path)) {
        ShowError("Impossibile eseguire la correzione automatica! Database non trovato!");
        return;
    }
    std::erase_if(motors, [&](const Weightless& motor) {
        const QString bare = QString(motor.poles).remove(u'/');
        const Row found =
            copy.QueryRow("SELECT PESO FROM [MOTORI] WHERE KW = ? AND (POLI = ? OR POLI = ?) AND PESO > 0",
                          {RoundDecimals(motor.kw, 2), motor.poles, bare});
        const double weight = found ? found.Double("PESO") : 0;
        return weight > 0 && motor.id > 0 &&
               copy.ExecuteSQL("UPDATE MOTORI SET PESO = ? WHERE IDMOTORE = ?", {RoundDecimals(weight, 2), motor.id});
    });
    if (!motors.empty())
        ShowWarning("Alcuni motori non sono stati corretti. Verificare manualmente il peso dei seguenti motori:\n" +
                    Lines(motors));
}

void CheckMotors(infoPannelliSezione& module, int position)
{
    Grid grid = kMotorGrid;
    for (const Row& row : CDBMacchine().OpenQuery(
             "SELECT MODELLO FROM [MOTORI] WHERE ATTIVO <> 0 GROUP BY MODELLO ORDER BY [MODELLO]")) {
        const QString model = row.Text("MODELLO");
        AddBlock(module, model + " LDX", cad_view::Side, grid, position);
        AddBlock(module, model + " LSX", kLeftSideView, grid, position);
        AddBlock(module, model + " PDX", cad_view::Plan, grid, position);
        AddBlock(module, model + " PSX", kLeftPlanView, grid, position);
        grid.Next();
    }

    std::vector<Weightless> weightless;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT [MODELLO], [PESO], [KW], [DITTA], [IDMOTORE], [POLI] FROM "
                                                  "[MOTORI] WHERE ATTIVO <> 0 ORDER BY [IDMOTORE]"))
        if (row.Double("PESO") <= 0)
            weightless.push_back(
                {row.Text("MODELLO"), row.Double("KW"), row.Text("POLI"), row.Int("DITTA"), row.Int("IDMOTORE")});
    if (weightless.empty())
        return;
    ShowWarning("Attenzione! Verificare il peso dei seguenti motori:\n" + Lines(weightless));
    if (AskYesNo("Eseguire la correzione automatica?", "CORREZIONE AUTOMATICA"))
        CorrectMotorWeights(std::move(weightless));
}

/// The name under which the library keeps a Gebhardt plug fan with its motor; empty for one that it does not draw.
QString GebhardtBlockName(const Row& fan)
{
    const QString code = fan.Text("CODE").trimmed();
    if (code.startsWith("ER") || code.startsWith("RH") || code.startsWith("GR"))
        return {};
    const int poles = fan.Int("POLI");
    Row motor = CDBMacchine().QueryRow(
        "SELECT MODELLO FROM [MOTORI] WHERE KW = ? AND POLI = ? AND DITTA = 1 AND ATTIVO <> 0 ORDER BY IDMOTORE",
        {RoundDecimals(fan.Double("POWER"), 2), QString::number(poles)});
    if (!motor)
        return code;
    return Format("RLM_%s-%d", code.section(u'-', 0, 0), motor.Text("MODELLO").toInt());
}

void CheckFans(CVentMandata& fan, infoPannelliSezione& module)
{
    const bool gebhardtPlug = fan.IsMadeBy(Gebhardt) && fan.IsPlugFan();
    QString sql = QStringLiteral("SELECT CODICE FROM [DIMENSIONI VENTILATORI] GROUP BY CODICE ORDER BY CODICE");
    if (gebhardtPlug)
        sql = QStringLiteral("SELECT CODE, POLI, POWER FROM [VENTILATORI GEBHARDT] ORDER BY IDGEB");
    else if (fan.IsMadeBy(EbmPapst))
        sql = QStringLiteral("SELECT DESCR, CODE FROM [VENTILATORI EBM] WHERE ATTIVO <> 0 ORDER BY IDEBM");
    Grid grid = kFanGrid;
    for (const Row& row : CDBMacchine().OpenQuery(sql)) {
        const QString name =
            gebhardtPlug ? GebhardtBlockName(row) : row.Text(fan.IsMadeBy(EbmPapst) ? "DESCR" : "CODICE");
        if (name.isEmpty())
            continue;
        AddBlock(module, name + " M1L", cad_view::Side, grid, fan.GetPosition());
        AddBlock(module, name + " M1P", cad_view::Plan, grid, fan.GetPosition());
        grid.Next();
    }
}

} // namespace

void CVentMandata::RunCatalogueChecks(infoPannelliSezione& module)
{
    if (GetProfileInt("Options", "TESTMOTORI") == 1)
        CheckMotors(module, GetPosition());
    if (GetProfileInt("Options", "TESTVENTILATORI") == 1)
        CheckFans(*this, module);
}
