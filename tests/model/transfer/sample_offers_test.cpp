/*
 * Takes the supplied sample offers through import, pricing, printing, export, revision and
 * copying, and checks that their content survives. A unit is reduced to its sections with
 * accessories, its price and its printed text, and two such records are compared as a whole. The
 * record is read from the unit open in the document, so an offer and then a unit have to be opened
 * first. Tests that need unusual stored values edit the archive between import and opening.
 */
#include "core/paths.h"
#include "formats/pages/grid_document.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer_archive.h"
#include "model/offer/transfer/offer_copies.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/offer/transfer/transfer_import.h"
#include "model/sections/accessory_list.h"
#include "model/sections/base_sect.h"
#include "output/printing/offer_printer.h"
#include "support/files.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QRegularExpression>

#include <set>

using enum SectionType;

namespace {

/// What a user finds of a unit: its sections with their accessories, its price and its printed pages.
struct UnitContent {
    QStringList sections;
    Money price;
    QString printed;

    // Compares sections, price and printed text alike, so a difference in the print alone makes
    // two units unequal.
    bool operator==(const UnitContent&) const = default;
};

// GoogleTest finds this by the type of its argument and uses it to show both units in readable
// form when a comparison fails.
void PrintTo(const UnitContent& unit, std::ostream* out)
{
    *out << unit.sections.join('\n').toStdString() << "\nprice " << unit.price.ToDouble() << '\n'
         << unit.printed.toStdString();
}

/// The open unit. The heading of its pages, which names the offer, is left out.
UnitContent ContentOf(CZELDoc& document)
{
    COffer& offer = document.Offer();
    UnitContent content{.price = offer.totals.m_price};
    // Gives one line per section, such as "3^ 90: 166=447" for position 3 on top, type 90, with
    // accessory 166 set to 447.
    for (CBaseSect* section : offer.Sections(true)) {
        QStringList accessories;
        for (const AccessoryRow& row : section->Accessories().Rows())
            accessories << QString("%1=%2").arg(row.id).arg(row.info.value);
        content.sections << QString("%1%2 %3: %4")
                                .arg(section->GetPosition())
                                .arg(section->IsOnTop() ? "^" : "")
                                .arg(Code(section->GetSectType()))
                                .arg(accessories.join(' '));
    }
    // Printing may give no pages; the text is then empty, and the unit differs from one that did
    // print.
    const std::optional<PagedDocument> pages = OfferPrinter(document).PrintUnit();
    const QString printed = pages ? pages->grid.ToPlainText() : QString();
    // Keeps the text from the first line that starts with "Unità". The offer's name has to go, or
    // a revision or a copy would differ from its original. If there is no such line, indexOf gives
    // -1 and mid keeps the whole text.
    content.printed = printed.mid(printed.indexOf("\nUnità"));
    return content;
}

std::vector<UnitContent> ContentOfOffer(CZELDoc& document, int offerId)
{
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(document.Editor().OpenOffer(offerId));
    std::vector<UnitContent> units;
    // Loops over a copy, since opening a unit works on the same document and could change the list
    // under the loop.
    for (const RigheOffertaS& saved : std::vector(document.Offer().units)) {
        EXPECT_TRUE(document.Editor().OpenUnit(saved.IDOFFERRIGHE));
        units.push_back(ContentOf(document));
    }
    return units;
}

class SampleOffers : public SampleTest {
protected:
    CZELDoc document;
    // A reference into the document above, which therefore has to be declared first.
    CDBCmdBase& archive = document.Offer().Archive();
    const QString path = OutputPath(Folder::Export, "again.txp");
};

} // namespace

TEST_F(SampleOffers, EachIsPricedAndPrintedAndTravelsWhole)
{
    // The README tells a newcomer what each holds.
    const QString readme =
        QString::fromUtf8(ReadFile(QFileInfo(SuppliedDataFolder()).canonicalFilePath() + "/../README.md")).simplified();
    for (const auto& [file, units, told] : {std::tuple{kSupplyUnitOffer, 1u, ", a supply unit"},
                                            {kReferenceUnitOffer, 1u, ", a two-deck unit"},
                                            {kWheelUnitsOffer, 2u, ", two units"}}) {
        EXPECT_TRUE(readme.contains(QString("`%1`%2").arg(file, told))) << file;
        const int offerId = ImportSampleOffer(document, file);
        const std::vector<UnitContent> imported = ContentOfOffer(document, offerId);
        ASSERT_EQ(imported.size(), units) << file;
        for (const UnitContent& unit : imported) {
            EXPECT_GT(unit.price, Money()) << file;
            EXPECT_THAT(unit.printed.toStdString(), testing::HasSubstr("Valori stimati")) << file;
        }

        // The order matters: the export has to finish before the offer is deleted, because from
        // then on the file is the only source. With the stored offer gone, what is compared below
        // must come from that file.
        ASSERT_EQ(ExportOffer(archive, {offerId}, path), ExportOutcome::Done);
        ASSERT_TRUE(DeleteStoredOffer(archive, offerId));
        const std::optional<ImportResult> again = ImportOfferta(archive, path, {});
        ASSERT_TRUE(again);
        // The offer may come back under another key, so the new one is used; units are compared in
        // order.
        EXPECT_EQ(ContentOfOffer(document, again->offerId), imported) << file;
    }
}

