// Runs the DXF fuzzer's entry point over the files named on the command line, each of which must read as a drawing.

#include "formats/cad/dxf_file.h"

#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    int unread = 0;
    for (int n = 1; n < argc; ++n) {
        const QString path = QString::fromLocal8Bit(argv[n]);
        QFile file(path);
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(content.constData()),
                               static_cast<std::size_t>(content.size()));
        QString error;
        if (!cad::ReadDxf(path, &error)) {
            std::fprintf(stderr, "%s does not read as a drawing: %s\n", argv[n], qPrintable(error));
            ++unread;
        }
    }
    return unread == 0 ? 0 : 1;
}
