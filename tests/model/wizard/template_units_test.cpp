#include "wizard_test.h"

#include "core/numbers.h"
#include "core/paths.h"
#include "model/offer/template_picture.h"
#include "model/wizard/template_units.h"

namespace {

using TemplateCopy = WizardTest;

constexpr TemplateUnitSelection::Template kSupplyWithCoils{3, 4, false};

// ZM131 is 1270 x 1575 inside. With 50 mm panels that add 12 and 8 mm and a profile that adds 5 and 3 mm, it is
// 1270 + 2 x 50 + 12 + 5 = 1387 mm high and 1575 + 100 + 8 + 3 = 1686 mm wide outside.
TEST_F(TemplateCopy, TheOuterSizeAddsTheWallsAndWhatPanelAndProfileAddAndTheUnitTakesItsInnerSize)
{
    Edit(CDBMacchine(), "UPDATE PANNELLI SET EXTRAALT = 12, EXTRABASE = 8 WHERE IDPANNELLO = 2");
    Edit(CDBMacchine(), "UPDATE PROFILI SET EXTRAALT = 5, EXTRABASE = 3 WHERE IDPROFILO = 2");
    TemplateUnitSelection selection(document);
    selection.supplyFlow = 10000;
    selection.FillSizes();
    ASSERT_EQ(selection.Sizes().size(), 5);
    const TemplateUnitSelection::Size& size = selection.Sizes()[2];
    EXPECT_EQ(size.description, "ZM131");
    EXPECT_EQ(size.externalHeight, 1387);
    EXPECT_EQ(size.externalBase, 1686);

    Edit(CDBTemplate(), "UPDATE OFFERTE_RIGHE SET Verticale = 1 WHERE IDOfferRighe = 4");
    selection.OnRowClicked(2);
    selection.ChooseTemplate(kSupplyWithCoils);
    ASSERT_TRUE(selection.ApplyTemplate());
    EXPECT_TRUE(unit.Verticale) << "the template's layout";
    EXPECT_EQ(unit.Altezza, 1287);
    EXPECT_EQ(unit.Base, 1586);
    EXPECT_EQ(unit.Alt1, 1080);
    EXPECT_EQ(unit.Base1, 1350);
}

// The lists take the casing of the unit before where the series offers it; the skins are the catalogue's first.
TEST_F(TemplateCopy, TheUnitTakesTheCasingBeforeItWhereTheSeriesOffersIt)
{
    struct Case {
        const char* unitBefore;
        int profile, panel, insulation;
        int chosenProfile, chosenPanel, chosenInsulation;
    };
    for (const Case& test :
         {Case{"50 mm walls", 2, 2, 3, 2, 2, 3}, Case{"a panel of another profile", 2, 5, 3, 2, 2, 3},
          Case{"no casing yet", -1, -1, -1, 1, 1, 1}}) {
        SCOPED_TRACE(test.unitBefore);
        unit.Serie = test.profile;
        unit.SpessorePannelli = test.panel;
        unit.Isolante = test.insulation;
        unit.MatInterno = unit.MatEsterno = 3;
        const UnitRow before = unit;
        TemplateUnitSelection selection(document);
        selection.supplyFlow = 10000;
        selection.FillSizes();
        EXPECT_EQ(unit.Serie, before.Serie) << "nothing but the flow changes before OK";
        EXPECT_EQ(unit.MatInterno, before.MatInterno);

        selection.OnRowClicked(2);
        selection.ChooseTemplate(kSupplyWithCoils);
        ASSERT_TRUE(selection.ApplyTemplate());
        EXPECT_EQ(unit.SERIEMAC, catalogue::kModularSeries);
        EXPECT_EQ(unit.Serie, test.chosenProfile);
        EXPECT_EQ(unit.SpessorePannelli, test.chosenPanel);
        EXPECT_EQ(unit.Isolante, test.chosenInsulation);
        EXPECT_EQ(unit.MatInterno, 1);
        EXPECT_EQ(unit.MatEsterno, 1);
        EXPECT_EQ(offer.GetSpessPannPos(), 2 * WholePart(catalogue::FindPanel(test.chosenPanel)->thickness));
        // The usual sheets of the panel chosen.
        EXPECT_TRUE(catalogue::FindSkinSheet(unit.SpessViteria)->isDefault);
        EXPECT_EQ(catalogue::FindSkinSheet(unit.SpessViteriaInt)->panel, test.chosenPanel);
    }
}

TEST_F(TemplateCopy, ACertifiedUnitIsOfferedTheSeriesThatCanBeCertifiedAndTheUnmarkedOnes)
{
    Edit(CDBMacchine(), "UPDATE [SERIE MACCHINE] SET EUROVENT = NULL WHERE IDSERIE = 8");
    const auto listed = [this](bool eurovent) {
        unit.EUROVENT = eurovent;
        std::vector<int> series;
        for (const Choice& choice : TemplateUnitSelection(document).casing.series)
            series.push_back(choice.id);
        return series;
    };
    EXPECT_THAT(listed(false), testing::ElementsAre(1, 8, 9));
    EXPECT_THAT(listed(true), testing::ElementsAre(1, 8)) << "series 9 cannot be certified";
}

// A ducted unit of 3,000 m³/h in ZD30, in a series made only of template copies, opens the dialog with its flows and
// its size chosen.
TEST_F(TemplateCopy, AUnitOfASeriesOfCopiesComesBackWithItsFlowsAndSize)
{
    Edit(CDBMacchine(), "UPDATE [SERIE MACCHINE] SET TEMPLATE = 2 WHERE IDSERIE = 9");
    unit.SERIEMAC = catalogue::kDuctedSeries;
    unit.Portata = 3000;
    unit.Portatarip = 2800;
    unit.IDMacchina = unit.NumeroMacchina = 83;
    const TemplateUnitSelection selection(document);
    EXPECT_TRUE(offer.modes.m_isTemplateUnit);
    EXPECT_EQ(selection.supplyFlow, 3000);
    EXPECT_EQ(selection.returnFlow, 2800);
    ASSERT_EQ(selection.Sizes().size(), 2) << "ZD18 and ZD30 carry 3,000 m³/h";
    EXPECT_EQ(selection.ChosenRow(), 1);

    unit.IDMacchina = -1;
    EXPECT_TRUE(TemplateUnitSelection(document).Sizes().empty()) << "no size yet";
}

// The compact template, a supply line under an exhaust line through a plate exchanger, is made for the compact sizes:
// chosen while a modular unit is open, it brings them, and its return line takes its own flow.
TEST_F(TemplateCopy, ATemplateOfAnotherSeriesBringsItsSizesAndItsReturnLine)
{
    using enum SectionType;
    TemplateUnitSelection selection(document);
    selection.supplyFlow = 3000;
    selection.FillSizes();
    ASSERT_FALSE(selection.Sizes().empty());
    EXPECT_TRUE(selection.Sizes().front().description.startsWith("ZM"));
    selection.OnRowClicked(0);

    selection.ChooseTemplate(TemplateUnitSelection::Template{2, 3, true, catalogue::kCompactSeries});
    EXPECT_EQ(selection.casing.series.GetSelectedID(), catalogue::kCompactSeries);
    ASSERT_FALSE(selection.Sizes().empty()) << "listed again for the compact series";
    for (const TemplateUnitSelection::Size& size : selection.Sizes())
        EXPECT_TRUE(size.description.startsWith("ZC")) << size.description.toStdString();
    EXPECT_EQ(selection.ChosenRow(), -1) << "a row of the other list is no choice";
    EXPECT_EQ(selection.returnFlow, 3000);
    EXPECT_EQ(unit.SERIEMAC, catalogue::kModularSeries) << "until OK";
    EXPECT_FALSE(offer.modes.m_isTemplateUnit);

    selection.returnFlow = 2500;
    selection.OnRowClicked(0);
    ASSERT_TRUE(selection.ApplyTemplate());
    EXPECT_EQ(unit.SERIEMAC, catalogue::kCompactSeries);
    EXPECT_TRUE(unit.sigla.startsWith("ZC")) << unit.sigla.toStdString();
    EXPECT_EQ(unit.Portata, 3000);
    EXPECT_EQ(unit.Portatarip, 2500);
    std::vector<SectionType> types;
    for (const CBaseSect* section : offer.Sections())
        types.push_back(section->GetSectType());
    EXPECT_THAT(types, testing::Contains(PlateExchanger));

    // A series that the unit may not have, or none, leaves the series as it is.
    for (const int series : {-1, 77}) {
        TemplateUnitSelection again(document);
        again.ChooseTemplate(TemplateUnitSelection::Template{3, 4, false, series});
        EXPECT_EQ(again.casing.series.GetSelectedID(), catalogue::kCompactSeries) << series;
    }
}

TEST_F(TemplateCopy, ATemplatesPictureIsFoundInTheTemplatesFolderBeforeTheSuppliedOnes)
{
    EXPECT_TRUE(FindTemplatePicture(4).endsWith("templates/Template/Template4.svg")) << "supplied";
    EXPECT_TRUE(FindTemplatePicture(99).isEmpty());

    SetFolderPath(Folder::Templates, "elsewhere");
    const QString own = FolderPath(Folder::Templates) + "Template/Template4.svg";
    ASSERT_TRUE(CreateFolderIfMissing(FolderPath(Folder::Templates) + "Template"));
    ASSERT_TRUE(WriteFileAtomically(own, R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1"/>)"));
    EXPECT_EQ(FindTemplatePicture(4), own);
}

} // namespace
