#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace regression {

/// What a regression run is asked to do. The test dialog fills it, the run reads it and writes back the ids of the
/// tests it looked up and stored.
struct TestRunRequest {
    enum class Mode {
        CurrentOffer,   ///< prints the documents of the open offer
        CatalogueSweep, ///< the open unit, for its size or for every size of its series
        FullTest,       ///< every unit of the test offers
    };
    Mode mode = Mode::FullTest;

    bool rebuildFromCatalogue = false; ///< each unit for every size of its series
    bool airFlowFromVelocity = false;  ///< each step's air flow from the face velocity
    bool drawings = false;
    bool offerPdfs = false;
    bool priceDetailPdfs = false;

    int unitId = 0; ///< 0: not used
    int firstOfferId = 0;
    int lastOfferId = 0;
    double firstVelocity = 2.5; ///< m/s
    double lastVelocity = 2.5;

    bool useValidTest = false;
    bool saveResults = false;
    QString testFolder; ///< holds offertetest.db

    /// Told "ID offer-unit" as each unit starts.
    std::function<void(const QString&)> showStatus;

    // Written back by the run.
    int validTestId = -1;
    int newTestId = -1;
    bool completed = false; ///< the run went through to its end
    /// What the calculations refused or warned of, which a run shows only at its end: each with its unit and section.
    QStringList heldMessages;
};

/// The face velocities of a run: from the first to the last, in steps of 0.25 m/s.
std::vector<double> VelocitySteps(double first, double last);

} // namespace regression
