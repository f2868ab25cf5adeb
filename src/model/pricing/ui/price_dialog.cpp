/*
 * Lets the user edit a unit's price terms and shows the price they give. The fields work on copies
 * of the terms, which reach the unit when a calculation or OK stores them; the extra lines live in
 * the grid alone and are parsed back from its texts whenever they are needed. The labels read the
 * unit and its PriceRun record through the binder, and the amounts are disabled as soon as the
 * fields differ from what the unit holds. Each calculation stores the terms first, then runs the
 * unit's GetPrice() and tells the document's views.
 */
#include "model/pricing/ui/price_dialog.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/document.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include "model/pricing/price_steps.h"
#include "model/ratings/ecodesign.h"
#include "ui/controls/edits.h"
#include "ui/controls/form.h"
#include "ui/controls/grid_window.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>

namespace {

namespace txt {
constexpr TextId Discount{17010};
constexpr TextId Currency{17020};
constexpr TextId ExtraLines{17030};
constexpr TextId DealerExtraLines{17031};
constexpr TextId DeleteLine{17040};
constexpr TextId DeleteLineQuestion{904043};
constexpr TextId AddLine{17050};
constexpr TextId NetPrice{17060};
constexpr TextId ListPrice{17061};
constexpr TextId Calculate{17070};
constexpr TextId Margin{17075};
constexpr TextId Rate{17090};
constexpr TextId Description{17100};
constexpr TextId LinePrice{17110};
constexpr TextId Quantity{17111};
constexpr TextId Title{17130};
constexpr TextId Terms{906009};
constexpr TextId UnitPrice{18010};
constexpr TextId Cancel{26005};
constexpr TextId EnergyClass{47535};
constexpr TextId ErpVerdicts[] = {TextId{911113}, TextId{911111}, TextId{911112}}; // by ErpTier
constexpr TextId NoPrice{906008};
constexpr TextId NotCalculated{906010};
constexpr TextId TermsChanged{906012};
} // namespace txt

// The header labels and the texts in AddLine() follow this order, so a new column has to be added
// in both.
enum GridColumn { kDescriptionColumn, kPriceColumn, kQuantityColumn, kColumnCount };
constexpr int kLongestDescription = 255;

// The description gets a text editor with a limited length; the other two columns share a numeric
// one.
class CellEditors : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        if (index.column() != kDescriptionColumn)
            return new CEditHNum(2, parent);
        auto* edit = new CEditH(parent);
        edit->setMaxLength(kLongestDescription);
        return edit;
    }
};

// The factor and the label come from the same SfpUnit, so the number shown fits the unit written
// behind it.
QString SpecificFanPowerText(double kilowattsPerFlow)
{
    const SfpUnit unit;
    return DisplayText(Format("SFP: %.2f  %s", kilowattsPerFlow * unit.factor, unit.label));
}

/// The tier met or, short of every tier, which rule of the one in force the unit misses: as the page says it.
QString ErpVerdictText(COffer& offer)
{
    const ErpTier met = ErpTierMet(offer);
    // The shortfall is asked for only when no tier is met. An empty answer falls back to the fixed
    // text for ErpTier::None.
    const QString shortfall = met == ErpTier::None ? ErpShortfall(offer, InterfaceLanguage()) : QString();
    return shortfall.isEmpty() ? UiText(txt::ErpVerdicts[static_cast<int>(met)]) : DisplayText(shortfall);
}

// The class is an index into the names: 0 gives A+ and 3 gives C. Values outside the list are
// moved to its nearest end, so 9 reads as the last entry, E.
QString EnergyClassText(int energyClass)
{
    constexpr const char* names[] = {" A+", " A", " B", " C", " D", " E", " N.A.", " E"};
    return UiText(txt::EnergyClass) + names[std::clamp<int>(energyClass, 0, std::size(names) - 1)];
}

CTrackLookButton* MakeLineButton(const QString& name, TextId caption, const QString& icon)
{
    auto* button = new CTrackLookButton(UiText(caption));
    button->setObjectName(name);
    button->LoadBitmaps(icon);
    return button;
}

} // namespace

