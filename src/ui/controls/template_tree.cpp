/*
 * Builds a tree from the template database: one root, a node per offer and below it a UnitNode per
 * unit. FillTree() stores a unit's ids and flags in its node, and CurrentUnit() reads them back
 * from the current item, so a selection needs no query.
 */
#include "ui/controls/template_tree.h"

#include "core/database.h"
#include "ui/controls/look.h"

namespace {

constexpr TextId kTemplates{400080};

class UnitNode : public QTreeWidgetItem {
public:
    UnitNode(QTreeWidgetItem* offer, const QString& text, CTemplateTree::Unit unit)
        : QTreeWidgetItem(offer, {text}, UserType), unit(unit)
    {
        setIcon(0, Icon("unit"));
    }

    const CTemplateTree::Unit unit;
};

} // namespace

CTemplateTree::CTemplateTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
}

void CTemplateTree::FillTree()
{
    clear();
    auto* root = new QTreeWidgetItem(this, {UiText(kTemplates)});
    // Two offers of one client stay separate nodes with the same label, in order of IDOFFER.
    const Rows offers = CDBTemplate().OpenQuery("SELECT IDOFFER, CLIENTE FROM OFFERTE ORDER BY CLIENTE, IDOFFER");
    root->setIcon(0, Icon(offers.empty() ? "folder" : "offer-open"));
    if (offers.empty())
        return;

    for (const Row& offer : offers) {
        auto* node = new QTreeWidgetItem(root, {offer.Text("CLIENTE")});
        node->setIcon(0, Icon("folder"));
        const int id = offer.Int("IDOFFER");
        // One query per offer: 20 offers take 21 with the one above. EXISTS yields 1 when at least
        // one section of the unit has TOPVV = 1. The values in braces must follow the field order
        // of Unit.
        for (const Row& unit : CDBTemplate().OpenQuery(
                 "SELECT R.IDOFFERRIGHE, R.RIFERIMENTO, R.posRipresa, R.SERIEMAC, "
                 "EXISTS (SELECT 1 FROM OFFERTA_SEZIONI S WHERE S.IDOFFERRIGHE = R.IDOFFERRIGHE AND S.TOPVV = 1) "
                 "AS UPPERROW FROM OFFERTE_RIGHE R WHERE R.IDOFFER = ? ORDER BY R.RIFERIMENTO, R.IDOFFERRIGHE",
                 {id}))
            new UnitNode(node, unit.Text("RIFERIMENTO"),
                         {id, unit.Int("IDOFFERRIGHE"), unit.Int("posRipresa"), unit.Int("SERIEMAC", -1),
                          unit.Bool("UPPERROW")});
    }
    expandAll();
    setCurrentItem(root);
}

std::optional<CTemplateTree::Unit> CTemplateTree::CurrentUnit() const
{
    // The cast gives null for the root, for an offer and when there is no current item.
    const auto* node = dynamic_cast<const UnitNode*>(currentItem());
    return node ? std::optional(node->unit) : std::nullopt;
}
