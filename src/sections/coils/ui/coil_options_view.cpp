/*
 * Builds the advanced tab of a coil: forms for length, sizes and manifolds above a grid of the
 * coils on offer. The controls edit fields of m_coil directly, while m_options supplies the lists,
 * decides whether the options are enabled and reacts to changes. Nearly all of them are wired
 * through Option, so that an edit reaches OnOptionChanged and the control is disabled when the
 * options are. The grid is filled afresh from m_options when the binder shows it, and a chosen row
 * goes back to m_options by its number.
 */
#include "sections/coils/ui/coil_options_view.h"

#include "sections/coils/coil_selection.h"
#include "sections/coils/run_around_section.h"
#include "sections/coils/ui/coil_captions.h"
#include "sections/coils/ui/coil_view.h"
#include "ui/controls/layouts.h"
#include "ui/controls/result_table.h"

namespace {

constexpr TextId kAutoPitch{922521};
constexpr TextId kFinnedSize{922522};
constexpr TextId kOverallSize{922523};
constexpr TextId kLengthByHeight{922524};
constexpr TextId kManifoldMaterial{48341};
constexpr TextId kManifoldDirection{48342};
constexpr TextId kManifoldSize{48343};
constexpr TextId kInletAndOutlet{922525};
constexpr TextId kFluidCoefficient{922526};
constexpr TextId kModel{26180};
constexpr TextId kPrice{913017};
constexpr TextId kAirOutlet{52320};
constexpr TextId kFluidTemperature{52330};
constexpr TextId kWeight{90097};
constexpr TextId kSurface{922508};
constexpr TextId kSensibleRatio{913013};

constexpr double kLargestSize = 32767;

} // namespace

// The base starts without content because the forms need m_options and m_coil, which are
// constructed after it. SetContent therefore comes last, once all the parts exist.
CCoilAdvancedOptionView::CCoilAdvancedOptionView(CoilSelection& selection)
    : CAdvancedOptionView(selection.Coil(), NoContent{}), m_options(selection), m_coil(selection.Coil())
{
    m_binder.Show(this, [this] { m_options.Refresh(); });
    Form& length = MakeLengthForm();
    Form& size = MakeSizeForm();
    Form& manifolds = MakeManifoldForm();
    SetContent(VBox({HBox({{size, 2}, {manifolds, 3}, {length, 2}}), {MakeResultsGrid(), 1}, MakeEstimateNote()}));
}

Binding& CCoilAdvancedOptionView::Option(Binding& binding, const std::function<bool()>& applies)
{
    // The condition is copied into the lambda, since the reference may lead to a temporary such as
    // the default argument. An empty condition means that only IsEnabled decides, and calling it
    // unchecked would throw.
    return binding.OnChange([this] { m_options.OnOptionChanged(); }).EnabledIf([applies, this] {
        return m_options.IsEnabled() && (!applies || applies());
    });
}

Form& CCoilAdvancedOptionView::MakeSizeForm()
{
    Form& form = *new Form(m_binder);
    const auto addSize = [&](const QString& name, TextId caption, bool& given, double& length,
                             double& height) -> Binding& {
        // A size that is not given is kept as -1.
        const auto shown = [](double& size) {
            // A size of -1 is shown as 0, and only an edit writes to the field. The lambdas
            // outlive this function, so they must refer to fields of the coil and not to locals.
            return Field<double>{[&size] { return std::max(size, 0.0); }, [&size](double mm) { size = mm; }};
        };
        const auto isGiven = [&given] { return given; };
        Binding& check = Option(form.Check(name, caption, given));
        // The range starts at 1 although a size that is not given shows as 0; the check box keeps
        // both numbers disabled in that state.
        Option(form.Number(name + "Length", kLengthByHeight, shown(length)), isGiven).Range(1, kLargestSize);
        Option(form.Beside().Number(name + "Height", {}, shown(height), "mm"), isGiven).Range(1, kLargestSize);
        // The check box goes back to the caller, which attaches what its own toggle has to do.
        return check;
    };
    addSize("finnedSize", kFinnedSize, m_coil.customFinnedSize, m_coil.customFinnedLength, m_coil.customFinnedHeight)
        .OnChange([this] { m_options.OnFinnedSizeToggled(); });
    addSize("manualOverall", kOverallSize, m_coil.customOverallSize, m_coil.FUORITUTTOL, m_coil.FUORITUTTOH)
        .OnChange([this] { m_options.OnOverallSizeToggled(); });
    Option(form.Check("autoPitch", kAutoPitch, m_coil.AUTOPASSOALETTA));
    return form;
}

