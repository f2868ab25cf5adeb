#pragma once

#include "core/database.h"

#include <QColor>

#include <array>

namespace regression {

/// One unit of the test offers in two tests, side by side: the reference (the customer's valid test) and the unit in
/// test (any test that holds it), as the test details dialog shows them, without its window.
class TestDetails {
public:
    /// The totals, in the order of the dialog.
    enum Total { Price, Weight, Length, Hours, LabourCost, Panels, PanelArea, EnergyClass, Height, Base, TotalCount };
    /// The makers' libraries, from DBM to EBM-Papst.
    static constexpr int kLibraries = 9;

    struct Side {
        std::array<double, TotalCount> totals{};
        std::array<QString, kLibraries> versions;
    };

    /// A grid: per record, the values of the unit in test and of the reference in alternate columns.
    struct Grid {
        QStringList titles;
        int fields = 0;                         ///< of its query; field 0 is written for the reference only
        std::vector<QVariantList> rows;         ///< by column, from 1; column 0 unused
        std::vector<std::vector<bool>> differs; ///< by row and column
    };
    enum GridId { Sections, Times, PanelsGrid, GridCount };

    TestDetails(CDBCmdBase& tests, int offerId, int unitId, int company);

    /// The tests that hold the unit, newest first: IDTEST and DATA.
    const Rows& Tests() const { return m_tests; }
    int ReferenceTestId() const { return m_referenceId; }
    int SelectedTestId() const { return m_selectedId; }

    /// Loads a test as the unit in test: its totals on the right, its grid columns, the differing cells.
    void Select(int testId);

    const Side& Reference() const { return m_reference; }
    const Side& InTest() const { return m_inTest; }
    const Grid& GridOf(GridId id) const { return m_grids[id]; }
    /// "OK", a deviation such as "20.0 %", or empty where the reference is 0 and the label keeps its text.
    QString DeviationLabel(Total total) const;
    /// The air flow of the unit last loaded, m³/h.
    int AirFlow() const { return m_airFlow; }

    /// The newest PDF of the reference test for the unit: its offer, or its price detail. Empty when there is none.
    QString PdfPath(const QString& resultsFolder, bool priceDetail, const QString& userName) const;

private:
    void Load(int testId, bool asReference);
    void FillGrid(GridId id, const Rows& records, bool asReference);

    CDBCmdBase& m_db;
    const int m_offerId;
    const int m_unitId;
    const int m_company;
    Rows m_tests;
    int m_referenceId = -1;
    int m_selectedId = -1;
    Side m_reference;
    Side m_inTest;
    std::array<Grid, GridCount> m_grids;
    int m_airFlow = 0;
};

/// The first sub-folder of `folder` whose own name holds a whole run of digits equal to the test id; empty if none.
QString ResultsFolderOfTest(const QString& folder, int testId);

} // namespace regression
