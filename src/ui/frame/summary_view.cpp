/*
 * Shows a unit's results as cards in three columns, all read from one UnitSummary that each
 * refresh overwrites in place. The lambdas of the cards keep references to that summary's fields
 * and to the document's offer, so both objects must stay where they are while the view lives. A
 * refresh recomputes the summary, makes the cards whose results have appeared for the first time,
 * and then has the binder reread what is bound to it. A card once made is kept, and hidden while
 * its results are absent. A hidden view skips the refresh and catches up when it is shown.
 */
#include "ui/frame/summary_view.h"

#include "core/format.h"
#include "core/product.h"
#include "core/profile.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/unit/standard_unit_captions.h"

namespace {

constexpr TextId kTitle{907050};
constexpr TextId kConditions{907051};
constexpr TextId kAvailablePressure{256987};
constexpr TextId kAirInlet{400019};
constexpr TextId kLiquid{400020};
constexpr TextId kSummer{400001};
constexpr TextId kWinter{400004};
constexpr TextId kSupply{44000};
constexpr TextId kReturn{44010};
constexpr TextId kRefrigerantDrop{80811};

constexpr int kTitlePixels = 17;
constexpr int kLogoPixels = 28;

/// A card of results, which is in sight only while the unit has them.
template <typename Results>
class ResultsCard {
public:
    // This object is only a helper for building: the form outlives it and goes to the column it is
    // later inserted in. The results must be the field of m_summary itself, since a copy would not
    // change with the next refresh.
    ResultsCard(Binder& binder, const QString& name, Caption title, const std::optional<Results>& results)
        : form(new Form(binder, title)), m_results(results)
    {
        form->setObjectName(name);
        binder.Show(form).VisibleIf([&results] { return results.has_value(); });
    }

    void Add(const QString& name, Caption caption, double Results::*value, Caption unit = {}, int decimals = 0)
    {
        // The capture binds to the optional behind m_results and not to this card, which is gone
        // by the time the binder reads the value. Without results the answer is 0, on a card that
        // is then hidden.
        const auto read = [&results = m_results, value] { return results ? *results.*value : 0; };
        form->Result(form->objectName() + name, caption, read, unit, decimals);
    }

    Form* form;

private:
    const std::optional<Results>& m_results;
};

} // namespace

CEmptyView::CEmptyView(CZELDoc& document, QWidget* parent) : QScrollArea(parent), m_document(document)
{
    setObjectName("summary");
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Cards are inserted long after the page is set, and the page has to grow with them; otherwise
    // the scroll area would leave it at its earlier size.
    setWidgetResizable(true);

    // The title is a function because the flag it depends on is known only once a unit has been
    // summarised.
    const auto secondTitle = [this] {
        return UiText(m_summary.secondaryIsOwnSection ? standard_caption::HotWaterCoil : standard_caption::SecondCoil);
    };
    QBoxLayout* first = VBox({MakeConditionsForm(), kStretch});
    QBoxLayout* second = VBox({kStretch});
    QBoxLayout* third = VBox({kStretch});
    // The order of these calls fixes the order within a column, whichever results come first: the
    // heater stays below the primary coil even if its card is made earlier.
    Defer(*first, m_summary.fan, [this] { return MakeFanForm(); });
    Defer(*second, m_summary.primaryCoil,
          [this] { return MakeCoilForm("primary", standard_caption::PrimaryCoil, m_summary.primaryCoil); });
    Defer(*second, m_summary.heater, [this] { return MakeHeaterForm(); });
    Defer(*third, m_summary.secondaryCoil,
          [this, secondTitle] { return MakeCoilForm("secondary", secondTitle, m_summary.secondaryCoil); });
    QLayout* cards = HBox({first, second, third, kStretch});
    setWidget(MakePage(VBox({MakeTitleBand(), {cards, 1}})));
    m_document.AddView(*this);
}

CEmptyView::~CEmptyView()
{
    m_document.RemoveView(*this);
}

/// Keeps the card's place in its column, above the column's stretch, until the unit has the card's results.
template <typename Results>
void CEmptyView::Defer(QBoxLayout& column, const std::optional<Results>& results, std::function<Form*()> make)
{
    // An empty spacer marks the place. In a column that holds only its stretch, count is 1 and the
    // place goes in at 0; the next one goes in at 1, below the first and still above the stretch.
    auto* place = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    column.insertItem(column.count() - 1, place);
    m_deferred.push_back({&column, place, [&results] { return results.has_value(); }, std::move(make)});
}

