/*
 * Lets the user choose what a regression run covers, starts it, and shows the earlier tests beside
 * the units of the valid one. The constructor builds the widgets and then fills them from m_check,
 * which does the database work. A run is started from the state of the widgets: Request reads them
 * into a TestRunRequest, OnRun hands it over and waits for the verdict, and after a full test both
 * lists are loaded again. The rows behind the unit list stay in m_listRows, so that a double click
 * can open the details of its unit.
 */
#include "office/regression/ui/auto_test_dialog.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "office/regression/test_database.h"
#include "office/regression/ui/test_details_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using namespace regression;

constexpr TextId kCaption{938030};
constexpr TextId kCustomer{938031};
constexpr TextId kTestFolder{938032};
constexpr TextId kResultsFolder{938033};
constexpr TextId kCurrentUnit{938034};
constexpr TextId kCurrentOffer{938035};
constexpr TextId kTestOffers{938036};
constexpr TextId kAddOffer{938037};
constexpr TextId kDrawings{938038};
constexpr TextId kOfferPdf{938039};
constexpr TextId kDetailPdf{938040};
constexpr TextId kSheetMetal{938041};
constexpr TextId kAllSizes{938042};
constexpr TextId kFlowFromVelocity{938043};
constexpr TextId kVelocityRange{938044};
constexpr TextId kProject{938045};
constexpr TextId kTo{938046};
constexpr TextId kUnit{938047};
constexpr TextId kVerify{938048};
constexpr TextId kSave{938049};
constexpr TextId kPanelDetail{938050};
constexpr TextId kShutDown{938051};
constexpr TextId kValidTest{938052};
constexpr TextId kRun{938053};
constexpr TextId kCompare{938054};
constexpr TextId kFilterFrames{938055};
constexpr TextId kClose{938056};
constexpr TextId kPrevious{938057};
constexpr TextId kTestList{938058};
constexpr TextId kRunning{938010};
constexpr TextId kElapsed{938025};
constexpr TextId kTestDatabaseNotOpen{938017};
// The run uses this same id for the same failure, so both places show one text.
constexpr TextId kTestOffersNotOpen{938002};
constexpr TextId kNoFilterError{938022};
constexpr TextId kFilterFrameCaption{938023};
constexpr TextId kFilterFrameErrors{938024};

/// Widths of the columns of the two lists, in characters; 0 hides a column.
constexpr int kPreviousWidths[] = {10, 5, 10, 20, 10};
// The length of the array sets the number of columns, here ten. The last two are 0: their cells
// are filled but hidden.
constexpr int kListWidths[] = {14, 14, 25, 10, 10, 10, 10, 10, 0, 0};

// Made without a parent, like the other widgets of these helpers; the layout it is added to gives
// it one, and with it an owner. The object name lets a widget be found by name, whatever the
// language of its text.
QCheckBox* Check(const char* name, TextId text)
{
    auto* box = new QCheckBox(UiText(text));
    box->setObjectName(name);
    return box;
}

QLineEdit* Edit(const char* name, const QString& text = {})
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

QPushButton* Button(const char* name, TextId text)
{
    auto* button = new QPushButton(UiText(text));
    button->setObjectName(name);
    return button;
}

// The cells cannot be edited and a click selects the whole row. Sorting is not switched on, and
// must stay off: OnDetails uses the table's row number as an index into m_listRows.
QTableWidget* List(const char* name)
{
    auto* table = new QTableWidget;
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    return table;
}

/// Fills a list from a result, with the column widths given in characters.
template <size_t N>
void Fill(QTableWidget& table, const Rows& rows, const int (&widths)[N],
          const std::function<QColor(int row, int column, const QVariant&)>& colour)
{
    // Removes the old items and headings first, so that nothing of an earlier result shows through
    // when the new one is shorter.
    table.clear();
    table.setColumnCount(static_cast<int>(N));
    table.setHorizontalHeaderLabels(rows.columns.mid(0, N));
    table.setRowCount(rows.size());
    // Widths are given in characters and scaled by the width of an x, so they follow the font.
    // With an x of 7 pixels, a width of 10 gives 70; a heading of 80 with its padding needs 96 and
    // wins.
    const int character = table.fontMetrics().horizontalAdvance('x');
    constexpr int kPadding = 16;
    for (int column = 0; column < static_cast<int>(N); ++column) {
        // The heading stays readable where the width given is narrower.
        const int heading = table.fontMetrics().horizontalAdvance(rows.columns.value(column)) + kPadding;
        table.setColumnWidth(column, std::max(widths[column] * character, heading));
        // Set for each column on every fill, so a column is also shown again if its width is not
        // 0.
        table.setColumnHidden(column, widths[column] == 0);
    }
    for (int row = 0; row < rows.size(); ++row) {
        // Stops at the shorter of the two, the widths or the row's own columns. Cells beyond a
        // short row stay empty.
        for (int column = 0; column < static_cast<int>(N) && column < rows[row].ColumnCount(); ++column) {
            // The result counts its columns from 1, the table from 0. The colour function gets row
            // and column counted from 1 as well.
            const QVariant value = rows[row].Value(column + 1);
            // Only values of type double get two decimals, so 12.5 shows as 12.50, while whole
            // numbers and texts appear as they are.
            auto* item = new QTableWidgetItem(value.typeId() == QMetaType::Double ? Format("%.2f", value.toDouble())
                                                                                  : value.toString());
            // A colour function returns an invalid QColor to leave the cell with its normal
            // background.
            if (const QColor background = colour(row + 1, column + 1, value); background.isValid())
                item->setBackground(background);
            table.setItem(row, column, item);
        }
    }
}

