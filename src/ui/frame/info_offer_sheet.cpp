/*
 * Edits copies of the offer's header, of three unit fields and of the print settings, and writes
 * them back to the offer together. The constructor prepares the copies before it builds the pages,
 * since the fields are bound to them. StoreValues copies them back both when the user changes page
 * and from OnOK, so a later cancel does not take back what a page change has stored. The mode
 * decides which pages and forms are built, and whether the print choices are loaded at all.
 */
#include "ui/frame/info_offer_sheet.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/profile.h"
#include "core/user.h"
#include "model/offer/document.h"
#include "output/printing/print_choices.h"
#include "output/printing/ui/export_choices.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QTabWidget>

namespace {

constexpr TextId kTitle{27000};
constexpr TextId kOfferTab{27170};
constexpr TextId kTermsTab{27180};
constexpr TextId kTemplateTab{27171};
constexpr TextId kMissingFields{30005};

constexpr TextId kOfferGroup{904020};
constexpr TextId kDate{27160};
constexpr TextId kCustomer{27010};
constexpr TextId kCustomerReference{27020};
constexpr TextId kAttention{27030};
constexpr TextId kPlace{27286};
constexpr TextId kFax{103380};
constexpr TextId kSubject{103390};
constexpr TextId kRevision{29508};
constexpr TextId kJobOrder{27161};

constexpr TextId kUnitGroup{904021};
constexpr TextId kUnitReference{27050};
constexpr TextId kSerialNumber{103370};
constexpr TextId kQuantity{17111};
constexpr TextId kTargetGroup{27120};

constexpr TextId kPrintGroup{904022};
constexpr TextId kLanguage{27270};
constexpr TextId kPrintType{904023};
constexpr TextId kPrintDrawing{27250};
constexpr TextId kPrintPrices{27260};
constexpr TextId kPrintDiagram{400014};
constexpr TextId kPrintCadSheet{29521};
constexpr TextId kSaveCadFile{29522};

constexpr TextId kNotes{27060};
constexpr TextId kCostsGroup{904024};
constexpr TextId kCommissioningCost{103410};
constexpr TextId kTransportCost{103420};

constexpr TextId kTemplateDate{27162};
constexpr TextId kTemplateCustomer{27011};
constexpr TextId kTemplateUnitReference{27051};

/// The captions of the three save targets, in the order of SaveTarget.
using TargetCaptions = std::array<TextId, 3>;
constexpr TargetCaptions kTargets{TextId{27130}, TextId{27140}, TextId{27150}};
constexpr TargetCaptions kTemplateTargets{TextId{27131}, TextId{27141}, TextId{27151}};

// One text field of the terms page. The pointer to member lets MakeTermsPage bind each row to its
// own field of the header copy in one loop.
struct Term {
    const char* name;
    TextId caption;
    QString OfferHeader::*field;
};

constexpr Term kTerms[] = {
    {"validity", TextId{27070}, &OfferHeader::Validita},   {"warranty", TextId{27080}, &OfferHeader::Garanzia},
    {"transport", TextId{27090}, &OfferHeader::Trasporto}, {"delivery", TextId{27100}, &OfferHeader::Consegna},
    {"payment", TextId{27110}, &OfferHeader::Pagamento},   {"packing", TextId{103400}, &OfferHeader::Imballo},
};

// The widths of the archive's columns.
constexpr int kLongText = 255;
constexpr int kShortText = 80;
constexpr int kCodeText = 50;
constexpr int kMostUnits = 32767;
constexpr double kHighestCost = 999999999;

// The values of the setting ENABLE_JOB.
constexpr int kNoJobFields = 0;
constexpr int kJobOrderOnly = 2;

// The settings 0 and 2 hide the serial number and other values show it, provided that the user has
// the Prices option.
bool ShowsSerialNumber()
{
    const int setting = GetConfigInt("ENABLE_JOB");
    return IsOptionEnabled(UserOption::Prices) && setting != kNoJobFields && setting != kJobOrderOnly;
}

// Only the setting 0 hides the job order, so with 2 it can appear while the serial number does
// not. It also needs an internal use level of at least kJobOrderLevel.
bool ShowsJobOrder()
{
    return IsOptionEnabled(UserOption::Prices) && InternalUseLevel() >= kJobOrderLevel &&
           GetConfigInt("ENABLE_JOB") != kNoJobFields;
}

} // namespace