CDlgPrezziSheet::CDlgPrezziSheet(CZELDoc& document, QWidget* parent)
    : FormDialog("priceDialog", txt::Title, parent), m_document(document), m_offer(document.Offer()),
      m_rate(m_offer.unit.cambio), m_discount(m_offer.unit.Sconto), m_margin(m_offer.unit.MOLTSELL),
      m_grid(new CGenGridWnd), m_progress(new CLabel)
{
    // MakeTerms() and PriceText() read CAMBIO and SIGLA back by name, so these columns must keep
    // their names in the query.
    m_currencies.Load(CDBOfferte(),
                      "SELECT IDVALUTA, NOME || ' - ' || SIGLA, CAMBIO, SIGLA FROM [VALUTE] ORDER BY IDVALUTA");
    m_currencies.SelectID(m_offer.unit.IDValuta);

    auto* calculate = MakeMainButton("calculate", txt::Calculate, "calculate");
    m_binder.Command(calculate, [this] { OnCalcola(); });
    m_progress->setObjectName("progress");
    m_progress->SetTextColor(look::kMessage);
    // The section names that OnCalcola() writes into this same label last only until the binding
    // is evaluated again.
    m_binder.Bind(m_progress, [this] {
        return !m_offer.CheckSezioni() ? UiText(txt::NotCalculated)
               : IsPriceCurrent()      ? QString()
                                       : UiText(txt::TermsChanged);
    });
    setWindowIcon(Icon("price"));
    CancelButton().setText(UiText(txt::Cancel));

    Form* terms = MakeTerms();
    Form* results = MakeResults();
    // Has to come before OnCalcola(): a calculation stores the grid's rows in the unit, and a grid
    // not yet filled would wipe the unit's extra lines.
    QWidget* extraLines = MakeExtraLines();
    if (m_currencies.IsEmpty())
        ShowWarning("No currencies available!\nEUR currency is set as default.");
    else
        OnCalcola();
    SetContent(VBox({HBox({{terms, 1}, {results, 1}}), {extraLines, 1}, HBox({calculate, {m_progress, 1}})}));
    // Measured in character widths and line heights, so that the dialog grows with the font.
    resize(105 * fontMetrics().horizontalAdvance('x'), 30 * fontMetrics().height());
}

Form* CDlgPrezziSheet::MakeTerms()
{
    auto* form = new Form(m_binder, txt::Terms);
    // Choosing a currency replaces the rate with the table's, even one typed by hand. A rate typed
    // afterwards stands until the next choice.
    form->Choice("currency", txt::Currency, m_currencies).OnChange([this] {
        m_rate = m_currencies.GetSelectedValue("CAMBIO");
    });
    // The range starts above zero because FinishPrice() refuses to convert at a rate of zero or
    // less.
    form->Number("rate", txt::Rate, m_rate, "€", 4).Range(0.0001, 1e6);
    // As the print's discount: pricing would quietly take one above 100 % as none.
    form->Number("discount", txt::Discount, m_discount, "%", 2).Range(0, 100);
    // While hidden, the field's variable still holds the unit's MOLTSELL, so StoreTerms() writes
    // the same value back.
    form->Number("margin", txt::Margin, m_margin, "%", 2).Range(0, pricing::kHighestMargin).VisibleIf([] {
        return GetConfigValue("SET_MARGINE_GUADAGNO") > 0;
    });
    return form;
}

Form* CDlgPrezziSheet::MakeResults()
{
    // The lambdas below keep this reference after the method returns. That works because a run
    // empties and refills the record in place.
    const PriceRun& run = m_offer.UnitState<PriceRun>();
    const auto current = [this] { return IsPriceCurrent(); };
    auto* form = new Form(m_binder, txt::UnitPrice);

    // An amount that no longer fits the terms is disabled rather than hidden, so the user can
    // still compare it.
    const auto addAmount = [&](const QString& name, TextId caption, Caption text) {
        auto* label = new CLabel;
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->Add(m_binder.Bind(label, text), caption).EnabledIf(current);
        return label;
    };
    addAmount("listPrice", txt::ListPrice, [this] { return ListPriceText(); });
    addAmount("price", txt::NetPrice, [this] { return PriceText(); })
        ->SetTextColor(look::kAlert)
        .SetFontBold(true)
        .SetFontSize(3 * fontMetrics().height() / 2);

    form->Note("sfp", [&run] { return SpecificFanPowerText(run.specificFanPower.value_or(0)); }).VisibleIf([&run] {
        return run.specificFanPower && GetConfigInt("SHOWSFP") == 1;
    });
    form->Note("ecodesign", [this] { return ErpVerdictText(m_offer); })
        .VisibleIf([this] { return m_offer.GetLivelloErp() != 0 && m_offer.HasPrice(); })
        .Widget<CLabel>()
        ->SetTextColor(look::kMessage);
    // Index 0 would read as A+, so the note must stay hidden until a run has set a class.
    form->Note("energyClass", [&run] { return EnergyClassText(run.energyClass.value_or(0)); }).VisibleIf([&run, this] {
        return run.energyClass && m_offer.unit.EUROVENT;
    });
    return form;
}

