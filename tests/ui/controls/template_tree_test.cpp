#include "ui/controls/template_tree.h"

#include "core/database.h"
#include "support/sample_test.h"

namespace {

using TemplateTree = SampleTest;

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
    EXPECT_FALSE(tree.CurrentUnit());
    ASSERT_EQ(tree.topLevelItem(0)->childCount(), 2);
    const QTreeWidgetItem* offices = tree.topLevelItem(0)->child(1);
    tree.setCurrentItem(offices->child(1));
    ASSERT_TRUE(tree.CurrentUnit());
    EXPECT_EQ(tree.CurrentUnit()->IDOFFER, 901);
    EXPECT_EQ(tree.CurrentUnit()->IDOFFERRIGHE, 70000);
    EXPECT_EQ(tree.CurrentUnit()->posRipresa, 3);
    tree.setCurrentItem(offices->child(0));
    EXPECT_EQ(tree.CurrentUnit()->posRipresa, -1);
}

} // namespace
