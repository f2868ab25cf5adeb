#pragma once

#include "ui/controls/base_view.h"
#include "ui/controls/result_table.h"

class CVentMandata;
class FanSelection;

/// The form of a fan section: its duty, the choices that steer the selection, its accessories and the fans found.
/// The fan of a template unit is given, so there it shows only duty, accessories and working point.
class CVentilView : public CBaseView {
public:
    explicit CVentilView(CVentMandata& fan, QWidget* parent = nullptr);

private:
    QWidget* MakePressureForm();
    QWidget* MakeFanForm();
    QWidget* MakeMotorForm();
    QLayout* MakeCommands();
    QLayout* MakeNotes();
    QWidget* MakeResultTable();
    QWidget* MakeNote(const QString& name, Caption text, bool bold);
    std::vector<ResultTable::Column> Columns() const;
    std::vector<ResultTable::Line> Lines() const;
    bool IsTemplateUnit() const;
    void OnFanCurve();

    CVentMandata& m_fan;
    FanSelection& m_selection;
};
