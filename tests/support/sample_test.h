#pragma once

#include "core/config.h"
#include "support/printers.h"
#include "support/recording_messages.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

class CDBCmdBase;

/// A test with its own copy of the sample installation, open from construction to destruction: Italian, an internal
/// user with every option. It fails on any data fault (a missing text, picture or price code, a failed query) and on
/// any message that it did not expect. Settings are overridden with SetConfigValue() and WriteProfileInt().
class SampleTest : public testing::Test {
protected:
    SampleTest();
    ~SampleTest() override;

    /// The data faults since the last call, which then no longer fail the test.
    QStringList TakeDataFaults();

    /// Runs a statement that must succeed, and has cached tables read again.
    static void Edit(CDBCmdBase& database, const QString& sql);

    RecordingMessages messages;

private:
    QTemporaryDir m_home;
    QStringList m_faults;
};

/// Where a test leaves a screenshot or a printed file for people to look at: under artifacts/ of the build folder.
QString ArtifactPath(const QString& fileName);