CInfoOfferSheet::CInfoOfferSheet(COffer& offer, Mode mode, QWidget* parent)
    : FormDialog("offerSheet", mode == Mode::FromTemplate ? kTemplateTab : kTitle, parent), m_offer(offer),
      m_mode(mode),
      m_header(offer.header), m_unit{offer.unit.RIFERIMENTO, offer.unit.NUMEROSERIE, offer.unit.NMACCHINE},
      m_target(offer.DefaultSaveTarget())
{
    PrepareValues();

    auto* pages = new QTabWidget;
    pages->setObjectName("pages");
    if (mode == Mode::FromTemplate) {
        pages->addTab(MakeTemplatePage(), Icon("template"), UiText(kTemplateTab));
    } else {
        pages->addTab(MakeOfferPage(), Icon("offer"), UiText(kOfferTab));
        pages->addTab(MakeTermsPage(), Icon("terms"), UiText(kTermsTab));
    }
    // Connected after the pages are added, because adding the first tab already changes the
    // current one. Commit has to come before StoreValues: it brings what was typed into the copies
    // that are then stored.
    connect(pages, &QTabWidget::currentChanged, &m_binder, [this] {
        m_binder.Commit();
        StoreValues();
    });
    SetContent(VBox({pages}));
    // The width is counted in characters of the current font, so it grows with the font.
    setMinimumWidth((mode == Mode::FromTemplate ? 70 : 125) * fontMetrics().horizontalAdvance('x'));
}

// The sheet is gone when this returns, but on OK its values are already in the offer; only the
// target has to be handed back.
std::optional<SaveTarget> CInfoOfferSheet::AskSaveTarget(COffer& offer, QWidget* parent)
{
    CInfoOfferSheet sheet(offer, Mode::Save, parent);
    return sheet.exec() == Accepted ? std::optional(sheet.Target()) : std::nullopt;
}

void CInfoOfferSheet::PrepareValues()
{
    // Every print starts from the technical pages and a drawing that fits the page.
    m_offer.OfferState<PrintSettings>().commercial = false;
    m_offer.unit.PrintScaledPrn = false;

    // Copied after the reset of commercial above; an earlier copy would bring the old value back
    // when StoreValues writes m_print to the offer.
    m_print = m_offer.OfferState<PrintSettings>();
    // A print keeps the date that the offer has, if it is valid. Saving and starting from a
    // template propose today's date instead.
    m_date = IsPrinting() && m_header.DataOfferta.isValid() ? m_header.DataOfferta : QDate::currentDate();
    // The check box for prices is hidden from these users as well, so they cannot switch it on
    // again.
    if (!IsOptionEnabled(UserOption::Prices))
        m_print.prices = false;
    // From here on the values serve the print form only; in the other modes both choice lists stay
    // unloaded.
    if (!IsPrinting())
        return;

    m_languages = PrintLanguageChoices();
    m_printTypes = PrintTypeChoices();
    // The choice remembered in the profile wins over the offer's own, which is just the default.
    // Without CALCOLATRATTAMENTI the diagram is off whatever was remembered.
    m_print.diagram =
        GetProfileInt("Options", kDiagramProfileName, m_print.diagram) != 0 && m_offer.unit.CALCOLATRATTAMENTI;
    // Only an offer still to be saved as new gets the standard terms at opening, and
    // OwnWording::Keep is passed for it.
    if (m_target == SaveTarget::NewOffer && m_offer.session.termsFollowLanguage)
        ApplyStandardTerms(m_header, m_languages.GetSelectedText(), OwnWording::Keep);
}

QWidget* CInfoOfferSheet::MakeOfferPage()
{
    // The right-hand column ends with the print form or with the save targets, never both: a print
    // leaves m_target at the offer's default.
    return MakePage(HBox(
        {{MakeHeaderForm(), 3}, {VBox({MakeUnitForm(), {IsPrinting() ? MakePrintForm() : MakeTargetForm(), 1}}), 2}}));
}