// Takes a decimal comma as well as a point, whatever the system's language: "2,5" and "2.5" both
// give 2.5. Text that is not a number gives 0, and so does "1.000,5", which has two points after
// the replacement.
double NumberIn(const QLineEdit& edit)
{
    return QLocale::c().toDouble(edit.text().trimmed().replace(',', '.'));
}

} // namespace

CDlgAutoTestCommon::CDlgAutoTestCommon(CZELDoc& document, QWidget* parent) : QDialog(parent), m_document(document)
{
    setObjectName("autoTestDialog");
    setWindowTitle(UiText(kCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeOptions());
    layout->addWidget(MakeGrids(), 1);
    layout->setStretch(0, 0);
    // Comes after both Make calls, because it fills and checks the widgets that they create.
    Initialise();
    resize(1000, 940);
}

// Lays the options out in a grid of four columns with fixed row numbers. A new row means moving
// the numbers of those below it.
QWidget* CDlgAutoTestCommon::MakeOptions()
{
    auto* options = new QWidget;
    auto* grid = new QGridLayout(options);
    m_customer = new QComboBox;
    m_customer->setObjectName("customer");
    m_testFolder = Edit("testFolder");
    m_resultsFolder = Edit("resultsFolder");
    grid->addWidget(new QLabel(UiText(kCustomer)), 0, 0);
    grid->addWidget(m_customer, 0, 1, 1, 3);
    grid->addWidget(new QLabel(UiText(kTestFolder)), 1, 0);
    grid->addWidget(m_testFolder, 1, 1, 1, 3);
    grid->addWidget(new QLabel(UiText(kResultsFolder)), 2, 0);
    grid->addWidget(m_resultsFolder, 2, 1, 1, 3);

    auto* modes = new QGroupBox;
    auto* modeLayout = new QVBoxLayout(modes);
    m_currentUnit = new QRadioButton(UiText(kCurrentUnit));
    m_currentUnit->setObjectName("currentUnit");
    m_currentOffer = new QRadioButton(UiText(kCurrentOffer));
    m_currentOffer->setObjectName("currentOffer");
    m_testOffers = new QRadioButton(UiText(kTestOffers));
    m_testOffers->setObjectName("testOffers");
    m_addOffer = Button("addOffer", kAddOffer);
    for (QWidget* mode : std::initializer_list<QWidget*>{m_currentUnit, m_currentOffer, m_testOffers, m_addOffer})
        modeLayout->addWidget(mode);
    // The toggled signal comes twice for each change, from the button that goes off and the one
    // that goes on. Only the second calls OnMode, so the options are set once, for the new mode.
    for (QRadioButton* mode : {m_currentUnit, m_currentOffer, m_testOffers})
        connect(mode, &QRadioButton::toggled, this, [this](bool on) { on ? OnMode() : void(); });
    connect(m_addOffer, &QPushButton::clicked, this, [this] { OnAddOffer(); });
    grid->addWidget(modes, 3, 0, 5, 2);

    m_drawings = Check("drawings", kDrawings);
    m_offerPdf = Check("offerPdf", kOfferPdf);
    m_detailPdf = Check("detailPdf", kDetailPdf);
    m_sheetMetal = Check("sheetMetal", kSheetMetal);
    m_allSizes = Check("allSizes", kAllSizes);
    m_flowFromVelocity = Check("flowFromVelocity", kFlowFromVelocity);
    // The six boxes fill rows 3 to 8, beside the group of modes. The velocities follow in row 9,
    // so a seventh box would land on them.
    int row = 3;
    for (QCheckBox* box : {m_drawings, m_offerPdf, m_detailPdf, m_sheetMetal, m_allSizes, m_flowFromVelocity})
        grid->addWidget(box, row++, 2, 1, 2);

    // The starting values mean a single step of 2.5 m/s and no limit on offers or unit, as the run
    // takes 0 for not used. The valid test shows -1 until Initialise finds one.
    m_firstVelocity = Edit("firstVelocity", "2.5");
    m_lastVelocity = Edit("lastVelocity", "2.5");
    m_firstOffer = Edit("firstOffer", "0");
    m_lastOffer = Edit("lastOffer", "0");
    m_unitId = Edit("unitId", "0");
    m_validTest = Edit("validTest", "-1");
    grid->addWidget(new QLabel(UiText(kVelocityRange)), 9, 0);
    grid->addWidget(m_firstVelocity, 9, 1);
    grid->addWidget(m_lastVelocity, 9, 2);
    grid->addWidget(new QLabel(UiText(kProject)), 10, 0);
    grid->addWidget(m_firstOffer, 10, 1);
    grid->addWidget(new QLabel(UiText(kTo)), 10, 2, Qt::AlignRight);
    grid->addWidget(m_lastOffer, 10, 3);
    grid->addWidget(new QLabel(UiText(kUnit)), 11, 0);
    grid->addWidget(m_unitId, 11, 1);

    m_verify = Check("verify", kVerify);
    m_save = Check("save", kSave);
    m_panelDetail = Check("panelDetail", kPanelDetail);
    m_shutDown = Check("shutDown", kShutDown);
    // The signal's bool is left out, as OnVerify reads the box itself.
    connect(m_verify, &QCheckBox::toggled, this, [this] { OnVerify(); });
    // These four take rows 12 to 15; the buttons are placed in row 16.
    row = 12;
    for (QCheckBox* box : {m_verify, m_save, m_panelDetail, m_shutDown})
        grid->addWidget(box, row++, 0, 1, 2);
    grid->addWidget(new QLabel(UiText(kValidTest)), 12, 2);
    grid->addWidget(m_validTest, 12, 3);

    auto* buttons = new QHBoxLayout;
    // Connects and places a button in one step, so the buttons appear in the order of the calls
    // below. The connection keeps its own copy of the action, which therefore outlives this
    // function.
    const auto add = [&](QPushButton* button, const std::function<void()>& action) {
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    add(Button("run", kRun), [this] { OnRun(); });
    add(Button("compare", kCompare), [this] { OnCompare(); });
    add(Button("filterFrames", kFilterFrames), [this] { OnFilterFrames(); });
    buttons->addStretch();
    add(Button("close", kClose), [this] { reject(); });
    grid->addLayout(buttons, 16, 0, 1, 4);

    m_verdict = new QLabel;
    m_verdict->setObjectName("verdict");
    m_elapsed = new QLabel("0 sec.");
    m_elapsed->setObjectName("elapsed");
    m_status = new QLabel;
    m_status->setObjectName("status");
    grid->addWidget(m_verdict, 17, 0, 1, 3);
    grid->addWidget(m_elapsed, 17, 3);
    grid->addWidget(m_status, 18, 0, 1, 4);
    return options;
}

QWidget* CDlgAutoTestCommon::MakeGrids()
{
    auto* grids = new QWidget;
    auto* layout = new QVBoxLayout(grids);
    m_previous = List("previousTests");
    m_list = List("testList");
    layout->addWidget(new QLabel(UiText(kPrevious)));
    // The stretch factors share the height 2 to 3 between the earlier tests and the unit list.
    layout->addWidget(m_previous, 2);
    layout->addWidget(new QLabel(UiText(kTestList)));
    layout->addWidget(m_list, 3);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OnDetails(row); });
    return grids;
}

