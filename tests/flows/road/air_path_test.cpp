#include "formats/pages/grid_document.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/sections/section_kinds.h"
#include "model/wizard/plant_choices.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_section.h"
#include "sections/fans/fan_section.h"
#include "sections/filters/filter_section.h"
#include "sections/humidifiers/humidifier.h"
#include "sections/recovery/plate/plate_section.h"
#include "support/hand_air.h"
#include "support/page_figures.h"
#include "support/ui/cut_texts.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "ui/controls/tab_form_view.h"

#include <QTableWidget>

#include <gmock/gmock.h>

using enum SectionType;

using namespace hand_air;

namespace {

/// The sections that the fan's air crosses: those of its line, and those that both lines cross.
std::vector<CBaseSect*> PathOf(const CVentMandata& fan)
{
    std::vector<CBaseSect*> path;
    const COffer& offer = fan.Offer();
    for (CBaseSect* section : offer.Sections(true)) {
        const bool ownLine = (offer.LineAt(section->GetPosition()) == AirLine::Return) == fan.duty.ripresa;
        if (!offer.HasReturnLine() || ownLine || CountsOnBothLines(*section))
            path.push_back(section);
    }
    return path;
}

/// Pa. A heat exchanger counts the larger of its seasons' drops, in which the fan has to give its pressure.
double DropOf(CBaseSect& section, AirLine line)
{
    if (auto* coil = dynamic_cast<CBatteriaSect*>(&section))
        return coil->PressureDropWithSeparator(line);
    return section.GetPressureDrop(line);
}

/// Pa, the drops of every section on the fan's way.
double PathDrops(const CVentMandata& fan)
{
    double drops = 0;
    for (CBaseSect* section : PathOf(fan))
        drops += DropOf(*section, AirLine::Supply);
    return drops;
}

/// Pa, the internal pressure that the page prints after the fan's external 150.
int PrintedInternalPressure(const QString& pdf, bool italian)
{
    const QRegularExpression fanPressure(italian ? R"(Pressione utile \+ perdite interne\s+150\+(\d+)\s+Pa)"
                                                 : R"(External \+ internal pressure\s+150\+(\d+)\s+Pa)");
    return fanPressure.match(pdf).captured(1).toInt();
}

/// The air that leaves the section before, in each season.
struct SeasonsAir {
    AirCondition summer, winter;
};

void ExpectSameAir(const AirCondition& taken, const AirCondition& left, const char* what)
{
    EXPECT_NEAR(taken.temperature, left.temperature, 0.05) << what;
    EXPECT_NEAR(taken.humidity, left.humidity, 0.5) << what;
}

/// Walks the supply path from the intake: every calculated section takes, in the season that it is rated in, the air
/// that the section before it leaves, and every coil's duty is what its air takes or gives, Q = m·Δh. A mixing box
/// mixes in the room air; a heat recovery hands on the outdoor air that it has treated. A ducted unit takes in the
/// room's air only, so that its heater heats that in winter and re-heats nothing. Returns the coils walked.
int WalkSupplyPath(const COffer& offer)
{
    const UnitRow& u = offer.unit;
    const bool ducted = u.SERIEMAC == catalogue::kDuctedSeries;
    SeasonsAir air = ducted ? SeasonsAir{{u.TEMPESTRICIR, u.UMESTRICIR}, {u.TEMPINVRICIR, u.UMINVRICIR}}
                            : SeasonsAir{{u.TEMPESTESTERNA, u.UMESTESTERNA}, {u.TEMPINVESTERNA, u.UMINVESTERNA}};
    int coils = 0;
    for (CBaseSect* section : offer.Sections(true)) {
        const bool returnLine = offer.LineAt(section->GetPosition()) == AirLine::Return;
        if ((offer.HasReturnLine() && returnLine && !CountsOnBothLines(*section)) || !section->IsInitialized())
            continue;
        SCOPED_TRACE(section->GetSectionName().toStdString());
        const SectionType type = section->GetSectType();
        if (IsMixingBox(type) && (u.PORTESTRICIR > 0 || u.PORTINVRICIR > 0)) {
            air = {offer.air.summerInlet, offer.air.winterInlet};
        } else if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(section)) {
            EXPECT_NEAR(recovery->m_tempEsterna, air.winter.temperature, 0.05) << "the exchanger's winter inlet";
            air.summer = recovery->OutletAir(true).value_or(air.summer);
            air.winter = recovery->OutletAir(false).value_or(air.winter);
        } else if (auto* coil = dynamic_cast<CBatteriaSect*>(section)) {
            const bool winter = coil->IsHeating() && (!coil->reheater || ducted);
            AirCondition& season = winter ? air.winter : air.summer;
            ExpectSameAir({coil->Tgin, coil->Umgin}, season, "the coil's inlet");
            const HandAir in = HandAir::Of(coil->Tgin, coil->Umgin), out = HandAir::Of(coil->Tgout, coil->Umgout);
            const double duty = coil->Potenza / kKcalPerKw;
            EXPECT_NEAR(Duty(coil->PORT * kStandardDryAir, in, out), duty, 0.01 * duty) << "Q = m·Δh";
            season = {coil->Tgout, coil->Umgout};
            ++coils;
        } else if (auto* humidifier = dynamic_cast<CUmidificatore*>(section)) {
            ExpectSameAir({humidifier->TempIn, humidifier->UmRel}, air.winter, "the humidifier's inlet");
            air.winter = {humidifier->TempOut, humidifier->UmOut};
        }
    }
    return coils;
}

