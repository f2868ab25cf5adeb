/*
 * Checks the price test that a fan selection runs on request: it looks up the articles of fans or
 * motors in the price table and saves a list of those it cannot find. A test chooses a fan, may
 * delete rows from PREZZI, and queues in messages the questions it expects with their answers
 * before it calls TestPrezzi. The saved list goes to a file in the fixture's temporary folder and
 * is read back from there. Some tests also check that the run leaves the fan or motor on the form
 * as it was.
 */
#include "core/database.h"
#include "core/format.h"
#include "core/profile.h"
#include "sections/fans/fan_editions.h"
#include "sections/fans/fan_unit.h"
#include "support/sample_test.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class FanPriceTest : public FanMakersEdition {
protected:
    /// Runs the fan test; the codes that lack a price, as written to the file that the user names.
    QStringList MissingFanPrices(FanUnit& unit, bool anyMissing)
    {
        messages.Expect("test dei prezzi per i ventilatori", Answer::Yes);
        messages.Expect(anyMissing ? "Numero prezzi non trovati: 1" : "Numero prezzi non trovati: 0");
        const QString file = m_folder.filePath("missing.txt");
        // Both calls in a test use the same name, so a list left by the earlier one would
        // otherwise be read as this one's.
        QFile::remove(file);
        // The name is asked for only when there is something to save. With no code missing no file
        // is written, the open below fails and the result is an empty list.
        if (anyMissing)
            messages.ExpectTextRequest(file);
        EXPECT_TRUE(unit.Selection().TestPrezzi());
        QFile written(file);
        if (!written.open(QIODevice::ReadOnly))
            return {};
        // A line break after the last code would add an empty entry and spoil the comparison with
        // the expected list.
        return QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(FanPriceTest, RemovingAnArticleFromThePriceListMissesExactlyThatRow)
{
    for (const Range& range : {Range{"RDH", FanMaker::Gebhardt, val::BackwardFan},
                               Range{"RLM", FanMaker::Gebhardt, val::PlugFan}, kBackward}) {
        SCOPED_TRACE(range.name);
        FanUnit unit;
        unit.Fan().SetValAccessorio(acc::FanType, range.type);
        ASSERT_TRUE(unit.Select(range));
        CVentMandata& fan = unit.Fan();
        // Copied before the runs, since fan is a reference to the live section and would show a
        // changed value on both sides.
        const QString chosen = fan.m_RisVent.fanCode;
        const int motor = fan.infoMotore.motorId;
        const double flow = fan.duty.portata;

        EXPECT_EQ(MissingFanPrices(unit, false), QStringList());
        const QString article = fan.GetCodiceVentilatore();
        Edit(CDBPrezzi(), Format("DELETE FROM PREZZI WHERE CODINTERNO = '%s'", article));
        EXPECT_EQ(MissingFanPrices(unit, true), QStringList{article});

        // The section is as the user left it.
        EXPECT_EQ(fan.m_RisVent.fanCode, chosen);
        EXPECT_EQ(fan.infoMotore.motorId, motor);
        EXPECT_EQ(fan.duty.portata, flow);
        EXPECT_EQ(fan.request.serie, range.series);
        EXPECT_TRUE(fan.IsInitialized());
        EXPECT_TRUE(unit.offer.GetPrice().IsNegative()) << "its own article is gone";
        EXPECT_FALSE(TakeDataFaults().isEmpty());
        messages.Take();
    }
}

TEST_F(FanPriceTest, ZiehlAbeggOffersOnlyPricedArticlesSoAnotherOfTheSameSizeTakesTheRemovedOnesPlace)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kEcFan));
    const QString article = unit.Fan().GetCodiceVentilatore();
    const int size = unit.Fan().m_RisVent.fanSize;
    Edit(CDBPrezzi(), Format("DELETE FROM PREZZI WHERE CODINTERNO = '%s'", article));
    // Nothing is missing here although an article was deleted, because an article without a price
    // does not become a row to look up.
    EXPECT_EQ(MissingFanPrices(unit, false), QStringList());

    ASSERT_TRUE(unit.Selection().OnCalcola());
    const std::vector<FanRow>& rows = unit.Selection().Rows();
    EXPECT_TRUE(std::ranges::none_of(rows, [&](const FanRow& row) { return row.fan.fanCode == article; }));
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const FanRow& row) { return row.fan.fanSize == size; }));
}