QWidget* CDlgPrezziSheet::MakeExtraLines()
{
    m_grid->setObjectName("extraLines");
    m_grid->setColumnCount(kColumnCount);
    // Line prices are in the price lists' currency, not in the one chosen in the terms:
    // FinishPrice() converts the total with these lines already in it.
    m_grid->setHorizontalHeaderLabels({UiText(txt::Description),
                                       Format("%s (%s)", UiText(txt::LinePrice), m_offer.GetSiglaValutaPrezzi()),
                                       UiText(txt::Quantity)});
    m_grid->horizontalHeader()->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    m_grid->setItemDelegate(new CellEditors(m_grid));
    m_grid->setEditTriggers(QTableWidget::AnyKeyPressed | QTableWidget::EditKeyPressed | QTableWidget::DoubleClicked |
                            QTableWidget::SelectedClicked);
    // The rows are stored and compared in grid order; sorting them would make an unchanged list
    // differ from the unit's.
    m_grid->SetSortable(false);
    for (const przextra& line : m_offer.extraPrices)
        AddLine(line);
    // Connected only after the rows are filled. An edited cell can make the price out of date, and
    // the current cell decides whether the delete button is enabled, so both refresh the binder.
    connect(m_grid, &QTableWidget::itemChanged, this, [this] { m_binder.Refresh(); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { m_binder.Refresh(); });

    auto* add = MakeLineButton("addLine", txt::AddLine, "add");
    m_binder.Command(add, [this] {
        AddLine({});
        // AddLine() blocks the grid's signals; moving to the new row is what sends one and
        // refreshes the binder.
        m_grid->setCurrentCell(m_grid->rowCount() - 1, kDescriptionColumn);
        m_grid->setFocus();
    });
    auto* remove = MakeLineButton("deleteLine", txt::DeleteLine, "delete");
    m_binder.Command(remove, [this] { DeleteCurrentLine(); }).EnabledIf([this] { return m_grid->currentRow() >= 0; });

    const bool dealerKit = pricing::IsDealerKit(m_offer);
    auto* box = new QGroupBox(UiText(dealerKit ? txt::DealerExtraLines : txt::ExtraLines));
    box->setLayout(VBox({HBox({add, remove, kStretch}), {m_grid, 1}}));
    box->layout()->setContentsMargins(look::kMargin, look::kMargin, look::kMargin, look::kMargin);
    return box;
}

void CDlgPrezziSheet::DeleteCurrentLine()
{
    // The delete button is enabled only with a current row. Without one this would be -1, and at()
    // would throw.
    const int row = m_grid->currentRow();
    // ExtraLines() gives one entry for each row, blank ones included, so the row number is also
    // the index.
    const przextra line = ExtraLines().at(row);
    // Cancel keeps the lines as they are: a line that holds something goes only when the user says so.
    if (line == przextra{} || AskBeforeDestroying(Format(UiText(txt::DeleteLineQuestion), line.description)))
        m_grid->removeRow(row);
}

void CDlgPrezziSheet::AddLine(const przextra& line)
{
    // Each setItem() would otherwise send itemChanged and have the binder read a row that is only
    // half filled.
    const QSignalBlocker whileFilling(m_grid);
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    // These texts are parsed back and compared with the stored lines, so they need enough digits
    // to return the same values: a quantity of 0.125 would not survive two decimals.
    const QString texts[] = {line.description, DisplayNumber(line.price.ToDouble(), 2), FormatNumber(line.quantity, 6)};
    for (int column = 0; column < kColumnCount; ++column) {
        auto* cell = new QTableWidgetItem(texts[column]);
        if (column != kDescriptionColumn)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row, column, cell);
    }
}

std::vector<przextra> CDlgPrezziSheet::ExtraLines() const
{
    std::vector<przextra> lines;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // Read through the model because item() is null for a cell that has no item, while the
        // index just gives an empty text. A text that is not a number counts as 0.
        const auto text = [&](int column) { return m_grid->model()->index(row, column).data().toString(); };
        lines.push_back({text(kDescriptionColumn), DoubleToCurrency(ParseNumber(text(kPriceColumn)).value_or(0)),
                         ParseNumber(text(kQuantityColumn)).value_or(0)});
    }
    return lines;
}