QWidget* CInfoOfferSheet::MakeTermsPage()
{
    auto* terms = new Form(m_binder, kTermsTab);
    for (const Term& term : kTerms)
        terms->Text(term.name, term.caption, m_header.*term.field).MaxLength(kShortText);
    terms->Memo("notes", kNotes, m_header.Note, kLongText);

    auto* costs = new Form(m_binder, kCostsGroup);
    const QString currency = m_offer.GetSiglaValutaPrezzi();
    costs->Number("commissioningCost", kCommissioningCost, m_header.AVVIAMENTO, currency, 2).Range(0, kHighestCost);
    costs->Number("transportCost", kTransportCost, m_header.TRASPORTOC, currency, 2).Range(0, kHighestCost);

    QWidget* page = MakePage(HBox({{terms, 1}, VBox({costs, kStretch})}));
    // The terms hold for the whole offer, and are edited with its first unit.
    terms->setEnabled(m_offer.unit.POSMACCHINA <= 1);
    // Unlike the header fields, terms and costs stay locked on a further unit even when printing,
    // as this test does not look at the mode.
    costs->setEnabled(m_offer.unit.POSMACCHINA <= 1);
    return page;
}

QWidget* CInfoOfferSheet::MakeTemplatePage()
{
    auto* form = new Form(m_binder, kOfferGroup);
    form->Date("date", kTemplateDate, m_date);
    form->Text("customer", kTemplateCustomer, m_header.Cliente).MaxLength(kLongText).EnabledIf([this] {
        return MayEditCustomer();
    });
    form->Text("unitReference", kTemplateUnitReference, m_unit.RIFERIMENTO).MaxLength(kLongText);
    return MakePage(VBox({form, MakeTargetForm()}));
}

Form* CInfoOfferSheet::MakeHeaderForm()
{
    // Two conditions, because saving a further unit as a new offer opens only part of the header.
    // For unit 2 in save mode with NewOffer chosen, customer, customer reference and attention can
    // be edited, while place, fax, subject and revision stay locked.
    const auto customer = [this] { return MayEditCustomer(); };
    const auto header = [this] { return MayEditHeader(); };

    auto* form = new Form(m_binder, kOfferGroup);
    form->Date("date", kDate, m_date);
    form->Text("customer", kCustomer, m_header.Cliente).MaxLength(kLongText).EnabledIf(customer);
    form->Text("customerReference", kCustomerReference, m_header.Riferimento).MaxLength(kLongText).EnabledIf(customer);
    form->Text("attention", kAttention, m_header.Attenzione).MaxLength(kLongText).EnabledIf(customer);
    form->Text("place", kPlace, m_header.LOCALITA).MaxLength(kLongText).EnabledIf(header);
    form->Text("fax", kFax, m_header.FAX).MaxLength(kShortText).EnabledIf(header);
    form->Text("subject", kSubject, m_header.OGGETTO).MaxLength(kShortText).EnabledIf(header);
    form->Text("revision", kRevision, m_header.REVISIONE).MaxLength(kLongText).EnabledIf(header);
    form->Text("jobOrder", kJobOrder, m_header.COMMESSAS).MaxLength(kCodeText).VisibleIf(ShowsJobOrder);
    return form;
}

Form* CInfoOfferSheet::MakeUnitForm()
{
    auto* form = new Form(m_binder, kUnitGroup);
    form->Text("unitReference", kUnitReference, m_unit.RIFERIMENTO).MaxLength(kLongText);
    form->Text("serialNumber", kSerialNumber, m_unit.NUMEROSERIE).MaxLength(kCodeText).VisibleIf(ShowsSerialNumber);
    form->Number("quantity", kQuantity, m_unit.NMACCHINE).Range(1, kMostUnits);
    return form;
}

Form* CInfoOfferSheet::MakeTargetForm()
{
    const TargetCaptions& captions = m_mode == Mode::FromTemplate ? kTemplateTargets : kTargets;
    // The target's value is also the index of its caption, so SaveTarget and the caption arrays
    // must keep the same order.
    const auto option = [&](SaveTarget target, const char* name) {
        return Form::Option{static_cast<int>(target), name, captions.at(static_cast<size_t>(target))};
    };

    auto* form = new Form(m_binder, kTargetGroup);
    form->Radio(m_target, {option(SaveTarget::NewOffer, "newOffer"), option(SaveTarget::CurrentUnit, "currentUnit"),
                           option(SaveTarget::NewUnit, "newUnit")});
    // The names must be those given to the options above, as findChild returns null for an unknown
    // one. Both tests read the offer's default target, before the user picks: a default of NewUnit
    // locks currentUnit only, and one of NewOffer locks both. Picking another option later does
    // not change this.
    form->findChild<QWidget*>("currentUnit")->setEnabled(m_target == SaveTarget::CurrentUnit);
    form->findChild<QWidget*>("newUnit")->setEnabled(m_target != SaveTarget::NewOffer);
    return form;
}

