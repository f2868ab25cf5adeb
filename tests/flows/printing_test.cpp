/*
 * Prints, previews, exports and revises an offer of two units, and reads the results back through
 * outside programs or the program's own import. The fixture makes the units and sums their prices,
 * which gives the printed total a figure to be compared with. Handlers for the dialogs are set up
 * before the menu action that opens them, because the dialogs are answered while that action runs.
 */
#include "support/ui/flow_test.h"

#include "support/ui/driver.h"
#include "support/ui/opened_files.h"

#include <QAbstractButton>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class Printing : public FlowTest {
protected:
    // Leaves both units saved in one offer, with the second one open. The total is set to the
    // first unit's price and then gains the second's, each read right after Price().
    void MakeTwoUnits()
    {
        StartAsUser();
        NewUnit(10000);
        for (const SectionType type :
             {SectionType::CellAndBagFilter, SectionType::GasHeater, SectionType::Inspection, SectionType::Silencer}) {
            AddSection(type);
            if (type == SectionType::GasHeater)
                ui::Click(View(), "calculate");
        }
        Price();
        total = Offer().totals.m_price;
        Save("Impianti D'Amico S.r.l.", "UTA Uffici");

        NewUnit(4000, "newUnit");
        AddSection(SectionType::CellFilter);
        AddSection(SectionType::EmptySection);
        Offer().extraPrices = {{"Quadro elettrico", Money::FromUnits(850), 1}};
        Price();
        total += Offer().totals.m_price;
        Save("Impianti D'Amico S.r.l.", "UTA Mensa");
    }

    /// Prints the complete offer and keeps the file among the artifacts.
    QString PrintOffer(const QString& language, const QString& format)
    {
        OpenedFiles opened;
        messages.Allow("already exists", Answer::Yes);
        ui::WhenDialogOpens user("printAllDialog", [&](QWidget& dialog) {
            ui::Choose(dialog, "language", language);
            ui::Click(dialog, "exportRtf");
            ui::Click(dialog, "exportPdf");
            // The two clicks above toggle the boxes: if both began checked, they are now clear and
            // just the wanted one is set again. The capital in the format matters, since "Pdf" has
            // to give the name exportPdf.
            if (!ui::Find<QAbstractButton>(dialog, "export" + format).isChecked())
                ui::Click(dialog, "export" + format);
            ui::Screenshot(dialog, "print_all_dialog");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "printOffer");
        const QString kept = ArtifactPath("offer_" + language + '.' + format.toLower());
        // QFile::copy does not overwrite, so a file kept by an earlier run has to go first.
        QFile::remove(kept);
        // With nothing opened, value(0) gives an empty path, so the copy fails and is reported
        // instead of an index running out of range.
        EXPECT_TRUE(QFile::copy(opened.paths.value(0), kept));
        return kept;
    }

    // Fails the test if the program cannot start or does not end within Qt's default of 30
    // seconds. Standard error is not part of the answer.
    static QString Output(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished());
        return process.readAllStandardOutput();
    }

    Money total;
};

TEST_F(Printing, TheCompleteOfferInBothLanguagesAndFormats)
{
    MakeTwoUnits();
    for (const auto& [language, summary, pageOf, flow] :
         {std::tuple{kItalian, "Riepilogo dell'offerta", "Pagina %1 di %2", "10.000"},
          {kEnglish, "Offer summary", "Page %1 of %2", "10,000"}}) {
        const QString pdf = Output("pdftotext", {"-layout", PrintOffer(language, "Pdf"), "-"});
        // pdftotext ends each page with a form feed; the empty part after the last one must not
        // count as a page.
        const QStringList pages = pdf.split('\f', Qt::SkipEmptyParts);
        // Of three pages, the first must say "Pagina 1 di 3" in Italian: the first arg fills %1,
        // the second %2.
        for (int n = 0; n < pages.size(); ++n)
            EXPECT_TRUE(pages[n].contains(QString(pageOf).arg(n + 1).arg(pages.size())));
        EXPECT_THAT(pages.first().toStdString(), testing::AllOf(HasSubstr("UTA Uffici"), HasSubstr(flow)));
        EXPECT_TRUE(pages.last().contains(summary));

        const QString rtf = Output("unrtf", {"--text", "--nopict", PrintOffer(language, "Rtf")});
        for (const QString& text : {pdf, rtf}) {
            EXPECT_TRUE(text.contains("UTA Mensa") &&
                        text.contains(FormatCurrency(total, CLanguage(language).Locale())));
            // Catches marks such as /v1, /n and (V2) left in the text; the \b lets a word such as
            // /north pass.
            EXPECT_FALSE(text.contains(QRegularExpression(R"(/[vdc]\d|/n\b|\(V\d\))")));
        }
    }
}

// What the preview paints is asked of it once more onto a PDF printer, and read back.
TEST_F(Printing, ThePreviewShowsTheOpenUnit)
{
    MakeTwoUnits();
    const QString pdf = ArtifactPath("print_preview.pdf");
    int previewPages = 0;
    ui::WhenDialogOpens sheet("offerSheet", [](QWidget& dialog) { ui::Click(dialog, "ok"); });
    ui::WhenDialogOpens preview("printPreview", [&](QWidget& dialog) {
        ui::Screenshot(dialog, "print_preview");
        previewPages = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The printer lives only inside this lambda, so the painting has to be finished when the
        // signal returns.
        emit qobject_cast<QPrintPreviewDialog*>(&dialog)->paintRequested(&printer);
    });
    ui::Trigger(Frame(), "printPreview");
    EXPECT_TRUE(Offer().HasPrice());

    const QStringList pages = Output("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    EXPECT_EQ(pages.size(), previewPages);
    // Two empty results would also be equal, so zero pages is ruled out here.
    EXPECT_GT(previewPages, 0);
    const QString text = pages.join('\n');
    EXPECT_TRUE(text.contains("UTA Mensa")) << "the open unit";
    EXPECT_TRUE(text.contains("4000") || text.contains("4.000"));
    EXPECT_FALSE(text.contains("UTA Uffici")) << "the other unit of the offer";
}

TEST_F(Printing, AnOfferIsExportedImportedAndRevised)
{
    MakeTwoUnits();
    const int original = Offer().header.IDOffer;
    OpenedFiles opened;
    messages.Expect(".txp", Answer::No);
    ui::Trigger(Frame(), "exportOffer");
    const QDir folder(opened.paths.value(0));

    messages.Expect("imported");
    ui::WhenDialogOpens import("importOffer", [&](QWidget& dialog) {
        ui::Enter(dialog, "path", folder.filePath(folder.entryList({"*.txp"}).value(0)));
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "importOffer");

    ui::WhenDialogOpens revision("revisionDialog", [](QWidget& dialog) {
        ui::Enter(dialog, "revision", "B");
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "newRevision");
    // The import takes the number after the original and the revision the next one: from 7, the
    // import gets 8 and the revision 9.
    EXPECT_EQ(Offer().header.IDOffer, original + 2);
    EXPECT_EQ(Offer().header.REVISIONE, "B");

    ui::WhenDialogOpens chooser("offerChooser", [](QWidget& dialog) { ui::Click(dialog, "copyUnit"); });
    ui::Trigger(Frame(), "openOffer");
    // The offer's two units and the one that the chooser copied in.
    EXPECT_EQ(Offer().units.size(), 3u);
}

} // namespace
