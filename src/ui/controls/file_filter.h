#pragma once

#include <QStringList>

/// The name filters of a file dialog from a list written "description|patterns|description|patterns|", as the
/// program's file choices give them: "Excel file(*.xlsx)|*.xlsx|" offers "Excel file (*.xlsx)". A description that
/// names no patterns of its own gets those of its pair.
QStringList FileDialogFilters(const QString& pairs);
