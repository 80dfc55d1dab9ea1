// Soil and paving stones: the outline check after each point, the soil level below the site, the soil body
// the kernel makes from a closed outline, the paving text with the defaults and the paving panel's OK rule.
#include "CommandFixture.h"
#include "StoneCommandTesting.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "panels/DlgPavingStone.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/MirrorBody.h"
#include "OutlineCheck.h"
#include "OutlineCommands.h"
#include "stone/ShellStoneAttributes.h"

namespace {

// Turns plain number triples into CCoord values so that the tables below can list outlines as
// figures. The order is kept, and it matters: in a list given to CheckOutlinePoint the last entry
// is the new point and those before it are the outline so far.
std::vector<CCoord> Points(std::initializer_list<std::array<double, 3>> points)
{
    std::vector<CCoord> out;
    for (const auto& p : points) out.emplace_back(p[0], p[1], p[2]);
    return out;
}

TEST(OutlineCheck, EachNewPointIsDroppedRefusedAcceptedOrClosesTheOutline)
{
    // A closed outline repeats its first point at the end, here (500, 0, 0). The square spans x
    // 500 to 600 and y 0 to 100, so a segment at y 50 starting from x 400 touches its left edge at
    // 500, crosses that edge on the way to 550 and stays clear of it at 450.
    const std::vector<std::vector<CCoord>> closedSquare = {
        Points({{500, 0, 0}, {600, 0, 0}, {600, 100, 0}, {500, 100, 0}, {500, 0, 0}})};
    const struct {
        const char* what;
        std::vector<CCoord> points;
        // With inPlan the height is ignored: (100, 0, 50) after (100, 0, 0) is the same point and
        // is dropped. Without it the two differ by 50 in z and the new one is accepted.
        bool inPlan;
        bool withClosed;
        OutlinePoint expected;
    } cases[] = {
        {"first segment", Points({{0, 0, 0}, {100, 0, 0}}), true, false, OutlinePoint::accepted},
        {"same point again", Points({{0, 0, 0}, {100, 0, 0}, {100, 0, 0}}), true, false, OutlinePoint::dropped},
        {"same in plan, higher", Points({{0, 0, 0}, {100, 0, 0}, {100, 0, 50}}), true, false, OutlinePoint::dropped},
        {"higher counts in paving", Points({{0, 0, 0}, {100, 0, 0}, {100, 0, 50}}), false, false,
         OutlinePoint::accepted},
        {"back along the last segment", Points({{0, 0, 0}, {100, 0, 0}, {50, 0, 0}}), true, false,
         OutlinePoint::refused},
        {"a corner", Points({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}), true, false, OutlinePoint::accepted},
        {"crossing the first segment", Points({{0, 0, 0}, {100, 100, 0}, {100, 0, 0}, {0, 100, 0}}), true, false,
         OutlinePoint::refused},
        {"crossing an earlier segment",
         Points({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {50, 100, 0}, {50, 50, 0}, {150, 50, 0}}), true, false,
         OutlinePoint::refused},
        {"the first point again", Points({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}}), true,
         false, OutlinePoint::closes},
        {"on a closed outline", Points({{400, 50, 0}, {500, 50, 0}}), false, true, OutlinePoint::refused},
        {"across a closed outline", Points({{400, 50, 0}, {550, 50, 0}}), false, true, OutlinePoint::refused},
        {"beside a closed outline", Points({{400, 50, 0}, {450, 50, 0}}), false, true, OutlinePoint::accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckOutlinePoint(c.points, c.withClosed ? closedSquare : std::vector<std::vector<CCoord>>{},
                                    c.inPlan),
                  c.expected)
            << c.what;
}

// Recording keeps the texts the command sends in sent, which the tests read. The using declaration
// makes CheckNewPoint callable from the fixture, which has to run the check itself because it adds
// corners without mouse clicks.
class TestSoil : public Recording<CSoilCommand> {
public:
    explicit TestSoil(int id) : Recording<CSoilCommand>(id) {}
    using CSoilCommand::CheckNewPoint;
};

class TestPaving : public Recording<CPavingStoneCommand> {
public:
    explicit TestPaving(int id) : Recording<CPavingStoneCommand>(id) {}
    using CPavingStoneCommand::CheckNewPoint;
};

double Volume(int body)
{
    // Only the first of the four results, the volume, is used. The array starts at zero, so a call
    // that writes nothing gives 0 rather than garbage.
    double result[4] = {};
    raBVolume(body, 8, nullptr, result);
    return result[0];
}

class OutlineCommandTest : public CommandFixture {
protected:
    // Starts the command, gives its level point and clicks the outline's corners, checked one by one.
    template <class Command>
    void EnterOutline(Command& command, const CCoord& level, const std::vector<CCoord>& corners)
    {
        // The level point goes to argument 0 and must lead to step 1, where argument 1 collects
        // the corners. CheckNewPoint runs after each corner because it judges the newest point; a
        // last corner equal to the first closes the outline. ASSERT_EQ needs a void function and
        // leaves only this helper, not the calling test.
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        GivePoint(command, 0, level);
        ASSERT_EQ(command.GetStep(), 1);
        CPickArgument& outline = *command.GetArgument(1);
        for (const CCoord& corner : corners) {
            outline.AddPoint(corner);
            command.CheckNewPoint();
        }
    }

