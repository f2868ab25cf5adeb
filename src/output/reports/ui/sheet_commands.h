#pragma once

class COffer;
class QWidget;

/// The bill of materials as a spreadsheet, or as a CSV file where the brand asks for a newer spreadsheet than ours,
/// and then the production times; each file where the user chooses.
void OnExportBill(COffer* offer, QWidget* parent);

/// Asks which casing bills to make, and makes them in the spreadsheet folder.
void OnCasingBills(COffer& offer, QWidget* parent);
