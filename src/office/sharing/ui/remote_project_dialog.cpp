#include "office/sharing/ui/remote_project_dialog.h"

#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/product.h"
#include "office/sharing/cloud_manager.h"
#include "output/printing/ui/print_commands.h"
#include "ui/controls/combo.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/result_table.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr TextId kTitle{190040};
constexpr TextId kYear{190000};
constexpr TextId kAgency{190010};
constexpr TextId kTotal{190020};
constexpr TextId kUser{190030};
constexpr TextId kLoad{190050};
constexpr TextId kNumber{190091};
constexpr TextId kReference{190120};
constexpr TextId kCustomer{190110};
constexpr TextId kPrint{190115};
constexpr TextId kSharedOnly{190150};
constexpr TextId kOpenQuestion{190160};
constexpr TextId kInUse{190180};
constexpr TextId kTakenSince{190181};
constexpr int kColumns[] = {190070, 190080, 190090, 190100, 190110, 190120, 190125, 190130, 190140};

constexpr QSize kSize{1100, 600};
constexpr QColor kSharedFreeColour{255, 255, 200};
constexpr QColor kSharedTakenColour{245, 183, 50};
constexpr int kLargestNumber = 999999;

/// A text of the language tables, or the wording given where the tables have none.
QString TextOr(TextId id, const char* fallback)
{
    const QString text = UiText(id);
    return text.isEmpty() ? QString(fallback) : text;
}

ResultTable::Line GridLine(const RemoteProjectList::Line& line, const QString& symbol)
{
    if (!line.readable)
        return {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                 QVariant()}};
    const infoRemoteOffer& offer = line.offer;
    ResultTable::Line grid{{line.user, offer.year, offer.number, QLocale().toString(offer.date, QLocale::ShortFormat),
                            offer.customer, offer.reference, offer.revision, offer.units,
                            FormatPrice(symbol, DoubleToCurrency(offer.total))}};
    if (offer.shared >= kSharedFree)
        grid.background = offer.shared == kSharedFree ? kSharedFreeColour : kSharedTakenColour;
    return grid;
}

} // namespace

CDlgRemoteProject::CDlgRemoteProject(CCloudManager& manager, const QString& currencySymbol, QWidget* parent)
    : FormDialog("remoteProject", kTitle, parent), m_list(manager), m_currencySymbol(currencySymbol)
{
    m_grid = new ResultTable("remoteProjects");
    std::vector<ResultTable::Column> columns;
    for (const int id : kColumns)
        columns.push_back({TextId{id}});
    m_grid->SetColumns(std::move(columns));
    connect(m_grid, &ResultTable::RowDoubleClicked, this, &CDlgRemoteProject::OnRowDoubleClicked);

    m_total = new QLabel;
    m_total->setObjectName("remoteTotal");
    QPushButton* load = MakeButton("loadProjects", kLoad);
    connect(load, &QPushButton::clicked, this, &CDlgRemoteProject::OnLoadProjects);
    QPushButton* print = MakeButton("printProjects", TextOr(kPrint, "Print..."));
    connect(print, &QPushButton::clicked, this, &CDlgRemoteProject::OnPrint);
    Buttons().addButton(print, QDialogButtonBox::ResetRole);
    load->setDefault(true);

    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(UiText(kTotal)));
    total->addWidget(m_total, 1);
    SetContent(VBox({MakeFilters(), HBox({load, kStretch}), {m_grid, 1}, total}));
    resize(kSize);

    if (!RemoteProjectList::IsInternalUser()) {
        m_sharedOnly->setChecked(true);
        m_sharedOnly->hide();
        m_agency->hide();
        m_agencyLabel->hide();
    }
    for (const RemoteProjectList::Agency& agency : m_list.Agencies())
        m_agency->addItem(agency.name, m_agency->count());
    m_agency->setCurrentIndex(m_list.Agencies().empty() ? -1 : 0);
    connect(m_agency, &QComboBox::currentIndexChanged, this, &CDlgRemoteProject::OnAgencyChanged);
    OnAgencyChanged();
}