class AirPathFlow : public FlowTest {
protected:
    template <class Section>
    Section& Find(SectionType type) const
    {
        return dynamic_cast<Section&>(*Offer().FindSection(type));
    }

    void PriceAndSave()
    {
        Price();
        ASSERT_TRUE(Offer().HasPrice());
        Save();
        messages.Allow("already exists", Answer::Yes);
    }

    CBaseSect* m_box = nullptr;
};

} // namespace

// The walk's unit with a plate exchanger at its intake, through which only its 3,000 m³/h of outdoor air pass: the
// exchanger treats the outdoor air, and the mixing box after it mixes the 7,000 m³/h of room air into its outlet. Each
// section after it is rated on that mix, and the supply fan overcomes the drops of every section on its way, the
// box's too.
TEST_F(AirPathFlow, TheCoilsBehindARecoveryAndAMixingBoxTreatTheMixOfItsOutlet)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    auto& plate = dynamic_cast<CRecupStaticoSect&>(AddSection(PlateExchanger));
    m_box = &AddSection(TwoWayMixingBox);
    messages.Expect("now heats the unit's air in winter");
    for (const SectionType type : {BagFilter, ColdWaterCoil, HotWaterCoil, PackHumidifier, Fan}) {
        AddSection(type);
        if (type != BagFilter)
            ui::Click(View(), "calculate");
    }
    // The humidifier after it makes the re-heater the winter heater, which the user calculates again.
    auto& heater = Find<CBatteriaSect>(HotWaterCoil);
    ui::Click(OpenView(heater), "calculate");
    // The coils have been calculated on the outdoor air that leaves the exchanger; now the room air is mixed in.
    QWidget& form = OpenView(plate);
    ui::Enter(form, "outdoorFlow", "3000");
    ui::Enter(form, "exhaustFlow", "3000");
    ui::Click(form, "calculate");
    ASSERT_EQ(plate.GetPosition(), 1);
    EXPECT_FALSE(m_box->m_returnLine) << "the box mixes the supply air";
    ui::Screenshot(Frame(), "recovery_before_mixing_box");

    // The exchanger passes the 3,000 m³/h of outdoor air both ways; the 7,000 of room air stay recirculated.
    const UnitRow& unit = Offer().unit;
    EXPECT_EQ(plate.m_portEsterna, 3000);
    EXPECT_EQ(plate.m_portEspulsa, 3000);
    EXPECT_EQ(unit.PORTINVRICIR, 7000);
    EXPECT_EQ(unit.PORTESTRICIR, 7000);

    // Rated on the outdoor air: its effectiveness is the temperature change over the difference of the two inlets.
    const SRecuResult& winter = plate.m_risultato;
    EXPECT_EQ(plate.m_tempEsterna, -5);
    EXPECT_EQ(plate.m_urEsterna, 80);
    EXPECT_NEAR((winter.supplyOutletTemp + 5) / (20 + 5) * 100, winter.efficiency, 0.5);
    const SRecuResult& summer = plate.m_risultatoEstivo;
    ASSERT_NE(summer.supplyOutletTemp, 0);
    EXPECT_LT(summer.supplyOutletTemp, 32) << "the room air cools it";

    // The coils take the exchanger's outlet mixed with the room air, 30 % to 70 % by mass.
    const auto& cooler = Find<CBatteriaSect>(ColdWaterCoil);
    const auto& pack = Find<CUmidificatore>(PackHumidifier);
    const HandAir summerMix =
        Mix(HandAir::Of(summer.supplyOutletTemp, summer.supplyOutletRH), 0.3, HandAir::Of(26, 50));
    EXPECT_NEAR(cooler.Tgin, summerMix.t, 0.05);
    EXPECT_NEAR(cooler.Umgin, summerMix.RelHumidity(), 0.5);
    const HandAir winterMix =
        Mix(HandAir::Of(winter.supplyOutletTemp, winter.supplyOutletRH), 0.3, HandAir::Of(20, 50));
    EXPECT_NEAR(heater.Tgin, winterMix.t, 0.05);
    EXPECT_NEAR(heater.Umgin, winterMix.RelHumidity(), 0.5);
    EXPECT_NEAR(pack.TempIn, heater.Tgout, 0.01);
    EXPECT_NEAR(pack.UmRel, (HandAir{heater.Tgout, winterMix.x}.RelHumidity()), 0.5);

    // The supply fan overcomes every drop of the supply path: the exchanger's outdoor side, the box and the rest.
    const auto& fan = Find<CVentMandata>(Fan);
    EXPECT_NEAR(fan.GetPerditeInterne(), PathDrops(fan), 1);
    EXPECT_GT(DropOf(*m_box, AirLine::Supply), 0);
    EXPECT_EQ(WalkSupplyPath(Offer()), 2);

    PriceAndSave();
    for (const char* language : {kItalian, kEnglish}) {
        SCOPED_TRACE(language);
        const QString pdf = PrintOfferToPdf(QString("recovery_before_mixing_box_%1").arg(language), language);
        const bool italian = language == kItalian;
        // One row of sections, all of them supply; the exchanger's exhaust side has no fan, and the page says so.
        EXPECT_TRUE(pdf.contains(italian ? "Sezioni di mandata" : "Supply-air sections"));
        EXPECT_FALSE(pdf.contains(italian ? "Sezioni di ripresa" : "Return-air sections"));
        EXPECT_TRUE(pdf.contains(italian ? "non ha un ventilatore di ripresa" : "has no return fan"))
            << pdf.toStdString();
        EXPECT_EQ(PrintedInternalPressure(pdf, italian), fan.GetPerditeInterne()) << pdf.toStdString();
    }
}

