// Runs the fuzzer's entry point over the files named on the command line, each of which must read as an offer.

#include "model/offer/transfer/transfer_reader.h"

#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int unread = 0;
    for (int n = 1; n < argc; ++n) {
        QFile file(QString::fromLocal8Bit(argv[n]));
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(content.constData()), content.size());
        if (ParseTransferFile(content).status != TransferFile::Status::Read) {
            std::fprintf(stderr, "%s does not read as an offer\n", argv[n]);
            ++unread;
        }
    }
    return unread == 0 ? 0 : 1;
}
