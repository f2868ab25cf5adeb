/*
 * Lays out the summer and winter conditions side by side and binds their fields directly to the
 * offer's unit row and coil conditions. An entry thus reaches the offer without a separate step of
 * storing. DesignConditions only supplies the rules for what is shown or can be edited. Both it
 * and the offer must outlive the page.
 */
#include "ui/unit/conditions_page.h"

#include "model/offer/offer.h"
#include "model/wizard/design_conditions.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/look/buttons_look.h"

namespace {

namespace txt {
constexpr TextId Summer{400001};
constexpr TextId Winter{400004};
constexpr TextId OutdoorAir{400002};
constexpr TextId RecirculatedAir{400003};
constexpr TextId Temperature{905240};
constexpr TextId Humidity{905241};
constexpr TextId Water{905242};
constexpr TextId Inlet{905243};
constexpr TextId Outlet{905244};
constexpr TextId RecirculationHint{905245};
constexpr TextId Construction{911077};
constexpr TextId ToBeAssembled{26453};
} // namespace txt

// References, so that the fields made from them write to the unit row itself.
struct AirFields {
    double& temperature;
    double& humidity;
};

// What differs between the two seasons, so that MakeSeason can build both. The name starts the
// name of each field, as in "summerOutdoorTemperature".
struct Season {
    QString name;
    TextId title;
    QColor colour;
    AirFields outdoor;
    AirFields recirculated;
    CoilCondition& coil;
};

// Returns both bindings, so that the caller can give temperature and humidity the same rule.
std::array<Binding*, 2> AddAir(Form& form, const QString& name, TextId caption, AirFields air)
{
    // The elements of a braced list are evaluated from left to right, so the temperature's row
    // exists before the humidity is put beside it.
    return {&form.Number(name + "Temperature", caption, air.temperature, "°C", 1).Range(-100, 300),
            &form.Beside().Number(name + "Humidity", {}, air.humidity, "%", 1).Range(0, 100)};
}

Form* MakeSeason(Binder& binder, const DesignConditions& conditions, const Season& season)
{
    Form& form = *new Form(binder, season.title);
    form.setProperty(look::kTitleColourProperty, season.colour);
    form.Headings({txt::Temperature, txt::Humidity});
    // Outdoor air that the unit does not have is hidden, whereas recirculated air stays visible
    // and is only locked.
    for (Binding* field : AddAir(form, season.name + "Outdoor", txt::OutdoorAir, season.outdoor))
        field->VisibleIf([&conditions] { return conditions.HasOutdoorAir(); });
    for (Binding* field : AddAir(form, season.name + "Room", txt::RecirculatedAir, season.recirculated))
        field->EnabledIf([&conditions] { return conditions.CanEditRecirculatedAir(); });

    form.Headings({txt::Inlet, txt::Outlet});
    form.Number(season.name + "WaterIn", txt::Water, season.coil.liquidIn, "°C", 1).Range(-100, 300);
    form.Beside().Number(season.name + "WaterOut", {}, season.coil.liquidOut, "°C", 1).Range(-100, 300);
    return &form;
}

} // namespace

CSelAHUDlgPageTrat::CSelAHUDlgPageTrat(Binder& binder, const DesignConditions& conditions, COffer& offer)
{
    UnitRow& unit = offer.unit;
    // The season itself lasts only for this call; what the fields keep are the references into the
    // offer.
    Form* summer = MakeSeason(binder, conditions,
                              {"summer",
                               txt::Summer,
                               look::kAlert,
                               {unit.TEMPESTESTERNA, unit.UMESTESTERNA},
                               {unit.TEMPESTRICIR, unit.UMESTRICIR},
                               offer.air.CondizioniBatterie.summer});
    Form* winter = MakeSeason(binder, conditions,
                              {"winter",
                               txt::Winter,
                               look::kMessage,
                               {unit.TEMPINVESTERNA, unit.UMINVESTERNA},
                               {unit.TEMPINVRICIR, unit.UMINVRICIR},
                               offer.air.CondizioniBatterie.winter});

    auto* hint = new CLabel(UiText(txt::RecirculationHint));
    hint->SetTextColor(look::kMutedText);
    // The exact opposite of the rule for the recirculated air's fields: the hint appears just when
    // they are locked.
    binder.Show(hint).VisibleIf([&conditions] { return !conditions.CanEditRecirculatedAir(); });

    auto* construction = new Form(binder, txt::Construction);
    construction->Check("assembled", txt::ToBeAssembled, unit.ASSEMBLEDUNIT);
    binder.Show(construction).VisibleIf(&DesignConditions::IsAssembledOptionShown);

    setLayout(VBox({HBox({{summer, 1}, {winter, 1}}), hint, construction, kStretch}));
    layout()->setContentsMargins(look::kMargin, look::kMargin, look::kMargin, look::kMargin);
}
