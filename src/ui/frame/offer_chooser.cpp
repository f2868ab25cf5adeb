/*
 * Runs a dialog of two linked lists, where the current offer decides which units are shown. A
 * change in a filter reads the offers again through ShowOffers, which ends in ShowUnits; choosing
 * another offer calls ShowUnits alone. The rows read from the archive are kept beside the tables
 * in the same order, so a table's row index leads back to its record, and rows and lines must be
 * replaced together. Opening, copying and deleting all pass through MayUseCurrentOffer, which
 * turns shared offers away.
 */
#include "ui/frame/offer_chooser.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/product.h"
#include "core/user.h"
#include "model/offer/document.h"
#include "model/offer/transfer/offer_copies.h"
#include "ui/controls/edits.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/result_table.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr TextId kTitle{28000};
constexpr TextId kNumber{28010};
constexpr TextId kJobOrderFilter{28011};
constexpr TextId kCustomerFilter{27010};
constexpr TextId kYear{25110};
constexpr TextId kCustomer{28020};
constexpr TextId kCustomerReference{27020};
constexpr TextId kDate{27160};
constexpr TextId kJobOrder{27161};
constexpr TextId kRevision{27163};
constexpr TextId kUnitReference{27050};
constexpr TextId kTemplateGroup{27011};
constexpr TextId kTemplateName{27051};
constexpr TextId kModel{26180};
constexpr TextId kAirFlow{26000};
constexpr TextId kDelete{12575};
constexpr TextId kCopyUnit{90355};
constexpr TextId kDeleteQuestion{25131};
constexpr TextId kOfferIsShared{190182};

constexpr QSize kSize{940, 560};
constexpr int kCustomerFilterWidth = 240; ///< px: room for a customer's name, the filter used most
constexpr QColor kSharedOffer{245, 183, 50};
constexpr int kNumberColumn = 1;
constexpr int kCustomerReferenceColumn = 3;
constexpr int kDateColumn = 4;
constexpr int kJobOrderColumn = 5;
constexpr int kRevisionColumn = 6;
constexpr int kModelColumn = 1;
constexpr int kAirFlowColumn = 2;

// Needs both the configuration switch and a high enough user level; it governs the job order
// column and its filters alike.
bool ShowsJobOrders()
{
    return GetConfigInt("ENABLE_JOB") != 0 && InternalUseLevel() >= kJobOrderLevel;
}

bool IsShared(const Row& offer)
{
    return offer.Int("EXPORT") == export_state::kSent;
}

// With no row chosen, an index of -1 becomes 0 and the first row counts as current. Without rows
// the result is an empty Row, from which OfferId and UnitId fall back to kNotSaved.
Row CurrentRow(const Rows& rows, const ResultTable& table)
{
    return rows.empty() ? Row() : rows[std::max(0, table.ChosenRow())];
}

} // namespace

// The template mode is read once, here, so the session must be switched to templates before the
// dialog is made.
CSelOfferDlg::CSelOfferDlg(CZELDoc& document, QWidget* parent)
    : FormDialog("offerChooser", kTitle, parent), m_document(document),
      m_templates(document.Offer().session.m_bTemplateEditing), m_offers(new ResultTable("offers")),
      m_units(new ResultTable("units"))
{
    SetUpTables();
    QPushButton* remove = MakeButton("delete", kDelete, "offer-delete");
    Buttons().addButton(remove, QDialogButtonBox::ResetRole);
    // A template goes with its unit, deleted in the frame.
    m_binder.Command(remove, [this] { OnDelete(); })
        .EnabledIf([this] { return !m_offerRows.empty(); })
        .VisibleIf([this] { return !m_templates; });
    QPushButton* copy = MakeButton("copyUnit", kCopyUnit, "copy");
    Buttons().addButton(copy, QDialogButtonBox::ResetRole);
    // The copy goes into the open offer, so that offer must have been saved. It is held by
    // reference, so the condition reads its present state.
    m_binder.Command(copy, [this] { OnCopyUnit(); }).VisibleIf([&offer = document.Offer()] {
        return offer.IsSaved() && !offer.session.m_bTemplateEditing;
    });
    m_binder.OnAnyChange([this] { ShowOffers(); });

    // The first reading must happen before exec, which refuses to show the dialog when the rows
    // are not Ok.
    ShowOffers();
    QWidget* filters = MakeFilters();
    SetContent(VBox({filters, {m_offers, 2}, {m_units, 1}}));
    // FindTemplateOffers takes no filter, so the fields would have no effect on templates.
    filters->setVisible(!m_templates);
    resize(kSize);
    m_offers->setFocus();
}

