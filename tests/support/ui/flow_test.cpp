/*
 * Drives the main window through whole user tasks by clicking, typing and triggering named
 * widgets, then returns or checks what came of them. The program has to be started first, as the
 * other steps act on the one frame and its current offer. A step that opens a modal dialog first
 * makes a WhenDialogOpens object, because the click or command that opens the dialog does not
 * return until the dialog has closed.
 */
#include "support/ui/flow_test.h"

#include "core/profile.h"
#include "model/catalogue/series.h"
#include "model/offer/offer_archive.h"
#include "ui/frame/strip_view.h"
#include "ui/frame/workspace_bar.h"

#include "support/sample_offers.h"
#include "support/ui/opened_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

/// What the desktop leaves of a screen of 1366 x 768.
constexpr QSize kSmallScreen{1366, 705};
// Rows count from zero, so this is the third one: the air flow must yield at least three proposed
// sizes.
constexpr int kProposedSizeRow = 2;
/// Size, design conditions, accessories.
constexpr int kGuidedPages = 3;

} // namespace

CMainFrame& FlowTest::StartAsUser(const char* language)
{
    // Both entries are written before Start, so that they are in place when the program launches.
    WriteProfileString("Options", "UserName", "Rossi");
    WriteProfileString("Options", "Language", language);
    Start();
    UseSmallScreen();
    return Frame();
}

// The handlers are made first and StartAsUser is called last, within the return statement, so both
// are still alive while the program starts and opens its dialogs. Their lambdas capture by
// reference, which holds because they are destroyed when this function returns.
CMainFrame& FlowTest::StartAsUserOnGuidedUnit(const QString& series, int airFlow, const char* language,
                                              const WizardStep& onFirstPage)
{
    WriteProfileInt("Options", "GUIDA", 1);
    const ui::WhenDialogOpens start("startDialog", [&](QWidget& dialog) { ui::Click(dialog, series); });
    const ui::WhenDialogOpens wizard("unitWizard", [&](QWidget& dialog) {
        if (onFirstPage)
            onFirstPage(dialog);
        ui::Enter(dialog, "supplyFlow", QString::number(airFlow));
        ui::Click(dialog, "select");
        ui::ClickRow(dialog, "sizes", 0);
        // Ends early once the wizard has closed, since a click on a button that is no longer
        // visible would fail the test.
        for (int page = 0; page < kGuidedPages && dialog.isVisible(); ++page)
            ui::Click(dialog, "ok");
    });
    return StartAsUser(language);
}

void FlowTest::UseSmallScreen()
{
    // Ends a maximised or full-screen state first, so that the size given to Open is that of an
    // ordinary window.
    Frame().showNormal();
    ui::Open(Frame(), kSmallScreen);
}

void FlowTest::ChooseStandardUnit(const QString& model)
{
    const ui::WhenDialogOpens table("standardUnits", [&](QWidget& dialog) {
        auto& rows = ui::Find<QTableWidget>(dialog, "standardUnitTable");
        const auto found = rows.findItems(model, Qt::MatchExactly);
        // A failed assertion leaves only this lambda. The dialog then stays open, WhenDialogOpens
        // cancels it, and the check of the unit's model after the click still runs.
        ASSERT_FALSE(found.isEmpty());
        ui::ClickRow(dialog, "standardUnitTable", found.front()->row());
        ui::Click(dialog, "ok");
    });
    ui::Click(Frame(), "results");
    ASSERT_EQ(Offer().unit.sigla, model);
}

void FlowTest::NewUnit(int airFlow, const QString& command, const WizardStep& beforeConfirming)
{
    // Needed on both paths: the wizard opens from the command itself or, for a new offer, from the
    // series picture clicked in the start dialog.
    const ui::WhenDialogOpens user("unitWizard",
                                   [&](QWidget& wizard) { ChooseSize(wizard, airFlow, beforeConfirming); });
    if (command != "newOffer") {
        ui::Trigger(Frame(), command);
        return;
    }
    // A new offer is of the preset series: a modular one is started from its picture in the start dialog.
    const ui::WhenDialogOpens start("startDialog", [](QWidget& dialog) {
        ui::Click(dialog, "series" + QString::number(catalogue::kModularSeries));
    });
    ui::Click(Frame(), "start");
}

void FlowTest::ChooseSize(QWidget& wizard, int airFlow, const WizardStep& beforeConfirming)
{
    ui::Enter(wizard, "supplyFlow", QString::number(airFlow));
    // The order matters: the search needs the air flow, and the click on a row needs the sizes
    // that the search lists.
    ui::Click(wizard, "select");
    ui::ClickRow(wizard, "sizes", kProposedSizeRow);
    if (beforeConfirming)
        beforeConfirming(wizard);
    ui::Click(wizard, "ok");
}

CBaseSect& FlowTest::AddSection(SectionType type)
{
    // The gallery's buttons are named by the type's code: a code of 7 is clicked as "addSection7".
    ui::Click(Frame(), "addSection" + QString::number(Code(type)));
    CBaseSect* added = Frame().Strip().Selected();
    // Throws because the function has a reference to return, and GoogleTest's ASSERT macros work
    // only in functions that return void.
    if (!added || !added->Is(type))
        throw std::runtime_error("The section was not added");
    return *added;
}

// The point is in the strip's own coordinates, rounded to whole pixels as the mouse calls need. It
// is worked out afresh on each call, since sections move as others are added or dragged.
QPoint FlowTest::CentreOf(const CBaseSect& section) const
{
    return Frame().Strip().SectionRect(section).center().toPoint();
}

