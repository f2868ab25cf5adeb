/*
 * Converts between the offer's records and database rows by means of tables that pair a column
 * name with a pointer to a member. Read and Fields walk the same table, so one entry serves both
 * loading and saving. The keys stay out of the tables: ReadHeader and ReadUnit fetch them
 * separately, and HeaderFields and UnitFields therefore leave them out. The coil water goes
 * through a small table of its own, because it lives in UnitAir. CutToColumnWidths works on the
 * finished field list, whichever function built it.
 */
#include "model/offer/offer_columns.h"

#include <QRegularExpression>

#include <span>
#include <variant>

namespace {

// Pairs a column with the member that holds its value. The variant's alternative carries the
// member's type, and that type selects the Row getter in ValueOf. A member of a further type needs
// both a new alternative here and a new branch there, because the last branch there takes whatever
// is left as a date.
template <typename Record>
struct Mapping {
    const char* column;
    std::variant<int Record::*, bool Record::*, double Record::*, QString Record::*, Money Record::*, QDate Record::*>
        field;
};

// clang-format off
#define COLUMN(name) {#name, &OfferHeader::name}
// COLUMN uses the member's name as the column's name, so renaming such a member also changes the
// column that is read and written.
constexpr Mapping<OfferHeader> kHeaderColumns[] = {
    COLUMN(ANNO), COLUMN(PROGR), COLUMN(DataOfferta), COLUMN(REVISIONE), COLUMN(Cliente), COLUMN(Riferimento),
    COLUMN(Attenzione), COLUMN(InCopia), COLUMN(LOCALITA), COLUMN(FAX), COLUMN(OGGETTO), COLUMN(Validita),
    COLUMN(Garanzia), COLUMN(Trasporto), COLUMN(Consegna), COLUMN(Pagamento), COLUMN(Imballo), COLUMN(Note),
    COLUMN(AVVIAMENTO), COLUMN(TRASPORTOC), COLUMN(ScontoCliente), COLUMN(NCOMMESSA), COLUMN(COMMESSAS),
    COLUMN(LOCKED), COLUMN(EXPORT), COLUMN(CODUTENTE), COLUMN(CODAGENZIA),
};
#undef COLUMN

#define COLUMN(name) {#name, &UnitRow::name}
// CRITFILTRI is tied to two columns, and the order matters. Both are written with the same value;
// on reading, the later entry overwrites the earlier one, so TIPOSELFILTRI counts only where the
// column CRITFILTRI is NULL. Members whose names differ from their columns need an explicit pair
// instead of COLUMN.
constexpr Mapping<UnitRow> kUnitColumns[] = {
    {"TIPOSELFILTRI", &UnitRow::CRITFILTRI},
    COLUMN(POSMACCHINA), COLUMN(NMACCHINE), COLUMN(RIFERIMENTO), COLUMN(NUMEROSERIE), COLUMN(SERIEMAC),
    COLUMN(NOMESERIEMAC), COLUMN(IDMacchina), COLUMN(NumeroMacchina), COLUMN(sigla), COLUMN(Portata), COLUMN(Velgas),
    COLUMN(Altezza), COLUMN(Base), COLUMN(Alt1), COLUMN(Base1), COLUMN(ALTEZZA2), COLUMN(BASE2), COLUMN(DIMNOSTD),
    COLUMN(AltezzaMacchina), COLUMN(MAXVELAIR), COLUMN(UMPORTATA), COLUMN(PRESSMANDATA), COLUMN(PRESSRIPRESA),
    COLUMN(IDAhuRip), COLUMN(NumeroMacchinaRip), COLUMN(siglaRip), COLUMN(Portatarip), COLUMN(VelgasRip),
    COLUMN(AltezzaRip), COLUMN(Baserip), COLUMN(Alt1Rip), COLUMN(Base1Rip), COLUMN(EXTRAYRIPRESA),
    COLUMN(OTTIMIZZAHRIPRESA), COLUMN(PosRipresa), COLUMN(Verticale), COLUMN(FIANCO), COLUMN(INVERTIMANDATA),
    COLUMN(MISUREFISSATE), COLUMN(FUORITUTTO), COLUMN(AUTOGIUNZIONE), COLUMN(AUTOISPEZIONE), COLUMN(latoispezione),
    COLUMN(latoattacchi), COLUMN(Serie), COLUMN(SpessorePannelli), COLUMN(Isolante), COLUMN(MatInterno),
    COLUMN(MatEsterno), COLUMN(SpessViteria), COLUMN(SpessViteriaInt), COLUMN(Viteria), COLUMN(SPESVITERIA),
    COLUMN(matBacinella), COLUMN(MATSERRANDE), COLUMN(Costruzione), COLUMN(Basamento), COLUMN(ALTBASAMENTO),
    COLUMN(LENMAXBAS), COLUMN(VanoTecnico), COLUMN(BVANO), COLUMN(HVANO), COLUMN(LVANO), COLUMN(ESECUZIONE),
    COLUMN(IMBALLAGGIO), COLUMN(TEMPESTESTERNA), COLUMN(UMESTESTERNA), COLUMN(PORTESTESTERNA), COLUMN(TEMPESTRICIR),
    COLUMN(UMESTRICIR), COLUMN(PORTESTRICIR), COLUMN(TEMPINVESTERNA), COLUMN(UMINVESTERNA), COLUMN(PORTINVESTERNA),
    COLUMN(TEMPINVRICIR), COLUMN(UMINVRICIR), COLUMN(PORTINVRICIR), COLUMN(ALTITUDINE), COLUMN(ATMPRESSSTD),
    COLUMN(CALCOLATRATTAMENTI), COLUMN(CALCOLOREC), COLUMN(CALCOLOPOST), COLUMN(CALCOLOPOST2), COLUMN(VERIFICAPOST),
    COLUMN(TEMPPOST), COLUMN(POTPOST), COLUMN(TEMPPOST2), COLUMN(POTPOST2), COLUMN(TLINFREDDAVER),
    COLUMN(CRITFILTRI), COLUMN(FILTRIMEDI), COLUMN(DISTANZASOUND), COLUMN(EUROVENT), COLUMN(TIPOEURO),
    COLUMN(ECODESIGN), COLUMN(ECO_TIPOUTA), COLUMN(USOINTERNO), COLUMN(TIPOBATTERIA), COLUMN(TIPOBATTMACFREDDA),
    COLUMN(TIPOMACTEMPLATE), COLUMN(MODULARE), COLUMN(EXTRAINFOMAC1), COLUMN(EXTRAINFOMAC2), COLUMN(EXTRAINFOMAC3),
    COLUMN(EXTRAINFOMAC4), COLUMN(IDValuta), COLUMN(cambio), COLUMN(Sconto), COLUMN(MOLTSELL), COLUMN(KPRICE),
    COLUMN(ASSEMBLEDUNIT), COLUMN(TIPODEALER), COLUMN(MDPDEALER), COLUMN(COSTOCOMMESSA), COLUMN(RICARICOCOMM),
    COLUMN(RICARICOSTOCK), COLUMN(RICARICOGABBIA), COLUMN(UTILE), COLUMN(PREZZOPREC), COLUMN(STAMPABMP),
    COLUMN(PrintScaledPrn), COLUMN(ZOOMDISEGNO), COLUMN(SCALAYDISEGNO),
    // The workshop's casing choices, in the spare columns that every archive and transfer file already has.
    {"RISERVA1", &UnitRow::DOORPANELS}, {"RISERVA2", &UnitRow::CELLSONOMEGA}, {"RISERVA3", &UnitRow::UPPERLINEMODE},
    {"RISERVA4", &UnitRow::UPPERLINEHEIGHT1}, {"RISERVA5", &UnitRow::UPPERLINEHEIGHT2},
    {"RISERVA6", &UnitRow::DIVIDEDUNIT}, {"RISERVA7", &UnitRow::DIVISIONPOSITION},
    // The mixing boxes' inlet nozzles and hoods, in spare columns too.
    {"RISERVA8", &UnitRow::BOCCAGLIOACC4}, {"RISERVA9", &UnitRow::BOCCAGLIOACC5}, {"RISERVA10", &UnitRow::BOCCAGLIOACC6},
    {"RISERVA11", &UnitRow::BOCCAGLIOACC7}, {"RISERVA12", &UnitRow::CUFFIAACC4}, {"RISERVA13", &UnitRow::CUFFIAACC7},
};
#undef COLUMN
// clang-format on

template <typename T>
T ValueOf(const Row& row, const char* column)
{
    // The branches are chosen at compile time, so each instantiation contains only the getter that
    // returns its own type.
    if constexpr (std::is_same_v<T, int>)
        return row.Int(column);
    else if constexpr (std::is_same_v<T, bool>)
        return row.Bool(column);
    else if constexpr (std::is_same_v<T, double>)
        return row.Double(column);
    else if constexpr (std::is_same_v<T, QString>)
        return row.Text(column);
    else if constexpr (std::is_same_v<T, Money>)
        return row.Currency(column);
    else
        return row.Date(column);
}

template <typename Record>
Record Read(const Row& row, std::span<const Mapping<Record>> columns)
{
    Record record;
    // NULL columns are skipped, which keeps the default from the record's own initialisers. A
    // PROGR of NULL thus stays 0, and a LOCKED of NULL stays kOwnOffer.
    for (const Mapping<Record>& mapping : columns)
        if (!row.IsNull(mapping.column))
            std::visit([&]<typename T>(T Record::*field) { record.*field = ValueOf<T>(row, mapping.column); },
                       mapping.field);
    return record;
}

template <typename Record>
SqlFields Fields(const Record& record, std::span<const Mapping<Record>> columns)
{
    SqlFields fields;
    // Fields come out in the order of the table, defaults included: a value that was NULL when
    // read is written back as the record's default.
    for (const Mapping<Record>& mapping : columns)
        std::visit([&](auto field) { fields.push_back({mapping.column, record.*field}); }, mapping.field);
    return fields;
}

} // namespace

