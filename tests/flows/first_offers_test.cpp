#include "support/sample_offers.h"
#include "support/ui/flow_test.h"

#include "support/ui/driver.h"
#include "support/ui/opened_files.h"

#include <QAbstractButton>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

using enum SectionType;

namespace {

/// The offers that a newcomer makes first: the README's five sections, and the two-deck sample imported.
class FirstOffers : public FlowTest {
protected:
    void MakeReadmeOffer()
    {
        NewUnit(10000);
        for (const SectionType type : {OneWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil, Fan}) {
            AddSection(type);
            if (IsOneOf(type, ColdWaterCoil, HotWaterCoil, Fan))
                ui::Click(View(), "calculate");
        }
        Price();
        Save("Impianti D'Amico S.r.l.", "UTA Uffici");
    }

    void OpenTwoDeckSample()
    {
        messages.Expect("");
        ui::WhenDialogOpens import("importOffer", [&](QWidget& dialog) {
            ui::Enter(dialog, "path", SampleOfferPath(kReferenceUnitOffer));
            number = ui::TextOf(dialog, "number");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "importOffer");
        ui::WhenDialogOpens chooser("offerChooser", [&](QWidget& dialog) {
            ui::Type(dialog, "number", number);
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "openOffer");
    }

    /// Prints the open offer to PDF, keeps the file among the artifacts and answers its text, a page an entry.
    QStringList Print(const QString& language, const QString& name)
    {
        OpenedFiles opened;
        ui::WhenDialogOpens user("printAllDialog", [&](QWidget& dialog) {
            ui::Choose(dialog, "language", language);
            if (!ui::Find<QAbstractButton>(dialog, "exportPdf").isChecked())
                ui::Click(dialog, "exportPdf");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "printOffer");
        const QString kept = ArtifactPath(name + '_' + language + ".pdf");
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(opened.paths.value(0), kept));
        QProcess process;
        process.start("pdftotext", {"-layout", kept, "-"});
        EXPECT_TRUE(process.waitForFinished());
        return QString(process.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }

    QString number;
};

TEST_F(FirstOffers, Explore)
{
    for (const char* language : {kItalian, kEnglish}) {
        StartAsUser(language);
        MakeReadmeOffer();
        ui::Screenshot(Frame(), QString("readme_offer_") + language);
        Print(language, "readme_offer");
        OpenTwoDeckSample();
        ui::Screenshot(Frame(), QString("two_deck_") + language);
        Print(language, "two_deck");
    }
}

} // namespace