// Fills the dialog in the order in which one step needs the other: the customers, the folders of
// the current one, the test offers, then the lists. Each early return leaves m_offersOpened unset,
// and OnRun then does nothing.
void CDlgAutoTestCommon::Initialise()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back on every way out, the early returns included.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!m_check.Opened()) {
        ShowError(UiText(kTestDatabaseNotOpen));
        return;
    }
    // Each entry carries its two folders as a list: first the one with the test offers, then the
    // one for the results. The code below relies on that order.
    for (const Row& customer : m_check.Customers())
        m_customer->addItem(customer.Text("DESC"),
                            QStringList{customer.Text("PATHTESTMDB").trimmed(), customer.Text("PATHTESTRESULT")});
    const QStringList folders = m_customer->currentData().toStringList();
    CDBCmdBase offers;
    // A combo box makes its first entry the current one, so an empty list here means that there
    // are no customers. It has to be tested first, as folders[0] does not exist then.
    if (folders.isEmpty() || !OpenTestOffers(offers, CustomerFolder(folders[0]))) {
        ShowError(UiText(kTestOffersNotOpen));
        return;
    }
    m_offersOpened = true;
    m_testFolder->setText(folders[0]);
    m_resultsFolder->setText(folders[1]);
    // An offer that is not saved cannot be added to the test offers or run as the current offer.
    // The current unit remains available.
    if (!m_document.Offer().IsSaved()) {
        m_addOffer->setEnabled(false);
        m_currentOffer->setEnabled(false);
    }
    // Switching the button on calls OnMode through the connection made in MakeOptions, so the
    // options are set for this mode too.
    m_testOffers->setChecked(true);
    ShowPreviousTests();
    ShowValidTest();
    m_validTest->setText(QString::number(m_check.ValidTestId()));
}

