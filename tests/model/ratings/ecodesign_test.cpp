/*
 * Checks the Ecodesign limits, the internal fan power, the printed fields and the data sheet on a
 * two-deck unit with a wheel. The fixture builds that unit and calculates its fans before each
 * test, so a test only changes the unit's flags, its fans or the wheel's stored result.
 * SetEfficiency writes that result directly, and ratings and pages are then read from the same
 * offer. The tests that print set the flags before they ask for a price or a page.
 */
#include "model/ratings/ecodesign.h"

#include "core/config.h"
#include "core/paths.h"
#include "model/ratings/two_deck_unit.h"
#include "output/printing/print_fields.h"
#include "output/printing/print_grid.h"
#include "output/printing/print_settings.h"
#include "support/pdf_text.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include <numeric>

using Ecodesign = TwoDeckUnit;

TEST_F(Ecodesign, TheLimitsAndTheInternalFanPowerFollowTheRegulation)
{
    ASSERT_TRUE(offer.CheckSezioni());
    SetEfficiency(78);
    // Base + 30 for each per cent above the minimum - 300 x 1.5 / 2 - the missing return filter.
    EXPECT_NEAR(VerificaEcodesign2016(offer).limit, 1200 + 330 - 225 - 160, 0.01);
    // At 78 % the 330 stands for 11 points above a minimum of 67 %, and the 150 for 5 points above
    // 73 %; 5400 m³/h is the 1.5 m³/s. So the limits come to 1145 and 875.
    EXPECT_NEAR(VerificaEcodesign2018(offer).limit, 1100 + 150 - 225 - 150, 0.01);

    // Each fan's watts for each m³/s, in the share that the reference components have of its static pressure: the
    // regulation's fan efficiency is the static one, with motor and drive.
    const auto& wheel = unit.Find<CRecuperatoreSect>();
    const auto part = [](const CVentMandata& fan, double drop) {
        // With hardly any dynamic pressure, static and total pressure would be almost equal, and
        // the sum below could not tell which of them the rating divides by. EXPECT is used because
        // ASSERT cannot stand in a lambda that returns a value.
        EXPECT_GT(fan.m_RisVent.dynamicPressure, 10);
        return fan.GetPotenzaAssorbita() * 1000 / 1.5 * drop /
               (fan.m_RisVent.totalPressure - fan.m_RisVent.dynamicPressure);
    };
    const double filter = GetPerditaFiltroMandata(offer);
    EXPECT_THAT(filter, testing::AllOf(testing::Gt(30), testing::Lt(120)));
    // Only the supply side has a fine filter, so its drop joins the wheel's in one of the two
    // shares.
    EXPECT_NEAR(CalcolaSFPint(offer).value,
                part(unit.Find<CVentMandata>(0), wheel.GetPerditaCarico(RecoveryDrop::ExhaustReference)) +
                    part(unit.Find<CVentMandata>(1), wheel.GetPerditaCarico(RecoveryDrop::OutdoorReference) + filter),
                0.5);
}

TEST_F(Ecodesign, APoorExchangerFailsAndThePageSaysSo)
{
    offer.unit.ECODESIGN = true;
    ASSERT_GT(offer.GetPrice(), Money());
    // One efficiency above both minimums, one between 67 and 73 %, one below both.
    const std::tuple<double, ErpTier, const char*> cases[] = {{85, ErpTier::Of2018, "Conforme a ErP 2018"},
                                                              {72, ErpTier::Of2016, "Conforme a ErP 2016"},
                                                              {60, ErpTier::None, "Non conforme"}};
    for (const auto& [efficiency, tier, verdict] : cases) {
        SetEfficiency(efficiency);
        EXPECT_EQ(ErpTierMet(offer), tier) << efficiency;
        EXPECT_THAT(Printed(), testing::HasSubstr(verdict));
    }
}