OfferHeader ReadHeader(const Row& row)
{
    OfferHeader header = Read<OfferHeader>(row, kHeaderColumns);
    // Read separately because the key is not in kHeaderColumns; without this line the header would
    // keep kNotSaved and look like a new offer.
    header.IDOffer = row.Int("IDOffer");
    return header;
}

SqlFields HeaderFields(const OfferHeader& header)
{
    return Fields<OfferHeader>(header, kHeaderColumns);
}

UnitRow ReadUnit(const Row& row)
{
    UnitRow unit = Read<UnitRow>(row, kUnitColumns);
    // As with the header, the key has to be fetched apart from the mapped columns.
    unit.IDOfferRighe = row.Int("IDOfferRighe");
    return unit;
}

SqlFields UnitFields(const UnitRow& unit)
{
    return Fields<UnitRow>(unit, kUnitColumns);
}

namespace {

// One water temperature of the coils: `summer` picks the season's condition, and `temperature` the
// member within it.
struct CoilWaterColumn {
    const char* column;
    bool summer;
    double CoilCondition::*temperature;
};

constexpr CoilWaterColumn kCoilWaterColumns[] = {
    {"TLINESTATE", true, &CoilCondition::liquidIn},
    {"TLOUTESTATE", true, &CoilCondition::liquidOut},
    {"TLININVERNO", false, &CoilCondition::liquidIn},
    {"TLOUTINVERNO", false, &CoilCondition::liquidOut},
};

// A template so that one function serves both directions: a const UnitAir yields a const condition
// for saving, a mutable one yields a condition that can be assigned to.
template <class Air>
auto& SeasonOf(Air& air, const CoilWaterColumn& column)
{
    return column.summer ? air.CondizioniBatterie.summer : air.CondizioniBatterie.winter;
}

} // namespace

