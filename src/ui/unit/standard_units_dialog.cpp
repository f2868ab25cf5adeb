#include "ui/unit/standard_units_dialog.h"

#include "core/prices.h"
#include "model/offer/document.h"
#include "ui/controls/column_groups.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/result_table.h"
#include "ui/unit/standard_unit_captions.h"

#include <tuple>

namespace {

constexpr TextId kTitle{80920};
constexpr TextId kChooseModel{80910};
constexpr TextId kUnit{80780};
constexpr TextId kPrice{80790};
constexpr TextId kUnitGroup{2500487};

// The columns of the table: the unit's two, the cooling coil's six, the fan's four, the post-heating coil's five and
// the electric heater's three.
constexpr int kFirstCoolingColumn = 2;
constexpr int kFirstFanColumn = kFirstCoolingColumn + 6;
constexpr int kFirstHeatingColumn = kFirstFanColumn + 4;
constexpr int kFirstHeaterColumn = kFirstHeatingColumn + 5;
constexpr int kColumnCount = kFirstHeaterColumn + 3;
constexpr const char* kNone = "//";
const QColor kMarked = Qt::red;

/// Only the columns of a coil or heater that falls short of its duty are shown in red.
QList<QColor> MarkedColumns(const StandardUnitRow& row)
{
    QList<QColor> colours(kColumnCount);
    const auto mark = [&](bool marked, int first, int end) {
        for (int column = first; marked && column < end; ++column)
            colours[column] = kMarked;
    };
    mark(row.coolingMarked, kFirstCoolingColumn, kFirstFanColumn);
    mark(row.heatingMarked, kFirstHeatingColumn, kFirstHeaterColumn);
    mark(row.heaterMarked, kFirstHeaterColumn, kColumnCount);
    return colours;
}

QVariantList CoilCells(const std::optional<StandardUnitRow::Coil>& coil, bool withSensible)
{
    if (!coil)
        return QVariantList(withSensible ? 6 : 5, kNone);
    QVariantList cells{coil->rows, coil->liquidPressureDrop, coil->capacity};
    if (withSensible)
        cells << coil->sensibleCapacity;
    return cells << coil->outletTemperature << coil->outletHumidity;
}

} // namespace

CDlgSelAhuStd::CDlgSelAhuStd(CZELDoc& document, QWidget* parent)
    : FormDialog("standardUnits", kTitle, parent), m_selection(document)
{
    const QString currency = document.Offer().GetSiglaValutaPrezzi();
    m_table = new ResultTable("standardUnitTable", {{kUnit},
                                                    {kPrice, currency, 0},
                                                    {standard_caption::Rows, {}, 0},
                                                    {standard_caption::LiquidDrop, "kPa", 1},
                                                    {standard_caption::Capacity, "kW", 2},
                                                    {standard_caption::SensibleCapacity, "kW", 2},
                                                    {standard_caption::OutletTemperature, "°C", 1},
                                                    {standard_caption::OutletHumidity, "%", 1},
                                                    {standard_caption::AbsorbedPower, "kW", 2},
                                                    {standard_caption::Voltage, "V", 1},
                                                    {standard_caption::SoundPower, "dB(A)", 1},
                                                    {standard_caption::SoundPressure, "dB(A)", 1},
                                                    {standard_caption::Rows, {}, 0},
                                                    {standard_caption::LiquidDrop, "kPa", 1},
                                                    {standard_caption::Capacity, "kW", 2},
                                                    {standard_caption::OutletTemperature, "°C", 1},
                                                    {standard_caption::OutletHumidity, "%", 1},
                                                    {standard_caption::Capacity, "kW", 2},
                                                    {standard_caption::OutletTemperature, "°C", 1},
                                                    {standard_caption::OutletHumidity, "%", 1}});
    m_table->SetSortable(false);
    connect(m_table, &ResultTable::RowDoubleClicked, this, [this] { accept(); });

    const bool hotWater = m_selection.HasHotWaterCoil();
    const bool heater = m_selection.HasElectricHeater();
    // Made in the dialog: captions made in a widget without a window lose their font and colour when it is placed.
    auto* groups = new ColumnGroups(*m_table, this);
    for (const auto& [name, caption, first, end] :
         {std::tuple{"unitGroup", kUnitGroup, 0, kFirstCoolingColumn},
          {"coolingGroup", standard_caption::PrimaryCoil, kFirstCoolingColumn, kFirstFanColumn},
          {"fanGroup", standard_caption::Fan, kFirstFanColumn, kFirstHeatingColumn},
          {"heatingGroup", hotWater ? standard_caption::HotWaterCoil : standard_caption::SecondCoil,
           kFirstHeatingColumn, kFirstHeaterColumn},
          {"heaterGroup", standard_caption::ElectricHeater, kFirstHeaterColumn, kColumnCount}}) {
        CLabel& label = groups->Add(name, first, end);
        label.SetFontBold(true).SetTextColor(look::kAccent);
        m_binder.Bind(&label, caption);
    }
    auto* hint = new CLabel;
    m_binder.Bind(hint, kChooseModel);
    SetContent(VBox({hint, groups, {m_table, 1}}));
    for (int column = kFirstHeaterColumn; column < kColumnCount; ++column)
        m_table->setColumnHidden(column, !heater);

    m_selection.OnInitDialog();
    ShowRows();
    resize(std::min(1400, 60 * fontMetrics().averageCharWidth() * 3), 30 * fontMetrics().height());
}

void CDlgSelAhuStd::ShowRows()
{
    std::vector<ResultTable::Line> lines;
    for (const StandardUnitRow& row : m_selection.Rows()) {
        QVariantList cells{row.name, row.price.ToDouble()};
        cells << CoilCells(row.cooling, true);
        cells << row.fanPower << row.fanVoltage << row.fanSoundPower << row.fanSoundPressure;
        cells << CoilCells(row.heating, false);
        if (row.electricHeater)
            cells << row.electricHeater->power << row.electricHeater->outletTemperature
                  << row.electricHeater->outletHumidity;
        else
            cells << QVariant() << QVariant() << QVariant();
        lines.push_back({.cells = cells, .cellColours = MarkedColumns(row)});
    }
    m_table->SetRows(std::move(lines));
}

bool CDlgSelAhuStd::OnOK()
{
    return m_selection.OnOK(m_table->ChosenRow());
}

void CDlgSelAhuStd::reject()
{
    m_selection.OnCancel();
    FormDialog::reject();
}
