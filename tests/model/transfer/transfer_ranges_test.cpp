// Each column of a transfer file takes the values that its meaning allows, and no others: checked at the edges of
// every row of the table of meanings, and on the user's road for the values that damaged files were seen to carry.

#include "core/database.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/text_tools.h"
#include "model/offer/transfer/transfer_import.h"
#include "model/offer/transfer/transfer_ranges.h"
#include "model/offer/transfer/transfer_tables.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "transfer_files.h"

#include <cmath>
#include <limits>

namespace {

class TransferRanges : public SampleTest {
protected:
    CZELDoc document;
    CDBCmdBase& archive = document.Offer().Archive();
};

/// The archive's columns that an entry of the table names, with their tables.
std::vector<std::pair<QString, ColumnInfo>> ColumnsNamed(CDBCmdBase& archive, const QString& entry)
{
    const qsizetype dot = entry.indexOf('.');
    QStringList tables{kOfferTable};
    for (const TxpTable& table : TxpTableList())
        tables << table.name;
    std::vector<std::pair<QString, ColumnInfo>> found;
    for (const QString& table : tables) {
        if (dot >= 0 && !EqualsNoCase(table, entry.left(dot)))
            continue;
        for (const ColumnInfo& column : archive.Columns(table))
            if (EqualsNoCase(column.name, entry.mid(dot + 1)))
                found.emplace_back(table, column);
    }
    return found;
}

TEST_F(TransferRanges, EveryMeaningTakesItsRangeToItsEdgesAndNothingBeyond)
{
    constexpr double kBelowAll = -std::numeric_limits<double>::infinity();
    for (const TransferMeaning& meaning : TransferMeanings()) {
        SCOPED_TRACE(meaning.what);
        const auto [lowest, highest, none] = meaning.range;
        for (const char* entry : meaning.columns) {
            const auto columns = ColumnsNamed(archive, entry);
            EXPECT_FALSE(columns.empty()) << entry << " names no column of the transfer file";
            for (const auto& [table, column] : columns) {
                SCOPED_TRACE(table + '.' + column.name);
                // The next value that the column can hold past each edge.
                const bool whole = TxpTypeOf(column) != TxpType::Double && TxpTypeOf(column) != TxpType::Currency;
                const double below = whole ? lowest - 1 : std::nextafter(lowest, kBelowAll);
                const double above = whole ? highest + 1 : std::nextafter(highest, -kBelowAll);
                EXPECT_TRUE(IsInTransferRange(table, column, lowest));
                EXPECT_TRUE(IsInTransferRange(table, column, highest));
                EXPECT_EQ(IsInTransferRange(table, column, below), none == below);
                EXPECT_FALSE(IsInTransferRange(table, column, above));
                if (none) {
                    EXPECT_TRUE(IsInTransferRange(table, column, *none));
                }
            }
        }
    }
}

TEST_F(TransferRanges, AValueBeyondItsMeaningIsRefusedAtTheImportAndOneWithinItPrices)
{
    const QString path = OutputPath(Folder::Export, "edited.txp");
    struct Case {
        const char* table;
        const char* column;
        QString literal;
        const char* shown; ///< in the refusal; none: the unit is taken and priced
        const char* offer = kWheelUnitsOffer;
    };
    const Case cases[] = {
        {"SEZIONE_BATTERIE", "TERMOSTATO", "1", nullptr},
        {"SEZIONE_BATTERIE", "TERMOSTATO", "2", "2"},
        {"SEZIONE_BATTERIE", "TERMOSTATO", "65536", "65536"},
        {"OFFERTE_RIGHE", "MOLTSELL", "1000.0", nullptr},
        {"OFFERTE_RIGHE", "MOLTSELL", "1000000000.0", "1e+09"},
        {"OFFERTE_RIGHE", "MOLTSELL", "-1.0", "-1"},
        {"OFFERTE_RIGHE", "LENMAXBAS", "0.0", nullptr},
        {"OFFERTE_RIGHE", "LENMAXBAS", "100.0", nullptr},
        {"OFFERTE_RIGHE", "LENMAXBAS", "0.0000000001", "1e-10"},
        {"OFFERTE_RIGHE", "Sconto", "100.5", "100.5"},
        {"OFFERTE_RIGHE", "NMACCHINE", "32768", "32768"},
        // A mixing box's damper sized for this flow took the reference unit past five minutes.
        {"SEZIONE_CAMEREMISCELA", "Portatadim", "1000000000.0", "1e+09", kReferenceUnitOffer},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(Format("%s.%s = %s", kase.table, kase.column, kase.literal));
        const QString sound = TransferText(SampleOfferPath(kase.offer));
        ASSERT_TRUE(WriteFileAtomically(path, TransferBytes(WithColumn(sound, kase.table, kase.column, kase.literal))));
        if (kase.shown)
            messages.Expect(
                Format("nella tabella %s la colonna %s ha il valore %s,", kase.table, kase.column, kase.shown));
        const std::optional<ImportResult> imported = ImportOfferta(archive, path, {});
        ASSERT_EQ(imported.has_value(), !kase.shown);
        if (imported) {
            ASSERT_TRUE(document.Editor().OpenOffer(imported->offerId));
            EXPECT_GT(document.Offer().GetPrice(), Money());
        }
    }
}

} // namespace