SqlFields CoilWaterFields(const UnitAir& air)
{
    SqlFields fields;
    for (const CoilWaterColumn& column : kCoilWaterColumns)
        fields.push_back({column.column, SeasonOf(air, column).*column.temperature});
    return fields;
}

void ReadCoilWater(const Row& row, UnitAir& air)
{
    // Has comes before IsNull, so a column that the row lacks is never asked for its value. Each
    // temperature is judged alone: a row with only TLINESTATE changes the summer inlet and leaves
    // the other three.
    for (const CoilWaterColumn& column : kCoilWaterColumns)
        if (row.Has(column.column) && !row.IsNull(column.column))
            SeasonOf(air, column).*column.temperature = row.Double(column.column);
}

// Changes the fields in place. Columns whose declared type does not start with VARCHAR(n) are left
// alone, as are fields without a matching column.
void CutToColumnWidths(SqlFields& fields, const std::vector<ColumnInfo>& columns)
{
    // Static, so the pattern is built once and reused by later calls.
    static const QRegularExpression varchar(R"(^VARCHAR\((\d+)\))", QRegularExpression::CaseInsensitiveOption);
    for (const ColumnInfo& column : columns) {
        const QRegularExpressionMatch width = varchar.match(column.type);
        if (!width.hasMatch())
            continue;
        // With VARCHAR(20), a text of 25 characters keeps its first 20 and a shorter one is
        // unchanged. The value becomes a string even if it was a number, so this also applies to
        // numbers kept in a VARCHAR column.
        for (SqlField& field : fields)
            if (field.column.compare(column.name, Qt::CaseInsensitive) == 0)
                field.value = field.value.value.toString().left(width.captured(1).toInt());
    }
}