    CDialogResponder m_responder;
};

TEST_F(OutlineCommandTest, SoilLevelBelowTheSiteIsAskedForAgain)
{
    // A level a hair below the site (-1e-9) is treated like 0 and goes on to step 1, so rounding
    // does not refuse it. At -1.0 the message comes and the command stays at step 0, still asking
    // for the level.
    const struct {
        double z;
        int step;
        std::vector<CString> messages;
    } cases[] = {{0.0, 1, {}}, {-1e-9, 1, {}}, {-1.0, 0, {"敷地よりも高い位置を指示してください"}}};
    for (const auto& c : cases) {
        m_messages.Clear();
        TestSoil command(32713);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        GivePoint(command, 0, CCoord(0, 0, c.z));
        EXPECT_EQ(command.GetStep(), c.step) << c.z;
        EXPECT_EQ(m_messages.Texts(), c.messages) << c.z;
    }
}

TEST_F(OutlineCommandTest, AClosedSoilOutlineLeavesASoilBodyOnLayerFifteen)
{
    TestSoil command(32713);
    EnterOutline(command, CCoord(0, 0, 250), Points({{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}, {0, 800, 0}, {0, 0, 0}}));
    ASSERT_EQ(command.sent.size(), 1u);
    const std::string& text = command.sent[0];
    // Only the end of the text is compared, so the coordinates in front may be written in whatever
    // form; the layer must be set after $Soil3 has made the body.
    EXPECT_EQ(text.substr(text.size() - std::string("$Soil3 #K{15} $SetBLayer").size()), "$Soil3 #K{15} $SetBLayer");
    EXPECT_EQ(command.GetStep(), 0) << "ready for the next level";
    EXPECT_FALSE(command.HasFailed()) << text;
    int count = 0;
    // Body numbers run from 1 to the count. The search stops at the first body named 土, and 0
    // means that none was found, which the assertion below turns into a failure.
    rbMBodyNumber(rbMCurrent(), &count);
    int body = 0;
    for (int b = 1; b <= count && !body; ++b) {
        CString name, material, user1, user2;
        GetBodyStoneAttributes(b, name, material, user1, user2);
        if (name == "土") body = b;
    }
    ASSERT_GT(body, 0) << "a body named 土";
    auto* mirror = dynamic_cast<CBody*>(m_document->GetDisplayList()->FindElement(2, body, 0));
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->GetLayer(), 15);
    // The box holds the lowest corner in 0 to 2 and the highest in 3 to 5. The height of 250 is
    // the distance from the outline at z 0 to the level picked at z 250.
    double box[6] = {};
    ASSERT_TRUE(m_document->QueryStoneBox(2, body, 0, box));
    EXPECT_NEAR(box[3] - box[0], 1000, 1e-6);
    EXPECT_NEAR(box[4] - box[1], 800, 1e-6);
    EXPECT_NEAR(box[5] - box[2], 250, 1e-6);
}