// The walk's unit as the user first composed it, the box at the intake with its 7,000 m³/h of room air, and the plate
// exchanger put after the box: on a single deck the exchanger makes the box a return section. The user is told so at
// the moment it happens, the page lists the box under the return sections, and the supply fan still overcomes the
// drop of the box through which its recirculated air comes.
TEST_F(AirPathFlow, AMixingBoxThatARecoveryPutsOnTheReturnLineIsToldOfAndStaysInTheSupplyFansDrop)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    m_box = &AddSection(TwoWayMixingBox);
    auto& tabs = dynamic_cast<CTabFormView&>(View());
    tabs.SetActiveTab(1);
    ui::Enter(*tabs.GetTabView(1), "mixingFlow", "3000");
    messages.Expect("now heats the unit's air in winter");
    for (const SectionType type : {BagFilter, ColdWaterCoil, HotWaterCoil, PackHumidifier, Fan}) {
        AddSection(type);
        if (type != BagFilter)
            ui::Click(View(), "calculate");
    }
    ui::Click(OpenView(Find<CBatteriaSect>(HotWaterCoil)), "calculate");
    ASSERT_EQ(Offer().unit.PORTINVRICIR, 7000);

    OpenView(*m_box);
    messages.Expect("stands before");
    messages.Expect("no longer recirculates");
    const size_t before = messages.All().size();
    auto& plate = AddSection(PlateExchanger);
    ASSERT_EQ(plate.GetPosition(), 2);
    // The exchanger takes the whole 10,000 m³/h as outdoor air: the 7,000 of room air are gone, and the user is told.
    EXPECT_EQ(Offer().unit.PORTINVRICIR, 0);
    ASSERT_EQ(messages.All().size(), before + 2);
    const auto toldOf = [&](const QString& what) {
        return std::ranges::count_if(messages.All().begin() + before, messages.All().end(),
                                     [&](const Message& told) { return told.text.contains(what); });
    };
    EXPECT_EQ(toldOf("stands before"), 1);
    EXPECT_EQ(toldOf(m_box->GetSectionName()), 1);
    EXPECT_EQ(toldOf(plate.GetSectionName() + " takes the unit's whole air flow, 10,000 m³/h"), 1);
    EXPECT_EQ(toldOf("the 7,000 m³/h of room air"), 1);
    EXPECT_TRUE(m_box->m_returnLine);
    ui::Screenshot(Frame(), "mixing_box_on_return_line");

    // Another section added elsewhere does not repeat it.
    OpenView(Find<CBaseSect>(BagFilter));
    AddSection(Silencer);
    EXPECT_EQ(messages.All().size(), before + 2);

    // The exchanger takes the whole flow both ways until its form says otherwise; with 3,000 m³/h through it, the
    // 7,000 of room air are recirculated through the box into the supply.
    QWidget& form = OpenView(plate);
    ui::Enter(form, "outdoorFlow", "3000");
    ui::Enter(form, "exhaustFlow", "3000");
    ui::Click(form, "calculate");
    ASSERT_EQ(Offer().unit.PORTINVRICIR, 7000);
    const auto& fan = Find<CVentMandata>(Fan);
    ui::Click(OpenView(fan), "calculate");
    const std::vector<CBaseSect*> path = PathOf(fan);
    EXPECT_NE(std::ranges::find(path, m_box), path.end()) << "the recirculated air crosses the box";
    EXPECT_GT(DropOf(*m_box, AirLine::Supply), 0);
    EXPECT_NEAR(fan.GetPerditeInterne(), PathDrops(fan), 1);

    PriceAndSave();
    for (const char* language : {kItalian, kEnglish}) {
        SCOPED_TRACE(language);
        const bool italian = language == kItalian;
        const QString pdf = PrintOfferToPdf(QString("mixing_box_on_return_line_%1").arg(language), language);
        const qsizetype returnSections = pdf.indexOf(italian ? "Sezioni di ripresa" : "Return-air sections");
        ASSERT_GT(returnSections, pdf.indexOf(italian ? "Sezioni di mandata" : "Supply-air sections"));
        const QRegularExpression firstModule(R"(Modul[eo]\s+1\s)");
        EXPECT_GT(pdf.indexOf(firstModule, returnSections), returnSections) << "module 1, the box";
        EXPECT_EQ(PrintedInternalPressure(pdf, italian), fan.GetPerditeInterne());
    }

    // Set back to the whole flow, the exchanger ends the recirculation again, and the user hears it each time anew;
    // calculated again on the flow that it already passes, it says nothing more.
    const auto passWhole = [&](const char* flow) {
        QWidget& plateForm = OpenView(plate);
        ui::Enter(plateForm, "outdoorFlow", flow);
        ui::Enter(plateForm, "exhaustFlow", flow);
        ui::Click(plateForm, "calculate");
    };
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        const size_t told = messages.All().size();
        messages.Expect("no longer recirculates");
        passWhole("10000");
        EXPECT_EQ(Offer().unit.PORTINVRICIR, 0);
        ASSERT_EQ(messages.All().size(), told + 1);
        const QString again = messages.All().back().text;
        EXPECT_TRUE(again.contains("10,000") && again.contains("7,000")) << again.toStdString();
        ui::Click(OpenView(plate), "calculate");
        EXPECT_EQ(messages.All().size(), told + 1) << "nothing has ended since";
        passWhole("3000");
        EXPECT_EQ(Offer().unit.PORTINVRICIR, 7000);
        EXPECT_EQ(messages.All().size(), told + 1);
    }
}

