#pragma once

#include "ui/controls/label.h"

#include <QWidget>

#include <vector>

class QTableView;

/// A strip of captions, each over a group of neighbouring columns of a table, which follow the columns as they are
/// resized, hidden or scrolled. A group whose columns are all hidden or scrolled away shows no caption.
class ColumnGroups : public QWidget {
public:
    explicit ColumnGroups(QTableView& table, QWidget* parent = nullptr);

    /// The caption over the columns from `first` up to, not including, `end`.
    CLabel& Add(const QString& name, int first, int end);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Place();

    struct Group {
        CLabel* caption;
        int first;
        int end;
    };

    QTableView& m_table;
    std::vector<Group> m_groups;
};
