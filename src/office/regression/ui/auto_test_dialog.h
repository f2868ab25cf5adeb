#pragma once

#include "office/regression/regression_check.h"

#include <QDialog>

class CZELDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

/// The manufacturer's regression test: it runs the test over the test offers, or over the open offer, compares the
/// results with the valid test, marks what differs and gives the verdict. Its decisions are RegressionCheck's.
class CDlgAutoTestCommon : public QDialog {
public:
    CDlgAutoTestCommon(CZELDoc& document, QWidget* parent = nullptr);

private:
    QWidget* MakeOptions();
    QWidget* MakeGrids();
    void Initialise();
    void OnMode();
    void OnVerify();
    void OnRun();
    void OnCompare();
    void OnAddOffer();
    void OnFilterFrames();
    void OnDetails(int row);
    regression::TestRunRequest Request() const;
    void ShowPreviousTests();
    void ShowValidTest();
    void ShutDown(bool force);

    CZELDoc& m_document;
    regression::RegressionCheck m_check;
    bool m_offersOpened = false;

    QComboBox* m_customer;
    QLineEdit* m_testFolder;
    QLineEdit* m_resultsFolder;
    QRadioButton* m_currentUnit;
    QRadioButton* m_currentOffer;
    QRadioButton* m_testOffers;
    QPushButton* m_addOffer;
    QCheckBox* m_drawings;
    QCheckBox* m_offerPdf;
    QCheckBox* m_detailPdf;
    QCheckBox* m_sheetMetal;
    QCheckBox* m_allSizes;
    QCheckBox* m_flowFromVelocity;
    QLineEdit* m_firstVelocity;
    QLineEdit* m_lastVelocity;
    QLineEdit* m_firstOffer;
    QLineEdit* m_lastOffer;
    QLineEdit* m_unitId;
    QCheckBox* m_verify;
    QCheckBox* m_save;
    QCheckBox* m_panelDetail;
    QCheckBox* m_shutDown;
    QLineEdit* m_validTest;
    QLabel* m_verdict;
    QLabel* m_elapsed;
    QLabel* m_status;
    QTableWidget* m_previous;
    QTableWidget* m_list;
    Rows m_listRows;
};
