#pragma once

#include "core/texts.h"

#include <QDockWidget>
#include <QList>

class CZELDoc;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

/// The pane beside the strip that lists the unit's key values and its Ecodesign result. Only the unit's application
/// can be changed in it. Results are listed only while every section is calculated.
class CWorkspacePropsBar : public QDockWidget {
public:
    explicit CWorkspacePropsBar(CZELDoc& document, QWidget* parent = nullptr);

    void FillProperties();

private:
    QTreeWidgetItem* AddGroup(TextId name);
    QComboBox& Applications();
    QList<QTreeWidgetItem*> ProjectRows(bool calculated) const;
    void FillApplication();
    QList<QTreeWidgetItem*> EcodesignRows() const;
    void KeepRoomForTheValues();
    void OnApplicationChosen(int index);

    CZELDoc& m_document;
    QTreeWidget* m_list;
    QTreeWidgetItem* m_project;
    QTreeWidgetItem* m_application;
    QTreeWidgetItem* m_ecodesign;
    QTreeWidgetItem* m_choice;
    QComboBox* m_applications = nullptr;
    bool m_sizingDue = false; ///< the columns are sized once the refreshes of the event are over
};
