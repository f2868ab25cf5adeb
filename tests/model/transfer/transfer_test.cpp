/*
 * Exports an offer of two units to a text file, imports that file whole, altered or damaged, and
 * compares what the archive and the open document hold afterwards. The fixture's constructor
 * builds and saves the offer; Exported() writes it to `path` and returns its text, which the tests
 * alter, encode again and write over the same path for ImportOfferta to read. A refusal is
 * announced with messages.Expect before the import, and RowCount() taken before and after shows
 * whether anything was stored. `offer` and `unit` stand for whatever is open, so after OpenOffer
 * or OpenUnit the same names show the newly opened data.
 */
#include "core/database.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/text_tools.h"
#include "formats/zip/single_file_zip.h"
#include "model/offer/offer_archive.h"
#include "model/offer/transfer/offer_copies.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/offer/transfer/transfer_import.h"
#include "model/offer/transfer/transfer_reader.h"
#include "model/offer/transfer/transfer_tables.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"
#include "transfer_files.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gmock/gmock.h>

#include <random>

using testing::HasSubstr;

namespace {

// Meant to collide with the file's own syntax: an apostrophe that has to be doubled, a line that
// begins with one and looks like a block header, a carriage return before a line feed, and letters
// beyond ASCII. The euro sign matters to AsOlderText, as its Windows-1252 byte is not its Unicode
// number.
const QString kNote = "un po'\n'[TABLE = X]\r\nàè €";

/// A saved offer of two units, the second of them open.
class Transfer : public SampleTest {
protected:
    // The first unit is saved before NewUnit opens the second, and the second is saved in turn, so
    // the archive holds both before a test begins.
    Transfer()
    {
        // Cells are separated by commas and texts quoted by apostrophes, so this name goes wrong
        // if it is split or quoted carelessly. In the file it reads 'L''Aria, S.r.l.'.
        offer.header.Cliente = "L'Aria, S.r.l.";
        offer.header.DataOfferta = {2026, 3, 9};
        offer.unit.IMBALLAGGIO = true;
        offer.unit.CUFFIAACC7 = true;
        offer.extraPrices = {{"Quadro", Money::FromDouble(12.3456), 2}};
        offer.glossary = {{1, "Titolo", kNote}};
        unit.At(1).NOTE = kNote;
        unit.Save();
        unit.NewUnit(8, 0, {SectionType::Inspection});
        unit.Save();
    }

    // The offer's key is read at the call, so it is the open offer that is exported. The checks
    // are EXPECT because ASSERT cannot stand in a function that returns a value; a file that does
    // not open gives an empty text.
    QString Exported()
    {
        EXPECT_EQ(ExportOffer(archive, {offer.header.IDOffer}, path), ExportOutcome::Done);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // With ConvertInitialBom a byte order mark would stay in the text as a character instead
        // of being dropped, so the StartsWith check in TheFileKeepsItsFormat would notice one.
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom).decode(file.readAll());
    }

    // Writes no byte order mark, since the encoder adds one only when asked by a flag.
    static QByteArray Encoded(const QString& text) { return QStringEncoder(QStringEncoder::Utf16LE).encode(text); }

    int RowCount() { return ArchiveRows(archive); }

    // Looks at the unit that is open, so the first unit or a copy of it must be opened before the
    // call. The second unit has a single section and fails at the first check.
    void ExpectFirstUnit()
    {
        EXPECT_EQ(unit.Types(), (std::vector{SectionType::Inspection, SectionType::Custom}));
        EXPECT_EQ(unit.At(1).NOTE, kNote);
        EXPECT_EQ(offer.glossary.at(0).text, kNote);
        EXPECT_EQ(offer.extraPrices.at(0).price, Money::FromDouble(12.3456));
        EXPECT_TRUE(offer.unit.IMBALLAGGIO);
        EXPECT_TRUE(offer.unit.CUFFIAACC7);
    }

