// The list typed in place: a text its column cannot read as its number is refused, naming the column, and stays in
// the open edit; a text it reads, and any text of a column of texts, is stored as before.
#include "ControlFixture.h"
#include "panels/EditableListCtrl.h"
#include "stone/StoneAttr.h"

#include <vector>

namespace {

class EditableListTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ASSERT_TRUE(AfxCreateControl(list, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 380, 200},
                                     parent, 4601));
        list.InsertColumn(0, "番号", LVCFMT_RIGHT, 60);
        list.InsertColumn(1, "部材名称", LVCFMT_LEFT, 120);
        for (int row = 0; row < 2; ++row) {
            parts[row].m_nNumber = row + 3;
            list.InsertItem(row, FormatString("%d", row + 3).c_str());
            list.SetItemText(row, 1, "竿石");
            list.SetItemData(row, DWORD_PTR(&parts[row]));
        }
    }
    void TearDown() override
    {
        list.EndEdit(FALSE);
        ControlTest::TearDown();
    }

    // The text typed into the first row's cell of the column and Enter pressed there.
    void TypeAndEnter(int column, const char* text)
    {
        list.m_nEditColumn = column;
        list.m_nEditRow = 0;
        list.BeginEdit();
        ASSERT_TRUE(list.IsEditing());
        list.GetCellEdit()->SetWindowText(text);
        MSG enter{};
        enter.hwnd = list.GetCellEdit()->m_hWnd;
        enter.message = WM_KEYDOWN;
        enter.wParam = VK_RETURN;
        EXPECT_TRUE(list.HandleEditKey(&enter));
    }

    CEditableListCtrl list;
    CStoneAttr parts[2];
};

// The part number of column 0 takes one whole number, blanks around it allowed; an empty cell is a part without
// a number, as the list shows one.
TEST_F(EditableListTest, ThePartNumberTakesOneWholeNumber)
{
    const struct {
        const char* typed;
        bool taken;
        int number;   // the row's part number afterwards
    } cases[] = {
        {"abc", false, 3}, {"1,5", false, 3}, {"12mm", false, 3}, {"", true, 0},      {" 7 ", true, 7},
        {"-3.5", false, 3}, {"1e3", false, 3}, {"nan", false, 3}, {"inf", false, 3}, {"-4", true, -4},
        {"99999999999", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        list.SetItemText(0, 0, "3");
        parts[0].m_nNumber = 3;
        TypeAndEnter(0, c.typed);
        EXPECT_EQ(parts[0].m_nNumber, c.number);
        if (c.taken) {
            EXPECT_TRUE(messages.Texts().empty());
            EXPECT_EQ(list.GetItemText(0, 0), CString(c.typed));
            EXPECT_EQ(list.m_nEditRow, 1) << "the next row is open";
        } else {
            EXPECT_EQ(messages.Texts(), std::vector<CString>{"「番号」に整数を入力してください。"});
            EXPECT_EQ(list.GetItemText(0, 0), CString("3")) << "the cell keeps its number";
            ASSERT_TRUE(list.IsEditing());
            EXPECT_EQ(list.m_nEditRow, 0) << "the edit stays on its row";
            CString shown;
            list.GetCellEdit()->GetWindowText(shown);
            EXPECT_EQ(shown, CString(c.typed));
            int start = -1, end = -1;
            list.GetCellEdit()->GetSel(start, end);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, int(shown.size())) << "with its text selected";
        }
        list.EndEdit(FALSE);
    }
}

// A click on another row with a refused text open keeps the edit where it is; a column of texts takes any text.
TEST_F(EditableListTest, AClickElsewhereKeepsARefusedTextAndATextColumnTakesAny)
{
    parent->ShowWindow(SW_SHOW);
    TypeAndEnter(0, "二");
    messages.Clear();
    RECT other{};
    ASSERT_TRUE(list.GetCellRect(1, 0, &other));
    AfxUserMouseOnRows(list, WM_LBUTTONDOWN, POINT{(other.left + other.right) / 2, (other.top + other.bottom) / 2});
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"「番号」に整数を入力してください。"});
    ASSERT_TRUE(list.IsEditing());
    EXPECT_EQ(list.m_nEditRow, 0);
    list.EndEdit(FALSE);
    EXPECT_EQ(parts[0].m_nNumber, 3);

    messages.Clear();
    TypeAndEnter(1, "abc");
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(list.GetItemText(0, 1), CString("abc"));
    EXPECT_EQ(parts[0].m_nNumber, 3) << "only column 0 is the part number";
}

}  // namespace
