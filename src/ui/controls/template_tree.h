#pragma once

#include <QTreeWidget>

#include <optional>

/// Lists the offers of the template database with their units.
class CTemplateTree : public QTreeWidget {
public:
    struct Unit {
        int IDOFFER = 0;
        int IDOFFERRIGHE = 0;
        int posRipresa = 0; ///< The section that joins the return line to the supply line, or -1.
        int SERIEMAC = -1;
        bool upperRow = false; ///< Some of its sections stand on top, on a line of their own.

        /// A return line starts at a section of the supply line, or stands on top by itself.
        bool HasReturnLine() const { return posRipresa >= 0 || upperRow; }
    };

    explicit CTemplateTree(QWidget* parent = nullptr);

    void FillTree();
    /// Nothing while the root or an offer is the current node.
    std::optional<Unit> CurrentUnit() const;
};
