// Files whose every row is well formed but that give no whole unit: each is refused at the import, in words that name
// what is wrong, and nothing of it is stored. Opened, such a unit would lack sections and price at 0.00.

#include "core/format.h"
#include "core/paths.h"
#include "model/offer/transfer/transfer_import.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "transfer_files.h"

#include <QFile>

namespace {

class DamagedFile : public SampleTest {
protected:
    /// Imports the text as the user does; the message that comes must hold `expected`.
    void ExpectRefused(const QString& text, const QString& expected)
    {
        const int rows = ArchiveRows(archive);
        ASSERT_TRUE(WriteFileAtomically(path, TransferBytes(text)));
        messages.Expect(expected);
        EXPECT_FALSE(ImportOfferta(archive, path, {}));
        EXPECT_EQ(ArchiveRows(archive), rows);
    }

    CZELDoc document;
    CDBCmdBase& archive = document.Offer().Archive();
    const QString path = OutputPath(Folder::Export, "damaged.txp");
    /// Two units; the first's sections 57 and 58 are a panel filter and a fan at positions 1 and 2, and three
    /// recovery dampers are parts of its wheel, at position 7.
    const QString sound = TransferText(SampleOfferPath(kWheelUnitsOffer));
};

/// Sets a column of the rows of sections whose key in the file is `key` (any, for 0) to a literal.
RowEdit OfSection(int key, const QString& column, const QString& literal, const QString& keyColumn = "IDSEZOFFERTA")
{
    return [=](QStringList& values, const auto& At) {
        if (key == 0 || values[At(keyColumn)] == QString::number(-key))
            values[At(column)] = literal;
    };
}

TEST_F(DamagedFile, SectionsThatMakeNoUnitAreRefusedByName)
{
    // Every section marked as a part of another.
    ExpectRefused(WithColumn(sound, "OFFERTA_SEZIONI", "Crea", "-1"),
                  "la sezione in posizione 1 dell'unità 1 è segnata come parte di un'altra");
    // A part that only stands within its owner, standing alone.
    ExpectRefused(WithColumn(sound, "OFFERTA_SEZIONI", "Crea", "0"), "posizione 7 dell'unità 1 è di un tipo (27)");
    for (const int type : {0, 999, -1, 32767, -32768, 44, 100}) {
        SCOPED_TRACE(type);
        const QString text = WithRows(sound, "OFFERTA_SEZIONI", [&](QStringList& values, const auto& At) {
            if (values[At("POSIZIONE")] == "2")
                values[At("IDSEZIONE")] = QString::number(type);
        });
        ExpectRefused(text, Format("la sezione in posizione 2 dell'unità 1 è di un tipo (%d)", type));
    }
}

TEST_F(DamagedFile, RowsOfValuesGivenToAnotherSectionAreRefusedByName)
{
    // The fan's row moved to the filter before it, or to the unit's other fan.
    ExpectRefused(WithRows(sound, "SEZIONE_VENTILATORI", OfSection(58, "IDSEZOFFERTA", "-57")),
                  "nella tabella SEZIONE_VENTILATORI una riga appartiene alla sezione in posizione 1 dell'unità 1, "
                  "che è di un altro tipo (10)");
    ExpectRefused(WithRows(sound, "SEZIONE_VENTILATORI", OfSection(72, "IDSEZOFFERTA", "-58")),
                  "la tabella SEZIONE_VENTILATORI ha due righe per la sezione in posizione 2 dell'unità 1");
}

TEST_F(DamagedFile, TheSmallestWholeNumberAsTheKeyOfASectionIsRefusedByName)
{
    // Keys are written negated: this one's opposite is no 32-bit number.
    ExpectRefused(WithRows(sound, "SEZIONE_VENTILATORI", OfSection(58, "IDSEZOFFERTA", "-2147483648")),
                  "la colonna IDSezOfferta ha il valore -2147483648");
}

TEST_F(DamagedFile, ACodeThatTheCatalogueLacksIsRefusedNamingTheUnitTheFieldAndTheCode)
{
    const struct {
        const char* column;
        const char* field;
    } cases[] = {
        {"Costruzione", "costruzione (tetto)"},
        {"MatInterno", "materiale della lamiera interna dei pannelli"},
        {"MatEsterno", "materiale della lamiera esterna dei pannelli"},
        {"Viteria", "materiale della carpenteria e della viteria"},
        {"matBacinella", "materiale della bacinella"},
        {"SERIEMAC", "serie"},
        {"IDMacchina", "grandezza della serie"},
        {"SpessViteria", "lamiera esterna dei pannelli"},
        {"Basamento", "basamento"},
    };
    for (const auto& [column, field] : cases) {
        SCOPED_TRACE(column);
        ExpectRefused(
            WithColumn(sound, "OFFERTE_RIGHE", column, "77"),
            Format("l'unità 1 (UTA 1 - Area vendita) ha come %s (colonna %s) il codice 77, che il catalogo di questa "
                   "installazione non ha",
                   field, column));
    }
    ExpectRefused(WithRows(sound, "SEZIONE_ACCESSORI", OfSection(58, "IDValAccessorio", "999999")),
                  "la sezione in posizione 2 dell'unità 1 (UTA 1 - Area vendita) ha per l'accessorio");
    ExpectRefused(WithRows(sound, "SEZIONE_ACCESSORI", OfSection(0, "IDValAccessorio", "999999")),
                  "il valore 999999, che il catalogo di questa installazione non ha per quell'accessorio");
}

TEST_F(DamagedFile, AColumnNamedTwiceIsRefusedByName)
{
    for (const auto& [from, to, named] :
         {std::tuple{"[COLLOUT],[MATBAC]", "[COLLOUT],[COLLOUT]",
                     "SEZIONE_BATTERIEEVAP nomina due volte la colonna COLLOUT"},
          {"[IDSezione],[Posizione]", "[IDSezione],[idsezione]",
           "OFFERTA_SEZIONI nomina due volte la colonna idsezione"},
          {"[Cliente],[Riferimento]", "[Cliente],[Cliente]", "OFFERTE nomina due volte la colonna Cliente"}}) {
        ASSERT_TRUE(sound.contains(from)) << from;
        ExpectRefused(QString(sound).replace(from, to), named);
    }
}

} // namespace
