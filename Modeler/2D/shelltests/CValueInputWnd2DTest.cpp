#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDr2dObj.h"
#include "2D/CValueInputWnd2D.h"
#include "DocumentFixture.h"
#include "Resources.h"

#include <gtest/gtest.h>

namespace {

// The current object of the switchboard, counting the entries it is given.
class TypedEntryArgument : public CComArgment {
public:
    explicit TypedEntryArgument(CDr2dObj* pObj) : CComArgment(pObj, nullptr, 37561, 20613) {}
    void OnTypedEntry() override { ++typed; }
    void OnInputBoxFocus(BOOL bFocus) override { focus = bFocus; }
    int typed = 0;
    int focus = -1;
};

class ValueInputWnd2DTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        g_cSystemSettings.m_nEntryMode = 0;
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        g_cDr2dObj.m_pActiveList = &m_list;
        g_cDr2dObj.PushCommand(CComKernel::kArgument, &m_argument);
    }
    void TearDown() override
    {
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.PopCommand(FALSE);
        g_cDr2dObj.m_pActiveList = nullptr;
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        DocumentFixture::TearDown();
    }
    void Type(const char* text)
    {
        for (const char* p = text; *p; ++p) {
            const UINT ch = UINT((unsigned char)*p);
            if (CWnd* box = g_wndValueInput2D.IsOpen() ? g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox) : nullptr)
                box->SendMessage(WM_CHAR, ch, 1);
            else
                EXPECT_EQ(g_wndValueInput2D.OnKeyChar(ch, 1, 0), 1);
        }
    }

    CDR2D_DisplayList m_list;
    TypedEntryArgument m_argument {&g_cDr2dObj};
    int m_entryMode = 0;
    int m_unit = 0;
};

TEST_F(ValueInputWnd2DTest, TypedPointsAreMeasuredFromTheOrigin)
{
    m_list.SetGridOrigin(100, 50);
    const struct {
        const char* typed;
        double x, y;
    } cases[] = {
        {"10,20", 110, 70},
        {"+5,0", 15, 10},   // relative to the base (10, 10), whatever the origin
    };
    for (const auto& c : cases) {
        g_wndValueInput2D.SetPointText(10, 10);
        Type(c.typed);
        double x = 0, y = 0;
        EXPECT_EQ(g_wndValueInput2D.GetPoint(&x, &y), 2) << c.typed;
        EXPECT_DOUBLE_EQ(x, c.x) << c.typed;
        EXPECT_DOUBLE_EQ(y, c.y) << c.typed;
    }
}

TEST_F(ValueInputWnd2DTest, LengthsInTheInputUnitAndAnglesInDegrees)
{
    g_cDr2dObj.SetInputUnit(2);   // centimetres
    g_wndValueInput2D.SetValueText(25.0);
    g_wndValueInput2D.ShowEntry(TRUE);
    CString text;
    g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)->GetWindowText(text);
    EXPECT_EQ(text, "2.500");
    double value = 0;
    EXPECT_EQ(g_wndValueInput2D.GetValue(&value), 1);
    EXPECT_DOUBLE_EQ(value, 25.0);
    Type("90");
    EXPECT_EQ(g_wndValueInput2D.GetAngle(&value), 1);
    EXPECT_DOUBLE_EQ(value, 3.141592653589793 / 2);
    Type("1e10");
    int n = 7;
    EXPECT_EQ(g_wndValueInput2D.GetInteger(&n), 0);
    EXPECT_EQ(n, 7);
}

TEST_F(ValueInputWnd2DTest, AConfirmedEntryGoesToTheCurrentObject)
{
    g_wndValueInput2D.SetPrompt(20613);
    Type("12");
    CString title;
    g_wndValueInput2D.GetWindowText(title);
    CString prompt;
    AfxLoadString(20613, prompt);
    EXPECT_EQ(title, prompt);
    g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(m_argument.typed, 1);
    EXPECT_FALSE(g_wndValueInput2D.IsOpen());
    EXPECT_EQ(g_wndValueInput2D.GetEntryKind(), 1);
}

}  // namespace