TEST_F(Ecodesign, EveryFieldOfTheUnitIsAnswered)
{
    offer.unit.EUROVENT = true;
    ASSERT_GT(offer.GetPrice(), Money());
    PrintContext context{.offer = &offer};
    // Both ends count, and the first pair is spelled out because the list takes its type from it.
    // A field may be empty here, but no text may keep a placeholder, which begins with "(V".
    for (const auto& [first, last] : {std::pair{0, 14000}, {911099, 911118}}) {
        for (int field = first; field <= last; ++field)
            EXPECT_FALSE(GetPrintFieldValue(context, field).contains("(V")) << field;
    }
    // What a two-deck unit with a wheel has to say in each of these fields.
    std::vector<int> answered = {9,    10,   103,  9110, 9111, 91880, 990,  989,  1315,  1664,  1665, 1666, 1668,
                                 1669, 55,   9876, 1318, 9877, 987,   988,  985,  986,   1987,  1988, 1985, 1986,
                                 11,   118,  126,  12,   124,  125,   1555, 1556, 155,   9112,  9113, 9109, 49107,
                                 9106, 9103, 9107, 9128, 9129, 9132,  9133, 56,   13161, 57,    9116, 58,   9117,
                                 490,  9114, 9115, 9120, 9121, 9122,  9123, 9118, 9119,  911099};
    for (int field = 631; field <= 684; ++field)
        answered.push_back(field);
    for (const int field : answered)
        EXPECT_FALSE(GetPrintFieldValue(context, field).trimmed().isEmpty()) << field;

    const QString sfp = GetPrintFieldValue(context, 155);
    EXPECT_THAT(sfp.toStdString(), testing::ContainsRegex("^SFP[1-5] [0-9.]+ kW/\\(m³/s\\)$"));
    // The text was taken before the setting is touched, so equality shows that -1 prints the same
    // unit.
    SetConfigValue("UM_SFP", -1); // as when it is absent
    EXPECT_EQ(GetPrintFieldValue(context, 155), sfp);
    EXPECT_EQ(GetPrintFieldValue(context, 9129), "M5");
    EXPECT_THAT(Printed(), testing::HasSubstr("Ripresa: uscita"));
}

TEST_F(Ecodesign, ALayoutOfEveryFieldIsFilled)
{
    offer.unit.EUROVENT = true;
    offer.unit.ECODESIGN = true;
    ASSERT_GT(offer.GetPrice(), Money());
    // The data sheet's fields: all numbers up to 14000, and those beyond.
    std::vector<int> fields(14001);
    std::iota(fields.begin(), fields.end(), 0);
    fields.insert(fields.end(), {17111,  17140,  25000,  28065,  30001,  30016,  44010,  49107,  91880,  99999, 103120,
                                 103446, 911099, 911112, 911113, 911114, 911115, 911116, 911117, 911118, 911119});
    for (int k = 0; k < 60; ++k)
        fields.push_back(155001 + k);
    QString layout = "use house.ogs\n";
    // Eight fields a row: 14001 + 21 + 60 make 14082, so there are 1760 full rows and a last one
    // of two, which std::min keeps inside the vector.
    for (size_t n = 0; n < fields.size(); n += 8) {
        layout += "row";
        for (size_t field = n; field < std::min(n + 8, fields.size()); ++field)
            layout += QString(" | 6: /v%1/n").arg(fields[field]);
        layout += '\n';
    }
    ASSERT_TRUE(WriteFileAtomically(FolderPath(Folder::Reports) + "everyfield.ogl", layout.toUtf8()));

    CPrnGridView view(offer, offer.OfferState<PrintSettings>());
    const QString filled = view.FillTemplate("everyfield.ogl").ToPlainText();
    EXPECT_TRUE(view.Error().isEmpty()) << qPrintable(view.Error());
    // Asked before the checks for leftovers, as those would also pass on an empty text.
    EXPECT_TRUE(filled.contains("kW/(m³/s)") && filled.contains("Recuperatore rotativo")) << "filled from the unit";
    EXPECT_FALSE(filled.contains("/v")) << "a token left as it was";
    EXPECT_FALSE(filled.contains("(V")) << "a placeholder left in a text";
    // The word boundaries keep words that merely contain the letters, such as "inferiore", from
    // matching.
    EXPECT_FALSE(filled.contains(QRegularExpression("-?\\b(nan|inf)\\b"))) << "a division by zero";
}

