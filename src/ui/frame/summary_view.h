#pragma once

#include "model/offer/document.h"
#include "model/offer/unit_summary.h"
#include "ui/controls/binder.h"
#include "ui/controls/caption.h"

#include <QScrollArea>

class Form;

/// What the workspace shows while no section is selected: the results of the unit's coils, electric heater and fan,
/// and its inlet conditions.
class CEmptyView : public QScrollArea, public DocumentView {
public:
    explicit CEmptyView(CZELDoc& document, QWidget* parent = nullptr);
    ~CEmptyView() override;

    void OnUpdate(const HintMessage& message) override;
    void OnUnitChanged() override { Refresh(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    QLayout* MakeTitleBand();
    Form* MakeCoilForm(const QString& name, Caption title, const std::optional<CoilResults>& coil);
    Form* MakeHeaterForm();
    Form* MakeFanForm();
    Caption FanPowerCaption(TextId line) const;
    bool HasTwoFans() const;
    void AddReturnFanPower(Form& form);
    Form* MakeConditionsForm();
    AirCondition InletAir(bool summer) const;

    CZELDoc& m_document;
    UnitSummary m_summary;
    Binder m_binder;
};
