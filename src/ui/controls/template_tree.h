#pragma once

#include <QTreeWidget>

#include <optional>

/// Lists the offers of the template database with their units.
class CTemplateTree : public QTreeWidget {
public:
    struct Unit {
        int IDOFFER = 0;
        int IDOFFERRIGHE = 0;
        int posRipresa = 0; ///< Tells whether the unit has a return line.
    };

    explicit CTemplateTree(QWidget* parent = nullptr);

    void FillTree();
    /// Nothing while the root or an offer is the current node.
    std::optional<Unit> CurrentUnit() const;
};
