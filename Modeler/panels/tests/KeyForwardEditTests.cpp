// The edit that hands blanks and "=" to its parent: what it keeps and what the parent hears, with the
// character's repeat count and flags.
#include "CharParent.h"
#include "KeyForwardEdit.h"
#include "PanelFixture.h"

#include <vector>

namespace {

class KeyForwardEditTest : public PanelTest {};

}  // namespace

TEST_F(KeyForwardEditTest, HandsBlanksAndEqualsToItsParentAndKeepsTheRest)
{
    auto* parent = new CharParent;
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "forward", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    CKeyForwardEdit edit;
    ASSERT_TRUE(AfxCreateControl(edit, "EDIT", "", WS_CHILD | WS_VISIBLE, RECT{10, 10, 150, 30}, parent, 4103));
    struct Case {
        UINT ch;
        UINT repeat, flags;
        const char* text;   // the edit's text afterwards
        bool handed;
    };
    const Case kCases[] = {
        {'1', 1, 0x02, "1", false},  {'2', 1, 0, "12", false},   {'=', 3, 0x0D, "12", true},
        {' ', 1, 0x39, "12", true},  {'+', 1, 0, "12+", false},  {'a', 1, 0, "12+a", false},
        {',', 1, 0, "12+a,", false}, {'\b', 1, 0, "12+a", false},
    };
    for (const Case& c : kCases) {
        parent->chars.clear();
        edit.SendMessage(WM_CHAR, c.ch, MAKELPARAM(int(c.repeat), int(c.flags)));
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(text, c.text) << int(c.ch);
        const std::vector<CharParent::Char> expected =
            c.handed ? std::vector<CharParent::Char>{{c.ch, c.repeat, c.flags}} : std::vector<CharParent::Char>{};
        EXPECT_EQ(parent->chars, expected) << int(c.ch);
    }
    parent->DestroyWindow();
}