QWidget* CSelOfferDlg::MakeFilters()
{
    auto* form = new Form(m_binder);
    form->Text("customer", kCustomerFilter, m_filter.customer).Live().Widget()->setMinimumWidth(kCustomerFilterWidth);
    // A number of 0 is shown as an empty field.
    form->Beside().Number("number", kNumber, m_filter.number).Live().Widget<CEditHNum>()->SetZeroAsEmpty(true);
    form->Beside().Number("year", kYear, m_filter.year).Live();
    if (ShowsJobOrders()) {
        form->Beside().Text("jobOrder", kJobOrderFilter, m_filter.jobOrder).Live();
        form->Beside().Number("jobOrderYear", kYear, m_filter.jobOrderYear).Live();
    }
    return form;
}

void CSelOfferDlg::SetUpTables()
{
    // The order here is tied to the column constants and to the values in ShowOffers: kJobOrder is
    // the sixth entry, hence kJobOrderColumn is 5. A column moved here must be moved in all three
    // places.
    m_offers->SetColumns({{kYear, {}, 0},
                          {kNumber, {}, 0},
                          {m_templates ? kTemplateGroup : kCustomer},
                          {kCustomerReference},
                          {kDate},
                          {kJobOrder},
                          {kRevision}});
    // Columns are hidden rather than left out, so the indices stay the same in every mode.
    m_offers->setColumnHidden(kJobOrderColumn, m_templates || !ShowsJobOrders());
    m_offers->setColumnHidden(kRevisionColumn, m_templates || GetConfigInt("NEWREVISIONE") != 1);
    m_units->SetColumns({{m_templates ? kTemplateName : kUnitReference}, {kModel}, {kAirFlow, "m³/h", 0}});
    // A template is known by its group and its name alone.
    for (const int column : {kNumberColumn, kCustomerReferenceColumn, kDateColumn})
        m_offers->setColumnHidden(column, m_templates);
    for (const int column : {kModelColumn, kAirFlowColumn})
        m_units->setColumnHidden(column, m_templates);

    connect(m_offers, &ResultTable::RowChosen, this, &CSelOfferDlg::ShowUnits);
    for (ResultTable* table : {m_offers, m_units})
        connect(table, &ResultTable::RowDoubleClicked, this, &QDialog::accept);
}

int CSelOfferDlg::exec()
{
    return m_offerRows.Ok() && m_unitRows.Ok() ? FormDialog::exec() : Rejected;
}

// The picked id is read before m_offerRows is replaced, because OfferId looks it up in those rows.
// On the first call there are none, and it is kNotSaved.
void CSelOfferDlg::ShowOffers()
{
    // The offer that the user has picked stays current for as long as the filters show it.
    const int picked = OfferId();
    // The templates are those of the whole archive, as in the choice of a template for a new unit.
    m_offerRows = m_templates ? FindTemplateOffers(m_document.Offer().Archive())
                              : FindOffers(m_document.Offer().Archive(), m_filter);

    std::vector<ResultTable::Line> lines;
    int current = 0;
    for (const Row& offer : m_offerRows) {
        // The size is taken before the line is added, so it is the line's own index: if two offers
        // come before the picked one, current becomes 2. If the filters have dropped it, current
        // stays 0, the first row.
        if (offer.Int("IDOFFER") == picked)
            current = static_cast<int>(lines.size());
        lines.push_back(
            {{offer.Int("ANNO"), offer.Int("PROGR"), offer.Text("CLIENTE"), offer.Text("RIFERIMENTO"),
              offer.Date("DATAOFFERTA").toString("dd/MM/yyyy"), offer.Text("COMMESSAS"), offer.Text("REVISIONE")},
             {},
             IsShared(offer) ? kSharedOffer : QColor()});
    }
    // An empty list is given -1, as there is no row to make current.
    m_offers->SetRows(std::move(lines), m_offerRows.empty() ? -1 : current);
    ShowUnits();
}

