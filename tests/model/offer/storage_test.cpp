/*
 * Saves units to the offer archive, reads them back and compares either the model or a text dump
 * of the archive. Equal dumps before and after show that a refused save or a deletion left no
 * trace in a row. Fill spreads a unit's content over several tables, and AddProductionRow adds a
 * row that has to follow the unit through saves, copies and deletion. That row carries the unit's
 * id, so it is added after the first save.
 */
#include "model/offer/offer_test.h"

#include "core/database.h"
#include "model/offer/offer_archive.h"
#include "model/sections/accessory_ids.h"

namespace {

// Quotes, accents, a line break, a semicolon, a percent sign and an SQL comment mark would each
// spoil a statement or a format string put together from raw text.
const QString kAwkward = QString::fromUtf8("L'unità \"è\"\nlì; 100%s --");

/// Every row of the archive.
QStringList Dump(CDBCmdBase& archive = CDBOfferte())
{
    QStringList lines;
    for (const QString& table : archive.Tables()) {
        for (const Row& row : archive.OpenQuery("SELECT * FROM " + QuoteName(table))) {
            // The table's name heads the line, so that equal rows of two tables stay distinct.
            lines << table + ":";
            for (int column = 1; column <= row.ColumnCount(); ++column)
                lines.back() += " " + row.Value(column).toString();
        }
    }
    return lines;
}

int Count(const QString& table, int unitId)
{
    // The column that holds the unit's id is not named alike in all tables, so it is looked up.
    const QString key = QuoteName(UnitKeyColumn(CDBOfferte(), table));
    return CDBOfferte().OpenQuery("SELECT * FROM " + QuoteName(table) + " WHERE " + key + " = ?", {unitId}).size();
}

} // namespace

class OfferStorageTest : public OfferTest {
protected:
    /// A unit with a row in each of the offer's own tables.
    static void Fill(TestUnit& unit)
    {
        Build(unit, "^filter ^| ^fan plate coil door");
        unit.At(0).SetValAccessorio(acc::CellFilterClass, 2);
        unit.offer.extraPrices = {{kAwkward, Money::FromDouble(12.3456), 2.5}, {"B", Money::FromUnits(1), 1}};
        // The 24 characters repeated 500 times make a text of 12,000 that has to come back uncut.
        unit.offer.glossary = {{7, kAwkward, kAwkward.repeated(500), Money::FromUnits(90), 1}};
    }

    static void AddProductionRow(int unitId)
    {
        // Insert reports a failure as -1. ASSERT_NE returns from this helper alone, so the helper
        // must be void and the calling test carries on.
        ASSERT_NE(CDBOfferte().Insert("OFFERTE_ESECUTIVO", {{"IDOFFERRIGHE", unitId}}), -1);
    }
};

TEST_F(OfferStorageTest, AnOfferOfSeveralUnitsComesBackAsItWasSaved)
{
    struct Saved {
        UnitRow row;
        QString chain;
        int length;
    };
    std::vector<Saved> saved;
    TestUnit unit(4, 5000, {CellFilter, HotWaterCoil, Silencer, Fan, HotWaterCoil, Silencer, Silencer, Silencer});
    // Recomposition comes first because the reopened unit is recomposed too before it is compared.
    // The row is copied after Save, when it holds the id by which the unit is opened again.
    const auto save = [&] {
        unit.editor.RicomponiModuli();
        unit.Save();
        saved.push_back({unit.offer.unit, Chain(unit), unit.offer.layout.length});
    };
    // Seven of the eight sections remain, at least 3500 mm against a limit of 3000, so this unit
    // is stored with a junction.
    unit.editor.OnMoveSection(0, 2);
    unit.editor.DeleteSection(1);
    save();
    unit.NewUnit(9);
    Fill(unit);
    unit.offer.unit.Sconto = 12.5;
    unit.offer.SetAltitude(1500);
    unit.offer.m_accessori[249].value = 1;
    save();
    const auto extras = unit.offer.extraPrices;
    const auto glossary = unit.offer.glossary;

    TestUnit reopened;
    ASSERT_TRUE(reopened.editor.OpenOffer(unit.offer.header.IDOffer));
    ASSERT_EQ(reopened.offer.units.size(), 2u);
    for (const Saved& expected : saved) {
        ASSERT_TRUE(reopened.editor.OpenUnit(expected.row.IDOfferRighe));
        reopened.editor.RicomponiModuli();
        EXPECT_EQ(reopened.offer.unit, expected.row);
        EXPECT_EQ(Chain(reopened), expected.chain);
        EXPECT_EQ(reopened.offer.layout.length, expected.length);
        // Opening and recomposing a unit that nobody changed must not count as an edit.
        EXPECT_FALSE(reopened.document.IsModified());
    }
    EXPECT_THAT(saved[0].chain.toStdString(), testing::HasSubstr("|"));
    EXPECT_EQ(saved[1].chain, "^filter ^| ^fan ^plenum plate coil door");
    // The loop opened the second unit last, so the checks from here on concern that one.
    EXPECT_EQ(reopened.offer.unit.POSMACCHINA, 2);
    // The standard atmosphere at 1500 m: 101325 × (1 - 0.0000225577 × 1500)^5.2559 is about 84556
    // Pa.
    EXPECT_NEAR(reopened.offer.unit.ATMPRESSSTD, 84556, 5);
    EXPECT_EQ(reopened.offer.m_accessori[249].applied, 1);
    EXPECT_EQ(reopened.At(0).GetValAccessorio(acc::CellFilterClass), 2);
    EXPECT_EQ(reopened.offer.extraPrices, extras);
    EXPECT_EQ(reopened.offer.glossary, glossary);
}

