#include "model/offer/transfer/catalogue_codes.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/format.h"
#include "core/text_tools.h"
#include "core/texts.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/panels.h"
#include "model/catalogue/series.h"
#include "model/offer/transfer/transfer_reader.h"
#include "model/offer/transfer/transfer_tables.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

using namespace catalogue;

constexpr TextId kUnknownCode{931620};
constexpr TextId kUnknownAccessoryValue{931638};

constexpr char kAccessoryTable[] = "SEZIONE_ACCESSORI";

/// A size is chosen after its series: -1 until then.
constexpr int kNoSize = -1;

/// The values of the unit's row that the checks read.
class UnitValues {
public:
    UnitValues(const TransferBlock& block, const TransferRow& row) : m_block(block), m_row(row) {}

    /// Absent, or not a whole number: the column keeps its default, or the range check refuses the file.
    std::optional<int> Code(const char* column) const
    {
        const QVariant value = m_block.Value(m_row, column);
        if (value.typeId() != QMetaType::Int)
            return std::nullopt;
        return value.toInt();
    }

    QString Text(const char* column) const { return m_block.Value(m_row, column).toString(); }

private:
    const TransferBlock& m_block;
    const TransferRow& m_row;
};

template <typename Row>
bool Lists(const std::vector<Row>& rows, int id)
{
    return std::ranges::any_of(rows, [id](const Row& row) { return row.id == id; });
}

bool IsSizeOfSeries(int rank, const UnitValues& unit)
{
    if (rank == kNoSize)
        return true;
    const std::vector<Machine> sizes = MachinesOfSeries(unit.Code("SERIEMAC").value_or(kAny));
    return std::ranges::any_of(sizes, [rank](const Machine& size) { return size.NumeroMacchina == rank; });
}

bool IsTrayMaterial(int id)
{
    // Without a table of its own, the tray is galvanised or stainless.
    const std::vector<TrayMaterial>& rows = TrayMaterials();
    return rows.empty() ? id == kGalvanisedSteel || id == kStainlessSteel : Lists(rows, id);
}

struct CodeCheck {
    const char* column;
    TextId field;
    std::function<bool(int code, const UnitValues& unit)> known;
};

template <auto Find>
auto Found()
{
    return [](int code, const UnitValues&) { return Find(code) != nullptr; };
}

/// The unit's columns that name a row of the catalogue, the series before its sizes.
const CodeCheck kChecks[] = {
    {"SERIEMAC", TextId{931621}, Found<FindSeries>()},
    {"IDMacchina", TextId{931622}, IsSizeOfSeries},
    {"Serie", TextId{931623}, Found<FindProfile>()},
    {"SpessorePannelli", TextId{931624}, Found<FindPanel>()},
    {"Isolante", TextId{931625}, Found<FindInsulation>()},
    {"MatInterno", TextId{931626}, Found<FindPanelMaterial>()},
    {"MatEsterno", TextId{931627}, Found<FindPanelMaterial>()},
    {"SpessViteriaInt", TextId{931628}, Found<FindSkinSheet>()},
    {"SpessViteria", TextId{931629}, Found<FindSkinSheet>()},
    {"Costruzione", TextId{931630}, Found<FindRoof>()},
    {"VanoTecnico", TextId{931631}, Found<FindCompartment>()},
    {"Viteria", TextId{931632}, Found<FindCarpentry>()},
    {"Basamento", TextId{931633}, Found<FindBaseFrame>()},
    {"matBacinella", TextId{931634}, [](int code, const UnitValues&) { return IsTrayMaterial(code); }},
    {"MATSERRANDE", TextId{931635}, Found<FindDamperMaterial>()},
    {"ESECUZIONE", TextId{931636}, Found<FindExecution>()},
};

struct Refused {
    QString text;
};

const TransferBlock* FindBlock(const std::vector<TransferBlock>& blocks, const char* table)
{
    const auto found =
        std::ranges::find_if(blocks, [&](const TransferBlock& b) { return EqualsNoCase(b.table, table); });
    return found == blocks.end() ? nullptr : &*found;
}

void RequireUnitCodes(const UnitValues& unit, int number)
{
    for (const CodeCheck& check : kChecks) {
        const std::optional<int> code = unit.Code(check.column);
        if (code && !check.known(*code, unit))
            throw Refused{Format(UiText(kUnknownCode), number, unit.Text("RIFERIMENTO"), UiText(check.field),
                                 check.column, *code)};
    }
}

/// The accessory of each value of the catalogue: a value's id is unique over all accessories.
std::map<int, int> LoadAccessoryOfValue()
{
    std::map<int, int> accessories;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT IDValAccessorio, IDAccessorio FROM ACCESSORI"))
        accessories[row.Int("IDValAccessorio")] = row.Int("IDAccessorio");
    return accessories;
}

bool HasValue(int accessory, int value)
{
    static Cached<std::map<int, int>> accessoryOfValue(LoadAccessoryOfValue);
    const std::map<int, int>& known = accessoryOfValue.Get();
    const auto found = known.find(value);
    return found != known.end() && found->second == accessory;
}

/// Each accessory value that the file gives a section is one of that accessory in the catalogue. A section may keep
/// accessories that its type does not list, such as a plenum's length.
void RequireAccessoryValues(const std::vector<TransferBlock>& blocks, const UnitValues& unit, int number)
{
    const TransferBlock* sections = FindBlock(blocks, kSectionTable);
    const TransferBlock* accessories = FindBlock(blocks, kAccessoryTable);
    if (!sections || !accessories)
        return;
    std::map<qint64, const TransferRow*> byKey;
    for (const TransferRow& row : sections->rows)
        byKey[row.id] = &row;
    for (const TransferRow& row : accessories->rows) {
        const auto whole = [&](const char* column) { return accessories->Value(row, column).toInt(); };
        // Keys are written negated.
        const auto section = byKey.find(-qint64{whole("IDSEZOFFERTA")});
        if (section == byKey.end())
            continue; // the importer refuses a row of no section of the unit
        const TransferRow& owner = *section->second;
        const int accessory = whole("IDACCESSORIO");
        const int value = whole("IDVALACCESSORIO");
        if (!HasValue(accessory, value))
            throw Refused{Format(UiText(kUnknownAccessoryValue), sections->Value(owner, "POSIZIONE").toInt(), number,
                                 unit.Text("RIFERIMENTO"), accessory, value)};
    }
}

} // namespace

std::optional<QString> MissingCatalogueCode(const TransferFile& file)
{
    try {
        for (int number = 1; number <= std::ssize(file.units); ++number) {
            const std::vector<TransferBlock>& blocks = file.units[number - 1].blocks;
            if (blocks.empty() || blocks.front().rows.empty())
                continue; // the importer refuses a unit without its row
            const UnitValues unit(blocks.front(), blocks.front().rows.front());
            RequireUnitCodes(unit, number);
            RequireAccessoryValues(blocks, unit, number);
        }
    } catch (const Refused& refused) {
        return refused.text;
    }
    return std::nullopt;
}
