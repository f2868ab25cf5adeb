#pragma once

#include <QString>

/// Runs the regression test over the sample offers of data/offers and writes its results, as the sample's valid test,
/// into the rows of the test database under `folder` (data/regression).
void MakeValidTest(const QString& folder);