// The walk's unit with a cooling coil, a re-heater and a steam humidifier after it: the humidifier makes the re-heater
// the winter heater, which the user calculates again, and each section takes the air that leaves the one before it.
TEST_F(AirPathFlow, AReheaterTurnedWinterHeaterHandsItsAirToTheHumidifier)
{
    StartAsUser(kEnglish);
    NewUnit(6000);
    messages.Expect("now heats the unit's air in winter");
    for (const SectionType type : {ColdWaterCoil, HotWaterCoil, SteamHumidifier, Fan}) {
        AddSection(type);
        ui::Click(View(), "calculate");
    }
    ui::Click(OpenView(Find<CBatteriaSect>(HotWaterCoil)), "calculate");
    ui::Click(OpenView(*Offer().FindSection(SteamHumidifier)), "calculate");
    EXPECT_EQ(WalkSupplyPath(Offer()), 2);
}

// A ducted unit's filter bank is not laid out in cells: its form shows the casing's face, at the unit's face velocity.
TEST_F(AirPathFlow, ADuctedUnitsFilterShowsTheFaceThatItsAirCrosses)
{
    for (const char* language : {kEnglish, kItalian}) {
        SCOPED_TRACE(language);
        StartAsUserOnGuidedUnit("series9", 3000, language,
                                [](QWidget& wizard) { ui::Choose(wizard, "coilType", plant::kFourPipes); });
        ChooseStandardUnit("ZD30");
        const UnitRow& unit = Offer().unit;
        ASSERT_GT(unit.Velgas, 0);
        QWidget& form = OpenView(*Offer().FindSection(CellFilter));
        ui::Screenshot(Frame(), QString("ducted_filter_%1").arg(language));
        // 3,000 m³/h at the unit's face velocity.
        EXPECT_NEAR(ui::NumberIn(form, "faceArea"), 3000 / 3600.0 / unit.Velgas, 0.01);
        EXPECT_NEAR(ui::NumberIn(form, "faceVelocity"), unit.Velgas, 0.01);
        EXPECT_FALSE(ui::IsShown(form, "cells"));
        EXPECT_EQ(WalkSupplyPath(Offer()), 2);
        const QString page = OfferPrinter(*Offer().Document()).PrintUnit().value().grid.ToPlainText();
        EXPECT_EQ(Figures(page, "Superficie frontale", "m²").at(0), ui::NumberIn(form, "faceArea"));
    }
}

