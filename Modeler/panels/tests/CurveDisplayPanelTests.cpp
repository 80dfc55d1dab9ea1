// The panels of the analysis displays: the OK rule of each over its count, factor, length and direction, the mode
// radios, and the length shown in the display unit and given back in millimetres.
#include "panels/DlgCurveDisplay.h"
#include "PanelFixture.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <functional>
#include <memory>

namespace {

TEST_F(PanelTest, CurveDisplayPanelsNeedACountToAHundredAndValuesAboveZero)
{
    using Make = std::function<std::unique_ptr<CDlgCurveDisplay>()>;
    // Factories and not panels, because each case needs a fresh panel of its own class behind the
    // common base.
    const Make curvature = [] { return std::make_unique<CDlgCurvatureDisplay>(); };
    const Make tangent = [] { return std::make_unique<CDlgCurvature34003>(); };
    const Make frenet = [] { return std::make_unique<CDlgAnalysis34004>(); };
    const Make principal = [] { return std::make_unique<CDlgPrincipalDirection>(); };
    // The count passes at 1 and 100 and fails at 0 and 101. Factor and length must be above zero,
    // so a length of 0.5 is enough. Text without a number fails just as a 0 does.
    const struct {
        const char* what;
        Make make;
        UINT templateId;
        // The length's edit is 4103 where 4102 holds a factor, and 4102 where there is no factor.
        int lengthId;
        const char* divide;
        const char* factor;   // none: the panel has no factor
        const char* length;
        bool enabled;
    } cases[] = {
        {"curvature at 100", curvature, IDD_CURVATURE_DISPLAY, 4103, "100", "1", "5", true},
        {"curvature at 101", curvature, IDD_CURVATURE_DISPLAY, 4103, "101", "1", "5", false},
        {"curvature at 0", curvature, IDD_CURVATURE_DISPLAY, 4103, "0", "1", "5", false},
        {"curvature without a factor", curvature, IDD_CURVATURE_DISPLAY, 4103, "1", "0", "5", false},
        {"curvature without a length", curvature, IDD_CURVATURE_DISPLAY, 4103, "1", "1", "0", false},
        {"tangent", tangent, IDD_TANGENT_DISPLAY, 4103, "1", "2", "5", true},
        {"tangent, negative factor", tangent, IDD_TANGENT_DISPLAY, 4103, "1", "-2", "5", false},
        {"Frenet", frenet, IDD_FRENET_DISPLAY, 4102, "100", nullptr, "5", true},
        {"Frenet, no number", frenet, IDD_FRENET_DISPLAY, 4102, "x", nullptr, "5", false},
        {"principal, negative length", principal, IDD_PRINCIPAL_DIRECTION, 4102, "1", nullptr, "-1", false},
        {"principal", principal, IDD_PRINCIPAL_DIRECTION, 4102, "20", nullptr, "0.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CDlgCurveDisplay> panel = c.make();
        // The step may capture by reference because it runs within the DoModalWith call of the
        // same round.
        responder.Then(c.templateId, [&](CDialogDriver& d) {
            d.Type(4101, c.divide);
            // Skipped for panels without a factor, as 4102 is their length edit.
            if (c.factor) d.Type(4102, c.factor);
            d.Type(c.lengthId, c.length);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled);
            // Cancelled even when OK is enabled, so the typed values must not reach the caller:
            // divide stays 1 although "100" was typed.
            d.Click(IDCANCEL);
        });
        int divide = 1, mode = 0;
        double factor = 1.0, length = 10.0;
        EXPECT_EQ(panel->DoModalWith(divide, factor, length, mode), IDCANCEL);
        EXPECT_EQ(divide, 1) << "a cancelled panel gives nothing back";
        EXPECT_EQ(length, 10.0);
    }
}

TEST_F(PanelTest, CurvatureDisplayShowsItsLengthInTheDisplayUnitAndItsMode)
{
    // The unit is a global setting, so it is kept here and put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early.
    const int unit = g_cSystemSettings.m_nUnitType;
    g_cSystemSettings.SetUnit(2);   // centimetres
    CDlgCurvatureDisplay panel;
    responder.Then(IDD_CURVATURE_DISPLAY, [](CDialogDriver& d) {
        // The 15 mm passed in read as 1.50 cm, and the 3 typed below comes back as 30 mm.
        EXPECT_EQ(d.Text(4103), CString("1.50"));
        // Mode 2 checks 4403, and the click on 4402 gives back mode 1: the radio is 4401 plus the
        // mode.
        EXPECT_EQ(d.Check(4403), 1);
        d.Type(4101, "7");
        d.Type(4103, "3");
        d.Click(4402);
        d.Click(IDOK);
    });
    int divide = 1, mode = 2;
    double factor = 1.0, length = 15.0;
    EXPECT_EQ(panel.DoModalWith(divide, factor, length, mode), IDOK);
    EXPECT_EQ(divide, 7);
    EXPECT_DOUBLE_EQ(length, 30.0);
    EXPECT_EQ(mode, 1);
    g_cSystemSettings.SetUnit(unit);
}

TEST_F(PanelTest, NormalDirectionPanelRefusesAZeroDirection)
{
    // A single non-zero component makes a direction, so only 0, 0, 0 is refused. The last two
    // cases have a good direction and fail on the count alone, at 101 and at 0.
    const struct {
        const char* divide;
        const char* x;
        const char* y;
        const char* z;
        bool enabled;
    } cases[] = {
        {"10", "0", "0", "1", true}, {"10", "0", "0", "0", false}, {"10", "1", "0", "0", true},
        {"101", "0", "0", "1", false}, {"0", "0", "0", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.divide << " " << c.x << c.y << c.z);
        CDlgAnalysis34013 panel;
        responder.Then(IDD_NORMAL_DIRECTION, [&](CDialogDriver& d) {
            d.Type(4101, c.divide);
            d.Type(4102, c.x);
            d.Type(4103, c.y);
            d.Type(4104, c.z);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled);
            // Ends the panel with the result that suits the case, so both return values are
            // covered.
            d.End(c.enabled ? IDOK : IDCANCEL);
        });
        int divide = 10;
        double direction[3] = {0, 0, 1};
        // Here the result is 1 or 0, where the display panels above return IDOK or IDCANCEL.
        EXPECT_EQ(panel.DoModalWith(divide, direction), c.enabled ? 1 : 0);
    }
}

}  // namespace