// Sets the options that suit the chosen mode, over whatever the user had ticked before. Call it
// only on a change of mode, or the user's own choices are lost.
void CDlgAutoTestCommon::OnMode()
{
    const auto set = [](QCheckBox* box, bool checked, bool enabled = true) {
        box->setChecked(checked);
        box->setEnabled(enabled);
    };
    // Starts with all sizes ticked, so the sweep covers the whole series unless the user clears
    // the box. The helper also enables the boxes again that the current offer had locked.
    if (m_currentUnit->isChecked()) {
        set(m_drawings, false);
        for (QCheckBox* box : {m_offerPdf, m_detailPdf, m_sheetMetal, m_allSizes})
            set(box, true);
    } else if (m_currentOffer->isChecked()) {
        set(m_drawings, false, false);
        set(m_offerPdf, true, false);
        set(m_detailPdf, true, false);
        set(m_sheetMetal, true, false);
    } else {
        // The test offers start with every document off, so that a long run only calculates unless
        // documents are asked for.
        for (QCheckBox* box : {m_drawings, m_offerPdf, m_detailPdf, m_sheetMetal})
            set(box, false);
        m_flowFromVelocity->setChecked(false);
        m_allSizes->setChecked(false);
    }
}

void CDlgAutoTestCommon::OnVerify()
{
    const bool verify = m_verify->isChecked();
    // Disabling the two offer fields does more than grey them: Request reads a disabled one as 0.
    // A verifying run therefore covers all test offers unless a unit id is given, whatever numbers
    // still show in the fields.
    m_firstOffer->setEnabled(!verify);
    m_lastOffer->setEnabled(!verify);
    m_currentUnit->setEnabled(!verify);
    if (!verify)
        m_unitId->setEnabled(true);
}

// Reads the widgets at the time of the call. The fields that the run writes back and the status
// callback keep their defaults; OnRun adds the callback.
TestRunRequest CDlgAutoTestCommon::Request() const
{
    using enum TestRunRequest::Mode;
    // Exactly one of three modes results: if neither of the first two buttons is on, it is the
    // full test. Text that is not a whole number gives 0, the same as not used.
    return {.mode = m_currentUnit->isChecked()    ? CatalogueSweep
                    : m_currentOffer->isChecked() ? CurrentOffer
                                                  : FullTest,
            .rebuildFromCatalogue = m_allSizes->isChecked(),
            .airFlowFromVelocity = m_flowFromVelocity->isChecked(),
            .drawings = m_drawings->isChecked(),
            .offerPdfs = m_offerPdf->isChecked(),
            .priceDetailPdfs = m_detailPdf->isChecked(),
            .unitId = m_unitId->text().toInt(),
            .firstOfferId = m_firstOffer->isEnabled() ? m_firstOffer->text().toInt() : 0,
            .lastOfferId = m_lastOffer->isEnabled() ? m_lastOffer->text().toInt() : 0,
            .firstVelocity = NumberIn(*m_firstVelocity),
            .lastVelocity = NumberIn(*m_lastVelocity),
            .useValidTest = m_verify->isChecked(),
            .saveResults = m_save->isChecked(),
            .testFolder = m_testFolder->text()};
}

