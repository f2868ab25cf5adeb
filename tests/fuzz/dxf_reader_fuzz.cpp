// The entry point of the coverage-guided fuzzer of the DXF reader, which reads the drawing templates and block
// libraries that a manufacturer puts in: scripts/fuzz.sh builds it with libFuzzer, and the test build runs it over the
// sample drawings. Whatever a file holds, reading it ends, with a drawing or with a reason.

#include "formats/cad/dxf_file.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

/// The reader takes a path, as dxflib does: each input goes through one file of this process.
QString InputPath()
{
    static const QString path = QDir::tempPath() + QString("/zelnor-dxf-fuzz-%1.dxf").arg(getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(InputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QString error;
    const std::unique_ptr<cad::Drawing> drawing = cad::ReadDxf(InputPath(), &error);
    if (!drawing && error.isEmpty())
        std::abort(); // a refusal says why
    return 0;
}