QLayout* CDlgRemoteProject::MakeFilters()
{
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(name);
        return widget;
    };
    m_year = static_cast<QSpinBox*>(named(new QSpinBox, "year"));
    m_year->setRange(0, 9999);
    m_year->setValue(QDate::currentDate().year());
    m_number = static_cast<QSpinBox*>(named(new QSpinBox, "offerNumber"));
    m_number->setRange(0, kLargestNumber);
    m_number->setSpecialValueText(" ");
    m_number->setEnabled(false);
    m_agency = static_cast<CFlatComboBox*>(named(new CFlatComboBox, "agency"));
    m_user = static_cast<CFlatComboBox*>(named(new CFlatComboBox, "user"));
    connect(m_user, &QComboBox::currentIndexChanged, this, &CDlgRemoteProject::OnUserChanged);
    m_reference = static_cast<QLineEdit*>(named(new QLineEdit, "reference"));
    m_customer = static_cast<QLineEdit*>(named(new QLineEdit, "customer"));
    m_sharedOnly = static_cast<QCheckBox*>(named(new QCheckBox(UiText(kSharedOnly)), "sharedOnly"));

    auto* left = new QFormLayout;
    left->addRow(UiText(kYear), m_year);
    m_agencyLabel = new QLabel(UiText(kAgency));
    left->addRow(m_agencyLabel, m_agency);
    left->addRow(UiText(kUser), m_user);
    auto* right = new QFormLayout;
    right->addRow(TextOr(kNumber, "N° Project"), m_number);
    right->addRow(TextOr(kReference, "Project"), m_reference);
    right->addRow(TextOr(kCustomer, "Customer"), m_customer);
    return HBox({{left, 1}, {right, 1}, VBox({m_sharedOnly, kStretch})});
}

void CDlgRemoteProject::OnAgencyChanged()
{
    m_list.ChangeAgency(m_agency->currentIndex());
    const QSignalBlocker quiet(m_user);
    m_user->clear();
    for (const RemoteUserInfo& user : m_list.Users())
        m_user->addItem(user.displayName.isEmpty() ? user.name : user.displayName, user.user);
    m_user->setCurrentIndex(m_user->findData(m_list.PreselectedUser()));
    OnUserChanged();
    WriteLog("Caricamento progetti utente...");
    OnLoadProjects();
    WriteLog("Fatto");
}

void CDlgRemoteProject::OnUserChanged()
{
    const bool chosen = m_user->currentIndex() >= 0;
    m_number->setEnabled(chosen);
    if (!chosen)
        m_number->setValue(0);
}

void CDlgRemoteProject::OnLoadProjects()
{
    const RemoteProjectList::Filters filters{m_year->value(),     m_number->value(),  m_sharedOnly->isChecked(),
                                             m_reference->text(), m_customer->text(), m_user->GetSelectedID()};
    if (!m_list.Load(filters)) {
        m_grid->SetRows({});
        m_total->clear();
        ShowError(CloudManager().LastError().trimmed());
        return;
    }
    std::vector<ResultTable::Line> lines;
    for (const RemoteProjectList::Line& line : m_list.Lines())
        lines.push_back(GridLine(line, m_currencySymbol));
    m_grid->SetRows(std::move(lines));
    m_total->setText(Format("%s %s", m_currencySymbol, FormatCurrency(DoubleToCurrency(m_list.Total()))));
}

void CDlgRemoteProject::OnRowDoubleClicked(int row)
{
    switch (m_list.Check(row, m_picked)) {
    case RemoteProjectList::Pick::Picked:
        if (AskYesNo(UiText(kOpenQuestion)))
            QDialog::accept();
        return;
    case RemoteProjectList::Pick::InUse: ShowInformation(UiText(kInUse)); break;
    case RemoteProjectList::Pick::TakenSince: ShowInformation(UiText(kTakenSince)); break;
    case RemoteProjectList::Pick::Refused: break;
    }
    m_picked.offerId = -1;
}

bool CDlgRemoteProject::OnOK()
{
    // OK picks the chosen row as a double-click does.
    OnRowDoubleClicked(m_grid->ChosenRow());
    return false;
}

void CDlgRemoteProject::OnPrint()
{
    PrintOnPlainPaper(
        ProductTitle(),
        [this](QPainter& painter, const QRectF& area) {
            // Half an inch of margin on every side.
            const int margin = painter.device()->logicalDpiX() / 2;
            const QRect page = area.toRect().adjusted(margin, margin, -margin, -margin);
            const QSize size = m_grid->size();
            const double scale = std::min(page.width() / double(size.width()), page.height() / double(size.height()));
            painter.translate(page.topLeft());
            painter.scale(scale, scale);
            m_grid->render(&painter);
        },
        this);
}
