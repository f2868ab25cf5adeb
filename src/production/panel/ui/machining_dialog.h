#pragma once

#include "production/panel/machining_edit.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

/// Edits one developed panel of a module wall: its cut-outs in a grid, changed at once, and its kind and hinge side,
/// applied on OK. `panel::MachiningEditor` holds the rules.
class CDlgLavorazioni : public QDialog {
public:
    enum Column { Round, PosX, PosY, SizeX, SizeY, Columns };

    CDlgLavorazioni(COffer& offer, infoPannelliSezione& module, svilPann& panel, int wall, QWidget* parent);

    void accept() override;
    /// The section under the panel, whose door the panel's kind changes; null for a module without sections.
    CBaseSect* Section() const { return m_editor.Section(); }

private:
    void FillGrid();
    void OnAdd();
    void OnDelete();
    void OnCellEdited(int row, int column);
    void UpdateEnabling();

    panel::MachiningEditor m_editor;
    QTableWidget* m_grid;
    QLineEdit* m_sizeX;
    QLineEdit* m_sizeY;
    QLineEdit* m_posX;
    QLineEdit* m_posY;
    QRadioButton* m_round;
    QRadioButton* m_rectangular;
    QCheckBox* m_addCutOut;
    QRadioButton* m_plain;
    QRadioButton* m_door;
    QRadioButton* m_removable;
    QCheckBox* m_hingeRight;
    bool m_filling = false;
};
