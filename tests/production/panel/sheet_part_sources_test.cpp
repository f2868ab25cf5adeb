/*
 * Checks the lookups that turn a part code, a base-frame type or a roof type into catalogue data.
 * The skin test goes through Codes, which loads the panel-skin parts for the offer and keeps their
 * texts in the order they came. The other two tests ask the offer directly, with a type and the
 * number of the value wanted.
 */
#include "core/database.h"
#include "model/casing/cased_unit.h"
#include "model/casing/sheet_parts.h"
#include "model/offer/offer.h"

#include <QVariant>

namespace {

/// Where the sheet-metal pane finds the parts that it draws: the catalogue's definitions by code, and the base-frame
/// and roof types that name them.
class SheetPartSources : public CasedUnitTest {
protected:
    QStringList Codes(const QString& code, casing::CodeMatch match)
    {
        QStringList codes;
        for (const CQuotaLamiera& part : casing::LoadQuoteLamiera(offer, part_family::PanelSkins, code, match))
            codes << part.testo;
        return codes;
    }
};

TEST_F(SheetPartSources, ASkinIsFoundByItsWholeCodeAndAPanelByTheBeginningOfItsSkinsCodes)
{
    // The added code begins with the whole of PANN-4040_E, so an exact search that compared
    // beginnings would return two parts.
    Edit(CDBMacchine(), "INSERT INTO LAMIERATI (IDSEZIONE, [ORDER], CODICE) VALUES (10000, 3, 'PANN-4040_EXTRA')");
    EXPECT_EQ(Codes("pann-4040_e", casing::CodeMatch::Exact), QStringList{"PANN-4040_E"});
    EXPECT_EQ(Codes("PANN-4040", casing::CodeMatch::Prefix),
              (QStringList{"PANN-4040_E", "PANN-4040_I", "PANN-4040_EXTRA"}));
    // This text begins three of the codes but is the whole of none.
    EXPECT_TRUE(Codes("PANN-4040_", casing::CodeMatch::Exact).isEmpty()) << "an underscore stands for itself";
}

TEST_F(SheetPartSources, ABaseFrameTypeAnswersItsCatalogueValuesAndAnUnknownOneMinusOne)
{
    struct Case {
        int kind;
        QVariant value;
    };
    // The sample's galvanised sheet frame, 2 mm thick and 100 mm high, whose parts' codes begin "BAS".
    const Case cases[] = {{0, 2.0}, {1, 1}, {2, 1}, {3, 1}, {4, 100.0}, {5, 40.0}, {8, "BAS"}, {10, 3.1}};
    for (const Case& each : cases)
        EXPECT_EQ(offer.GetDatoBasamento(1, each.kind), each.value) << "kind " << each.kind;
    EXPECT_EQ(offer.GetDatoBasamento(77, 0).toInt(), -1);
    EXPECT_EQ(offer.GetDatoBasamento(77, 8).toString(), QString());
    EXPECT_EQ(offer.GetDatoBasamento(1, 42).toInt(), -1);
}

TEST_F(SheetPartSources, ARoofTypeAnswersItsNameAndARoofWithoutThicknessKeepsTheLastOne)
{
    EXPECT_EQ(offer.GetDatoTetto(1, 2).toString(), "TETTO");
    // The order of these calls counts: roof 2 answers 1.0, roof 0 repeats it, and roof 1 comes
    // after them because its 0.8 would otherwise be the answer repeated.
    EXPECT_EQ(offer.GetDatoTetto(2, 4).toDouble(), 1.0);
    EXPECT_EQ(offer.GetDatoTetto(0, 4).toDouble(), 1.0) << "no formula and no rule of its own: the last answer";
    EXPECT_EQ(offer.GetDatoTetto(1, 4).toDouble(), 0.8);
    EXPECT_FALSE(offer.GetDatoTetto(77, 2).isValid());
    EXPECT_EQ(offer.GetDatoTetto(77, 3).toInt(), 77) << "the type itself, without a lookup";
}

} // namespace
