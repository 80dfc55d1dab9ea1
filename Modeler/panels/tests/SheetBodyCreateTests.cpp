// The body-creation sheet: the values it hands back, the front-moving of the chosen attribute values, the
// user attributes without a label and the origin check of the picked-plane position.
#include "PanelFixture.h"
#include "panels/SheetBodyCreate2.h"
#include "stone/PartsList.h"

namespace {

// The fixture saves the global attribute format in m_saved and puts a fresh one with three body
// names in its place. The sheet reorders lists inside that global, so without the restore in
// TearDown one test's order would reach the next.
class SheetBodyCreateTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        m_saved = g_cPartsList.m_attrFormat;
        g_cPartsList.m_attrFormat = CAttributeFormat();
        g_cPartsList.m_attrFormat.m_bodyNames = {"A", "B", "C"};
    }
    void TearDown() override
    {
        g_cPartsList.m_attrFormat = m_saved;
        PanelTest::TearDown();
    }

    // Runs the sheet with empty values; the answer drives it.
    int Run(CDialogResponder::Answer answer)
    {
        responder.Then(36300, std::move(answer));
        CSheetBodyCreate2 sheet(36300);
        // The members go in as start values and hold the sheet's results afterwards, so the tests
        // set them before Run and check them after it.
        return sheet.DoModalWith(name, material, user1, user2, layer, position, reverse, origin, nullptr);
    }

    // The cast to a reference throws when the dialog is not a property sheet, so a wrong dialog
    // cannot pass unnoticed.
    static CPropertySheet& Sheet(CDialogDriver& d) { return dynamic_cast<CPropertySheet&>(d.Dialog()); }

    CString name, material, user1, user2;
    int layer = 4, position = 0, reverse = 0, origin = 0;
    CAttributeFormat m_saved;
};

TEST_F(SheetBodyCreateTest, AChosenNameMovesToTheFrontAndATypedOneLeavesTheList)
{
    // Row 2 of A, B, C returns C and leaves C, A, B; row 0 is already in front and changes
    // nothing; a typed D is returned but not added to the list.
    const struct {
        int choose;          // the row chosen, or -1 to type
        const char* typed;
        const char* returned;
        std::vector<CString> list;
    } cases[] = {
        {2, "", "C", {"C", "A", "B"}},
        {0, "", "A", {"A", "B", "C"}},
        {-1, "D", "D", {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returned);
        // The first case leaves C, A, B behind, so the list is reset or row 0 would mean C in the
        // second case.
        g_cPartsList.m_attrFormat.m_bodyNames = {"A", "B", "C"};
        name = "";
        EXPECT_EQ(Run([&](CDialogDriver& d) {
                      if (c.choose >= 0) d.Choose(4501, c.choose);
                      else d.Type(4501, c.typed);
                      d.Click(IDOK);
                  }),
                  1);
        EXPECT_EQ(name, c.returned);
        EXPECT_EQ(g_cPartsList.m_attrFormat.m_bodyNames, c.list);
        EXPECT_EQ(layer, 4) << "without a display list the layer stays as passed";
    }
}

TEST_F(SheetBodyCreateTest, UserAttributesWithoutALabelAreDisabledAndComeBackUnchanged)
{
    g_cPartsList.m_attrFormat.m_strBodyUser2Caption = "産地";
    g_cPartsList.m_attrFormat.m_bodyUser2 = {"岡崎", "庵治"};
    user1 = "そのまま";
    EXPECT_EQ(Run([](CDialogDriver& d) {
                  EXPECT_FALSE(d.IsEnabled(4503));
                  EXPECT_TRUE(d.IsEnabled(4504));
                  EXPECT_EQ(d.Text(4002), "産地：");
                  d.Choose(4504, 1);
                  d.Click(IDOK);
              }),
              1);
    EXPECT_EQ(user1, "そのまま");
    EXPECT_EQ(user2, "庵治");
    EXPECT_EQ(g_cPartsList.m_attrFormat.m_bodyUser2, (std::vector<CString>{"庵治", "岡崎"}));
}

TEST_F(SheetBodyCreateTest, ThePickedPlaneDisablesTheOriginCheckYetReturnsItsState)
{
    // Starting from 1 matters: with 0, a state lost through the disabled check box would look the
    // same as one kept.
    origin = 1;
    EXPECT_EQ(Run([](CDialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "初期グループ");
                  ASSERT_TRUE(Sheet(d).SetActivePage(1));
                  EXPECT_EQ(d.Check(5207), BST_CHECKED);
                  EXPECT_TRUE(d.IsEnabled(5220));
                  // Position 0 checks 5207, so 5210 stands for 5210 - 5207 = 3, the position
                  // expected below.
                  d.Click(5210);
                  EXPECT_FALSE(d.IsEnabled(5220));
                  d.Click(5219);
                  d.Click(IDOK);
              }),
              1);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(reverse, 1);
    EXPECT_EQ(origin, 1);
}

TEST_F(SheetBodyCreateTest, CancelChangesNothing)
{
    name = "竿石";
    EXPECT_EQ(Run([](CDialogDriver& d) {
                  d.Choose(4501, 2);
                  ASSERT_TRUE(Sheet(d).SetActivePage(1));
                  // Both pages are changed before the cancel, so the checks below cover the name
                  // as well as the position.
                  d.Click(5209);
                  d.Click(IDCANCEL);
              }),
              2);
    EXPECT_EQ(name, "竿石");
    EXPECT_EQ(position, 0);
    EXPECT_EQ(g_cPartsList.m_attrFormat.m_bodyNames, (std::vector<CString>{"A", "B", "C"}));
}

}  // namespace