TEST_F(SampleOffers, ARevisionAndACopiedUnitAreTheReferenceUnitAgain)
{
    ReferenceUnit reference;
    // A multiset keeps duplicates, which lets the two fans be counted.
    std::multiset<SectionType> types;
    for (CBaseSect* section : reference.offer.Sections())
        types.insert(section->GetSectType());
    for (const SectionType type : {PlateExchanger, ThreeWayMixingBox, CellFilter, BagFilter, ColdWaterCoil,
                                   HotWaterCoil, SteamHumidifier, Silencer})
        EXPECT_EQ(types.count(type), 1u) << Code(type);
    EXPECT_EQ(types.count(Fan), 2u);
    // Content and key are taken before the revision, which switches the document to a new offer;
    // the copy further down still needs the key of the original unit.
    const UnitContent original = ContentOf(reference.document);
    const int unitId = reference.offer.unit.IDOfferRighe;

    ASSERT_TRUE(MakeRevision(reference.document, "B"));
    EXPECT_NE(reference.offer.header.IDOffer, reference.offerId);
    EXPECT_EQ(ContentOf(reference.document), original);

    const int otherOffer = ImportSampleOffer(document, kSupplyUnitOffer);
    ASSERT_TRUE(CopyUnitIntoOffer(document, reference.offerId, unitId));
    // The supply offer has a single unit, so the copy is the second, at index 1. If it were
    // missing, at() would throw.
    ASSERT_TRUE(document.Editor().OpenUnit(document.Offer().units.at(1).IDOFFERRIGHE));
    EXPECT_EQ(document.Offer().header.IDOffer, otherOffer);
    EXPECT_EQ(ContentOf(document), original);
}

TEST_F(SampleOffers, TheirTransportModulesWeighWhatTheirUnitsDo)
{
    // As a customer checks the printed page: the rows of the table of transport modules, 0.1 kg each, against the
    // unit's weight in whole kilograms.
    const QRegularExpression moduleRow(R"(^\S+ \d+ [TB]\t.*\t(\d+,\d) kg$)", QRegularExpression::MultilineOption);
    const QRegularExpression unitWeight(R"(\tPeso\t(\d+)\tkg$)", QRegularExpression::MultilineOption);
    for (const char* file : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        ASSERT_TRUE(document.Editor().OpenOffer(ImportSampleOffer(document, file)));
        for (const RigheOffertaS& saved : std::vector(document.Offer().units)) {
            SCOPED_TRACE(testing::Message() << file << ", " << saved.RIFERIMENTO.toStdString());
            ASSERT_TRUE(document.Editor().OpenUnit(saved.IDOFFERRIGHE));
            const COffer& offer = document.Offer();
            double modules = 0;
            for (const infoPannelliSezione& module : offer.Casing().m_moduli)
                modules += module.peso;
            // The unrounded weights have to agree almost exactly, so that what remains in the
            // printed figures is rounding alone.
            EXPECT_NEAR(modules, offer.totals.m_peso, 1e-6);

            const std::optional<PagedDocument> pages = OfferPrinter(document).PrintUnit();
            ASSERT_TRUE(pages);
            const QString printed = pages->grid.ToPlainText();
            double printedModules = 0;
            int rows = 0;
            for (auto row = moduleRow.globalMatch(printed); row.hasNext(); ++rows)
                printedModules += row.next().captured(1).replace(',', '.').toDouble();
            // Guards the sum: a module whose line did not match the pattern would otherwise just
            // go missing from it.
            EXPECT_EQ(rows, std::ssize(offer.Casing().m_moduli));
            const QRegularExpressionMatch weight = unitWeight.match(printed);
            ASSERT_TRUE(weight.hasMatch());
            // The whole-kilogram weight may be off by 0.5 and each row by 0.05, so eight rows
            // allow 0.5 + 0.4 = 0.9 kg.
            EXPECT_NEAR(printedModules, weight.captured(1).toDouble(), 0.5 + 0.05 * rows);
        }
    }
}

TEST_F(SampleOffers, AnyShortestBaseFramePieceThatTheFormTakesPricesAtOnce)
{
    // The form takes any length from 0 (a whole sheet) to 30 m.
    for (const double longest : {0.1, 1e-10}) {
        SCOPED_TRACE(longest);
        const int offerId = ImportSampleOffer(document, kReferenceUnitOffer);
        // Written straight to the archive before the offer is opened, so that opening reads the
        // changed value.
        Edit(archive, QString("UPDATE OFFERTE_RIGHE SET LENMAXBAS = %1 WHERE IDOFFER = %2").arg(longest).arg(offerId));
        QElapsedTimer timer;
        // Started before opening, so the limit covers loading as well as pricing.
        timer.start();
        ASSERT_TRUE(document.Editor().OpenOffer(offerId));
        EXPECT_GT(document.Offer().GetPrice(), Money());
        EXPECT_LT(timer.elapsed(), 5000);
    }
}

TEST_F(SampleOffers, ACoilsThermostatReadsAsATickWhateverTheArchiveHolds)
{
    // The length formula adds 100 mm for a thermostat: a damaged 65,536 made the wheel unit's heating coil 6.5 km long.
    std::vector<Money> prices;
    // The low sixteen bits of 65536 are zero, so cutting it to a short number would lose the tick,
    // while using it as a number would multiply the 100 mm.
    for (const int stored : {1, 65536}) {
        const int offerId = ImportSampleOffer(document, kWheelUnitsOffer);
        // IDOffer in this table holds the key of a unit, not of an offer, hence the subquery that
        // turns the offer into its units.
        Edit(archive, QString("UPDATE SEZIONE_BATTERIE SET TERMOSTATO = %1 WHERE IDOffer IN "
                              "(SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE IDOffer = %2)")
                          .arg(stored)
                          .arg(offerId));
        ASSERT_TRUE(document.Editor().OpenOffer(offerId));
        prices.push_back(document.Offer().GetPrice());
    }
    // Two failed prices would be equal too, so the first has to be a real one.
    EXPECT_GT(prices[0], Money());
    EXPECT_EQ(prices[0], prices[1]);
}