void CEmptyView::MakeWantedCards()
{
    // The wanted entries are copied out because erase_if overwrites them in m_deferred. Leaving
    // that list is what ensures that a card is made only once; from then on the binder alone shows
    // and hides it.
    std::vector<std::pair<DeferredCard, Form*>> made;
    std::erase_if(m_deferred, [&made](const DeferredCard& card) {
        const bool wanted = card.wanted();
        if (wanted)
            made.emplace_back(card, card.make());
        return wanted;
    });
    if (made.empty())
        return;
    // The rows that the unit lacks are hidden before the cards show: the column would first take their height.
    m_binder.Refresh();
    for (const auto& [card, form] : made) {
        // Inserting the form at the spacer's index pushes the spacer to the next one, from where
        // it is taken out. takeAt hands over ownership, hence the delete.
        const int place = card.column->indexOf(card.place);
        card.column->insertWidget(place, form);
        delete card.column->takeAt(place + 1);
    }
}

QLayout* CEmptyView::MakeTitleBand()
{
    auto* logo = new QLabel;
    logo->setPixmap(Icon("application").pixmap(QSize(kLogoPixels, kLogoPixels), devicePixelRatio()));
    auto* title = new CLabel;
    title->SetFontSize(kTitlePixels).SetFontBold(true).setObjectName("summaryTitle");
    m_binder.Bind(title, [] {
        return Format(UiText(kTitle), ProductTitle(), GetProfileString("Settings", "Version", "Rel. N/A"));
    });
    return HBox({logo, {title, 1}});
}

Form* CEmptyView::MakeCoilForm(const QString& name, Caption title, const std::optional<CoilResults>& coil)
{
    ResultsCard card(m_binder, name, title, coil);
    card.Add("Rows", standard_caption::Rows, &CoilResults::rows);
    // The coil is recognised by its address, so callers must pass the field of m_summary and not a
    // copy. Only the primary coil can be an evaporator, whose pressure drop is the refrigerant's.
    const bool primary = &coil == &m_summary.primaryCoil;
    const Caption drop = [this, primary] {
        return UiText(primary && m_summary.primaryIsEvaporator ? kRefrigerantDrop : standard_caption::LiquidDrop);
    };
    card.Add("PressureDrop", drop, &CoilResults::waterPressureDrop, "kPa", 2);
    card.Add("Total", standard_caption::Capacity, &CoilResults::totalCapacity, "kW", 2);
    card.Add("Sensible", standard_caption::SensibleCapacity, &CoilResults::sensibleCapacity, "kW", 2);
    card.Add("Temperature", standard_caption::OutletTemperature, &CoilResults::outletTemperature, "°C", 1);
    card.Add("Humidity", standard_caption::OutletHumidity, &CoilResults::outletHumidity, "%");
    return card.form;
}

Form* CEmptyView::MakeHeaterForm()
{
    ResultsCard card(m_binder, "heater", standard_caption::ElectricHeater, m_summary.heater);
    card.Add("Power", standard_caption::Capacity, &HeaterResults::power, "kW", 2);
    card.Add("Temperature", standard_caption::OutletTemperature, &HeaterResults::outletTemperature, "°C", 1);
    card.Add("Humidity", standard_caption::OutletHumidity, &HeaterResults::outletHumidity, "%");
    return card.form;
}

Form* CEmptyView::MakeFanForm()
{
    ResultsCard card(m_binder, "fan", standard_caption::Fan, m_summary.fan);
    card.Add("Pressure", kAvailablePressure, &FanResults::availablePressure, "Pa");
    card.Add("Power", FanPowerCaption(kSupply), &FanResults::absorbedPower, "kW", 2);
    // Added here so that the return fan's power comes straight below the supply fan's. It is not
    // part of FanResults and so bypasses the card's Add.
    AddReturnFanPower(*card.form);
    card.Add("Voltage", standard_caption::Voltage, &FanResults::voltage, "V", 1);
    card.Add("SoundPower", standard_caption::SoundPower, &FanResults::soundPower, "dB(A)");
    card.Add("SoundPressure", standard_caption::SoundPressure, &FanResults::soundPressure, "dB(A)");
    return card.form;
}

