// Files brought in with Unit > Import offer, as the import dialog takes them: what is not an offer is told apart from
// an offer of another program, and an offer whose air flow its size cannot pass is met with the wizard's warning.

#include "core/paths.h"
#include "support/files.h"
#include "support/sample_offers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <random>

namespace {

class ImportedFiles : public FlowTest {
protected:
    /// Imports the file through the dialog, its path typed, and keeps the proposed number.
    void Import(const QString& path)
    {
        const ui::WhenDialogOpens import("importOffer", [&](QWidget& dialog) {
            ui::Enter(dialog, "path", path);
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "importOffer");
    }

    QString Written(const QString& name, const QByteArray& content)
    {
        const QString path = OutputPath(Folder::Export, name);
        WriteFile(path, content);
        return path;
    }
};

} // namespace

TEST_F(ImportedFiles, WhatIsNoOfferIsSaidToBeNoOfferOrDamaged)
{
    std::mt19937 generator(5000);
    QByteArray noise(5000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(generator());
    const struct {
        const char* language;
        const char* message;
    } languages[] = {{kItalian, "non è un'offerta valida, oppure è danneggiato"},
                     {kEnglish, "The file is not an offer, or it is damaged"}};
    for (const auto& [language, message] : languages) {
        StartAsUser(language);
        for (const auto& [name, content] : {std::pair{"empty.txp", QByteArray()}, std::pair{"noise.txp", noise}}) {
            SCOPED_TRACE(name);
            messages.Expect(message);
            Import(Written(name, content));
            EXPECT_EQ(messages.Complaints(), QStringList());
        }
    }
}

// The supply sample is a ZM062, whose air passage is 660 x 1,050 mm: 6,000 m³/h pass it at 2.41 m/s, 900,000 at
// 900,000 / 3,600 / (0.660 x 1.050) = 360.75 m/s, which the wizard would have asked about.
TEST_F(ImportedFiles, AnAirFlowThatTheSizeCannotPassIsWarnedOfAsTheWizardDoes)
{
    StartAsUser(kEnglish);
    const QString sample = QStringDecoder(QStringDecoder::Utf16LE).decode(ReadFile(SampleOfferPath(kSupplyUnitOffer)));
    ASSERT_TRUE(sample.contains(",6000,-1,'ZM062',"));
    const QString faster = QString(sample).replace(",6000,-1,'ZM062',", ",900000,-1,'ZM062',");

    messages.Allow("imported");
    messages.Expect("360.75 m/s, outside the sensible range of 0.5 to 5.0 m/s");
    Import(Written("faster.txp", QStringEncoder(QStringEncoder::Utf16LE).encode(faster)));
    EXPECT_EQ(messages.Complaints(), QStringList());
    const auto warning = std::ranges::find_if(messages.All(), [](const auto& m) { return m.text.contains("m/s"); });
    ASSERT_NE(warning, messages.All().end());
    EXPECT_TRUE(warning->text.contains("\"UTA 1 - Mandata uffici\" has the size ZM062 for 900,000 m³/h"))
        << warning->text.toStdString();

    // The sample as it is supplied passes its size at a sensible velocity: no warning.
    Import(SampleOfferPath(kSupplyUnitOffer));
    EXPECT_EQ(messages.Complaints(), QStringList());
}