void CDlgPrezziSheet::StoreExtraLines()
{
    m_grid->setCurrentIndex({}); // ends the edit of a cell
    // Compared first, so that pricing again without a change does not mark the offer as edited.
    if (std::vector<przextra> lines = ExtraLines(); lines != m_offer.extraPrices) {
        m_offer.extraPrices = std::move(lines);
        m_offer.MarkEdited();
    }
}

void CDlgPrezziSheet::StoreTerms()
{
    UnitRow& unit = m_offer.unit;
    // The copy tells a real change from writing the same values again; only the former marks the
    // offer as edited.
    const UnitRow before = unit;
    // Without a selection, as with an empty currency list, the unit keeps the currency it has.
    if (m_currencies.SelectedIndex() >= 0)
        unit.IDValuta = m_currencies.GetSelectedID();
    unit.cambio = m_rate;
    unit.Sconto = m_discount;
    unit.MOLTSELL = m_margin;
    if (unit != before)
        m_offer.MarkEdited();
    StoreExtraLines();
}

void CDlgPrezziSheet::OnCalcola()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, exceptions included; override cursors are stacked, so
    // each one set needs its own restore.
    const auto restoreCursor = qScopeGuard(QGuiApplication::restoreOverrideCursor);
    StoreTerms();
    m_document.UpdateAllViews({Hint::PriceComputed});
    // repaint() draws at once. The run keeps the event loop busy, so a mere update request would
    // show nothing until it ends.
    m_offer.GetPrice({.progress = [this](const QString& section) { m_progress->SetText(section).repaint(); }});
    m_document.UpdateAllViews({Hint::PriceComputed});
    // FinishPrice() sets a discount above 100 in the unit to 0. The field has to follow, or
    // IsPriceCurrent() would stay false after the calculation.
    m_discount = m_offer.unit.Sconto;
}

// Prices again even when the price shown is current, and accepts a failed pricing too: the dialog
// closes and the unit carries the failure value.
bool CDlgPrezziSheet::OnOK()
{
    StoreTerms();
    m_offer.GetPrice();
    m_document.UpdateAllViews({Hint::PriceComputed});
    return true;
}

void CDlgPrezziSheet::reject()
{
    StoreExtraLines();
    // A unit without a price gets one before the dialog closes, on the currency, rate, discount
    // and margin it already holds, not on those in the fields.
    if (m_offer.totals.m_price.IsZero() && !m_offer.totals.priced) {
        m_offer.GetPrice();
        m_document.UpdateAllViews({Hint::PriceComputed});
    }
    FormDialog::reject();
}

bool CDlgPrezziSheet::IsPriceCurrent() const
{
    const UnitRow& unit = m_offer.unit;
    // No selection counts as unchanged, in step with StoreTerms(), which then leaves the unit's
    // currency alone.
    const bool sameCurrency = m_currencies.SelectedIndex() < 0 || m_currencies.GetSelectedID() == unit.IDValuta;
    // Exact comparison of the doubles is enough, since StoreTerms() assigns these very values.
    return sameCurrency && m_rate == unit.cambio && m_discount == unit.Sconto && m_margin == unit.MOLTSELL &&
           ExtraLines() == m_offer.extraPrices;
}

QString CDlgPrezziSheet::PriceText() const
{
    // A failed run leaves a negative value in place of the price; it is a sign, not an amount to
    // print.
    if (m_offer.totals.m_price.IsNegative())
        return UiText(txt::NoPrice);
    // The symbol belongs to the currency that the unit was priced in, which may differ from the
    // one now selected.
    const int priced = m_currencies.IndexOf(m_offer.unit.IDValuta);
    const QString symbol = priced < 0 ? QStringLiteral("$") : m_currencies[priced].row.Text("SIGLA");
    return symbol + u' ' + FormatCurrency(m_offer.totals.m_price);
}

QString CDlgPrezziSheet::ListPriceText() const
{
    // Without a discount it is rounded up as the unit's price is at the end of the pricing, so that it is the price
    // that the offer prints. With one it keeps its cents: the price is the discount taken off that figure, rounded.
    const Money list = std::max(m_offer.totals.m_listPrice, Money());
    // A list price of 1234.20 becomes 1235 without a discount and stays 1234.20 with one.
    return FormatPrice(m_offer.GetSiglaValutaPrezzi(), m_offer.unit.Sconto > 0 ? list : pricing::RoundUpPrice(list));
}
