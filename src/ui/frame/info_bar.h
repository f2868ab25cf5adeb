#pragma once

#include "ui/controls/binder.h"

#include <QFrame>

class CLabel;
class COffer;

/// The information bar above the strip: the current unit's model, air flows, dimensions, weight and area at a glance.
class CMyDialogBar : public QFrame {
public:
    explicit CMyDialogBar(QWidget* parent = nullptr);

    void Show(const COffer& offer);
    /// Weight and area are worked out with the price. Once the unit has been edited they are shown faint.
    void SetTotalsCurrent(bool current);

private:
    CLabel* AddValue(const QString& name, TextId caption);

    Binder m_captions;
    CLabel* m_model;
    CLabel* m_airFlow;
    CLabel* m_dimensions;
    CLabel* m_weight;
    CLabel* m_area;
};