TEST_F(OfferStorageTest, TheRowsOfAMultiSectionsPartsDoNotComeBackAsSections)
{
    TestUnit unit(6, 0, {Silencer, FirstMultiSection, Silencer});
    unit.SaveAndReopen();
    EXPECT_THAT(unit.Types(), testing::ElementsAre(Silencer, FirstMultiSection, Silencer));
    // Positions count from 1 here, and neighbours are sought among the parts: after section 1
    // comes the first part of the multi-section, and before section 3 its last.
    EXPECT_TRUE(unit.offer.GetNextSection(1)->Is(CellFilter));
    EXPECT_TRUE(unit.offer.GetPrevSection(3)->Is(HotWaterCoil));
    EXPECT_TRUE(unit.offer.CheckSezioni());
}

TEST_F(OfferStorageTest, AFixedLengthIsReadOnlyWithTheAdvancedOptions)
{
    TestUnit unit(6, 0, {Silencer});
    unit.At(0).LENCUSTOM = 777;
    // The order matters, since one unit goes through both passes. With the setting at 1 the 777
    // survives; at 0 it comes back as -1 and would be lost to a later pass.
    for (const auto& [setting, length] : {std::pair{1, 777}, {0, -1}}) {
        SetConfigValue("SHOWADVOPTION", setting);
        unit.SaveAndReopen();
        EXPECT_EQ(unit.At(0).LENCUSTOM, length);
    }
}

TEST_F(OfferStorageTest, TextsSurviveAndAreCutToTheirColumns)
{
    TestUnit unit(6, 0, {CellFilter});
    OfferHeader& h = unit.offer.header;
    // These point into the live offer. Reopening refills the same header and unit row, so the loop
    // after it reads what came from the archive.
    const std::vector texts = {&h.REVISIONE,
                               &h.Cliente,
                               &h.Riferimento,
                               &h.Attenzione,
                               &h.InCopia,
                               &h.LOCALITA,
                               &h.FAX,
                               &h.Validita,
                               &h.Garanzia,
                               &h.Trasporto,
                               &h.Consegna,
                               &h.Pagamento,
                               &h.Imballo,
                               &h.Note,
                               &h.COMMESSAS,
                               &unit.offer.unit.RIFERIMENTO,
                               &unit.offer.unit.NUMEROSERIE};
    for (QString* text : texts)
        *text = kAwkward;
    unit.At(0).NOTE = kAwkward;
    h.OGGETTO = QString(100, 'x');
    h.DataOfferta = QDate(2024, 2, 29);
    unit.SaveAndReopen();

    for (const QString* text : texts)
        EXPECT_EQ(*text, kAwkward);
    EXPECT_EQ(unit.At(0).NOTE, kAwkward);
    // The column holds 80 characters, so 20 of the 100 are dropped.
    EXPECT_EQ(h.OGGETTO.size(), 80);
    EXPECT_EQ(h.DataOfferta, QDate(2024, 2, 29));
}

