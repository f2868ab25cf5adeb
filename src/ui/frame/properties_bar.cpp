#include "ui/frame/properties_bar.h"

#include "core/config.h"
#include "core/format.h"
#include "model/catalogue/series.h"
#include "model/offer/document.h"
#include "model/offer/unit_summary.h"
#include "model/ratings/ecodesign.h"
#include "ui/controls/caption.h"
#include "ui/controls/look.h"
#include "ui/controls/wheel_focus.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace {

using PaneRows = QList<QTreeWidgetItem*>;

constexpr TextId kPaneTitle{907060};
constexpr TextId kProject{190120};
constexpr TextId kCustomer{27010};
constexpr TextId kUnitReference{27050};
constexpr TextId kAbsorbedPower{102302};
constexpr TextId kSupply{44000};
constexpr TextId kReturn{44010};
constexpr TextId kSoundPressure{256981};
constexpr TextId kApplication{26457};
constexpr TextId kEcodesign{911115};
constexpr TextId kErpLevel{911079};
constexpr TextId kErp2018{911127};
constexpr TextId kErp2016{911128};
constexpr TextId kNotCompliant{911129};
constexpr TextId kUnitKind{911082};
constexpr TextId kNonResidential{911101};
constexpr TextId kKindAndFlow{932012};
constexpr TextId kUnidirectional{911102};
constexpr TextId kBidirectional{911103};
constexpr TextId kRecoveryEfficiency{911116};
constexpr TextId kLimit2016{911117};
constexpr TextId kLimit2018{911118};
constexpr TextId kInternalSfp{911119};
constexpr TextId kFanEfficiency{3000936};
constexpr TextId kFanMinimum2016{911125};
constexpr TextId kFanMinimum2018{911126};

constexpr QColor kCompliant{0, 128, 0};
constexpr int kPaneCharacters = 52;  ///< the longest Italian name with its value, such as an absorbed power
constexpr int kValueCharacters = 18; ///< a value's room beside the names, such as "1033,99 W/(m³/s)"
constexpr int kValuePadding = 8;     ///< what an item leaves beside its text

/// A row of a group, made apart from the tree: the group takes all its rows at once.
void AddProperty(PaneRows& rows, const QString& name, const QString& value, const QColor& colour = look::kText)
{
    auto* item = rows.emplace_back(new QTreeWidgetItem({name, value}));
    item->setForeground(0, look::kMutedText);
    item->setForeground(1, colour);
    item->setToolTip(0, name);
    item->setToolTip(1, "<qt>" + value.toHtmlEscaped());
}

/// Gives a row the height of its value wrapped to the width of its column, which a tree does not work out itself.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeView& tree) : QStyledItemDelegate(&tree), m_tree(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int width = m_tree.header()->sectionSize(index.column()) - kTextPadding;
        if (width <= 0)
            return size;
        const QString text = index.data(Qt::DisplayRole).toString();
        const int height =
            option.fontMetrics.boundingRect(QRect(0, 0, width, kTallest), Qt::TextWordWrap, text).height();
        size.setHeight(std::max(size.height(), height + kTextPadding / 2));
        return size;
    }

private:
    static constexpr int kTextPadding = 8;
    static constexpr int kTallest = 1000;
    QTreeView& m_tree;
};

} // namespace

CWorkspacePropsBar::CWorkspacePropsBar(CZELDoc& document, QWidget* parent)
    : QDockWidget(parent), m_document(document), m_list(new QTreeWidget(this))
{
    setObjectName("propertiesPane");
    m_list->setObjectName("properties");
    m_list->setMinimumWidth(kPaneCharacters * fontMetrics().averageCharWidth());
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setIndentation(look::kMargin + look::kRowSpacing);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    // A long customer's name or unit reference goes on in a second line rather than being cut.
    m_list->setWordWrap(true);
    m_list->setUniformRowHeights(false);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setItemDelegate(new WrappingDelegate(*m_list));
    setWidget(m_list);

    m_project = AddGroup(kProject);
    m_application = AddGroup(kApplication);
    m_ecodesign = AddGroup(kEcodesign);
    m_choice = new QTreeWidgetItem(m_application);
    // Once all rows are in: the tree lays itself out at each span given after rows were added.
    for (QTreeWidgetItem* spanned : {m_project, m_application, m_ecodesign, m_choice})
        spanned->setFirstColumnSpanned(true);
    // The names' column takes the width of the names in sight, as the rows change or a group opens or closes. The
    // header sizing it to its contents would measure every row again at each of the window's layouts.
    for (const auto signal : {&QTreeView::expanded, &QTreeView::collapsed})
        connect(m_list, signal, this, [this] { m_list->resizeColumnToContents(0); });
}