void CSelOfferDlg::ShowUnits()
{
    // Without a current offer the search runs with kNotSaved as its id.
    m_unitRows = FindUnits(m_document.Offer().Archive(), OfferId());
    std::vector<ResultTable::Line> lines;
    for (const Row& unit : m_unitRows)
        lines.push_back({{unit.Text("RIFERIMENTO"), unit.Text("SIGLA"), unit.Int("PORTATA")}});
    // No current row is passed; until a unit is chosen, UnitId answers with the first one.
    m_units->SetRows(std::move(lines));
}

Row CSelOfferDlg::CurrentOffer() const
{
    return CurrentRow(m_offerRows, *m_offers);
}

int CSelOfferDlg::OfferId() const
{
    return CurrentOffer().Int("IDOFFER", kNotSaved);
}

int CSelOfferDlg::UnitId() const
{
    return CurrentRow(m_unitRows, *m_units).Int("IDOFFERRIGHE", kNotSaved);
}

bool CSelOfferDlg::MayUseCurrentOffer() const
{
    const Row offer = CurrentOffer();
    if (IsShared(offer))
        ShowInformation(UiText(kOfferIsShared), ProductTitle());
    // The row itself is tested too, so that an empty list gives false.
    return offer && !IsShared(offer);
}

bool CSelOfferDlg::OnOK()
{
    if (!MayUseCurrentOffer())
        return false;
    // The fan curve files are cleared only once the offer may be used, and before the caller goes
    // on to open it; a refused offer leaves them alone.
    DeleteFolderFiles(FolderPath(Folder::FanCurves));
    return true;
}

void CSelOfferDlg::OnCopyUnit()
{
    // A missing offer does not return here, so that the request to select a unit below is shown
    // instead of nothing happening.
    if (CurrentOffer() && !MayUseCurrentOffer())
        return;
    // A successful copy closes the dialog as cancelled, so that the caller does not open the offer
    // the unit came from. After a failed copy the dialog stays open.
    if (UnitId() == kNotSaved)
        ShowInformation("Selezionare una macchina");
    else if (CopyUnitIntoOffer(m_document, OfferId(), UnitId()))
        reject();
}

void CSelOfferDlg::keyPressEvent(QKeyEvent* event)
{
    const QWidget* focus = focusWidget();
    // isAncestorOf is false for the widget itself, so the tables are also compared directly with
    // the focus.
    const bool inList = focus && (m_offers->isAncestorOf(focus) || m_units->isAncestorOf(focus) || focus == m_offers ||
                                  focus == m_units);
    if (IsEnter(*event) && inList)
        accept();
    else
        FormDialog::keyPressEvent(event);
}

void CSelOfferDlg::OnDelete()
{
    if (!MayUseCurrentOffer())
        return;
    const Row offer = CurrentOffer();
    // For example, year 2024, number 57 and customer Hotel give "2024-57 Hotel".
    const QString name = offer.Text("ANNO") + "-" + offer.Text("PROGR") + " " + offer.Text("CLIENTE");
    if (!AskBeforeDestroying(UiText(kDeleteQuestion) + "\n" + name))
        return;
    m_document.Editor().DeleteOffer(OfferId());
    // With the filters emptied, the whole list comes back. The deleted offer's id is still the
    // picked one in ShowOffers but is no longer found, so the first row becomes current.
    m_filter = {};
    ShowOffers();
}
