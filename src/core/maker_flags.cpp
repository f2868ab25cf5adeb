/*
 * Keeps the row of COSTRUTTORI and finds each flag by its column number.
 */
#include "core/maker_flags.h"

#include "core/cached.h"
#include "core/database.h"

int MakerFlag(MakerColumn maker)
{
    static Cached<Row> flags([] { return CDBMacchine().QueryRow("SELECT * FROM COSTRUTTORI"); });
    return flags.Get().Int(static_cast<int>(maker));
}
