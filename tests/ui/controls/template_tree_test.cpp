/*
 * Fills the tree from a templates database whose offers and units each test writes first, then
 * selects items and reads the unit behind them. The first item at the top level holds the offers,
 * and each offer holds its units. The tree is filled again after an edit to see the new rows.
 */
#include "ui/controls/template_tree.h"

#include "core/database.h"
#include "support/sample_test.h"

namespace {

using TemplateTree = SampleTest;

// The unit ids are above 65535 on purpose: cut to 16 bits, 70000 would come back as 4464.
TEST_F(TemplateTree, KeepsTheWholeUnitId)
{
    Edit(CDBTemplate(), "DELETE FROM OFFERTE");
    CTemplateTree tree;
    tree.FillTree();
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(tree.currentItem(), nullptr);

    Edit(CDBTemplate(), "INSERT INTO OFFERTE (IDOFFER, CLIENTE) VALUES (901, 'Uffici'), (902, 'Ospedali')");
    Edit(CDBTemplate(), "INSERT INTO OFFERTE_RIGHE (IDOFFERRIGHE, IDOFFER, RIFERIMENTO, posRipresa) "
                        "VALUES (70000, 901, 'Con recupero', 3), (70001, 901, 'Aria primaria', -1)");
    tree.FillTree();
    // Filling the tree selects nothing, so there is no current unit until an item is chosen.
    EXPECT_FALSE(tree.CurrentUnit());
    ASSERT_EQ(tree.topLevelItem(0)->childCount(), 2);
    // The items are expected by name, not in the order of insertion: Ospedali comes before Uffici,
    // and Aria primaria before Con recupero. Unit 70000, inserted first, is therefore the second
    // child.
    const QTreeWidgetItem* offices = tree.topLevelItem(0)->child(1);
    tree.setCurrentItem(offices->child(1));
    ASSERT_TRUE(tree.CurrentUnit());
    EXPECT_EQ(tree.CurrentUnit()->IDOFFER, 901);
    EXPECT_EQ(tree.CurrentUnit()->IDOFFERRIGHE, 70000);
    EXPECT_EQ(tree.CurrentUnit()->posRipresa, 3);
    EXPECT_TRUE(tree.CurrentUnit()->HasReturnLine());
    tree.setCurrentItem(offices->child(0));
    EXPECT_EQ(tree.CurrentUnit()->posRipresa, -1);
    EXPECT_FALSE(tree.CurrentUnit()->HasReturnLine());
}

// An exhaust line on top of the supply line, joined to it by no section, is a return line too.
TEST_F(TemplateTree, AUnitWithSectionsOnTopHasAReturnLine)
{
    Edit(CDBTemplate(), "DELETE FROM OFFERTE");
    Edit(CDBTemplate(), "INSERT INTO OFFERTE (IDOFFER, CLIENTE) VALUES (901, 'Uffici')");
    Edit(CDBTemplate(), "INSERT INTO OFFERTE_RIGHE (IDOFFERRIGHE, IDOFFER, RIFERIMENTO, posRipresa) "
                        "VALUES (70000, 901, 'A', -1), (70001, 901, 'B', -1)");
    // Both units have a posRipresa of -1, so the answer can come only from TOPVV: one of the two
    // sections of unit 70000 has it set, the single section of unit 70001 does not.
    Edit(CDBTemplate(), "INSERT INTO OFFERTA_SEZIONI (IDSezOfferta, IDOfferRighe, IDSezione, Posizione, TOPVV) "
                        "VALUES (90001, 70000, 10, 1, 1), (90002, 70000, 21, 2, 0), (90003, 70001, 21, 1, 0)");
    CTemplateTree tree;
    tree.FillTree();
    const QTreeWidgetItem* offer = tree.topLevelItem(0)->child(0);
    ASSERT_EQ(offer->childCount(), 2);
    tree.setCurrentItem(offer->child(0));
    EXPECT_TRUE(tree.CurrentUnit()->HasReturnLine()) << "one section on top";
    tree.setCurrentItem(offer->child(1));
    EXPECT_FALSE(tree.CurrentUnit()->HasReturnLine());
}

} // namespace