    StandInSections standIns;
    TestUnit unit{4, 0, {SectionType::Inspection, SectionType::Custom}};
    COffer& offer = unit.offer;
    CDBCmdBase& archive = CDBOfferte();
    const QString path = OutputPath(Folder::Export, "offer.txp");
};

TEST_F(Transfer, TheFileKeepsItsFormat)
{
    const std::string text = Exported().toStdString();
    EXPECT_THAT(text, testing::StartsWith("[ID = 400]\n[VERSION = "));
    // Each fragment pins one rule of writing. Dates put the month first, so 9 March 2026 is
    // #03-09-2026#; the price 12.3456 gets five decimals and the quantity 2 becomes 2.0; a memo
    // follows its row under a line of its own with its line breaks kept.
    for (const char* expected :
         {"\n[COMPANY = 1]\n[TABLE = OFFERTE]\n[IDFIELD = IDOffer]\n1\n[DataOfferta],[Cliente],",
          "\n[IDVALUE = 1]\n#03-09-2026#,'L''Aria, S.r.l.','',", "\n[MACCHINA = 1]\n[TABLE = OFFERTE_RIGHE]\n",
          "\n[TABLE = EXTRA_PREZZI]\n1\n[IDOFFERTA],", "\n-1,1,'Quadro',12.34560,2.0\n", "\n[MEMO=NOTE]\n'un po'\n"})
        EXPECT_THAT(text, HasSubstr(expected));
}

TEST_F(Transfer, EveryTableOfUnitsTravelsInAFormThatTheImporterTakes)
{
    // These two tables have a unit key but are left out of the transfer on purpose. Any other
    // table with such a key must be known to FindTxpTable, so a table added to the archive alone
    // fails here.
    const QStringList staysBehind = {"BASAMENTO ESECUTIVO", "OFFERTE RIGHE - OPZIONI"};
    for (const QString& name : archive.Tables()) {
        const QString key = UnitKeyColumn(archive, name);
        if (key.isEmpty() || staysBehind.contains(name))
            continue;
        const TxpTable* table = FindTxpTable(name);
        // An ASSERT, because the pointer is used in the lines that follow.
        ASSERT_TRUE(table) << name.toStdString();
        EXPECT_EQ(key.toUpper(), QString(table->unitKey).toUpper()) << table->name;
        int position = 0;
        for (const ColumnInfo& column : archive.Columns(name)) {
            EXPECT_NE(TxpTypeOf(column), TxpType::Unknown) << table->name << '.' << column.name.toStdString();
            // Positions count from 1 and exactly the column at rowIdPosition may be the primary
            // key: with 2, the second column must be it and the others must not. The increment can
            // sit in the check because EXPECT_EQ evaluates its arguments once.
            EXPECT_EQ(column.primaryKey, ++position == table->rowIdPosition) << table->name;
        }
    }
}

TEST_F(Transfer, AnImportARevisionAndACopiedUnitAreTheSameUnderNewKeys)
{
    const int original = offer.header.IDOffer;
    // Counted while the archive holds this one offer. After the import and the deletion of the
    // original the count must be the same, which shows both that the copy has as many rows and
    // that the deletion left none behind.
    const int rowsOfOne = RowCount();
    Exported();
    const ImportResult imported = ImportOfferta(archive, path, {.number = 77}).value();
    // With the original gone, the checks below cannot be met by rows that still point to its keys.
    ASSERT_TRUE(DeleteStoredOffer(archive, original));
    EXPECT_EQ(RowCount(), rowsOfOne);
    ASSERT_TRUE(unit.editor.OpenOffer(imported.offerId));
    ExpectFirstUnit();
    EXPECT_EQ(offer.header.Cliente, "L'Aria, S.r.l.");

    // The apostrophe in the revision's name has to survive the way into the archive and back.
    ASSERT_TRUE(MakeRevision(unit.document, "B'"));
    ExpectFirstUnit();
    EXPECT_NE(offer.header.IDOffer, imported.offerId);
    EXPECT_EQ(std::tuple(offer.header.PROGR, offer.header.REVISIONE, offer.units.size()), std::tuple(77, "B'", 2u));

    // The open offer is now the revision, while the unit comes from the imported offer. It is
    // added as a third unit, hence index 2 and position 3.
    ASSERT_TRUE(CopyUnitIntoOffer(unit.document, imported.offerId, imported.firstUnitId));
    ASSERT_TRUE(unit.editor.OpenUnit(offer.units.at(2).IDOFFERRIGHE));
    ExpectFirstUnit();
    EXPECT_EQ(offer.unit.POSMACCHINA, 3);

    // Takes only the open unit along: the offer had three units and its revision has one, under
    // the same number 77.
    ASSERT_TRUE(MakeUnitRevision(unit.document, "C"));
    ExpectFirstUnit();
    EXPECT_EQ(std::tuple(offer.header.PROGR, offer.header.REVISIONE, offer.units.size()), std::tuple(77, "C", 1u));
    // Revisions and copies must leave no working file of their own beside the exported one.
    EXPECT_EQ(QDir(FolderPath(Folder::Export)).entryList(QDir::Files), QStringList{"offer.txp"});
}

