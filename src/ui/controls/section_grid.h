#pragma once

#include "ui/controls/grid_window.h"

#include <vector>

class Binder;
class CBaseSect;
class CDAOCombo;
struct AccessoryRow;

/// Shows a section's accessories, one a row, as a list of values or a check box, and passes the user's choice to the
/// section's selection. A value other than the default stands out in bold blue; a disabled row is grey.
/// The control of accessory 52 is named "accessory52".
class CSectionGrid : public CGenGridWnd {
public:
    /// The grid follows the binder's refreshes.
    CSectionGrid(Binder& binder, CBaseSect& section, QWidget* parent = nullptr);

    /// Replaces the section's name in the header.
    void SetTitle(const QString& title) { m_title = title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        int accessory;
        bool checkBox;
        bool operator==(const Line&) const = default;
    };

    void ReloadValues();
    QWidget* MakeControl(const Line& line);
    void ShowValue(int row, const AccessoryRow& accessory);
    void ShowChoices(CDAOCombo& combo, const AccessoryRow& accessory) const;
    void Choose(int accessory, int value);
    int HeightOfRows(int rows) const;
    enum class Shown { Chosen, Every };
    int WidthOfContents(Shown shown) const;

    Binder& m_binder;
    CBaseSect& m_section;
    /// The accessories that the section's type may have, read once: a form outlives its section by the moment between
    /// the section's removal and the form's, in which a layout may still ask the grid its size.
    const int m_accessoriesOfType;
    QString m_title;
    std::vector<Line> m_lines;
    int m_contentsWidth = 0;
};