void CDlgAutoTestCommon::OnRun()
{
    if (!m_check.Opened() || !m_offersOpened)
        return;
    TestRunRequest request = Request();
    // The run keeps this thread busy, so a changed label would not be drawn until it ends. The
    // explicit repaint shows each unit as it starts; the same goes for the verdict label below.
    request.showStatus = [this](const QString& status) {
        m_status->setText(status);
        m_status->repaint();
    };
    m_verdict->setText(UiText(kRunning));
    m_verdict->repaint();
    QElapsedTimer timer;
    timer.start();
    const QString verdict = m_check.RunTest(m_document, request, m_shutDown->isChecked());
    // The timer gives milliseconds. The cast before the division keeps the fraction: 12340 becomes
    // 12.34 seconds.
    m_elapsed->setText(Format(UiText(kElapsed), static_cast<double>(timer.elapsed()) / 1000));
    // The other two modes store no results, so the lists would come back unchanged.
    if (request.mode != TestRunRequest::Mode::FullTest)
        return;
    // An empty verdict leaves the text that is already in the label.
    if (!verdict.isEmpty())
        m_verdict->setText(verdict);
    ShowValidTest();
    ShowPreviousTests();
    // Needs both the ticked box and a current test id, so a full test that has none leaves the
    // computer on. A valid test to compare with makes the shutdown a forced one.
    if (m_shutDown->isChecked() && m_check.CurrentTestId() >= 0)
        ShutDown(m_check.ValidTestId() >= 0);
}

// Compares the selected earlier test with the one in the valid test field, which the user may have
// changed by hand. The save box also decides whether the comparison is saved.
void CDlgAutoTestCommon::OnCompare()
{
    const int row = m_previous->currentRow();
    // The current row is -1 when nothing is selected. The id is read from the fifth cell, column 4
    // counted from 0, so the order of the columns in PreviousTests matters here.
    if (row < 0 || !m_previous->item(row, 4))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString verdict =
        m_check.CompareTest(m_previous->item(row, 4)->text().toInt(), m_validTest->text().toInt(), m_save->isChecked());
    QApplication::restoreOverrideCursor();
    if (!verdict.isEmpty())
        m_verdict->setText(verdict);
    // Loaded again because the comparison can change the marks that colour the cells.
    ShowValidTest();
}

void CDlgAutoTestCommon::OnAddOffer()
{
    m_check.AddOfferToTest(m_document, m_testFolder->text());
}

// An empty report means that no error was found. Otherwise the report is written to a file, the
// message names its path, and the file is opened in the desktop's own program.
void CDlgAutoTestCommon::OnFilterFrames()
{
    const QString report = RegressionCheck::CheckFilterFrames();
    if (report.isEmpty()) {
        ShowInformation(UiText(kNoFilterError), UiText(kFilterFrameCaption));
        return;
    }
    const QString path = RegressionCheck::WriteFilterFrameReport(report);
    ShowWarning(Format(UiText(kFilterFrameErrors), path), UiText(kFilterFrameCaption));
    // An empty path is not opened; the warning has been shown by then.
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CDlgAutoTestCommon::OnDetails(int row)
{
    // Checks against the rows kept, not against the table, since these are what is read next.
    if (row < 0 || row >= m_listRows.size())
        return;
    const Row& unit = m_listRows[row];
    // The keys are also copied into the option fields, so that the next full test can repeat just
    // this unit. The unit id alone decides that, as the run prefers it to the offer.
    m_firstOffer->setText(QString::number(unit.Int(list_column::OfferId)));
    m_unitId->setText(QString::number(unit.Int(list_column::UnitId)));
    CDlgTestDetails details(m_document, m_check.Tests(),
                            {.offerId = unit.Int(list_column::OfferId),
                             .unitId = unit.Int(list_column::UnitId),
                             .resultsFolder = m_resultsFolder->text(),
                             .testFolder = m_testFolder->text()},
                            this);
    // Waits until the details are closed, so the local dialog object lives as long as it is shown.
    details.exec();
}

void CDlgAutoTestCommon::ShowPreviousTests()
{
    // Only the second column is coloured, by the result number it holds; Fill counts columns from
    // 1.
    Fill(*m_previous, m_check.PreviousTests(), kPreviousWidths,
         [](int, int column, const QVariant& value) { return column == 2 ? ResultColour(value.toInt()) : QColor(); });
}

void CDlgAutoTestCommon::ShowValidTest()
{
    // Kept before the table is filled, so that a row of the table and the same index here always
    // mean the same unit.
    m_listRows = m_check.ValidTestRows();
    Fill(*m_list, m_listRows, kListWidths, [this](int row, int column, const QVariant& value) {
        // The marks are fetched from m_check for each cell while Fill runs; the colour function
        // itself is not kept afterwards.
        return ListCellColour(m_check.Marks(), row, column, value);
    });
}

void CDlgAutoTestCommon::ShutDown(bool force)
{
    // After a comparison, programs that hang are not waited for.
    QStringList arguments{"poweroff"};
    if (force)
        arguments << "--ignore-inhibitors";
    // Started detached, so the command does not depend on this program, which the shutdown ends as
    // well.
    QProcess::startDetached("systemctl", arguments);
}