QTreeWidgetItem* CWorkspacePropsBar::AddGroup(TextId name)
{
    auto* group = new QTreeWidgetItem(m_list);
    QFont bold = font();
    bold.setBold(true);
    group->setData(0, Qt::UserRole, static_cast<int>(name));
    group->setFont(0, bold);
    group->setForeground(0, look::kAccent);
    // Before the tree is laid out, only remembered.
    group->setExpanded(true);
    return group;
}

/// Made when a unit first has a choice of application: many brands and series never show it.
QComboBox& CWorkspacePropsBar::Applications()
{
    if (!m_applications) {
        m_applications = new QComboBox(m_list->viewport());
        m_applications->setObjectName("application");
        m_list->setItemWidget(m_choice, 0, m_applications);
        connect(m_applications, &QComboBox::activated, this, &CWorkspacePropsBar::OnApplicationChosen);
        WheelOnlyWithFocus(*m_applications);
    }
    return *m_applications;
}

void CWorkspacePropsBar::FillProperties()
{
    const COffer& offer = m_document.Offer();
    const bool calculated = offer.GetSectionCount() > 0 && offer.CheckSezioni();
    setWindowTitle(UiText(kPaneTitle));
    // A group's rows go in at once: while the tree holds the application's list, it lays itself out anew for every
    // row added or taken away.
    const auto replaceRows = [](QTreeWidgetItem& group, const PaneRows& rows) {
        qDeleteAll(group.takeChildren());
        group.addChildren(rows);
    };
    replaceRows(*m_project, ProjectRows(calculated));
    FillApplication();
    m_ecodesign->setHidden(!calculated || !offer.unit.ECODESIGN);
    replaceRows(*m_ecodesign, m_ecodesign->isHidden() ? PaneRows() : EcodesignRows());
    // After the rows, which have the tree laid out again anyway: a group renamed before would be measured at once.
    for (QTreeWidgetItem* group : {m_project, m_application, m_ecodesign})
        group->setText(0, UiText(TextId{group->data(0, Qt::UserRole).toInt()}));
    // The rows take the height of their wrapped values only once the columns have their widths; once for all the
    // refreshes of one event, such as those of an offer opened.
    if (std::exchange(m_sizingDue, true))
        return;
    QTimer::singleShot(0, m_list, [this] {
        m_sizingDue = false;
        KeepRoomForTheValues();
        m_list->doItemsLayout();
    });
}

// The names' column takes the width of the longest name, and the pane widens so that the values beside it keep theirs
// rather than running past its right edge.
void CWorkspacePropsBar::KeepRoomForTheValues()
{
    const QFontMetrics metrics = m_list->fontMetrics();
    int values = 0;
    for (QTreeWidgetItemIterator item(m_list); *item; ++item)
        values = std::max(values, metrics.horizontalAdvance((*item)->text(1)));
    values = std::min(values, kValueCharacters * metrics.averageCharWidth()) + kValuePadding;
    m_list->resizeColumnToContents(0);
    const int frames = 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width();
    m_list->setMinimumWidth(
        std::max(kPaneCharacters * fontMetrics().averageCharWidth(), m_list->columnWidth(0) + values + frames));
}

