#include "ui/unit/standard_units_dialog.h"

#include "core/prices.h"
#include "model/offer/document.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/result_table.h"

namespace {

constexpr TextId kTitle{80920};
constexpr TextId kChooseModel{80910};
constexpr TextId kUnit{80780};
constexpr TextId kPrice{80790};
constexpr TextId kRows{80800};
constexpr TextId kLiquidDrop{80810};
constexpr TextId kCapacity{80820};
constexpr TextId kSensibleCapacity{80830};
constexpr TextId kOutletTemperature{80840};
constexpr TextId kOutletHumidity{80850};
constexpr TextId kAbsorbedPower{256980};
constexpr TextId kVoltage{911197};
constexpr TextId kSoundPower{257503};
constexpr TextId kSoundPressure{256981};
constexpr TextId kUnitGroup{2500487};
constexpr TextId kPrimaryCoil{2500488};
constexpr TextId kFanGroup{2500489};
constexpr TextId kHotWaterCoil{2500490};
constexpr TextId kElectricHeater{2500491};
constexpr TextId kSecondCoil{2500492};

/// Where the electric heater's columns begin in the table.
constexpr int kFirstHeaterColumn = 17;
constexpr int kColumnCount = 20;
constexpr const char* kNone = "//";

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
                                                    {kRows, {}, 0},
                                                    {kLiquidDrop, "kPa", 1},
                                                    {kCapacity, "kW", 2},
                                                    {kSensibleCapacity, "kW", 2},
                                                    {kOutletTemperature, "°C", 1},
                                                    {kOutletHumidity, "%", 1},
                                                    {kAbsorbedPower, "kW", 2},
                                                    {kVoltage, "V", 1},
                                                    {kSoundPower, "dB(A)", 1},
                                                    {kSoundPressure, "dB(A)", 1},
                                                    {kRows, {}, 0},
                                                    {kLiquidDrop, "kPa", 1},
                                                    {kCapacity, "kW", 2},
                                                    {kOutletTemperature, "°C", 1},
                                                    {kOutletHumidity, "%", 1},
                                                    {kCapacity, "kW", 2},
                                                    {kOutletTemperature, "°C", 1},
                                                    {kOutletHumidity, "%", 1}});
    m_table->SetSortable(false);
    connect(m_table, &ResultTable::RowDoubleClicked, this, [this] { accept(); });

    const bool hotWater = m_selection.HasHotWaterCoil();
    const bool heater = m_selection.HasElectricHeater();
    QBoxLayout* groups = HBox({});
    for (const auto& [caption, shown] : {std::pair{kUnitGroup, true},
                                         {kPrimaryCoil, true},
                                         {kFanGroup, true},
                                         {hotWater ? kHotWaterCoil : kSecondCoil, true},
                                         {kElectricHeater, heater}})
        if (shown) {
            auto* label = new CLabel;
            label->SetFontBold(true).SetTextColor(look::kAccent);
            m_binder.Bind(label, caption);
            groups->addWidget(label, 1);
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
        // A candidate whose coil or heater falls short of its duty is shown in red.
        lines.push_back({cells, row.IsMarked() ? QColor(Qt::red) : QColor()});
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
