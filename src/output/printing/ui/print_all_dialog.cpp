/*
 * Lets the user choose what to print of a whole offer. The dialog edits its own copy of the
 * offer's print settings: the constructor adjusts the copy, the forms are bound to it and to the
 * choice lists, and OnOK writes it back. Until then the stored settings and the offer's header
 * stay as they were. The summary switch governs the discount, so OnSummaryChanged runs at the
 * start as well as on each change of the check box.
 */
#include "output/printing/ui/print_all_dialog.h"

#include "core/config.h"
#include "core/profile.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "output/printing/offer_numbers.h"
#include "output/printing/print_choices.h"
#include "output/printing/ui/export_choices.h"
#include "ui/controls/combo.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

namespace {

namespace txt {
constexpr TextId Title{102730};
constexpr TextId Content{920006};
constexpr TextId Prices{920007};
constexpr TextId Pages{920008};
constexpr TextId Language{29520};
constexpr TextId PrintType{29523};
constexpr TextId Drawing{27250};
constexpr TextId PrintPrices{27260};
constexpr TextId Summary{27290};
constexpr TextId OnlySummary{27300};
constexpr TextId Diagram{400014};
constexpr TextId CadSheet{29521};
constexpr TextId SaveCadFile{29522};
constexpr TextId Discount{27310};
constexpr TextId AgreedPrice{27311};
constexpr TextId FirstUnit{29531};
constexpr TextId LastUnit{29532};
constexpr TextId FirstPageNumber{29533};
constexpr TextId Append{29534};
constexpr TextId Suffix{29536};
} // namespace txt

ChoiceList UnitChoices(const COffer& offer)
{
    ChoiceList choices;
    for (const RigheOffertaS& unit : offer.units) {
        // Both counts are taken before the entry is added: the first unit gets id 0 and the number
        // 1 in its caption. The ids thus serve as indexes into the offer's units.
        choices.Add(choices.Count(), Format("%d:%s/%s - %s", choices.Count() + 1, ShortOfferNumber(offer.header),
                                            UnitLetters(unit.POSMACCHINA), unit.RIFERIMENTO));
    }
    return choices;
}

bool MaySeePrices()
{
    return IsOptionEnabled(UserOption::Prices);
}

} // namespace

CDlgStampaTutti::CDlgStampaTutti(COffer& offer, bool preview, QWidget* parent)
    : FormDialog("printAllDialog", txt::Title, parent), m_offer(offer), m_print(offer.OfferState<PrintSettings>()),
      m_languages(PrintLanguageChoices()), m_printTypes(PrintTypeChoices()), m_firstUnit(UnitChoices(offer)),
      m_lastUnit(m_firstUnit)
{
    // The range starts as the whole offer, for example 0 to 2 with three units.
    m_firstUnit.SelectIndex(0);
    m_lastUnit.SelectIndex(m_lastUnit.Count() - 1);
    // Without the right to see prices the check box is hidden, so a stored "yes" has to be cleared
    // here.
    m_print.prices &= MaySeePrices();
    // The chart is a habit of the user's rather than of one offer: the last choice is offered again.
    m_print.diagram =
        GetProfileInt("Options", kDiagramProfileName, m_print.diagram) != 0 && offer.unit.CALCOLATRATTAMENTI;
    // The page number and the suffix belong to a single print and are not carried over from the
    // last one.
    m_print.firstPageNumber = 1;
    m_print.suffix.clear();
    // Replaces the discount of the last print with the one in the offer's header.
    OnSummaryChanged();

    Form* content = MakeContentForm();
    Form* prices = MakePriceForm();
    SetContent(HBox({VBox({content, prices}), {MakePagesForm(preview), 1}}));
}

Form* CDlgStampaTutti::MakeContentForm()
{
    auto* form = new Form(m_binder, txt::Content);
    form->Choice("language", txt::Language, m_languages);
    form->Choice("printType", txt::PrintType, m_printTypes).VisibleIf([this] { return !m_printTypes.IsEmpty(); });
    form->Check("printDrawing", txt::Drawing, m_print.drawing);
    // Two separate conditions: MayPrintDiagram decides whether the choice is there, the unit
    // whether it can be changed.
    form->Check("printDiagram", txt::Diagram, m_print.diagram).VisibleIf(MayPrintDiagram).EnabledIf([this] {
        return m_offer.unit.CALCOLATRATTAMENTI;
    });
    form->Check("printCadSheet", txt::CadSheet, m_print.cadSheet).VisibleIf(MaySaveCadFile);
    form->Check("saveCadFile", txt::SaveCadFile, m_print.saveCadFile).VisibleIf(MaySaveCadFile);
    return form;
}