TEST_F(Ecodesign, TheDriveOfTheFirstEcFanOfEachLineIsPrinted)
{
    PrintContext context{.offer = &offer};
    const auto drive = [&](int field) { return GetPrintFieldValue(context, field); };
    EXPECT_EQ(drive(9126), "");
    EXPECT_EQ(drive(9127), "");

    // An EC fan behind one that is not: on the return deck.
    unit.Add(SectionType::Fan, true);
    CVentMandata& ec = *FansOf(offer).back();
    ASSERT_TRUE(ec.duty.ripresa);
    ec.request.marca = FanMaker::ZiehlAbegg;
    ec.request.serie = 1;
    ASSERT_TRUE(ec.IsECFan());
    // The return line already had a fan that is not EC, so its field has to look past that one to
    // the added fan, while the supply's field stays empty.
    EXPECT_EQ(drive(9126), "");
    EXPECT_NE(drive(9127), "");
}

TEST_F(Ecodesign, TheDataSheetAsksForAnInverterWhereAFanHasNoDriveOfItsOwn)
{
    offer.unit.ECODESIGN = true;
    const QString rule = PrintText(TextId{30320});
    // From case to case fans only turn from induction to EC, never back, so the motor class chosen
    // for an EC fan is not carried over to an induction one. One induction fan is enough for the
    // rule to be shown.
    const struct {
        const char* unit;
        bool supplyEc, returnEc, ruleShown;
    } cases[] = {{"induction motors only", false, false, true},
                 {"an EC fan beside an induction fan", true, false, true},
                 {"EC fans only", true, true, false}};
    ASSERT_FALSE(FansOf(offer).front()->IsECFan());
    // A copy, because the loop overwrites the request of this very fan.
    const FanRequest induction = FansOf(offer).front()->request;
    for (const auto& each : cases) {
        for (CVentMandata* fan : FansOf(offer)) {
            const bool ec = fan->duty.ripresa ? each.returnEc : each.supplyEc;
            fan->request.marca = ec ? FanMaker::ZiehlAbegg : induction.marca;
            fan->request.serie = ec ? 1 : induction.serie;
            if (ec) // the class that has no standard motor's price code
                fan->Selection().ChooseAccessory(acc::FanMotorClass, val::MotorIe3);
            ASSERT_TRUE(fan->Selection().OnCalcola()) << each.unit;
            ASSERT_EQ(fan->IsECFan(), ec) << each.unit;
        }
        OfferPrinter printer(unit.document);
        const std::optional<PagedDocument> pages = printer.PrintUnit();
        ASSERT_TRUE(pages) << each.unit;
        QFile::remove(printer.OutputFilePath()); // each case its own file
        // The rule's text may be broken over lines on the page; simplified() turns each run of
        // white space into one space before the search.
        const QString page = PdfText(printer.WriteFile(*pages), {}).simplified();
        EXPECT_EQ(page.contains(rule), each.ruleShown) << each.unit;
        // The application and the kind of unit, as the regulation's declaration writes them.
        EXPECT_TRUE(page.contains("UVNR;UVB")) << each.unit;
    }
}

// The data sheet's recovery system is the heat recovery as the unit names it, by a name of its own where it has one.
TEST_F(Ecodesign, TheSheetNamesTheHeatRecoveryByItsSectionsName)
{
    offer.unit.ECODESIGN = true;
    ASSERT_GT(offer.GetPrice(), Money());
    auto& wheel = unit.Find<CRecuperatoreSect>();
    // The name is what follows on the same line, so the page's line breaks must stay: no
    // simplified() here.
    static const QRegularExpression system("Sistema di recupero +([^\n]+)");
    for (const QString& name : {QString(), QString("Ruota entalpica RX-2")}) {
        wheel.m_name = name;
        OfferPrinter printer(unit.document);
        const std::optional<PagedDocument> pages = printer.PrintUnit();
        ASSERT_TRUE(pages);
        QFile::remove(printer.OutputFilePath());
        const QString page = PdfText(printer.WriteFile(*pages));
        // Without a match captured(1) is an empty string, which equals neither expected name.
        EXPECT_EQ(system.match(page).captured(1).trimmed(), name.isEmpty() ? "Recuperatore rotativo" : name);
    }
}