QWidget& FlowTest::OpenView(const CBaseSect& section)
{
    QTest::mouseClick(&Frame().Strip(), Qt::LeftButton, {}, CentreOf(section));
    EXPECT_EQ(Frame().Strip().Selected(), &section);
    return View();
}

QWidget& FlowTest::View() const
{
    return Frame().Workspace().CurrentView();
}

void FlowTest::Drag(const CBaseSect& section, const CBaseSect& onto)
{
    QWidget* strip = &Frame().Strip();
    // Fixed before the press, so that the move and the release go to the same point whatever the
    // strip does with its sections meanwhile.
    const QPoint target = CentreOf(onto);
    QTest::mousePress(strip, Qt::LeftButton, {}, CentreOf(section));
    QTest::mouseMove(strip, target);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, target);
}

void FlowTest::UseContextMenu(const CBaseSect& section, const QString& command)
{
    QWidget* strip = &Frame().Strip();
    const QPoint point = CentreOf(section);
    QTest::mouseClick(strip, Qt::RightButton, {}, point);
    // The simulated right click sends only a press and a release. The request for a menu, which
    // the desktop would add, has to be sent separately.
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, strip->mapToGlobal(point));
    QApplication::sendEvent(strip, &request);
    // Takes over the menu that the strip holds as its child and deletes it on return, so that the
    // next call does not find this one again.
    const std::unique_ptr<QMenu> menu(strip->findChild<QMenu*>());
    ASSERT_TRUE(menu);
    // A real menu likewise closes before its command runs.
    menu->hide();
    ui::Trigger(*menu, command);
}

void FlowTest::Price(const QString& screenshot)
{
    const ui::WhenDialogOpens user("priceDialog", [&](QWidget& dialog) {
        if (!screenshot.isEmpty())
            ui::Screenshot(dialog, screenshot);
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "price");
}

void FlowTest::Save(const QString& customer, const QString& unitReference, const QString& screenshot)
{
    // Only an offer that would be saved as a new one asks for its number. The answer is worked out
    // and announced before the command, while the archive does not yet hold the offer.
    if (Offer().DefaultSaveTarget() == SaveTarget::NewOffer)
        messages.ExpectTextRequest(QString::number(NextOfferNumber(Offer().Archive(), QDate::currentDate().year())));
    const ui::WhenDialogOpens user("offerSheet", [&](QWidget& sheet) {
        // The customer can be locked, and typing into a disabled field would fail the test.
        if (ui::IsEnabled(sheet, "customer"))
            ui::Enter(sheet, "customer", customer);
        ui::Enter(sheet, "unitReference", unitReference);
        if (!screenshot.isEmpty())
            ui::Screenshot(sheet, screenshot);
        ui::Click(sheet, "ok");
    });
    ui::Trigger(Frame(), "save");
}

void FlowTest::ImportThroughWindow(const QString& fileName)
{
    // The message is allowed in English and in Italian, so the import works in either language.
    messages.Allow("imported");
    messages.Allow("importata");
    // Carries the offer's number from the import dialog to the chooser. It is read after the path
    // is entered and before OK closes the dialog.
    QString number;
    {
        const ui::WhenDialogOpens import("importOffer", [&](QWidget& dialog) {
            ui::Enter(dialog, "path", SampleOfferPath(fileName));
            number = ui::TextOf(dialog, "number");
            ui::Click(dialog, "ok");
        });
        ui::Trigger(Frame(), "importOffer");
    }
    const ui::WhenDialogOpens chooser("offerChooser", [&](QWidget& dialog) {
        ui::Type(dialog, "number", number);
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "openOffer");
}

QString FlowTest::PrintOfferToPdf(const QString& name, const char* language, bool chart)
{
    // Has to exist before the print command: it catches the request to open the finished PDF,
    // which gives the file's path and keeps a viewer from starting.
    OpenedFiles opened;
    const ui::WhenDialogOpens user("printAllDialog", [&](QWidget& dialog) {
        if (language)
            ui::Choose(dialog, "language", language);
        // Without the chart the second entry is null and is skipped. A box that is already checked
        // is left alone, because a click would clear it.
        for (const char* choice : {"exportPdf", chart ? "printDiagram" : nullptr}) {
            const auto* box = choice ? dialog.findChild<QAbstractButton*>(choice) : nullptr;
            if (box && box->isVisible() && box->isEnabled() && !box->isChecked())
                ui::Click(dialog, choice);
        }
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "printOffer");
    const QString kept = ArtifactPath(name + ".pdf");
    // QFile::copy does not overwrite, so a PDF kept from an earlier run has to go first.
    QFile::remove(kept);
    // When no file was opened, value(0) is an empty path, the copy fails and the test reports it.
    EXPECT_TRUE(QFile::copy(opened.paths.value(0), kept));
    QProcess reader;
    reader.start("pdftotext", {"-layout", kept, "-"});
    EXPECT_TRUE(reader.waitForFinished());
    return reader.readAllStandardOutput();
}

QString FlowTest::PrintedUnitPrice(const QString& text)
{
    // The \s+ spans the padding that -layout puts between columns: "Prezzo unitario di listino
    // € 31.711,00" gives "€ 31.711,00". Without a match the result is empty.
    static const QRegularExpression price("Prezzo unitario di listino\\s+(€ [0-9.,]+)");
    return price.match(text).captured(1);
}