// The same unit saved, the program closed and started again from its start dialog: the offer opens as it was saved,
// its cooler in the mode and at the figure that it was calculated to, its filter on the casing's face.
// A three-way box put behind an exchanger that takes the whole flow gets no room air to mix back: the user who adds it
// hears that its recirculation is gone, as when the exchanger comes after the box.
TEST_F(AirPathFlow, AThreeWayBoxBehindAWholeFlowPlateIsToldOfLosingItsRecirculation)
{
    StartAsUser(kEnglish);
    NewUnit(10000);
    AddSection(CellFilter);
    UseContextMenu(AddSection(Fan), "changeDeck");
    const CBaseSect& plate = AddSection(PlateExchanger);
    ui::Click(View(), "calculate");
    ASSERT_EQ(Offer().unit.PORTINVRICIR, 0);
    const size_t before = messages.All().size();
    messages.Expect("no longer recirculates");
    AddSection(ThreeWayMixingBox);
    EXPECT_EQ(Offer().unit.PORTINVRICIR, 0);
    ASSERT_EQ(messages.All().size(), before + 1);
    EXPECT_THAT(
        messages.All().back().text.toStdString(),
        testing::HasSubstr((plate.GetSectionName() + " takes the unit's whole air flow, 10,000 m³/h").toStdString()));
}

