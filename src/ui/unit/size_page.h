#pragma once

#include "model/wizard/size_selection.h"

#include <QWidget>

class Binder;
class Binding;
class Form;

/// The wizard's first page: air flows and proposed sizes, the dimensions of the checked size, and the casing.
class CSelAHUDlgPage1 : public QWidget {
public:
    CSelAHUDlgPage1(Binder& binder, SizeSelection& selection);

private:
    Form* MakeAirForm();
    Binding& AddFlow(Form& form, const QString& name, TextId caption, int& flow);
    void AddSecondFlow(Form& form, const QString& name, int& flow, SizeField field);
    Form* MakeSizeForm();
    Form* MakeDimensionsForm();
    Binding& MakeSteps(const QString& name, const std::function<void(int direction)>& step);
    Form* MakeOptionsForm();
    Form* MakeCasingForm();
    QWidget* MakeCompartmentSize();
    void AddPanelChoices(Form& form);
    void AddPlantChoices(Form& form);
    QWidget* MakePicture();
    void OpenCatalogue();

    /// Shows and enables a control as the selection says of that field.
    Binding& Ruled(SizeField field, Binding& binding);

    Binder& m_binder;
    SizeSelection& m_selection;
};
