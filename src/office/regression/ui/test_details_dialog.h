#pragma once

#include "office/regression/test_details.h"

#include <QDialog>

#include <memory>

class CZELDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

/// One unit of the test offers in the valid test and in another test, side by side, with the differing values
/// coloured. It loads the test offer into the program and opens the valid test's PDF files.
class CDlgTestDetails : public QDialog {
public:
    struct Opening {
        int offerId = 0;
        int unitId = 0;
        QString resultsFolder;
        QString testFolder; ///< of the test offers, for loading one
    };

    CDlgTestDetails(CZELDoc& document, CDBCmdBase& tests, const Opening& opening, QWidget* parent = nullptr);

private:
    void Show();
    void OnSelect();
    void OnLoad();
    void OnOpenPdf(bool priceDetail);

    CZELDoc& m_document;
    const Opening m_opening;
    regression::TestDetails m_details;

    QComboBox* m_tests;
    std::array<QLineEdit*, regression::TestDetails::TotalCount> m_left{};
    std::array<QLineEdit*, regression::TestDetails::TotalCount> m_right{};
    std::array<QLabel*, regression::TestDetails::TotalCount> m_deviation{};
    std::array<QLineEdit*, regression::TestDetails::kLibraries> m_leftVersion{};
    std::array<QLineEdit*, regression::TestDetails::kLibraries> m_rightVersion{};
    std::array<QTableWidget*, regression::TestDetails::GridCount> m_grids{};
};
