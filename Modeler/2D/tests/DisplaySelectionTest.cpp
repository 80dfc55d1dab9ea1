/*
 * Checks that expanding a selection of display primitives lists an entity once, whether it was
 * picked itself or through a group, with nested groups kept whole or opened on request.
 */
#include "DisplaySelection.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "Collections.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DisplaySelection, GroupsStandForTheirChildrenEachEntityOnce)
{
    CDR2D_DisplayList list;
    CDR2D_Line a, b, c;
    CDR2D_Dimension dimension;
    CDR2D_Group nested, group;
    nested.AddChild(&b);
    group.AddChild(&a);
    group.AddChild(&nested);
    group.AddChild(&dimension);
    for (CDR2D_Entity* pEntity : std::initializer_list<CDR2D_Entity*>{&a, &b, &c, &dimension, &nested, &group})
        pEntity->AddToDisplayList(&list);

    CObList selection;
    // The group is picked before two of its own children, so &a and &dimension come up a second
    // time and must not be listed again. Expected order: c, then what the group holds in child
    // order.
    for (CDR2D_Entity* pEntity : std::initializer_list<CDR2D_Entity*>{&c, &group, &a, &dimension})
        selection.AddTail(pEntity->GetDisplayPrim());

    const struct {
        const char* name;
        int nested;
        CDR2D_EntityList expected;
    } cases[] = {
        {"nested groups as wholes", 0, {&c, &a, &nested, &dimension}},
        {"nested groups expanded", 1, {&c, &a, &b, &dimension}},
    };
    for (const auto& t : cases) {
        CDR2D_EntityList entities;
        EXPECT_EQ(ExpandDisplaySelection(selection, entities, t.nested), 1) << t.name;
        EXPECT_EQ(entities, t.expected) << t.name;
    }
    CDR2D_EntityList none;
    EXPECT_EQ(ExpandDisplaySelection(CObList(), none, 1), 0);
    EXPECT_TRUE(none.empty());

    // The children are locals, so they are taken out of their groups before any destructor runs.
    group.RemoveChild(&a);
    group.RemoveChild(&nested);
    group.RemoveChild(&dimension);
    nested.RemoveChild(&b);
}