TEST_F(AirPathFlow, ADuctedUnitOpensAfterARestartAsItWasSaved)
{
    const auto shownBy = [this](SectionType type) {
        QWidget& form = OpenView(*Offer().FindSection(type));
        const QString kind = type == CellFilter ? QString() : ui::TextOf(form, "targetKind");
        return std::tuple(kind, ui::NumberIn(form, type == CellFilter ? "faceArea" : "target"));
    };
    for (const char* language : {kItalian, kEnglish}) {
        SCOPED_TRACE(language);
        StartAsUserOnGuidedUnit("series9", 3000, language,
                                [](QWidget& wizard) { ui::Choose(wizard, "coilType", plant::kFourPipes); });
        ChooseStandardUnit("ZD30");
        const auto cooler = shownBy(ColdWaterCoil);
        const auto filter = shownBy(CellFilter);
        EXPECT_GT(std::get<1>(cooler), 0) << std::get<0>(cooler).toStdString();
        EXPECT_NEAR(std::get<1>(filter), 3000 / 3600.0 / Offer().unit.Velgas, 0.01);
        PriceAndSave();
        const int offer = Offer().header.IDOffer;
        ASSERT_TRUE(Frame().close()) << "a saved unit closes without a question";
        EXPECT_EQ(messages.Complaints(), QStringList());

        // The guided start shows its start dialog at each start; from there the user opens the offer.
        const ui::WhenDialogOpens start("startDialog", [](QWidget& dialog) { ui::Click(dialog, "openOffer"); });
        const ui::WhenDialogOpens chooser("offerChooser", [&](QWidget& dialog) {
            ui::Type(dialog, "number", QString::number(offer));
            ui::Click(dialog, "ok");
        });
        StartAsUser(language);
        ASSERT_EQ(Offer().header.IDOffer, offer);
        ASSERT_EQ(Offer().unit.sigla, "ZD30");
        EXPECT_EQ(shownBy(ColdWaterCoil), cooler);
        ui::Screenshot(Frame(), QString("ducted_reopened_cooler_%1").arg(language));
        EXPECT_EQ(ui::CutIn(View()), QStringList());
        EXPECT_EQ(shownBy(CellFilter), filter);
        ui::Screenshot(Frame(), QString("ducted_reopened_filter_%1").arg(language));
        EXPECT_EQ(WalkSupplyPath(Offer()), 2);
    }
}

#include "sections/recovery/rotary/rotary_section.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

namespace {

/// Pa, the larger of the seasons' drops of the exchanger's own pack or wheel on a line.
double LargerSeasonDrop(CRecuperatoreSect& exchanger, AirLine line)
{
    const bool supply = line == AirLine::Supply;
    const SRecuResult& other = exchanger.m_risultatoEstivo;
    const double otherSeason = supply ? other.supplyPressureDrop : other.exhaustPressureDrop;
    if (auto* wheel = dynamic_cast<CRecupRotativoSect*>(&exchanger))
        return std::max(supply ? wheel->m_dpRuotaEsterna : wheel->m_dpRuotaEspulsa, otherSeason);
    auto& plate = dynamic_cast<CRecupStaticoSect&>(exchanger);
    return std::max<double>(plate.PackDrop(line), otherSeason);
}

} // namespace

