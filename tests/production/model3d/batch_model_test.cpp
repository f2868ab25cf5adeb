// The reference unit's model as the batch run writes it, in a process of its own that has to end as it should.

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#ifdef ZELNOR_BENCH_PROGRAM
TEST(ReferenceUnitModel, TheBatchRunWritesItsStepFileAndEnds)
{
    const QTemporaryDir home;
    const QTemporaryDir folder;
    QProcess bench;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ZELNOR_HOME", home.path());
    bench.setProcessEnvironment(environment);
    bench.start(ZELNOR_BENCH_PROGRAM, {"solid", "unita_di_riferimento.txp", folder.path()});
    ASSERT_TRUE(bench.waitForFinished(120000));
    // The modelling kernel's module writes to the C++ library's streams as the process ends: it crashed there once the
    // program held copies of them that the module, whose libraries look among themselves first, did not see.
    EXPECT_EQ(bench.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bench.exitCode(), 0) << bench.readAllStandardError().toStdString();
    const QString output = QString::fromUtf8(bench.readAllStandardOutput());
    const QString stepFile = output.section("step_file ", 1).trimmed();
    EXPECT_GT(QFileInfo(stepFile).size(), 0) << output.toStdString();
}
#endif
