#include "core/data_faults.h"

#include "core/log.h"

namespace {

std::function<void(const QString&)> g_observer;

const char* Describe(DataFault kind)
{
    switch (kind) {
    case DataFault::Text: return "missing text";
    case DataFault::Picture: return "missing picture";
    case DataFault::Layout: return "missing layout";
    case DataFault::PriceCode: return "missing price code";
    case DataFault::Query: return "failed query";
    case DataFault::Column: return "missing column";
    case DataFault::Row: return "missing row";
    case DataFault::Format: return "wrong format";
    }
    return "data fault";
}

} // namespace

void ReportDataFault(DataFault kind, const QString& detail)
{
    const QString description = Describe(kind) + (": " + detail);
    WriteLog(description);
    if (g_observer)
        g_observer(description);
}

void SetDataFaultObserver(std::function<void(const QString&)> observer)
{
    g_observer = std::move(observer);
}
