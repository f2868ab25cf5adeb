// The main window's internal reports: the price detail and the bills.

#include "ui/frame/main_frame.h"

#include "core/messages.h"
#include "output/printing/ui/print_commands.h"
#include "output/reports/ui/bill_view.h"
#include "output/reports/ui/report_commands.h"
#include "ui/frame/workspace_bar.h"

void CMainFrame::OnPriceDetail(DetailKind kind)
{
    if (!Offer().modes.production) {
        m_document.Editor().RicomponiModuli();
        m_document.UpdateAllViews({Hint::StoreInputs});
    }
    ShowPriceDetail(kind);
}

void CMainFrame::ShowPriceDetail(DetailKind kind)
{
    COffer& offer = Offer();
    if (offer.modes.m_isTemplateUnit) {
        ShowWarning("No Price Detail for this AHU model");
        return;
    }
    if (offer.modes.m_nSpecialUnit == 1 && kind != DetailKind::Pdf)
        kind = IsPreview(kind) ? DetailKind::ShortPreview : DetailKind::ShortPrint;
    if (IsPreview(kind))
        m_nReportMode = IsShort(kind) ? ReportMode::ShortPriceDetail : ReportMode::PriceDetail;

    PrintPriceDetail(offer, kind, this);
    if (offer.HasPrice() || !offer.extraPrices.empty())
        m_document.SetModifiedFlag();
    m_document.NotifyUnitChanged();
}

void CMainFrame::ShowBill(BillKind kind)
{
    ShowSectionView(nullptr);
    // Leaving a section's view may have taken the price away.
    if (!Offer().HasPrice())
        return;
    CReportDemoView& view = m_wndWorkspace->ShowBillView();
    view.onReducedList = [this] {
        OnPriceDetail(DetailKind::ShortPreview);
        // The bill was closed while the unit was without a price.
        if (Offer().HasPrice())
            m_wndWorkspace->ShowBillView().OnFillReport();
    };
    view.Show(kind);
    // In production the section pane lies under the production panel's tab: the bill is brought in sight.
    m_wndWorkspace->show();
    m_wndWorkspace->raise();
}

void CMainFrame::OnFilePrint()
{
    switch (m_nReportMode) {
    case ReportMode::None: break;
    case ReportMode::PriceDetail: ShowPriceDetail(DetailKind::Print); break;
    case ReportMode::ShortPriceDetail: ShowPriceDetail(DetailKind::ShortPrint); break;
    case ReportMode::Unit: OnStampa(m_document, this); break;
    case ReportMode::Offer: OnStampaOffertaCompleta(m_document, this); break;
    }
}
