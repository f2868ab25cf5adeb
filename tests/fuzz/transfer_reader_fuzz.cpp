// The entry point of the coverage-guided fuzzer of the transfer-file reader: scripts/fuzz.sh builds it with libFuzzer,
// and the test build runs it over the sample offers. A file that reads must hold what the importer relies on.

#include "core/config.h"
#include "core/text_tools.h"
#include "model/offer/transfer/transfer_reader.h"
#include "model/offer/transfer/transfer_tables.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Expect(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Those of the sample installation, whose offers are the seeds.
    SetConfigValue("VERTXP", 400);
    SetConfigValue("COMPANY", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TransferFile file =
        ParseTransferFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (file.status != TransferFile::Status::Read)
        return 0;
    Expect(file.offer.rows.size() == 1 && !file.units.empty());
    for (const TransferUnit& unit : file.units) {
        Expect(!unit.blocks.empty() && EqualsNoCase(unit.blocks.front().table, kUnitTable));
        for (const TransferBlock& block : unit.blocks) {
            for (const TransferRow& row : block.rows)
                Expect(row.values.size() == block.columns.size());
        }
    }
    return 0;
}