Form* CDlgStampaTutti::MakePriceForm()
{
    constexpr double kHighestPrice = 999999999;
    const auto withSummary = [this] { return m_print.summary; };
    auto* form = new Form(m_binder, txt::Prices);
    form->Check("printPrices", txt::PrintPrices, m_print.prices).VisibleIf(MaySeePrices);
    form->Check("printSummary", txt::Summary, m_print.summary).OnChange([this] { OnSummaryChanged(); });
    form->Check("onlySummary", txt::OnlySummary, m_print.onlySummary).EnabledIf(withSummary);
    form->Number("discount", txt::Discount, m_print.discount, "%", 2)
        .Range(0, 100)
        .EnabledIf(withSummary)
        .VisibleIf(MaySeePrices);
    form->Number("agreedPrice", txt::AgreedPrice, m_print.agreedPrice, {}, 2)
        .Range(0, kHighestPrice)
        .EnabledIf(withSummary)
        .VisibleIf([] { return MaySeePrices() && GetConfigInt("SHOWPREZZOCONCORDATO") != 0; });
    return form;
}

Form* CDlgStampaTutti::MakePagesForm(bool preview)
{
    auto* form = new Form(m_binder, txt::Pages);
    // A unit is named by its offer, its place and its reference: the user picks the range by the whole name.
    for (auto [name, caption, units] :
         {std::tuple{"firstUnit", txt::FirstUnit, &m_firstUnit}, std::tuple{"lastUnit", txt::LastUnit, &m_lastUnit}})
        form->Choice(name, caption, *units).Widget<CDAOCombo>()->KeepWhole();
    form->Number("firstPageNumber", txt::FirstPageNumber, m_print.firstPageNumber);
    form->Text("suffix", txt::Suffix, m_print.suffix);
    form->Check("append", txt::Append, m_print.append);
    // A preview offers no destination; the stored one stays in the settings.
    if (!preview)
        AddExportChoices(*form, m_print.destination);
    return form;
}

void CDlgStampaTutti::OnSummaryChanged()
{
    // Switching the summary off and on discards a typed discount: with 10 in the header and 15
    // typed, it goes to 0 and then to 10. A discount of 0 leaves the units their own.
    m_print.discount = m_print.summary ? m_offer.header.ScontoCliente : 0;
    // Switching the summary off clears this choice, and switching it on again does not bring it
    // back.
    m_print.onlySummary &= m_print.summary;
}

bool CDlgStampaTutti::OnOK()
{
    OfferHeader& header = m_offer.header;
    m_print.language = m_languages.GetSelectedText();
    // A negative id, as from a list without a selection, becomes 0, the standard offer.
    m_print.variant = std::max(0, m_printTypes.GetSelectedID());
    // The two lists can be set in either order: 4 as first and 1 as last still prints 1 to 4.
    m_print.firstUnit = std::min(m_firstUnit.GetSelectedID(), m_lastUnit.GetSelectedID());
    m_print.lastUnit = std::max(m_firstUnit.GetSelectedID(), m_lastUnit.GetSelectedID());
    m_print.firstPageNumber = std::max(1, m_print.firstPageNumber);
    m_offer.OfferState<PrintSettings>() = m_print;
    // For a unit without this calculation the constructor forced the choice off, and writing that
    // would overwrite the user's habit.
    if (m_offer.unit.CALCOLATRATTAMENTI)
        WriteProfileInt("Options", kDiagramProfileName, m_print.diagram);

    if (m_offer.session.termsFollowLanguage)
        ApplyStandardTerms(header, m_print.language, OwnWording::Keep);
    // The discount is 0 without a summary, and copying it would wipe the customer's discount from
    // the header.
    if (!m_print.summary)
        return true;
    header.ScontoCliente = m_print.discount;
    // The result of the save is the dialog's answer; the print settings have been stored by then.
    return m_offer.SaveOfferHeader();
}