TEST_F(Transfer, ABadFileIsRefusedAndNothingIsStored)
{
    const QString sound = Exported();
    const int rows = RowCount();
    // Replaces every occurrence. The check comes first because a text that is not found would
    // leave the file sound, and the case would then test nothing.
    const auto changed = [&](const char* from, const char* to) {
        EXPECT_TRUE(sound.contains(from)) << from;
        return QString(sound).replace(from, to);
    };
    // Besides wrong headers and cut files, the cases hold the reader to its grammar: a cell must
    // be one literal and not an expression, of the kind that its column takes, and the names of
    // tables, columns and memos must be ones it expects where they stand.
    const std::pair<QString, const char*> cases[] = {
        {changed("[ID = 400]", "[ID = 399]"), "questa versione"},
        {changed("[COMPANY = 1]", "[COMPANY = 2]"), "questa azienda"},
        {sound.chopped(3), "non è un'offerta valida"},
        {sound.left(sound.indexOf("[MACCHINA")), "non è un'offerta valida"},
        {changed("'Quadro'", "(SELECT 1)"), "non è un'offerta valida"},
        {changed("'Quadro'", "'a'||'b'"), "non è un'offerta valida"},
        {changed("12.34560", "'12'"), "non è un'offerta valida"},
        {changed("EXTRA_PREZZI", "VALUTE"), "non è un'offerta valida"},
        {changed("EXTRA_PREZZI", "EXTRA_PREZZI]; DROP TABLE [OFFERTE"), "non è un'offerta valida"},
        {changed("[QUANTITA]", "[QUANTITA) --]"), "non è un'offerta valida"},
        {changed("[MEMO=NOTE]", "[MEMO=IDOfferRighe]"), "non è un'offerta valida"},
        {changed("[IDGLOSSARIO]", "[ID]"), "non è un'offerta valida"},
        // A section without its type, and its position named twice: no statement is tried.
        {changed("[IDOfferRighe],[IDSezione],", "[IDOfferRighe],[Posizione],"),
         "nomina due volte la colonna Posizione"},
    };
    for (const auto& kase : cases) {
        const auto& [text, message] = kase;
        ASSERT_TRUE(WriteFileAtomically(path, Encoded(text)));
        messages.Expect(message);
        // The pointer difference is the index of the case, printed when it fails.
        EXPECT_FALSE(ImportOfferta(archive, path, {})) << &kase - cases;
        EXPECT_EQ(RowCount(), rows);
    }

    // What is no offer at all is not taken for an offer of another version or company.
    std::mt19937 generator(58);
    QByteArray noise(5000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(generator());
    for (const QByteArray& content : {QByteArray(), noise, Encoded("Gentile cliente,\nin allegato l'offerta.\n")}) {
        ASSERT_TRUE(WriteFileAtomically(path, content));
        messages.Expect("non è un'offerta valida");
        EXPECT_FALSE(ImportOfferta(archive, path, {})) << content.size() << " bytes";
    }

    // Cut between two blocks, of one unit or of two: the header counts the blocks.
    for (const char* next : {"\n[TABLE", "\n[MACCHINA"}) {
        // Each round cuts the text before another block header. Keeping one character more than
        // `at` keeps the line feed, so the file ends with a complete line and only the number of
        // blocks betrays the cut.
        for (qsizetype at = sound.indexOf(next, 1); at > 0; at = sound.indexOf(next, at + 1)) {
            ASSERT_TRUE(WriteFileAtomically(path, Encoded(sound.left(at + 1))));
            messages.Expect("non è un'offerta valida");
            EXPECT_FALSE(ImportOfferta(archive, path, {})) << sound.mid(at, 40).toStdString();
        }
    }
    EXPECT_EQ(RowCount(), rows);

    ASSERT_TRUE(QFile::resize(path, kLargestTransferFile + 1));
    messages.Expect("non è un'offerta valida");
    EXPECT_FALSE(ImportOfferta(archive, path, {}));
    EXPECT_EQ(RowCount(), rows);
}

/// The file with one value changed: that of the column in the first row of the table's first block.
QString WithValue(const QString& text, const QString& table, const QString& column, const QString& literal)
{
    // The text must hold a block of this table and the block must name the column in the same
    // letter case, as neither search is checked.
    const qsizetype block = text.indexOf(Format("[TABLE = %s]\n", table));
    QStringList lines = text.mid(block).split('\n');
    // Counted from the [TABLE line as 0: with an [IDFIELD line come that line, the row count at 2,
    // the names at 3, a line before the row at 4 and its values at 5. Without it everything moves
    // up by one, to 2 and 4.
    const int names = lines[1].startsWith("[IDFIELD") ? 3 : 2;
    const int values = names + 2;
    const qsizetype index = lines[names].split(',').indexOf('[' + column + ']');
    // A plain split at commas would break a quoted text such as 'L''Aria, S.r.l.' into two cells
    // and shift the index.
    QStringList cells = SplitTransferValues(lines[values]);
    cells[index] = literal;
    lines[values] = cells.join(',');
    return text.left(block) + lines.join('\n');
}

TEST_F(Transfer, AValueThatTheProgramNeverWritesIsRefusedByNameAndNothingIsStored)
{
    const QString sound = Exported();
    const int rows = RowCount();
    struct Case {
        const char* table;
        const char* column;
        QString value;
        // The value as the message words it: 100000.0 appears as 1e+05, and a text of 300
        // characters as its first 40, three dots and its length.
        QString shown;
    };
    const QString longText = QString(300, 'x');
    const Case cases[] = {
        {"OFFERTA_SEZIONI", "LENCUSTOM", "10000000", "10000000"},
        {"OFFERTE_RIGHE", "Base", "1000000000", "1000000000"},
        {"OFFERTE_RIGHE", "LENMAXBAS", "100000.0", "1e+05"},
        {"OFFERTE_RIGHE", "Velgas", '1' + QString(300, '0') + ".0", "1e+300"},
        {"OFFERTE_RIGHE", "RIFERIMENTO", '\'' + longText + '\'', longText.left(40) + "... (300)"},
        {"OFFERTE_RIGHE", "Verticale", "5", "5"},
        {"OFFERTE_RIGHE", "Portata", "2147483647", "2147483647"},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.column);
        // Starts from the sound text each time, so a refusal is due to this one value.
        ASSERT_TRUE(WriteFileAtomically(path, Encoded(WithValue(sound, kase.table, kase.column, kase.value))));
        // The comma after the value closes it, so that 5 is not found in a message about 50.
        messages.Expect(Format("nella tabella %s la colonna %s ha il valore %s,", kase.table, kase.column, kase.shown));
        EXPECT_FALSE(ImportOfferta(archive, path, {}));
        EXPECT_EQ(RowCount(), rows);
    }

    // A memo longer than any note, and a unit of more sections than any series holds.
    QString longMemo = sound;
    // Inserted behind the opening quote, so the memo stays well formed and only its length is
    // wrong.
    longMemo.replace("[MEMO=NOTE]\n'", "[MEMO=NOTE]\n'" + QString(40'000, 'x'));
    const QString section = "[IDVALUE = 3]\n-2,26,1,0,0,-1,-1\n";
    QString manySections = sound;
    // The second unit has one section, hence the count of 1. Count and rows are raised together to
    // 201, so that they agree and the file is refused for the number itself.
    manySections.replace("[IDFIELD = IDSezOfferta]\n1\n", "[IDFIELD = IDSezOfferta]\n201\n")
        .replace(section, section.repeated(201));
    for (const auto& [text, message] : {std::pair{longMemo, "la colonna NOTE ha il valore"},
                                        {manySections, "la tabella OFFERTA_SEZIONI ha 201 righe"}}) {
        ASSERT_TRUE(WriteFileAtomically(path, Encoded(text)));
        messages.Expect(message);
        EXPECT_FALSE(ImportOfferta(archive, path, {}));
        EXPECT_EQ(RowCount(), rows);
    }
}

TEST_F(Transfer, AnImportThatTheArchiveRefusesSaysSoInItsOwnWordsFirst)
{
    Exported();
    const int rows = RowCount();
    ASSERT_TRUE(archive.ExecuteSQL("PRAGMA query_only = 1")); // as a full disk or a read-only share
    messages.Expect("Operazione non riuscita");
    EXPECT_FALSE(ImportOfferta(archive, path, {}));
    // Lifted before the checks, because a failed ASSERT leaves the test at once and would
    // otherwise leave the connection read-only.
    ASSERT_TRUE(archive.ExecuteSQL("PRAGMA query_only = 0"));
    ASSERT_THAT(messages.All(), testing::SizeIs(1)) << "the archive's own text came first";
    EXPECT_THAT(messages.All().front().text.toStdString(), HasSubstr("readonly"));
    EXPECT_EQ(RowCount(), rows);
}

TEST_F(Transfer, NumbersComeBackExactly)
{
    // Values that a short decimal form would spoil: 1/3 and 0.1 + 0.2 need 17 significant digits,
    // 5e-324 is the smallest positive double and 1.7e308 is close to the largest.
    offer.extraPrices = {{"Terzo", Money::FromDouble(1), 1.0 / 3},
                         {"Somma", Money::FromDouble(2), 0.1 + 0.2},
                         {"Piccolo", Money::FromDouble(3), 5e-324},
                         {"Grande", Money::FromDouble(4), 1.7e308}};
    unit.Save();
    const QString text = Exported();
    const TransferFile file = ParseTransferFile(Encoded(text));
    ASSERT_EQ(file.status, TransferFile::Status::Read);
    std::vector<double> quantities;
    // The prices were set on the open unit, the second, so they are looked for in the last unit of
    // the file.
    for (const TransferBlock& block : file.units.back().blocks)
        if (block.table == "EXTRA_PREZZI")
            for (const TransferRow& row : block.rows)
                quantities.push_back(block.Value(row, "QUANTITA").toDouble());
    EXPECT_THAT(quantities, testing::ElementsAre(1.0 / 3, 0.1 + 0.2, 5e-324, 1.7e308));
    // The whole numbers that the writer can give, and no more.
    for (const auto& [literal, reads] : {std::pair{"-2147483648", true}, {"2147483647", true}, {"2147483648", false}}) {
        // Only the reading is tested here, which takes any 32-bit integer. The import is stricter:
        // it refuses 2147483647 in this same column, as the test of refused values shows.
        const QString changed = WithValue(text, "OFFERTE_RIGHE", "Portata", literal);
        EXPECT_EQ(ParseTransferFile(Encoded(changed)).status == TransferFile::Status::Read, reads) << literal;
    }
}

/// The 8-bit text of an older installation: Windows Western, lines ended by a carriage return and a line feed.
QByteArray AsOlderText(const QString& text)
{
    // The memo's own carriage return and line feed become two carriage returns and a line feed.
    const QString lines = QString(text).replace('\n', "\r\n");
    QByteArray bytes;
    for (const QChar character : lines) {
        int code = character.unicode();
        // Codes below 0x100 are kept as they are, so à stays 0xE0. For others the bytes 0x80 to
        // 0x9F are tried: € is U+20AC, matches 0x80, and the smaller code ends the search. The
        // text must hold only characters that Windows-1252 has, since the cast keeps just the low
        // eight bits.
        for (int high = 0x80; high < 0xa0 && code >= 0x100; ++high)
            code = FromWindows1252(high) == character ? high : code;
        bytes += static_cast<char>(code);
    }
    return bytes;
}

TEST_F(Transfer, FilesOfOlderInstallationsAreTaken)
{
    const QString sound = Exported();
    QString oldest = sound;
    // The oldest form has a lower number in its first line and no company line, and is still to be
    // taken.
    oldest.replace("[ID = 400]", "[ID = 320]").remove("[COMPANY = 1]\n");
    // As text the file loses every carriage return, also those of a memo.
    const QString oneLine = QString(kNote).remove('\r');
    const std::pair<QByteArray, QString> cases[] = {
        {Encoded(oldest), kNote},
        {AsOlderText(sound), oneLine},
        {AsOlderText(oldest), oneLine},
    };
    for (const auto& kase : cases) {
        const auto& [content, note] = kase;
        ASSERT_TRUE(WriteFileAtomically(path, content));
        const std::optional<ImportResult> imported = ImportOfferta(archive, path, {});
        ASSERT_TRUE(imported) << &kase - cases;
        ASSERT_TRUE(unit.editor.OpenOffer(imported->offerId));
        EXPECT_EQ(offer.header.Cliente, "L'Aria, S.r.l.");
        EXPECT_EQ(std::tuple(offer.units.size(), unit.At(1).NOTE), std::tuple(2u, note));
    }
}

TEST_F(Transfer, FuzzedFilesAreStoredWholeOrNotAtAll)
{
    const QString sound = Exported();
    // Mostly the signs of the file's own syntax, so that many damaged files remain close to a
    // valid one.
    const QString alphabet = "[]=,'#-.\n 019aE";
    std::mt19937 random(1);
    // An unset variable reads as 0, so at least 300 rounds are run and the variable can only raise
    // the number.
    const int rounds = std::max(300, qEnvironmentVariableIntValue("ZELNOR_FUZZ_ROUNDS"));
    for (int round = 0; round < rounds; ++round) {
        QString text = sound;
        // One to three edits, each taking out up to three characters and putting in one or none.
        // The seed is fixed, but the compiler chooses the order in which the arguments draw their
        // numbers, so a failing round repeats with the same build.
        for (unsigned edits = 1 + random() % 3; edits > 0; --edits)
            text.replace(random() % text.size(), random() % 4,
                         QString(random() % 2, alphabet[random() % alphabet.size()]));
        // No commit follows, as the round's import is meant to be undone, and the rows are counted
        // afresh in each round.
        const Transaction undone(archive);
        const int rows = RowCount();
        QFile file(path);
        // The file is still open during the import, so without the flush its bytes might not yet
        // be on disk.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Encoded(text)) && file.flush());
        const bool stored = ImportOfferta(archive, path, {}).has_value();
        // Either the offer is stored without a message or it is refused with one. Take also
        // empties the list for the next round.
        EXPECT_EQ(messages.Take().isEmpty(), stored);
        EXPECT_EQ(RowCount() > rows, stored);
    }
}

TEST_F(Transfer, AFailedOrCancelledExportLeavesNoFileAndNoCopy)
{
    // Answers false, which cancels the export, once the third argument reaches 100.
    const auto cancel = [](const QString&, const QString&, int unitsDone, int) { return unitsDone < 100; };
    EXPECT_EQ(ExportOffer(archive, {.offerId = offer.header.IDOffer, .watcher = cancel}, path),
              ExportOutcome::Cancelled);

    // Renaming the key column makes the export inside MakeRevision fail, which is the step that
    // the expected message names.
    Edit(archive, "ALTER TABLE EXTRA_PREZZI RENAME COLUMN IDOFFERTA TO OTHER");
    const int rows = RowCount();
    EXPECT_FALSE(MakeRevision(unit.document, "B"));
    EXPECT_TRUE(messages.Take().last().contains("Impossibile esportare"));
    TakeDataFaults();
    EXPECT_EQ(RowCount(), rows);
    // Covers both halves of the test: the cancelled export and the failed revision.
    EXPECT_TRUE(QDir(FolderPath(Folder::Export)).isEmpty());
}

TEST_F(Transfer, OnlyTheExtensionOfAZippedFileChanges)
{
    // The extension also occurs in the folder's name and at the start of the file's name, so
    // replacing more than the last one would show.
    const QString folder = FolderPath(Folder::Export) + "txp/";
    QDir().mkpath(folder);
    ASSERT_EQ(ExportOfferZipped(archive, {offer.header.IDOffer}, folder + "txp.a.txp"), ExportOutcome::Done);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"txp.a.zip"});

    // The content is larger than the limit of 1,000 bytes: the call must fail and must leave no
    // part of the file behind.
    EXPECT_FALSE(UnzipSingleFile(folder + "txp.a.zip", path, 1000) || QFile::exists(path));
    ASSERT_TRUE(UnzipSingleFile(folder + "txp.a.zip", path, kLargestTransferFile));
    EXPECT_EQ(ReadTransferFile(path).units.size(), 2u);
}

} // namespace

