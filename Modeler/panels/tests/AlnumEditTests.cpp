// The letter-and-digit edit: what it takes, what it refuses with a beep and what it hands to its parent.
#include "AlnumEdit.h"
#include "CharParent.h"
#include "PanelFixture.h"

namespace {

class AlnumEditTest : public PanelTest {};

}  // namespace

TEST_F(AlnumEditTest, TakesLettersDigitsSignsAndHandsBlanksToItsParent)
{
    // Not deleted here: a CFrameWnd deletes itself once its window is destroyed, which
    // DestroyWindow below brings about.
    auto* parent = new CharParent;
    ASSERT_TRUE(parent->CreateEx(0, nullptr, "alnum", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    CAlnumEdit edit;
    ASSERT_TRUE(AfxCreateControl(edit, "EDIT", "", WS_CHILD | WS_VISIBLE, RECT{10, 10, 150, 30}, parent, 4102));
    struct Case {
        UINT ch;
        const char* text;   // the edit's text afterwards
        bool beep;
        bool handed;
    };
    const Case kCases[] = {
        {'a', "a", false, false}, {'7', "a7", false, false}, {'-', "a7-", false, false},
        {'.', "a7-.", false, false}, {'+', "a7-.+", false, false}, {'/', "a7-.+", true, false},
        {' ', "a7-.+", false, true}, {',', "a7-.+", false, true},
    };
    // The edit keeps its text from case to case, so the order matters: after 'a', '7' and '-' it
    // reads "a7-". The message log and the parent's characters are cleared, so they show the
    // current character alone.
    for (const Case& c : kCases) {
        messages.Clear();
        parent->chars.clear();
        edit.SendMessage(WM_CHAR, c.ch, 1);
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(text, c.text) << char(c.ch);
        const bool beeped = !messages.Messages().empty() && messages.Messages()[0].beep;
        EXPECT_EQ(beeped, c.beep) << char(c.ch);
        std::vector<UINT> handed;
        for (const CharParent::Char& one : parent->chars) handed.push_back(one.ch);
        // Comparing whole lists also proves that a blank or comma is handed over exactly once and
        // that the other characters are not handed over at all.
        EXPECT_EQ(handed, c.handed ? std::vector<UINT>{c.ch} : std::vector<UINT>{}) << char(c.ch);
    }
    parent->DestroyWindow();
}
