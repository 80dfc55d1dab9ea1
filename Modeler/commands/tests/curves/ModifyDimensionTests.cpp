// Modify by dimension on a real block: the alteration texts by typed value, the rebuild, and Esc taking pending
// alterations back, with the dimension display switched on and off.
#include "DialogResponder.h"
#include "Lib/Element.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerView.h"
#include "ModifyDimensionCommand.h"
#include "SolidFixture.h"

#include <string>

namespace {

class ModifyDimensionTest : public SolidFixture {
protected:
    ModifyDimensionTest() : SolidFixture(2) {}

    // The length role of the current body whose value is the length; 0 when there is none.
    static int RoleOfLength(double length)
    {
        const int body = rbBCurrent();
        for (int role = 1; role <= rbBRoleNumber(body); ++role) {
            RoleDim dimension{};
            if (rbRStatus(body, role) == 1 && rbRPCType(body, role) == 0 && rbRDimension(body, role, &dimension) &&
                dimension.kind == 16 && std::abs(dimension.value - length) < 1e-9)
                return role;
        }
        return 0;
    }

    // A block with its length roles, alone in the current body.
    void AddBlockWithRoles()
    {
        AddStone(0, 100, 50, 30);
        ClearBody();
        MakeShell("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;");
    }

    // Picks the role and answers the value panel with the typed text.
    void Alter(CModelCommand& command, int role, const char* typed)
    {
        PickElements(*command.GetArgument(0), ELEM_ROLE, {role});
        CDialogResponder responder;
        responder.Then(1047, [&](CDialogDriver& d) {
            d.Type(4101, typed);
            d.Click(IDOK);
        });
        command.NextStep(kEventLButtonUp);
        EXPECT_EQ(responder.Pending(), 0) << typed;
    }
};

TEST_F(ModifyDimensionTest, ATypedLengthAltersTheDimensionAndTheRebuildKeepsIt)
{
    const struct {
        const char* typed;
        const char* text;
        bool rebuilt;
        double volumeAfterEsc;
    } cases[] = {
        {"250", "#l{250.000000} $alter1", true, 250.0 * 50 * 30},
        // A dimension of 0 cannot be rebuilt: Esc drops it.
        {"0", "#m{1} $alter0", false, 100.0 * 50 * 30},
    };
    for (const auto& c : cases) {
        AddBlockWithRoles();
        const int role = RoleOfLength(100);
        ASSERT_NE(role, 0);
        Recording<CModifyDimensionCommand> modify(31001);
        modify.HandleEvent(m_view, kEventStart, 0, 0, 0);
        EXPECT_EQ(m_view->GetDisplaySwitch(7), 1);
        Alter(modify, role, c.typed);
        ASSERT_EQ(modify.sent.size(), 1u);
        EXPECT_NE(std::string(modify.sent[0]).find(c.text), std::string::npos) << modify.sent[0];
        if (c.rebuilt) EXPECT_STREQ(trGetLabel(trGetCurrentNode()), "長さ寸法修正");
        EXPECT_EQ(modify.GetStep(), 0);
        EXPECT_EQ(modify.OnExecute() != 0, c.rebuilt) << c.typed;
        modify.sent.clear();
        modify.OnCancel();
        EXPECT_EQ(modify.sent.empty(), c.rebuilt) << "Esc goes back only while an alteration is pending";
        EXPECT_NEAR(LastShell()[0], c.volumeAfterEsc, 1e-6) << c.typed;
        EXPECT_EQ(m_view->GetDisplaySwitch(7), 0);
    }
}

TEST_F(ModifyDimensionTest, EscTakesBackAnAlterationNotRebuilt)
{
    AddBlockWithRoles();
    const double start = LastShell()[0];
    const int role = RoleOfLength(100);
    ASSERT_NE(role, 0);
    Recording<CModifyDimensionCommand> modify(31001);
    modify.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Alter(modify, role, "250");
    ASSERT_EQ(modify.sent.size(), 1u);
    modify.OnCancel();
    ASSERT_EQ(modify.sent.size(), 2u);
    EXPECT_NE(std::string(modify.sent[1]).find("$goto"), std::string::npos) << modify.sent[1];
    EXPECT_NEAR(LastShell()[0], start, 1e-6);
    RoleDim dimension{};
    rbRDimension(rbBCurrent(), role, &dimension);
    EXPECT_NEAR(dimension.change, 0.0, 1e-9) << "no alteration pending";
    EXPECT_EQ(m_view->GetDisplaySwitch(7), 0);
}

}  // namespace
