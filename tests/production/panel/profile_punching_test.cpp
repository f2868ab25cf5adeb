/*
 * Tests the text file that tells a machine which punchings to make in the profiles. The fixture
 * puts three punchings on one wall; a lookup function turns each kind into a macro, and the
 * records, the path and the reported messages are compared with exact texts. CreaFileProfili
 * writes the records to the path that FilePath gives, so both are also checked by themselves.
 */
#include "production/exports/profile_punching.h"

#include "model/casing/cased_unit.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class ProfilePunching : public CasedUnitTest {
protected:
    ProfilePunching()
    {
        AddTypicalSections();
        Compute();
        offer.header.ANNO = 2024;
        offer.header.NCOMMESSA = 123;
        offer.header.PROGR = 5;
        offer.unit.POSMACCHINA = 1;
        options.folder = folder.path();
        options.sheetMetalId = "L1";
        options.overwrite = true;
        // The first two share profile and length and so form one group; the third gets its own.
        // Coordinates are written with one decimal: 12.26 becomes 12.3. The length 1270.55 becomes
        // 1270.6.
        Punchings() = {{.idProfilo = 5, .tipoLavorazione = 1, .faccia = 2, .y = 12.26, .x = 100, .lunghezza = 965},
                       {.idProfilo = 5, .tipoLavorazione = 1, .faccia = 2, .y = 40, .x = 300.04, .lunghezza = 965},
                       {.idProfilo = 7, .tipoLavorazione = 3, .faccia = 1, .y = 0, .x = 80, .lunghezza = 1270.55}};
    }

    std::vector<infoLavProfili>& Punchings() { return Module(0).pareti[wall::SideB].lavProfili; }

    /// A machine that knows kind 1 along Y and kind 3 along X.
    static std::optional<profile_punching::Macro> Known(int kind, int, int)
    {
        // The last value picks the axis: 0 writes a Y record with the punching's y, 1 an X record
        // with its x. That is why x = 300.04 of the second punching never reaches the file.
        if (kind == 1)
            return profile_punching::Macro{"FORO8", "Y1", 0};
        if (kind == 3)
            return profile_punching::Macro{"ASOLA", "X2", 1};
        return std::nullopt;
    }

    QTemporaryDir folder;
    profile_punching::Options options;
};

TEST_F(ProfilePunching, EachProfileIsAGroupOfItsMacrosWithTheirCoordinates)
{
    options.macros = Known;
    ASSERT_TRUE(profile_punching::CreaFileProfili(offer, options));
    // The order number 123 is padded to four digits in both folder and file name; the closing 5
    // and 1 are PROGR and POSMACCHINA.
    const QString path = folder.filePath("2024-0123/0123-L1-5-1.fpftxt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(file.readAll(),
              "C;0123L1\r\nS;RORIR;\r\nP;01-05;1;965;90;90\r\nM;FORO8\r\nY;Y1;12.3\r\nM;FORO8\r\nY;Y1;40.0\r\n"
              "C;0123L1\r\nS;RORIR;\r\nP;7;1;1270.6;90;90\r\nM;ASOLA\r\nX;X2;80.0\r\n");
    // Without a sheet-metal id the name holds no empty field.
    options.sheetMetalId.clear();
    EXPECT_TRUE(profile_punching::FilePath(offer, options).endsWith("/2024-0123/0123-5-1.fpftxt"));
}

TEST_F(ProfilePunching, MissingMacrosAreReportedGroupByGroupAndEachStartsAGroupAgain)
{
    // Two punchings of one kind on profile 5 are left. With a macro they would share a group;
    // without one, each writes the three opening records again and no macro record.
    Punchings().pop_back();
    messages.Expect("Macro not found for tipolavorazione=1; faccia=2; profilo=" + QString::number(offer.unit.Serie) +
                    "; omega=" + QString::number(offer.GetOmega()) + "\nMacro not found");
    messages.Expect("Macro not found for tipolavorazione=1");
    EXPECT_EQ(profile_punching::Records(offer, options),
              "C;0123L1\r\nS;RORIR;\r\nP;01-05;1;965;90;90\r\nC;0123L1\r\nS;RORIR;\r\nP;01-05;1;965;90;90\r\n");
}

TEST_F(ProfilePunching, TheFileNameIsCleanAndAnOldFileStaysWithoutOverwrite)
{
    options.macros = Known;
    // The slashes would add folders to the path, so they are removed from the file name, while the
    // records keep the text as given.
    options.sheetMetalId = "../L/1";
    // A year of 1999 appears as 2000 in the folder name.
    offer.header.ANNO = 1999;
    const QString path = profile_punching::FilePath(offer, options);
    EXPECT_TRUE(path.startsWith(folder.filePath("2000-0123/0123-")));
    // Skips the folder path and the 11 characters of "/2000-0123/", which leaves the file name
    // alone.
    EXPECT_FALSE(path.mid(folder.path().size() + 11).contains('/'));
    ASSERT_TRUE(profile_punching::CreaFileProfili(offer, options));
    EXPECT_TRUE(profile_punching::Records(offer, options).startsWith("C;0123../L/1\r\n")) << "records keep the ID";

    options.overwrite = false;
    // With no punchings left, a file written anew would not begin with a C record, so finding one
    // below shows that the old file stayed.
    Punchings().clear();
    EXPECT_FALSE(profile_punching::CreaFileProfili(offer, options));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("C;"));
}

} // namespace
