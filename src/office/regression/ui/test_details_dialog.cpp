#include "office/regression/ui/test_details_dialog.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "core/user.h"
#include "office/regression/test_database.h"
#include "office/regression/test_run.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using regression::TestDetails;

constexpr TextId kCaption{938060};
constexpr TextId kReferenceUnit{938061};
constexpr TextId kUnitInTest{938062};
constexpr TextId kLibrariesGroup{938073};
constexpr TextId kLoad{938074};
constexpr TextId kOpenPriceDetail{938075};
constexpr TextId kOpenOffer{938076};
constexpr TextId kLoadQuestion{938077};
constexpr TextId kClose{938056};
constexpr TextId kTotalTexts[TestDetails::TotalCount] = {TextId{938063}, TextId{938064}, TextId{938065}, TextId{938066},
                                                         TextId{938067}, TextId{938068}, TextId{938069}, TextId{938070},
                                                         TextId{938071}, TextId{938072}};
constexpr const char* kLibraryNames[TestDetails::kLibraries] = {"DBM",  "RecamB",   "RotaLib", "Heatex", "Klingenburg",
                                                                "Sire", "Intersam", "RoenEst", "EBM"};
/// Whole numbers in the totals: counts, the energy class and millimetres.
constexpr bool IsWhole(int total)
{
    return total == TestDetails::Panels || total == TestDetails::EnergyClass || total == TestDetails::Length ||
           total == TestDetails::Height || total == TestDetails::Base;
}

const QColor kDiffers(255, 192, 128);

QLineEdit* ReadOnlyEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

QString TotalText(double value, int total)
{
    return IsWhole(total) ? QString::number(static_cast<long long>(value)) : Format("%.2f", value);
}

} // namespace

CDlgTestDetails::CDlgTestDetails(CZELDoc& document, CDBCmdBase& tests, const Opening& opening, QWidget* parent)
    : QDialog(parent), m_document(document), m_opening(opening),
      m_details(tests, opening.offerId, opening.unitId, regression::CompanyCode())
{
    setObjectName("testDetailsDialog");
    setWindowTitle(UiText(kCaption));

    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(UiText(kReferenceUnit)), 0, 1);
    m_tests = new QComboBox;
    m_tests->setObjectName("testInTest");
    for (const Row& test : m_details.Tests())
        m_tests->addItem(test.Text("DATA"), test.Int("IDTEST"));
    auto* inTest = new QHBoxLayout;
    inTest->addWidget(new QLabel(UiText(kUnitInTest)));
    inTest->addWidget(m_tests, 1);
    totals->addLayout(inTest, 0, 2);
    for (int total = 0; total < TestDetails::TotalCount; ++total) {
        totals->addWidget(new QLabel(UiText(kTotalTexts[total])), total + 1, 0);
        totals->addWidget(m_left[total] = ReadOnlyEdit(Format("reference%d", total)), total + 1, 1);
        totals->addWidget(m_right[total] = ReadOnlyEdit(Format("inTest%d", total)), total + 1, 2);
        totals->addWidget(m_deviation[total] = new QLabel("OK"), total + 1, 3);
        m_deviation[total]->setObjectName(Format("deviation%d", total));
    }

    auto* libraries = new QGroupBox(UiText(kLibrariesGroup));
    auto* versions = new QGridLayout(libraries);
    for (int library = 0; library < TestDetails::kLibraries; ++library) {
        versions->addWidget(new QLabel(kLibraryNames[library]), library, 0);
        versions->addWidget(m_leftVersion[library] = ReadOnlyEdit(Format("referenceVersion%d", library)), library, 1);
        versions->addWidget(m_rightVersion[library] = ReadOnlyEdit(Format("inTestVersion%d", library)), library, 2);
    }

    auto* grids = new QVBoxLayout;
    for (int grid = 0; grid < TestDetails::GridCount; ++grid) {
        m_grids[grid] = new QTableWidget;
        m_grids[grid]->setObjectName(Format("detailGrid%d", grid));
        m_grids[grid]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grids[grid]->verticalHeader()->hide();
        grids->addWidget(m_grids[grid], 1);
    }

    auto* buttons = new QDialogButtonBox;
    const auto addButton = [&](const char* name, TextId text, const std::function<void()>& action) {
        QPushButton* button = buttons->addButton(UiText(text), QDialogButtonBox::ActionRole);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, action);
    };
    addButton("load", kLoad, [this] { OnLoad(); });
    addButton("openPriceDetail", kOpenPriceDetail, [this] { OnOpenPdf(true); });
    addButton("openOffer", kOpenOffer, [this] { OnOpenPdf(false); });
    QPushButton* close = buttons->addButton(UiText(kClose), QDialogButtonBox::RejectRole);
    close->setObjectName("close");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(totals, 2);
    top->addWidget(libraries, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grids, 1);
    layout->addWidget(buttons);

    if (const int selected = m_tests->findData(m_details.SelectedTestId()); selected >= 0)
        m_tests->setCurrentIndex(selected);
    connect(m_tests, &QComboBox::currentIndexChanged, this, [this] { OnSelect(); });
    Show();
    resize(1100, 800);
}

void CDlgTestDetails::OnSelect()
{
    m_details.Select(m_tests->currentData().toInt());
    Show();
}

void CDlgTestDetails::Show()
{
    for (int total = 0; total < TestDetails::TotalCount; ++total) {
        m_left[total]->setText(TotalText(m_details.Reference().totals[total], total));
        m_right[total]->setText(TotalText(m_details.InTest().totals[total], total));
        if (const QString label = m_details.DeviationLabel(static_cast<TestDetails::Total>(total)); !label.isEmpty())
            m_deviation[total]->setText(label);
    }
    for (int library = 0; library < TestDetails::kLibraries; ++library) {
        m_leftVersion[library]->setText(m_details.Reference().versions[library]);
        m_rightVersion[library]->setText(m_details.InTest().versions[library]);
    }
    for (int id = 0; id < TestDetails::GridCount; ++id) {
        const TestDetails::Grid& grid = m_details.GridOf(static_cast<TestDetails::GridId>(id));
        QTableWidget& table = *m_grids[id];
        table.clear();
        table.setColumnCount(static_cast<int>(grid.titles.size()));
        table.setHorizontalHeaderLabels(grid.titles);
        table.setRowCount(static_cast<int>(grid.rows.size()));
        for (int row = 0; row < std::ssize(grid.rows); ++row) {
            for (int column = 1; column <= grid.titles.size(); ++column) {
                const QVariant& value = grid.rows[row][column];
                auto* item = new QTableWidgetItem(value.typeId() == QMetaType::Double ? Format("%.2f", value.toDouble())
                                                                                      : value.toString());
                if (grid.differs[row][column])
                    item->setBackground(kDiffers);
                table.setItem(row, column - 1, item);
            }
        }
        table.resizeColumnsToContents();
    }
}

void CDlgTestDetails::OnLoad()
{
    if (AskYesNo(Format(UiText(kLoadQuestion), m_opening.offerId, m_opening.unitId)))
        regression::OpenTestOffer(m_document, m_opening.testFolder, m_opening.offerId, m_opening.unitId);
}

void CDlgTestDetails::OnOpenPdf(bool priceDetail)
{
    const QString path =
        m_details.PdfPath(regression::CustomerFolder(m_opening.resultsFolder), priceDetail, UserName());
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