TEST_F(OfferStorageTest, AFailureAtAnyStatementOfASaveChangesNothing)
{
    TestUnit unit;
    Fill(unit);
    unit.Save();
    AddProductionRow(unit.offer.unit.IDOfferRighe);
    unit.offer.header.Cliente = "changed";
    unit.offer.MarkEdited();
    unit.offer.session.unattended = true;

    // A fuse that blows at the n-th row written to any table.
    CDBCmdBase& archive = CDBOfferte();
    int trigger = 0;
    // The list is taken before FUSE exists, so the fuse gets no triggers of its own; otherwise
    // setting it would count as a written row.
    const QStringList tables = archive.Tables();
    Edit(archive, "CREATE TABLE FUSE (ROWSLEFT INTEGER)");
    Edit(archive, "INSERT INTO FUSE VALUES (0)");
    // Each row about to be written lowers the counter, and the row that brings it to 0 is aborted
    // with its whole statement.
    for (const QString& table : tables)
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            Edit(archive, QString("CREATE TRIGGER T%1 BEFORE %2 ON %3 BEGIN UPDATE FUSE SET ROWSLEFT = ROWSLEFT - 1; "
                                  "SELECT RAISE(ABORT, 'blown') FROM FUSE WHERE ROWSLEFT = 0; END")
                              .arg(++trigger)
                              .arg(event, QuoteName(table)));

    for (SaveTarget target : {SaveTarget::CurrentUnit, SaveTarget::NewUnit, SaveTarget::NewOffer}) {
        // A save that succeeds can change the ids, so they are noted afresh for each target.
        const UnitRow row = unit.offer.unit;
        const int offerId = unit.offer.header.IDOffer;
        int failures = 0;
        for (;; ++failures) {
            // Lets as many rows pass as there were failures and stops the next: 1 stops the first
            // row, 2 the second, until the save has no row left to stop.
            archive.Update("FUSE", {{"ROWSLEFT", failures + 1}}, "1");
            unit.offer.MarkEdited();
            const QStringList before = Dump();
            if (unit.document.SaveOffer(target))
                break;
            ASSERT_EQ(Dump(), before) << "row " << failures;
            ASSERT_THAT(messages.Take().join("").toStdString(), testing::HasSubstr("blown"));
            ASSERT_EQ(unit.offer.unit, row);
            ASSERT_EQ(unit.offer.header.IDOffer, offerId);
            ASSERT_TRUE(unit.document.IsModified());
        }
        // Guards the test itself: if the triggers did not fire, the first attempt would succeed
        // and prove nothing.
        EXPECT_GT(failures, 12);
        // A save of n rows first succeeds with the fuse at n + 1, which leaves 1.
        EXPECT_EQ(archive.QueryRow("SELECT * FROM FUSE").Int(1), 1) << "a failed statement went unnoticed";
    }
    TakeDataFaults();
}

TEST_F(OfferStorageTest, SavingAgainReplacesTheUnitAndACopyLeavesIt)
{
    TestUnit unit;
    Fill(unit);
    unit.Save();
    AddProductionRow(unit.offer.unit.IDOfferRighe);
    const qsizetype rows = Dump().size();

    unit.Save();
    // Read after the second save, so the checks hold whether or not saving gives the unit a new
    // id.
    const int original = unit.offer.unit.IDOfferRighe;
    EXPECT_EQ(Dump().size(), rows);
    EXPECT_EQ(Count("OFFERTE_ESECUTIVO", original), 1);

    ASSERT_TRUE(unit.document.SaveOffer(SaveTarget::NewUnit));
    EXPECT_EQ(unit.offer.units.size(), 2u);
    EXPECT_EQ(Count("OFFERTE_ESECUTIVO", original), 1);
    EXPECT_EQ(Count("OFFERTE_ESECUTIVO", unit.offer.unit.IDOfferRighe), 1);
}

TEST_F(OfferStorageTest, NoRowOfADeletedUnitStays)
{
    // Created before the dump below, so that the dump can be compared with the final one. IDOffer
    // receives the unit's id here, in spite of its name, and deletion has to find the row by it.
    Edit(CDBOfferte(), "CREATE TABLE SEZIONE_NUOVA (ID INTEGER PRIMARY KEY, IDOffer INTEGER, IDSezOfferta INTEGER)");
    const QStringList empty = Dump();
    TestUnit unit;
    Fill(unit);
    unit.Save();
    const int first = unit.offer.unit.IDOfferRighe;
    AddProductionRow(first);
    CDBOfferte().Insert("SEZIONE_NUOVA", {{"IDOffer", first}, {"IDSezOfferta", unit.At(0).IDSezOfferta}});
    unit.NewUnit(3, 0, {CellFilter});
    unit.Save();
    const int second = unit.offer.unit.IDOfferRighe;

    ASSERT_TRUE(unit.editor.OpenUnit(first) && unit.editor.DeleteUnit());
    ASSERT_TRUE(unit.editor.OpenUnit(second));
    // Deleting the first unit moves the second up from position 2.
    EXPECT_EQ(unit.offer.unit.POSMACCHINA, 1);
    EXPECT_EQ(Chain(unit), "filter");

    // The offer's own row goes with its last unit, or the dumps would differ.
    ASSERT_TRUE(unit.editor.DeleteUnit());
    EXPECT_EQ(Dump(), empty);
    EXPECT_FALSE(unit.offer.IsSaved());
}