Form* CInfoOfferSheet::MakePrintForm()
{
    auto* form = new Form(m_binder, kPrintGroup);
    // While the terms follow the language, choosing another one applies the standard terms of that
    // language to the header copy at once.
    form->Choice("language", kLanguage, m_languages).OnChange([this] {
        if (m_offer.session.termsFollowLanguage)
            ApplyStandardTerms(m_header, m_languages.GetSelectedText());
    });
    form->Choice("printType", kPrintType, m_printTypes).VisibleIf([this] { return !m_printTypes.IsEmpty(); });
    form->Check("printDrawing", kPrintDrawing, m_print.drawing);
    form->Check("printPrices", kPrintPrices, m_print.prices).VisibleIf([] {
        return IsOptionEnabled(UserOption::Prices);
    });
    form->Check("printDiagram", kPrintDiagram, m_print.diagram).VisibleIf(MayPrintDiagram).EnabledIf([this] {
        return m_offer.unit.CALCOLATRATTAMENTI;
    });
    form->Check("printCadSheet", kPrintCadSheet, m_print.cadSheet).VisibleIf(HasCadSheet);
    form->Check("saveCadFile", kSaveCadFile, m_print.saveCadFile).VisibleIf(MaySaveCadFile);
    // A preview has no destination to choose.
    if (m_mode == Mode::Print)
        AddExportChoices(*form, m_print.destination);
    return form;
}

// The header holds for the whole offer, and is saved with its first unit.
bool CInfoOfferSheet::MayEditHeader() const
{
    // A print opens the header from any unit; otherwise only a position of 1 or less does.
    return IsPrinting() || m_offer.unit.POSMACCHINA <= 1;
}

bool CInfoOfferSheet::HasMandatoryFields() const
{
    // The check runs only with the setting at 1, and then for saving as well as for printing. A
    // template start is never held up.
    if (m_mode == Mode::FromTemplate || GetConfigInt("ALLFIELDS_PRINT") != 1)
        return true;
    const QStringList fields{m_header.Cliente,    m_header.FAX,         m_header.LOCALITA,
                             m_header.Attenzione, m_header.Riferimento, m_unit.RIFERIMENTO};
    // A field of blanks alone counts as empty.
    return std::ranges::none_of(fields, [](const QString& field) { return field.trimmed().isEmpty(); });
}

bool CInfoOfferSheet::OnOK()
{
    // Refused before anything is assigned or stored, so this attempt leaves the offer as it was.
    if (!HasMandatoryFields()) {
        ShowInformation(UiText(kMissingFields));
        return false;
    }
    // The date reaches the header copy only here; a page change stores the other fields but not a
    // new date.
    m_header.DataOfferta = m_date;
    // A negative id, such as -1, becomes variant 0.
    m_print.variant = std::max(m_printTypes.GetSelectedID(), 0);
    // Outside printing the language list was never loaded, so the language already in the settings
    // stays.
    if (IsPrinting())
        m_print.language = m_languages.GetSelectedText();
    StoreValues();
    return true;
}

void CInfoOfferSheet::StoreValues()
{
    UnitRow& unit = m_offer.unit;
    // Compared before the assignments below, after which both sides would be equal. The print
    // settings are left out, so changing them alone does not mark the document as modified.
    const bool edited =
        m_header != m_offer.header || m_unit != UnitFields{unit.RIFERIMENTO, unit.NUMEROSERIE, unit.NMACCHINE};
    m_offer.header = m_header;
    unit.RIFERIMENTO = m_unit.RIFERIMENTO;
    unit.NUMEROSERIE = m_unit.NUMEROSERIE;
    unit.NMACCHINE = m_unit.NMACCHINE;
    m_offer.OfferState<PrintSettings>() = m_print;
    // Written under the same condition that let the diagram be chosen; otherwise a unit without
    // CALCOLATRATTAMENTI would overwrite the remembered choice with its forced off.
    if (IsPrinting() && unit.CALCOLATRATTAMENTI)
        WriteProfileInt("Options", kDiagramProfileName, m_print.diagram);
    // Nothing here bears on the unit's price, which stays.
    if (edited && m_offer.Document())
        m_offer.Document()->SetModifiedFlag();
}