Form& CCoilAdvancedOptionView::MakeManifoldForm()
{
    Form& form = *new Form(m_binder);
    const auto manual = [this] { return m_coil.customManifoldSize; };
    // OutletSize gives a null pointer where the outlet has no size of its own, and the inlet's
    // size is shown then. The setter does not test for null: it relies on the condition below that
    // disables the outlet choice in that case.
    const Field<int> outletSize{
        [this] { return m_options.OutletSize() ? *m_options.OutletSize() : m_coil.COLLDIMENSIONE; },
        [this](int size) { *m_options.OutletSize() = size; }};
    Option(form.Check("manualManifold", kManifoldSize, m_coil.customManifoldSize)).OnChange([this] {
        m_options.OnManifoldSizeToggled();
    });
    Option(form.Choice("manifoldSize", kInletAndOutlet, m_options.sizes, m_coil.COLLDIMENSIONE), manual);
    Option(form.Beside().Choice("outletSize", {}, m_options.sizes, outletSize),
           [manual, this] { return manual() && m_options.OutletSize(); });
    Option(form.Choice("manifoldMaterial", kManifoldMaterial, m_options.materials, m_coil.COLLMATERIALE));
    Option(form.Choice("manifoldDirection", kManifoldDirection, m_options.directions, m_coil.COLLDIREZIONE));
    // Only a coil with a pair gets this row. A negative coefficient shows as 3 but is not
    // overwritten by being shown; an edit stores a value from 3 to 5.
    if (CBatteriaRecuperoSect* pair = m_options.Pair()) {
        constexpr double kUsual = 3;
        const Field<double> coefficient{[pair] { return pair->COEFFFLUIDO < 0 ? kUsual : pair->COEFFFLUIDO; },
                                        [pair](double value) { pair->COEFFFLUIDO = value; }};
        Option(form.Number("fluidCoefficient", kFluidCoefficient, coefficient, {}, 1)).Range(kUsual, 5);
    }
    return form;
}

QWidget* CCoilAdvancedOptionView::MakeResultsGrid()
{
    // The unit of the flow is settled once, when the grid is made: l/h for water, kg/h for the two
    // refrigerant types.
    const bool water = !IsOneOf(m_coil.GetSectType(), SectionType::DirectExpansionCoil, SectionType::CondenserCoil);
    auto* grid = new ResultTable("alternatives", {{""},
                                                  {kModel},
                                                  {kPrice},
                                                  {coil_caption::Capacity, "kW", 2},
                                                  {kAirOutlet, "°C"},
                                                  {kFluidTemperature, "°C"},
                                                  {coil_caption::AirDrop, "Pa"},
                                                  {kWeight, "kg"},
                                                  {kSurface, "m²", 1},
                                                  {coil_caption::LiquidFlow, water ? "l/h" : "kg/h", 0},
                                                  {kSensibleRatio, {}, 2}});
    m_binder.Show(grid, [grid, this] {
        std::vector<ResultTable::Line> lines;
        for (const CoilAdvancedOptions::Alternative& coil : m_options.FillResults()) {
            // chosenCandidate counts from 1, and the line is not in the vector yet. For the third
            // alternative the size is 2, so it is ticked when chosenCandidate is 3.
            const bool chosen = std::ssize(lines) + 1 == m_coil.chosenCandidate;
            lines.push_back(
                {{chosen ? "✓" : "", coil.description, coil.price, coil.capacity, coil.airOutlet, coil.fluidTemperature,
                  coil.airDrop, coil.weight, coil.surface, coil.fluidFlow, coil.sensibleRatio}});
        }
        // Gives the row from 0, or -1 for none: candidate 0 gives -1, and so does candidate 5
        // among three lines. It has to be worked out before the lines are moved into the grid.
        const int chosen = m_coil.chosenCandidate <= std::ssize(lines) ? m_coil.chosenCandidate - 1 : -1;
        grid->SetRows(std::move(lines), chosen);
        if (m_options.Pair())
            grid->resizeRowsToContents();
    });
    // Rows count from 0 and candidates from 1, hence the added 1.
    connect(grid, &ResultTable::RowChosen, this,
            [this](int index) { m_binder.UserChange([&] { m_options.OnResultChosen(index + 1); }); });
    return grid;
}
