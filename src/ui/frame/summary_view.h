#pragma once

#include "model/offer/document.h"
#include "model/offer/unit_summary.h"
#include "ui/controls/binder.h"
#include "ui/controls/caption.h"

#include <QScrollArea>

#include <functional>
#include <vector>

class Form;
class QBoxLayout;
class QSpacerItem;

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
    /// A card of results is made the first time that the unit has them, in its place among the others: most units
    /// show few of the cards, and a new offer none.
    struct DeferredCard {
        QBoxLayout* column;
        QSpacerItem* place;
        std::function<bool()> wanted;
        std::function<Form*()> make;
    };

    void Refresh();
    template <typename Results>
    void Defer(QBoxLayout& column, const std::optional<Results>& results, std::function<Form*()> make);
    void MakeWantedCards();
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
    std::vector<DeferredCard> m_deferred;
};