TEST_F(OutlineCommandTest, PavingWithTheDefaultsEndsWithTheLayingWord)
{
    CPavingStoneCommand command(32726);
    // The fields are set one by one although the defaults are meant, because a new command starts
    // with the values an earlier one left behind.
    command.m_nPattern = 0;
    command.m_nBase = 0;
    command.m_nGroup = 1;
    command.m_dWide = 606;
    command.m_dDepth = 303;
    command.m_dHight = 303;
    command.m_nJoint = 1;
    command.m_dJoint1 = command.m_dJoint2 = 0;
    const std::string text = command.CommandText();
    const std::string tail = "#W{606.000000} #W{303.000000} #W{303.000000} #m{1} #W{0.000000} #W{0.000000} #m{1} "
                             "$PavingStone $pop #m{0} $delbd";
    // The length is asserted first: with a shorter text the unsigned difference below would wrap
    // and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The stones go into the group that was current or into a group of their own, and the group that was current stays
// current for what is made next.
TEST_F(OutlineCommandTest, PavingLaysTheStonesAsGroupedAndKeepsTheCurrentGroup)
{
    const struct {
        const char* what;
        int group;
        bool intoCurrent;   // or into a new body
    } cases[] = {
        {"one group: the stones join the current group", 0, true},
        {"a group for the stones", 1, false},
    };
    // The outline of 1200 by 600 takes two stones of 600 by 600 by 100 without joints, 72,000,000
    // in all. The comparisons allow a thousandth of that.
    constexpr double kStones = 1200.0 * 600 * 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int current = rbBCurrent();
        ASSERT_GT(current, 0);
        const double before = Volume(current);
        int bodies = 0;
        rbMBodyNumber(rbMCurrent(), &bodies);
        TestPaving command(32726);
        command.m_nGroup = c.group;
        command.m_dWide = 600;
        command.m_dDepth = 600;
        command.m_dHight = 100;
        command.m_nJoint = 0;
        EnterOutline(command, CCoord(0, 0, 0),
                     Points({{0, 0, 0}, {1200, 0, 0}, {1200, 600, 0}, {0, 600, 0}, {0, 0, 0}}));
        // The answer is queued before the Enter event because that event opens the panel, and a
        // modal panel returns only once it has been closed.
        m_responder.Then(1555, [](CDialogDriver& d) { d.Click(IDOK); });
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        ASSERT_EQ(command.GetStep(), 2);
        GivePoint(command, 2, CCoord(0, 0, 0));
        ASSERT_EQ(command.sent.size(), 1u);
        EXPECT_FALSE(command.HasFailed()) << command.sent[0];
        EXPECT_EQ(rbBCurrent(), current) << "the group that was current";
        EXPECT_NEAR(Volume(current) - before, c.intoCurrent ? kStones : 0, 1e-3 * kStones);
        int after = 0;
        rbMBodyNumber(rbMCurrent(), &after);
        double elsewhere = 0;
        // New bodies get numbers above the old count. Those without status 1 are skipped, so a
        // body made and deleted on the way adds nothing.
        for (int b = bodies + 1; b <= after; ++b)
            if (rbBInStatus(b) == 1) elsewhere += Volume(b);
        EXPECT_NEAR(elsewhere, c.intoCurrent ? 0 : kStones, 1e-3 * kStones) << "in new bodies";
        command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
    }
}

TEST_F(OutlineCommandTest, PavingPanelOkRule)
{
    // The two edits differ at the limits: 4103 refuses 0 but takes -303, while 4104 takes 0 but
    // refuses -1. Every case opens a fresh panel whose OK starts enabled, so the change comes from
    // the one edit typed into.
    const struct {
        int edit;
        const char* text;
        bool ok;
    } cases[] = {{4103, "0", false}, {4104, "-1", false}, {4103, "-303", true}, {4104, "0", true},
                 {4101, "0", false}, {4102, "abc", false}, {4105, "0.5", true}};
    for (const auto& c : cases) {
        CDlgPavingStone panel;
        m_responder.Then(1555, [&](CDialogDriver& d) {
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Type(c.edit, c.text);
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, c.ok) << c.edit << " " << c.text;
            d.Click(IDCANCEL);
        });
        panel.DoModal();
    }
}

}  // namespace

namespace {

TEST_F(OutlineCommandTest, PavingSettingsOutliveTheCommand)
{
    {
        // The inner block destroys the first command before the second is made, so the values can
        // only come from something that outlives the object.
        CPavingStoneCommand command(32726);
        command.m_dWide = 500.0;
        command.m_nPattern = 1;
    }
    CPavingStoneCommand again(32726);
    EXPECT_DOUBLE_EQ(again.m_dWide, 500.0);
    EXPECT_EQ(again.m_nPattern, 1);
}

}  // namespace