/// The card's figures are the supply fan's: beside a return fan, each power says whose it is.
Caption CEmptyView::FanPowerCaption(TextId line) const
{
    return [this, line] {
        const QString power = UiText(standard_caption::AbsorbedPower);
        return HasTwoFans() ? power + " - " + UiText(line) : power;
    };
}

bool CEmptyView::HasTwoFans() const
{
    // With 1.5 kW for supply and 0.75 kW for return, both rows show and both captions name their
    // fan. With 0 for return, its row is hidden and the other caption is plain.
    return m_summary.supplyFanPower > 0 && m_summary.returnFanPower > 0;
}

void CEmptyView::AddReturnFanPower(Form& form)
{
    form.Result(
            "fanReturnPower", FanPowerCaption(kReturn), [this] { return m_summary.returnFanPower; }, "kW", 2)
        .VisibleIf([this] { return HasTwoFans(); });
}

/// The air that enters the unit's treatment: the outdoor air, mixed with the room's where a box recirculates it; a
/// ducted unit treats the room's alone.
AirCondition CEmptyView::InletAir(bool summer) const
{
    const COffer& offer = m_document.Offer();
    const UnitRow& unit = offer.unit;
    if (unit.SERIEMAC == catalogue::kDuctedSeries)
        return summer ? AirCondition{unit.TEMPESTRICIR, unit.UMESTRICIR}
                      : AirCondition{unit.TEMPINVRICIR, unit.UMINVRICIR};
    return summer ? offer.air.summerInlet : offer.air.winterInlet;
}

Form* CEmptyView::MakeConditionsForm()
{
    const auto air = [this](bool summer) {
        return [this, summer] {
            const AirCondition inlet = InletAir(summer);
            return DisplayText(Format("%.1f °C - %.0f %% ", inlet.temperature, inlet.humidity));
        };
    };
    const COffer& offer = m_document.Offer();
    // A unit that cools with a direct-expansion coil has no chilled water: its refrigerant is the coil's.
    const auto liquid = [&offer](const CoilCondition& coil, bool summer) {
        // Temperatures of 7 and 12 give "7.0 °C - 12.0 °C". Only when both are 0 do they count as
        // not given, so 0 and 5 still show. The evaporator test applies in summer alone, and a
        // cold water coil beside the direct-expansion one keeps the text in sight.
        return [&offer, &coil, summer] {
            const bool evaporator = summer && offer.FindSection(SectionType::DirectExpansionCoil) &&
                                    !offer.FindSection(SectionType::ColdWaterCoil);
            const bool given = coil.liquidIn != 0 || coil.liquidOut != 0;
            return given && !evaporator ? DisplayText(Format("%.1f °C - %.1f °C", coil.liquidIn, coil.liquidOut))
                                        : QString();
        };
    };
    auto* form = new Form(m_binder, kConditions);
    form->Headings({kSummer, kWinter});
    form->ResultText("summerAir", kAirInlet, air(true));
    form->Beside().ResultText("winterAir", "", air(false));
    form->ResultText("summerLiquid", kLiquid, liquid(offer.air.CondizioniBatterie.summer, true));
    form->Beside().ResultText("winterLiquid", "", liquid(offer.air.CondizioniBatterie.winter, false));
    return form;
}

void CEmptyView::OnUpdate(const HintMessage& message)
{
    if (message.hint == Hint::ReloadAccessories)
        Refresh();
}

void CEmptyView::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    Refresh();
}

void CEmptyView::Refresh()
{
    // Summarising is spared while a section's view covers this one; showEvent calls again as soon
    // as the view is visible.
    if (!isVisible())
        return;
    // The sections of a unit that is being loaded cannot answer yet.
    m_summary = m_document.Offer().modes.m_bLoading ? UnitSummary() : SummariseUnit(m_document.Offer());
    // The cards are chosen from the summary just stored, so this follows the assignment. The
    // refresh after it is needed even so, as MakeWantedCards returns before its own when no card
    // is new.
    MakeWantedCards();
    m_binder.Refresh();
}
