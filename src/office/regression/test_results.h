#pragma once

class CDBCmdBase;
class COffer;

namespace regression {

/// The key of the unit's row in the test offers, which a test's rows are compared by.
struct TestedUnit {
    int offerId = 0;
    int unitId = 0;
};

/// Starts a test of this installation's company; its id, or -1.
int InsertTestMain(CDBCmdBase& database);
/// Ends a test: how many units it holds.
bool CloseTestMain(CDBCmdBase& database, int testId);

/// Stores what the calculated and priced unit comes to: its row, labour times, sections, panels and the sections'
/// own details. False when a statement failed, after its message.
bool WriteUnitResults(CDBCmdBase& database, int testId, const TestedUnit& tested, COffer& offer);

/// The version of a maker's calculation library, by the run's index: 8 the coil maker DBM, then the plate and rotary
/// exchangers, Heatex, Klingenburg, Sire, Intersam, RoenEst, and 0 EBM-Papst.
QString GetLibraryVersion(int index);

} // namespace regression
