#pragma once

#include "makers/coils/coil_exchange.h"

/// The exchange with the maker KFL through its two files, on the arrays of the other makers: checks the input, writes
/// the request, calls the library and reads its answer into `result`. 0 on success; -98 for an input out of range,
/// -1 for a request file that cannot be replaced, -99 for a file that cannot be written or read, -n when the library
/// answered n. `reserved` is the request's last field, the library's own.
int CallKFLCoils(const CoilExchangeInput& input, COILMULTIRESULT& result, const QString& reserved = {});
