#pragma once

#include <QString>

#include <functional>

/// Something that the code counts on and the installation's data does not provide.
enum class DataFault { Text, Picture, Layout, PriceCode, Query, Column, Row, Format };

/// Logs the fault and tells the observer. The caller carries on as best it can; a test that meets one fails.
void ReportDataFault(DataFault kind, const QString& detail);

/// The observer gets a description such as "missing text: 10010". An empty function removes it.
void SetDataFaultObserver(std::function<void(const QString&)> observer);
