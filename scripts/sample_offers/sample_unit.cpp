/*
 * Builds a sample unit by driving the program's own wizard, editor, section selections and
 * pricing, as a user would through the forms. Size comes first, then the sections are added, each
 * is given its duty and calculated, and PriceAndSave ends the unit. The steps share the document
 * and its offer, so each works on what the earlier ones left there. A step that the program
 * refuses throws SampleError instead of leaving a half-made unit to be exported.
 */
#include "sample_unit.h"

#include "core/messages.h"
#include "model/offer/option_sections.h"
#include "model/pricing/price_command.h"
#include "model/wizard/unit_wizard.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/coil_selection.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "sections/other/mixing/mixing_box.h"
#include "sections/other/mixing/mixing_selection.h"

#include <QScopedValueRollback>

#include <type_traits>

namespace {

/// Takes the one message made from a text, and hands every other one on to the messages it stands in for.
class ToldOnce : public Messages {
public:
    // The text is cut at its "%s" places, so only its fixed wording is compared: "A %s B" gives
    // the parts "A " and " B". SetMessages answers the handler it replaces, which is kept for
    // handing on and for the destructor.
    explicit ToldOnce(TextId text) : m_parts(UiText(text).split("%s", Qt::SkipEmptyParts)), m_next(SetMessages(this)) {}
    ~ToldOnce() override { SetMessages(m_next); }
    ToldOnce(const ToldOnce&) = delete;
    ToldOnce& operator=(const ToldOnce&) = delete;

    Answer Show(const Message& message) override
    {
        const bool fromText =
            std::ranges::all_of(m_parts, [&](const QString& part) { return message.text.contains(part); });
        // Only the first match is taken; the same message a second time goes on to the next
        // handler like any other.
        if (told || !fromText)
            return HandOn([&](Messages& next) { return next.Show(message); });
        told = true;
        return DecliningAnswer(message.buttons);
    }
    std::optional<QString> AskText(const QString& prompt, const QString& proposal) override
    {
        return HandOn([&](Messages& next) { return next.AskText(prompt, proposal); });
    }

    bool told = false;

private:
    // Puts the earlier handler back while it answers, so that anything it shows meanwhile doesn't
    // come back here, then takes its place again.
    template <typename Ask>
    std::invoke_result_t<const Ask&, Messages&> HandOn(const Ask& ask)
    {
        SetMessages(m_next);
        const auto answer = ask(CurrentMessages());
        SetMessages(this);
        return answer;
    }

    QStringList m_parts;
    Messages* m_next;
};

/// The wizard proposes several sizes; this row is the one between the smaller and the larger.
constexpr int kProposedSizeRow = 2;

QString NameOf(const CBaseSect& section)
{
    return QString::number(Code(section.GetSectType()));
}

} // namespace

// Throws when no size is proposed or the conditions are refused. The size must be checked before
// the conditions page can be shown, and the conditions must be in the unit's row before OnOK
// judges them.
void SampleUnit::Size(const UnitDuty& duty)
{
    UnitWizard wizard(m_offer);
    wizard.size.flows.supply = duty.supplyFlow;
    wizard.size.flows.extract = duty.returnFlow;
    wizard.size.RefreshSizes();
    wizard.size.OnSizeChecked(kProposedSizeRow);
    if (!wizard.ShowPage(UnitWizard::Page::Conditions))
        throw SampleError("The wizard proposes no size");

    UnitRow& unit = m_offer.unit;
    const auto enter = [](double& temperature, double& humidity, AirCondition air) {
        temperature = air.temperature;
        humidity = air.humidity;
    };
    enter(unit.TEMPESTESTERNA, unit.UMESTESTERNA, duty.summerOutdoor);
    enter(unit.TEMPINVESTERNA, unit.UMINVESTERNA, duty.winterOutdoor);
    enter(unit.TEMPESTRICIR, unit.UMESTRICIR, duty.summerRoom);
    enter(unit.TEMPINVRICIR, unit.UMINVRICIR, duty.winterRoom);
    if (!wizard.OnOK() || wizard.Machine() == -1)
        throw SampleError("The wizard refuses the design conditions");
    // Reached only with a real machine number, as -1 was refused above.
    m_document.Editor().ApplySize(wizard.Machine());
    ApplyAccessories(m_document);
}

// The reference has to outlive later additions: callers add all the sections first and calculate
// them afterwards.
CBaseSect& SampleUnit::Add(SectionType type, bool onTop)
{
    // Every addition starts from -1, whatever the calls before left here.
    m_offer.modes.m_nSezCorrente = -1;
    CBaseSect* section = m_document.Editor().OnAddSection(type, {.onTop = onTop});
    if (!section)
        throw SampleError("No section of type " + QString::number(Code(type)));
    return *section;
}

