#pragma once

#include "office/regression/test_request.h"

class CDBCmdBase;
class CZELDoc;

namespace catalogue {
struct Machine;
}

namespace regression {

/// The manufacturer's regression run: recalculates units unattended, prints what the request asks for, and stores
/// what each unit comes to in the test database, where the test dialog compares it with the valid test. It works on
/// the document without a window; messages go through `Messages`.
///
/// Whatever it changes of the program's state for its length (unattended mode, the offers archive, folders) is put
/// back when it ends, also after a failure.
class RegressionRun {
public:
    RegressionRun(CZELDoc& document, TestRunRequest& request);

    /// As the request's mode says. `request.completed` tells whether it went through.
    void Run();

private:
    void RunCurrentOffer();
    void RunCatalogueSweep();
    void RunFullTest();
    bool TestStoredUnit(CDBCmdBase& tests, CDBCmdBase& offers, int offerId, int unitId);
    bool TestStep(CDBCmdBase& tests, int offerId, int unitId);
    void WriteOutputs(int offerId);

    CZELDoc& m_document;
    TestRunRequest& m_request;
    int m_testId = -1;
};

/// Gives the current unit a size of the catalogue, with the air flow that passes it at the face velocity (m/s), and
/// calculates and prices it as the wizard's confirmation does. False when the series proposes no such size.
bool BuildUnitForMachine(CZELDoc& document, const catalogue::Machine& machine, double velocity);

/// The unit of the next size of its series at 2.5 m/s; false, with the unit as it was, after the largest.
bool BuildNextMachine(CZELDoc& document);

/// Opens a unit of the test offers into the document, calculated and priced. It is then an unsaved copy, so that
/// saving it never writes over an offer of the user's archive.
bool OpenTestOffer(CZELDoc& document, const QString& testFolder, int offerId, int unitId);

/// The folder under which the run's documents of an offer are written.
QString OfferOutputFolder(int testId, int offerId);

} // namespace regression
