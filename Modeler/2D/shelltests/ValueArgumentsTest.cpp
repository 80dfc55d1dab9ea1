#include "CDr2dObj.h"
#include "CValueInputWnd2D.h"
#include "DocumentFixture.h"
#include "ValueArguments.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr double kPi = 3.141592653589793;

// The command an argument serves: it counts the values it was given.
class OwnerCommand : public CRegCommand {
public:
    OwnerCommand() : CRegCommand(&g_cDr2dObj, 37563) {}
    void OnArgumentDone() override { ++done; }
    int done = 0;
};

class ValueArgumentsTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        g_cSystemSettings.m_nEntryMode = 0;
        g_cDr2dObj.PushCommand(CComKernel::kCommand, &m_owner);
    }
    void TearDown() override
    {
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.PopCommand(FALSE);
        g_cDr2dObj.PopCommand(FALSE);
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        DocumentFixture::TearDown();
    }
    // Pushes the argument, types the text into the window and confirms it; whether the argument finished.
    bool Enter(CComArgment* pArgument, const char* text)
    {
        if (g_cDr2dObj.GetCurrent() != pArgument) g_cDr2dObj.PushCommand(CComKernel::kArgument, pArgument);
        const int before = m_owner.done;
        pArgument->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);   // opens the window with an empty absolute entry
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
        return m_owner.done > before;
    }

    OwnerCommand m_owner;
    int m_unit = 0;
    int m_entryMode = 0;
};

TEST_F(ValueArgumentsTest, WholeNumbersTruncateTowardZero)
{
    int n = 7;
    CArg_Integer argument(&g_cDr2dObj, &m_owner, 37563, 20613, &n);
    const struct {
        const char* typed;
        bool finished;
        int n;
    } cases[] = {{"1e10", false, 7}, {"1,2", false, 7}, {"-3.9", true, -3}, {"3.9", true, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed;
        EXPECT_EQ(n, c.n) << c.typed;
    }
}

TEST_F(ValueArgumentsTest, RadiiAboveZeroOrFromTheCentre)
{
    const struct {
        const char* typed;
        int allowZero;
        bool finished;
        double radius;
    } cases[] = {
        {"0", 0, false, 9},     {"-5", 0, false, 9},   {"1e-7", 0, false, 9}, {"2.5", 0, true, 2.5},
        {"3,4", 0, true, 5},    {"0,0", 0, false, 9},  {"0,0", 1, true, 0},   {"-5", 1, false, 9},
        {"0", 1, true, 0},
    };
    for (const auto& c : cases) {
        double radius = 9;
        CArg_Radius argument(&g_cDr2dObj, &m_owner, 37563, 20613, &radius, CDR2D_DisplayPoint(0, 0), c.allowZero);
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed << " zero " << c.allowZero;
        EXPECT_DOUBLE_EQ(radius, c.radius) << c.typed << " zero " << c.allowZero;
        if (!c.finished) g_cDr2dObj.PopCommand(FALSE);
    }
}

TEST_F(ValueArgumentsTest, AnglesInDegreesOrTowardsAPoint)
{
    const struct {
        const char* typed;
        bool finished;
        double angle;
    } cases[] = {{"90", true, kPi / 2}, {"10,10", true, kPi / 4}, {"0,0", false, -1}, {"2*", false, -1}};
    for (const auto& c : cases) {
        double angle = -1;
        CArg_Angle argument(&g_cDr2dObj, &m_owner, 37563, 20613, &angle, CDR2D_DisplayPoint(0, 0));
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed;
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.typed;
        if (!c.finished) g_cDr2dObj.PopCommand(FALSE);
    }
}

TEST_F(ValueArgumentsTest, ListsOfDistances)
{
    // Without an active view the cursor counts as on the base, on the left of the reference direction.
    const struct {
        const char* typed;
        bool finished;
        std::vector<double> values;
        int typedFlag;
        double x, y;   // the owner's point
    } cases[] = {
        {"5;;10;", true, {5, 10}, 1, 0, 0},
        {";;", false, {}, 0, 0, 0},
        {"x;2*", false, {}, 0, 0, 0},
        {"3,4", true, {5}, 0, 3, 4},
        {"7", true, {7}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        CDR2D_DisplayPoint point(9, 9);
        std::vector<double> values {1, 2, 3};
        int typed = -1;
        CArg_DoubleArray argument(&g_cDr2dObj, &m_owner, 37563, 20613, &point, &values, &typed, CDR2D_DisplayPoint(0, 0), 1);
        EXPECT_TRUE(values.empty()) << "emptied at construction";
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed;
        EXPECT_EQ(values, c.values) << c.typed;
        EXPECT_EQ(typed, c.typedFlag) << c.typed;
        EXPECT_DOUBLE_EQ(point.GetX(), c.x) << c.typed;
        EXPECT_DOUBLE_EQ(point.GetY(), c.y) << c.typed;
        if (!c.finished) g_cDr2dObj.PopCommand(FALSE);
    }
}

}  // namespace