using SampleAirPath = SampleTest;

// Each fan of the sample units overcomes the drops of its path, with each exchanger at its larger season's drop, and
// the page prints that pressure. The wheel of "UTA 1 - Area vendita" loses 214 Pa in winter and 256 in summer.
TEST_F(SampleAirPath, EveryFanOvercomesItsPathInTheSeasonThatSizesIt)
{
    int summerSized = 0;
    bool wheelSeen = false;
    for (const char* sample : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        CZELDoc document;
        ASSERT_TRUE(document.Editor().OpenOffer(ImportSampleOffer(document, sample)));
        for (const RigheOffertaS& saved : std::vector(document.Offer().units)) {
            ASSERT_TRUE(document.Editor().OpenUnit(saved.IDOFFERRIGHE));
            COffer& offer = document.Offer();
            SCOPED_TRACE(offer.unit.RIFERIMENTO.toStdString());
            const QString page = OfferPrinter(document).PrintUnit().value().grid.ToPlainText();
            const std::vector<double> printed = Figures(page, "Pressione utile + perdite interne", "Pa");
            std::vector<double> internal;
            for (CBaseSect* section : offer.Sections(true)) {
                auto* fan = dynamic_cast<CVentMandata*>(section);
                if (!fan)
                    continue;
                const AirLine line = fan->duty.ripresa ? AirLine::Return : AirLine::Supply;
                double drops = 0;
                for (CBaseSect* crossed : PathOf(*fan)) {
                    drops += DropOf(*crossed, line);
                    if (auto* exchanger = dynamic_cast<CRecuperatoreSect*>(crossed)) {
                        const double larger = LargerSeasonDrop(*exchanger, line);
                        EXPECT_GE(DropOf(*exchanger, line), larger);
                        summerSized += larger > (line == AirLine::Supply ? exchanger->m_risultato.supplyPressureDrop
                                                                         : exchanger->m_risultato.exhaustPressureDrop);
                    }
                }
                EXPECT_NEAR(fan->GetPerditeInterne(), drops, 1) << fan->GetSectionName().toStdString();
                internal.push_back(fan->GetPerditeInterne());
            }
            // Each fan's line prints its external pressure, then its internal drops.
            for (const double pressure : internal)
                EXPECT_NE(std::ranges::find(printed, pressure), printed.end()) << page.toStdString();
            if (offer.unit.RIFERIMENTO == "UTA 1 - Area vendita") {
                auto& wheel = dynamic_cast<CRecupRotativoSect&>(*offer.FindSection(RotaryExchanger));
                EXPECT_NEAR(wheel.m_dpRuotaEsterna, 214, 1);
                EXPECT_EQ(wheel.m_risultatoEstivo.supplyPressureDrop, 256);
                wheelSeen = true;
            }
        }
    }
    EXPECT_TRUE(wheelSeen);
    EXPECT_GT(summerSized, 0) << "a sample exchanger loses more in summer";
}

// Every sample unit's supply path hands each section the air that leaves the one before it, and its coils' duties are
// what their air takes or gives.
TEST_F(SampleAirPath, EachSampleSectionTakesTheAirThatLeavesTheOneBeforeIt)
{
    int coils = 0;
    for (const char* sample : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        CZELDoc document;
        ASSERT_TRUE(document.Editor().OpenOffer(ImportSampleOffer(document, sample)));
        for (const RigheOffertaS& saved : std::vector(document.Offer().units)) {
            ASSERT_TRUE(document.Editor().OpenUnit(saved.IDOFFERRIGHE));
            SCOPED_TRACE(document.Offer().unit.RIFERIMENTO.toStdString());
            coils += WalkSupplyPath(document.Offer());
        }
    }
    EXPECT_GT(coils, 0);
}
