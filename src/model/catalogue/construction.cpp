/*
 * Reads the tables of roofs, base frames, compartments and inner sheet metal, and answers searches
 * in them. Each table pairs a query with a function that turns one row into a struct. The
 * functions below then pick a single row by key, a list that suits a machine or series, or the
 * whole table. Most are plain filters; base frames fall back on common rows, and compartment codes
 * may need an offset taken off first.
 */
#include "model/catalogue/construction.h"

#include "model/catalogue/table.h"

namespace catalogue {
namespace {

// The values are matched to the fields by position, so their order must follow the declaration of
// `Roof`.
Roof ReadRoof(const Row& row)
{
    return {row.Int("IDTETTO"), row.Int("IDMACCHINA"), row.TextNumber("IDDESCR"),
            row.Int("TIPO"),    row.Text("CODICELAM"), row.Text("SPESS")};
}

// Designated initialisers have to stand in the order in which the struct declares its fields.
BaseFrame ReadBaseFrame(const Row& row)
{
    return {.id = row.Int("IDBASAMENTO"),
            .series = row.Int("IDSERIE"),
            .machine = row.Int("IDMACCHINA"),
            .nameText = row.TextNumber("IDDESCR"),
            .thickness = row.Double("SPESSORE"),
            .material = row.Int("MATERIALE"),
            .kind = row.Int("TIPO"),
            .pricingUnit = row.Int("UM"),
            .height = row.Double("ALTEZZA"),
            .flange = row.Double("ALA"),
            .price = row.Currency("PREZZO"),
            .code = row.Text("CODICE"),
            .description = row.Text("DESCRIZIONE"),
            .weightPerMetre = row.Double("PESO")};
}

Compartment ReadCompartment(const Row& row)
{
    return {.id = row.Int("IDVANO"),
            .machine = row.Int("IDMACCHINA"),
            .nameText = row.TextNumber("IDDESCR"),
            .printText = row.TextNumber("IDDESCRSTAMPA"),
            .width = row.Double("BASE"),
            .extraLength = row.Double("EXTRALEN"),
            .lengthRule = row.Int("TIPOLEN")};
}

// Filled by position: the thickness code and the id are both integers, so swapping them would
// still compile.
Carpentry ReadCarpentry(const Row& row)
{
    return {row.Int("IDMATER"), row.Int("SPESVITERIA"), row.TextNumber("IDDESCR")};
}

Execution ReadExecution(const Row& row)
{
    return {row.Int("IDESECUZIONE"), row.TextNumber("IDDESCR"), row.Int("IDSERIE")};
}

TrayMaterial ReadTrayMaterial(const Row& row)
{
    return {row.Int("IDMATER"), row.TextNumber("IDDESCR")};
}

DamperMaterial ReadDamperMaterial(const Row& row)
{
    return {.id = row.Int("IDMATER"),
            .nameText = row.TextNumber("IDDESCR"),
            .offerText = row.TextNumber("IDDESCROFFERTA"),
            .reportText = row.TextNumber("IDDESCRSTAMPA"),
            .discountIndex = row.Int("IDSCONTO"),
            .maxDiscountHeight = row.Double("HMAXSCONTO"),
            .maxLength = row.Double("LUNGMAX"),
            .codePrefix = row.Text("PREFISSO"),
            .billText = row.Text("DESCRIZIONE")};
}

// The row's own key, `IDLAMIERA`, is not kept; it only orders the table. A sheet is therefore
// found by material and thickness.
SheetMetal ReadSheetMetal(const Row& row)
{
    return {.material = row.Int("IDMAT"),
            .thickness = row.Double("SPESS"),
            .weight = row.Double("PESO"),
            .bendAllowance = row.Double("PG"),
            .code = row.Text("CODICE"),
            .nameText = row.TextNumber("IDDESCR"),
            .wastePercent = row.Int("SFRIDO"),
            .dealerExclusion = row.Int("ESCLUSIONE")};
}

Table g_roofs("SELECT * FROM COPERTURA ORDER BY IDTETTO", ReadRoof);
// Sorts by the sign of the id first, so the rows with negative ids form a block of their own.
Table g_baseFrames("SELECT * FROM BASAMENTO ORDER BY IDBASAMENTO < 0, IDBASAMENTO", ReadBaseFrame);
Table g_compartments("SELECT * FROM VANOTECNICO ORDER BY IDVANO", ReadCompartment);
Table g_carpentries("SELECT * FROM CARPENTERIA ORDER BY IDMATER", ReadCarpentry);
Table g_executions("SELECT * FROM TIPOESECUZIONE ORDER BY IDESECUZIONE", ReadExecution);
Table g_trayMaterials("SELECT * FROM MATBACINELLE ORDER BY IDMATER", ReadTrayMaterial);
Table g_damperMaterials("SELECT * FROM MATSERRANDE ORDER BY IDMATER", ReadDamperMaterial);
// The brackets are needed because the table's name contains a space.
Table g_sheetMetals("SELECT * FROM [INFO LAMIERE] ORDER BY IDLAMIERA", ReadSheetMetal);

} // namespace

const Roof* FindRoof(int id)
{
    // A roof's key is called `IDTETTO` rather than `id`, so it is compared here by hand.
    return g_roofs.First([=](const Roof& roof) { return roof.IDTETTO == id; });
}

std::vector<Roof> RoofsFor(int machine)
{
    return g_roofs.Where([=](const Roof& roof) { return Serves(roof.IDMACCHINA, machine); });
}

const BaseFrame* FindBaseFrame(int id)
{
    return g_baseFrames.Find(id);
}

std::vector<BaseFrame> BaseFramesFor(int machine, int series)
{
    // The series must be equal here. A test with `Serves` would let the common rows count as the
    // series' own, and the fallback would never be needed.
    const auto own = g_baseFrames.Where(
        [=](const BaseFrame& frame) { return frame.series == series && Serves(frame.machine, machine); });
    if (!own.empty())
        return own;
    // Among the common rows the machine is an upper limit that is itself included: for rank 10,
    // frames given for 10 and 12 are offered, one for 8 is not. Frames that belong to another
    // series stay out, so the list can be empty.
    return g_baseFrames.Where([=](const BaseFrame& frame) {
        return frame.series == kAny && (frame.machine == kAny || frame.machine >= machine);
    });
}

const Compartment* FindCompartment(int code)
{
    // The offset is taken off only above 1000: 1050 looks up 50, and 50 stays 50. The bare 1000 is
    // looked up as it is, since subtracting would turn it into 0, the code for no compartment.
    return g_compartments.Find(code > kDoubleCompartment ? code - kDoubleCompartment : code);
}

std::vector<Compartment> CompartmentsFor(int machine)
{
    return g_compartments.Where([=](const Compartment& compartment) { return Serves(compartment.machine, machine); });
}

const std::vector<Carpentry>& Carpentries()
{
    // Hands out the table's own list by reference, whereas the filtered searches build a new one
    // for each call.
    return g_carpentries.All();
}

const Carpentry* FindCarpentry(int id)
{
    return g_carpentries.Find(id);
}

const Execution* FindExecution(int id)
{
    return g_executions.Find(id);
}

std::vector<Execution> ExecutionsFor(int series)
{
    return g_executions.Where([=](const Execution& execution) { return Serves(execution.series, series); });
}

const std::vector<TrayMaterial>& TrayMaterials()
{
    return g_trayMaterials.All();
}

const std::vector<DamperMaterial>& DamperMaterials()
{
    return g_damperMaterials.All();
}

const DamperMaterial* FindDamperMaterial(int id)
{
    return g_damperMaterials.Find(id);
}

const std::vector<SheetMetal>& SheetMetals()
{
    return g_sheetMetals.All();
}

const SheetMetal* FindSheetMetal(int material, double thickness)
{
    // The thickness is compared without any tolerance, so the caller must pass the value just as
    // the table has it. Of several equal sheets, the one with the lowest `IDLAMIERA` is taken.
    return g_sheetMetals.First(
        [=](const SheetMetal& sheet) { return sheet.material == material && sheet.thickness == thickness; });
}

} // namespace catalogue