PaneRows CWorkspacePropsBar::ProjectRows(bool calculated) const
{
    const COffer& offer = m_document.Offer();
    PaneRows rows;
    AddProperty(rows, UiText(kCustomer), offer.header.Cliente);
    AddProperty(rows, UiText(kUnitReference), offer.unit.RIFERIMENTO);
    if (!calculated)
        return rows;

    const UnitSummary summary = SummariseUnit(offer);
    const auto addPower = [&rows](TextId line, double power) {
        if (power > 0)
            AddProperty(rows, UiText(kAbsorbedPower) + " - " + UiText(line), DisplayText(Format("%.2f kW", power)));
    };
    addPower(kSupply, summary.supplyFanPower);
    if (offer.unit.PosRipresa != kNoSection)
        addPower(kReturn, summary.returnFanPower);
    if (summary.soundPressure > 0)
        AddProperty(rows, UiText(kSoundPressure), DisplayText(Format("%.0f dB(A)", summary.soundPressure)));
    return rows;
}

void CWorkspacePropsBar::FillApplication()
{
    const UnitRow& unit = m_document.Offer().unit;
    m_application->setHidden(unit.SERIEMAC > catalogue::kModularSeries || GetConfigInt("ECODESIGN") != 1);
    if (m_application->isHidden())
        return;
    QComboBox& choice = Applications();
    choice.clear();
    for (const catalogue::Application& application : catalogue::Applications())
        choice.addItem(UiText(application.nameText), application.id);
    choice.setCurrentIndex(unit.ECO_TIPOUTA);
}

PaneRows CWorkspacePropsBar::EcodesignRows() const
{
    COffer& offer = m_document.Offer();
    PaneRows rows;
    const auto addIfKnown = [&rows](TextId name, const char* format, double value) {
        if (value > 0)
            AddProperty(rows, UiText(name), DisplayText(Format(format, value)));
    };
    const ErpTier tier = ErpTierMet(offer);
    const TextId verdict = tier == ErpTier::None ? kNotCompliant : tier == ErpTier::Of2018 ? kErp2018 : kErp2016;
    AddProperty(rows, UiText(kErpLevel), UiText(verdict), tier == ErpTier::None ? look::kAlert : kCompliant);

    const bool isBidirectional = IsUnitaBidirezionale(offer);
    const TierCheck first = VerificaEcodesign2016(offer);
    AddProperty(rows, UiText(kUnitKind),
                Format(UiText(kKindAndFlow), UiText(kNonResidential),
                       UiText(isBidirectional ? kBidirectional : kUnidirectional)));
    if (isBidirectional)
        addIfKnown(kRecoveryEfficiency, "%.2f %%", first.recoveryEfficiency);
    addIfKnown(kLimit2016, "%.2f W/(m³/s)", first.limit);
    addIfKnown(kLimit2018, "%.2f W/(m³/s)", VerificaEcodesign2018(offer).limit);

    const InternalSfp sfp = CalcolaSFPint(offer);
    AddProperty(rows, UiText(kInternalSfp),
                sfp.value > 0 ? DisplayText(Format("%.2f W/(m³/s)", sfp.value)) : "- W/(m³/s)",
                !first.passed && sfp.value > 0 ? look::kAlert : kCompliant);
    if (!isBidirectional) {
        const FanEfficiencyCheck fan = VerificaEfficienzaVentilatore(sfp.supply);
        addIfKnown(kFanEfficiency, "%.2f %%", fan.efficiency);
        addIfKnown(kFanMinimum2016, "%.2f %%", fan.minimum2016);
        addIfKnown(kFanMinimum2018, "%.2f %%", fan.minimum2018);
    }
    return rows;
}

void CWorkspacePropsBar::OnApplicationChosen(int index)
{
    COffer& offer = m_document.Offer();
    if (index < 0 || index == offer.unit.ECO_TIPOUTA)
        return;
    offer.unit.ECO_TIPOUTA = index;
    offer.unit.ECODESIGN = catalogue::Applications()[static_cast<size_t>(index)].ecodesign;
    offer.MarkEdited();
    m_document.NotifyUnitChanged();
}