CBaseSect& SampleUnit::AddTelling(SectionType type, TextId told)
{
    // Stands in for the current messages only within this function; its destructor restores them
    // even when Add throws.
    const ToldOnce message(told);
    CBaseSect& section = Add(type);
    if (!message.told)
        throw SampleError(
            QString("Adding section type %1 no longer says text %2").arg(Code(type)).arg(static_cast<int>(told)));
    return section;
}

// With an inlet in the duty the coil takes that air; without one its selection refreshes the inlet
// conditions itself. A section that isn't a coil ends in std::bad_cast, not SampleError.
void SampleUnit::CalculateCoil(CBaseSect& section, const CoilDuty& duty)
{
    auto& coil = dynamic_cast<CBatteriaSect&>(section);
    if (duty.inlet) {
        coil.Tgin = duty.inlet->temperature;
        coil.Umgin = duty.inlet->humidity;
    } else {
        dynamic_cast<CoilSelection&>(coil.Selection()).RefreshInletConditions();
    }
    coil.Tlin = duty.liquidIn;
    coil.Tlout = duty.liquidOut;
    // The kind of target must match the value below: with an outlet of 14 the coil is asked for
    // air leaving at 14 °C, not for a power. FirstTargetKind shifts the code to the coil's own
    // range.
    coil.TipoPotenza = coil_target::OutletTemperature + coil.FirstTargetKind();
    coil.target = duty.outlet;
    Calculate(coil);
}

// The steam flow is in kg/h. The inlet air is brought up to date before the calculation.
void SampleUnit::CalculateSteam(CBaseSect& section, double steamFlow)
{
    auto& humidifier = dynamic_cast<CUmidifVapore&>(section);
    auto& selection = dynamic_cast<SteamSelection&>(humidifier.Selection());
    selection.OnInletAir();
    humidifier.portataVapore = steamFlow;
    Calculate(humidifier);
}

void SampleUnit::CalculateMixing(CBaseSect& section, double outdoorFlow)
{
    auto& box = dynamic_cast<CCamereMiscela&>(section);
    MixingSelection& selection = MixingSelection::Of(box);
    // The box itself may be the room air's damper, and its sub-section the outdoor air's.
    const bool recirculates = selection.StandsFor() == MixingSelection::Air::Recirculated;
    // With a whole flow of 3000 and 1000 of outdoor air, a box standing for the recirculated air
    // gets 2000, and one standing for the outdoor air gets 1000.
    box.m_portata = recirculates ? m_offer.GetPortata(kWholeUnit) - outdoorFlow : outdoorFlow;
    selection.StoreMixingData();
    Calculate(box);
}

// The rows exist only after the calculation, so the choice is corrected afterwards. If the chosen
// fan would widen or heighten the unit, the first row that does neither replaces it; if none fits,
// or nothing is chosen, the choice stays.
void SampleUnit::CalculateFan(CBaseSect& section, double externalPressure)
{
    dynamic_cast<CVentMandata&>(section).request.staUtile = externalPressure;
    Calculate(section);
    auto& selection = dynamic_cast<FanSelection&>(section.Selection());
    const auto fits = [](const FanRow& row) { return !row.widensUnit && !row.heightensUnit; };
    if (const int chosen = selection.ChosenRow(); chosen >= 0 && !fits(selection.Rows()[chosen])) {
        if (const auto other = std::ranges::find_if(selection.Rows(), fits); other != selection.Rows().end())
            selection.ChooseRow(int(other - selection.Rows().begin()));
    }
}

// The other Calculate methods end here or pass through here, so a refused calculation always
// carries the section's type number and the selection's own message.
void SampleUnit::Calculate(CBaseSect& section)
{
    if (!section.Selection().OnCalcola())
        throw SampleError("Section " + NameOf(section) + " does not calculate: " + section.Selection().MessageText());
}

void SampleUnit::PriceAndSave(const QString& reference)
{
    m_offer.unit.RIFERIMENTO = reference;
    // Both checks count: the calculation has to succeed and the offer has to hold a price.
    if (!pricing::OnCalcoloPrezzo(m_document) || !m_offer.HasPrice())
        throw SampleError("Unit " + reference + " has no price");
    // Set only for the save, after pricing; the earlier value returns on leaving, also when the
    // save throws.
    const QScopedValueRollback noQuestions(m_offer.session.unattended, true);
    if (!m_document.SaveOffer(m_offer.DefaultSaveTarget()))
        throw SampleError("Unit " + reference + " is not saved");
}