TEST_F(FanPriceTest, TheMotorTestLooksUpEveryMotorOfTheMaker)
{
    FanUnit unit;
    ASSERT_TRUE(unit.Select(kBackward));
    const int motor = unit.Fan().infoMotore.motorId;
    const Row first =
        CDBMacchine().QueryRow("SELECT CODICEPREZZO FROM MOTORI WHERE ATTIVO <> 0 AND DITTA = 1 ORDER BY KW");
    const QString code = first.Text("CODICEPREZZO") + "EFF1";
    // The doubled percent sign comes out of Format as one, so LIKE matches every article that
    // begins with the motor's code, whatever suffix follows.
    Edit(CDBPrezzi(), Format("DELETE FROM PREZZI WHERE CODINTERNO LIKE '%s%%'", first.Text("CODICEPREZZO")));

    messages.Expect("test dei prezzi per i ventilatori", Answer::No);
    messages.Expect("test dei prezzi dei motori", Answer::Yes);
    // No number is given, as the count depends on how many articles the deleted prefix covered.
    messages.Expect("Numero prezzi non trovati");
    const QString file = m_folder.filePath("motors.txt");
    messages.ExpectTextRequest(file);
    EXPECT_TRUE(unit.Selection().TestPrezzi());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(written.readAll()).isEmpty());
    EXPECT_EQ(unit.Fan().infoMotore.motorId, motor);
    // The list is saved through a dialog for text files, not asked for as a line of text.
    ASSERT_EQ(messages.FileRequests().size(), 1u);
    const FileToSave& request = messages.FileRequests().front();
    EXPECT_EQ(request.proposedName, "Missing motor price list");
    EXPECT_EQ(request.filters, (QStringList{"Text File (*.txt)", "All Files (*.*)"}));
    EXPECT_EQ(request.suffix, "txt");

    // Declining both runs the calculation as usual.
    WriteProfileInt("Options", "KEYTESTPRICEFAN", 1);
    messages.Expect("test dei prezzi per i ventilatori", Answer::No);
    messages.Expect("test dei prezzi dei motori", Answer::No);
    EXPECT_TRUE(unit.Selection().OnCalcola());
    TakeDataFaults();
}

TEST_F(FanPriceTest, WithAPlugFanOnTheFormTheMotorTestStillLooksUpTheMakersMotors)
{
    // The plug fan's own motor is in its price; the maker's motors have their articles all the same.
    FanUnit unit;
    unit.Fan().SetValAccessorio(acc::FanType, val::PlugFan);
    ASSERT_TRUE(unit.Select(Range{"RLM", FanMaker::Gebhardt, val::PlugFan}));
    ASSERT_EQ(unit.Fan().GetCodiceMotore(), "-1");
    const int motors =
        CDBMacchine().QueryRow("SELECT COUNT(*) AS N FROM MOTORI WHERE ATTIVO <> 0 AND DITTA = 1").Int("N");
    // A maker without active motors would let the check below pass with nothing looked up.
    ASSERT_GT(motors, 0);
    messages.Expect("test dei prezzi per i ventilatori", Answer::No);
    messages.Expect("test dei prezzi dei motori", Answer::Yes);
    messages.Expect(Format("Numero risultati: %d\nNumero prezzi non trovati: 0", motors));
    EXPECT_TRUE(unit.Selection().TestPrezzi());
    EXPECT_TRUE(messages.FileRequests().empty());
}