TEST_F(OfferStorageTest, ANewOfferAsksForANumberThatIsFree)
{
    SetConfigValue("CHECKNUMEROUNIVOCOEURO", 1);
    TestUnit unit(6, 0, {CellFilter});
    unit.Save();
    const QStringList before = Dump();
    // An empty optional is a cancelled prompt: the save fails and writes nothing.
    messages.ExpectTextRequest(std::nullopt);
    EXPECT_FALSE(unit.document.SaveOffer(SaveTarget::NewOffer));
    EXPECT_EQ(Dump(), before);

    // The number already in use and the text that is no number are refused with one message each,
    // hence two; 700 is accepted.
    for (const QString& reply : {QString::number(unit.offer.header.PROGR), QString("x"), QString("700")})
        messages.ExpectTextRequest(reply);
    EXPECT_TRUE(unit.document.SaveOffer(SaveTarget::NewOffer));
    EXPECT_EQ(messages.Take().size(), 2);
    EXPECT_EQ(unit.offer.GetNumero(), QString::number(QDate::currentDate().year()) + "-700");
}

TEST_F(OfferStorageTest, AUnitThatCannotBeReadIsNeverSavedOver)
{
    TestUnit unit(6, 0, {CellFilter, Silencer});
    unit.Save();
    const int offerId = unit.offer.header.IDOffer;
    messages.Expect("Can't open selected offer");
    EXPECT_FALSE(unit.editor.OpenOffer(offerId + 1));
    EXPECT_EQ(Chain(unit), "filter silencer");

    // Without this table the offer is found but cannot be read in full. The default target then
    // becomes NewUnit, so that a plain save does not replace the stored rows with a partial unit.
    Edit(CDBOfferte(), "DROP TABLE SEZIONE_ACCESSORI");
    EXPECT_FALSE(unit.editor.OpenOffer(offerId));
    EXPECT_EQ(messages.Take().last(), "Can't open selected offer");
    EXPECT_EQ(unit.offer.DefaultSaveTarget(), SaveTarget::NewUnit);
    TakeDataFaults();
}

TEST_F(OfferStorageTest, ATemplateLendsItsSectionsToAUnitOfAnOffer)
{
    const QStringList offers = Dump();
    TestUnit pattern(2, 0, {CellFilter, EmptySection, Fan});
    // In this mode the save goes to another archive, which is why the dump of the offers stays the
    // same.
    pattern.offer.session.m_bTemplateEditing = true;
    ASSERT_TRUE(pattern.offer.NuovaOfferta(SaveTarget::NewOffer));
    EXPECT_EQ(Dump(), offers);

    TestUnit unit(8, 0, {Silencer});
    // The loaded sections replace the silencer, while the unit keeps its machine and its archive.
    ASSERT_TRUE(unit.editor.LoadTemplateSections(pattern.offer.unit.IDOfferRighe));
    unit.editor.RicomponiModuli();
    EXPECT_EQ(Chain(unit), "filter gap fan plenum");
    EXPECT_EQ(unit.offer.unit.IDMacchina, 8);
    EXPECT_EQ(&unit.offer.Archive(), &CDBOfferte());
}

TEST_F(OfferStorageTest, ColumnsThatAreReadByPositionStayThere)
{
    const auto column = [](const char* table, int position) {
        // Positions count from 1, the vector from 0.
        return CDBOfferte().Columns(table).at(position - 1).name;
    };
    EXPECT_EQ(column("OFFERTE", 10), "PROGR");
    EXPECT_EQ(column("OFFERTE", 29), "IMPORTFILE");
    EXPECT_EQ(column("OFFERTE_RIGHE", 22), "Portatarip");
    EXPECT_EQ(column("OFFERTE_RIGHE", 155), "DIMNOSTD");
}
