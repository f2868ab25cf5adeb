#pragma once

#include "model/sections/base_sect.h"
#include "support/ui/app_test.h"

#include <functional>

/// A test that works in the main window as a user does, on a screen of 1366 x 768:
///
///     StartAsUser();
///     NewUnit(10000);
///     AddSection(SectionType::CellFilter);
///     ui::Choose(View(), "accessory52", 148);
///     ui::Screenshot(Frame(), "filter");
class FlowTest : public AppTest {
protected:
    using WizardStep = std::function<void(QWidget& wizard)>;

    /// Starts the program, or starts it again, for a user who has given their name.
    CMainFrame& StartAsUser(const char* language = kEnglish);
    /// Starts the program on a new unit of a guided series, "series9" ducted or "series8" compact: the wizard sizes
    /// it for the air flow in m³/h, its first proposal taken, and each further page is confirmed as it is.
    /// `onFirstPage` acts there before the sizes are sought.
    CMainFrame& StartAsUserOnGuidedUnit(const QString& series, int airFlow, const char* language = kEnglish,
                                        const WizardStep& onFirstPage = {});
    void UseSmallScreen();
    /// Takes the standard unit of that model from the wizard's results table.
    void ChooseStandardUnit(const QString& model);
    COffer& Offer() const { return Frame().Offer(); }

    /// A new offer, or with the command "newUnit" a further unit, sized in the wizard for the air flow in m³/h;
    /// `beforeConfirming` acts in the wizard once the size is taken.
    void NewUnit(int airFlow = 10000, const QString& command = "newOffer", const WizardStep& beforeConfirming = {});
    /// In the wizard: enters the air flow, takes a proposed size and confirms.
    static void ChooseSize(QWidget& wizard, int airFlow, const WizardStep& beforeConfirming = {});

    /// Clicks the type in the gallery. The section goes after the selected one, and its view opens.
    CBaseSect& AddSection(SectionType type);
    /// Clicks the section in the strip, and answers its view.
    QWidget& OpenView(const CBaseSect& section);
    /// What the workspace shows.
    QWidget& View() const;
    void Drag(const CBaseSect& section, const CBaseSect& onto);
    /// Picks "deleteSection" or "changeDeck" in the section's context menu.
    void UseContextMenu(const CBaseSect& section, const QString& command);

    /// Runs the price command and confirms its dialog, of which `screenshot` names a picture when it is given.
    void Price(const QString& screenshot = {});
    /// Runs the save command, fills in the sheet and takes the proposed offer number.
    void Save(const QString& customer = "Aria Nova", const QString& unitReference = "AHU 1",
              const QString& screenshot = {});

    /// Imports a sample offer with Unit > Import offer, its path typed, and opens it from the offer chooser.
    void ImportThroughWindow(const QString& fileName);
    /// Prints the whole offer to PDF through the print dialog, in the language when one is given and with the
    /// psychrometric chart when asked; keeps the file among the artifacts as `name`.pdf and answers its text as
    /// pdftotext reads it, the pages parted by form feeds.
    QString PrintOfferToPdf(const QString& name, const char* language = nullptr, bool chart = false);
    /// The unit's price as the text of an Italian print states it, "€ 31.711,00".
    static QString PrintedUnitPrice(const QString& text);

private:
    QPoint CentreOf(const CBaseSect& section) const;
};