namespace {

TEST_F(Transfer, TheWorkshopsCasingChoicesAreKeptAndTravelWithTheUnit)
{
    // A copy, whereas `row` below refers to the open unit and changes with it. That is why
    // expectChosen can be used again after another unit is opened.
    const UnitRow plain = offer.unit;
    EXPECT_FALSE(plain.DOORPANELS || plain.CELLSONOMEGA || plain.DIVIDEDUNIT) << "off in a new unit";
    EXPECT_EQ(std::tuple(plain.UPPERLINEMODE, plain.DIVISIONPOSITION), std::tuple(0, 0));
    UnitRow& row = offer.unit;
    row.DOORPANELS = row.CELLSONOMEGA = row.DIVIDEDUNIT = true;
    row.UPPERLINEMODE = 1;
    row.UPPERLINEHEIGHT1 = 320.5;
    row.UPPERLINEHEIGHT2 = 60;
    row.DIVISIONPOSITION = 1;
    const auto expectChosen = [&] {
        EXPECT_EQ(std::tuple(row.DOORPANELS, row.CELLSONOMEGA, row.DIVIDEDUNIT, row.DIVISIONPOSITION),
                  std::tuple(true, true, true, 1));
        EXPECT_EQ(std::tuple(row.UPPERLINEMODE, row.UPPERLINEHEIGHT1, row.UPPERLINEHEIGHT2),
                  std::tuple(1, 320.5, 60.0));
    };
    unit.SaveAndReopen();
    expectChosen();

    Exported();
    const ImportResult imported = ImportOfferta(archive, path, {.number = 78}).value();
    ASSERT_TRUE(unit.editor.OpenOffer(imported.offerId));
    ASSERT_EQ(offer.units.size(), 2u);
    // Opening the offer opens its first unit, while the choices were made in the second.
    EXPECT_FALSE(offer.unit.DOORPANELS) << "the first unit keeps its own";
    ASSERT_TRUE(unit.editor.OpenUnit(offer.units.at(1).IDOFFERRIGHE));
    expectChosen();
}

} // namespace
