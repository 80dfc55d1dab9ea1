/*
 * Tests the leader, balloon, text and polygon mark commands, mostly through the route a user
 * takes. RouteCommand starts a command, Type, Click or a filled entity argument answers its
 * current step, and Prompt tells which step is waiting. Dialogs are modal and open inside such a
 * call, so their answers are queued on m_responder beforehand. Results are read back from the
 * drawing with All, and Undo shows how the changes were grouped into steps. A few tests call the
 * geometry helpers or the document directly.
 */
#include "AnnotationCommandHelpers.h"
#include "2D/AnnotationCommands.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "DraftingFixture.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "PropertySheet.h"
#include "Resources.h"
#include "SheetPage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

using AnnotationTest = DraftingFixture;

// Compares pointers among the direct children only; entities in nested groups are not found.
bool Holds(const CDR2D_Group* pGroup, const CDR2D_Entity* pEntity)
{
    const CDR2D_EntityList& children = pGroup->GetChildren();
    return std::find(children.begin(), children.end(), pEntity) != children.end();
}

// Tip (0,0) and bend (30,40) are 50 apart, so the shoulder is 25 long: an angle of pi ends it at x
// 30 - 25 = 5, an angle of 0 at 30 + 25 = 55. The height stays that of the bend.
TEST(LeaderShoulder, HalfTheTipDistanceOnTheChosenSide)
{
    const struct {
        double side, x, y;
    } cases[] = {{kPi, 5, 40}, {0, 55, 40}};
    for (const auto& c : cases) {
        const CDR2D_DisplayPoint end =
            CReg_Leader::ShoulderEnd(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(30, 40), c.side);
        EXPECT_NEAR(end.GetX(), c.x, 1e-9) << c.side;
        EXPECT_NEAR(end.GetY(), c.y, 1e-9) << c.side;
    }
}

// Every step of the leader, balloon and text commands tells the user what to pick on the status line.
TEST_F(AnnotationTest, EveryStepPromptHasItsText)
{
    using namespace annotation_commands;
    // The string must both load and hold text, so an empty resource fails as well as a missing
    // one.
    for (int id : {kTipPrompt, kBendPrompt, kSidePrompt, kDialogPrompt, kTextPointPrompt, kRadiusPrompt,
                   kPickAnnotationPrompt, kPickBalloonPrompt, kPickTextPrompt, kNewTipPrompt, kNewCentrePrompt}) {
        CString text;
        EXPECT_TRUE(AfxLoadString(UINT(id), text) && !text.IsEmpty()) << id;
    }
}

TEST_F(AnnotationTest, LeaderFromItsStepsWithTheTextPointAtTheBend)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37580));
    EXPECT_EQ(Prompt(), 20604);
    Type("0,0");
    EXPECT_EQ(Prompt(), 20608);
    Type("30,40");
    EXPECT_EQ(Prompt(), 20627);
    // Queued before the click, because the click that chooses the side also opens the dialog.
    m_responder.Then(1347, [](CDialogDriver& d) {
        d.Type(4101, "注記");
        d.Click(IDOK);
    });
    Click(10, 55);   // left of the bend, held at its height
    EXPECT_EQ(Prompt(), 20852);
    // Stands for Enter, which takes the bend as the text point instead of asking for a position.
    Current()->InputId(50002);
    EXPECT_EQ(Prompt(), 20604) << "the command starts over";

    const std::vector<CDR2D_Leader*> leaders = All<CDR2D_Leader>();
    ASSERT_EQ(leaders.size(), 1u);
    const CDR2D_Leader* pLeader = leaders[0];
    EXPECT_NEAR(pLeader->GetBendPoint().x, 30, 1e-9);
    EXPECT_NEAR(pLeader->GetBendPoint().y, 40, 1e-9);
    EXPECT_NEAR(pLeader->GetTextPoint().x, 30, 1e-9) << "Enter at the text point: the bend";
    EXPECT_NEAR(pLeader->GetShoulderAngle(), kPi, 1e-9) << "the shoulder to the left";
    EXPECT_EQ(pLeader->GetLeaderText(), "注記");
    ASSERT_NE(pLeader->GetTextEntity(), nullptr);
    // The setting is a height on paper, while the entity holds drawing units, hence the factor of
    // the drawing's scale.
    EXPECT_NEAR(pLeader->GetTextEntity()->GetCharHeight(), g_cDr2dObj.m_pickup.PickUpStrHight * Kernel().GetScale(),
                1e-9)
        << "the leader settings' height on paper";
    EXPECT_EQ(pLeader->GetLayer(), Kernel().GetCurrentLayer());
    // The five answers of the command make one undo step.
    EXPECT_EQ(UndoSteps(), 1);
}

// The appended coordinates are the tip less the grid origin: with the origin at (20,-10), the tip
// (120.5,30) gives 100.5 and 30 + 10 = 40. PickUpDecimal 2 writes them with two places.
TEST_F(AnnotationTest, LeaderWithCoordinatesAppendsTheTipFromTheGridOrigin)
{
    g_cDr2dObj.m_pickup.PickUpDecimal = 2;
    const struct {
        double originX, originY;
        const char* text;
    } cases[] = {{0, 0, "P120.50,30.00"}, {20, -10, "P100.50,40.00"}};
    for (const auto& c : cases) {
        m_view2d->GetDisplayList().SetGridOrigin(c.originX, c.originY);
        ASSERT_EQ(m_view2d->CreateLeader(37633, CDR2D_DisplayPoint(120.5, 30), CDR2D_DisplayPoint(140, 50),
                                         CDR2D_DisplayPoint(160, 50), CDR2D_DisplayPoint(140, 50), "P", 0),
                  1);
        // The newest leader is last in the list, so back() is the one just made.
        EXPECT_EQ(All<CDR2D_Leader>().back()->GetLeaderText(), c.text);
    }
    m_view2d->CreateLeader(37580, CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(10, 10), CDR2D_DisplayPoint(20, 10),
                           CDR2D_DisplayPoint(10, 10), "P", 0);
    EXPECT_EQ(All<CDR2D_Leader>().back()->GetLeaderText(), "P") << "37580 appends nothing";
}

TEST_F(AnnotationTest, PolygonMarksLeaveTheSettingsAsTheyWere)
{
    // Values unlike those of a mark: if the command used the user's text settings, the mark would
    // come out bold, vertical and in the other font, and the checks below would show it.
    g_cDr2dObj.m_text.bold = 1;
    g_cDr2dObj.m_text.vertical = 1;
    g_cDr2dObj.m_text.font = "ＭＳ ゴシック";
    // Copies taken before either mark is placed, to compare with at the end.
    const TextSettings text = g_cDr2dObj.m_text;
    const tagLeaderAttr pickup = g_cDr2dObj.m_pickup;

    // With a last value of 0 the mark is placed as a text, and the command asks only for a point.
    g_cDr2dObj.m_polyMark = PolyMarkSettings {6, 8.0, 0};
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37636));
    EXPECT_EQ(Prompt(), 20852);
    Type("10,10");
    const std::vector<CDR2D_Text*> texts = All<CDR2D_Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(*texts[0]->GetString(), "●");
    EXPECT_NEAR(texts[0]->GetCharHeight(), 8.0 * Kernel().GetScale(), 1e-9) << "paper millimetres";
    EXPECT_EQ(texts[0]->GetFontName(), "ＭＳ 明朝");
    EXPECT_EQ(texts[0]->IsBold(), 0);
    EXPECT_EQ(texts[0]->IsVertical(), 0);
    EXPECT_NEAR(texts[0]->GetAngle(), 0, 1e-12);
    // The command stays open for further marks, so it is ended before the settings change.
    g_cDr2dObj.CancelCommand();

    // With a last value of 1 the mark becomes the text of a leader, so the command asks for a tip
    // and then a bend.
    g_cDr2dObj.m_polyMark = PolyMarkSettings {0, 5.0, 1};
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37636));
    EXPECT_EQ(Prompt(), 20604);
    Type("0,0");
    Type("20,20");
    const std::vector<CDR2D_Leader*> leaders = All<CDR2D_Leader>();
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders[0]->GetLeaderText(), "★");
    EXPECT_EQ(leaders[0]->GetAttributeBlock().PickUpType, 0);

    // Both ways of placing a mark have run by now, so a setting changed by either would show here.
    EXPECT_EQ(g_cDr2dObj.m_text.bold, text.bold);
    EXPECT_EQ(g_cDr2dObj.m_text.vertical, text.vertical);
    EXPECT_EQ(g_cDr2dObj.m_text.font, text.font);
    EXPECT_EQ(g_cDr2dObj.m_pickup.PickUpFont, pickup.PickUpFont);
    EXPECT_EQ(g_cDr2dObj.m_pickup.PickUpStrHight, pickup.PickUpStrHight);
    EXPECT_EQ(g_cDr2dObj.m_pickup.PickUpDecimal, pickup.PickUpDecimal);
}

// A typed 0 counts as a radius and not as a missing answer: the command goes on to the number
// dialog and makes the balloon.
TEST_F(AnnotationTest, BalloonTakesAZeroRadius)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37581));
    Type("0,0");
    Type("20,20");
    EXPECT_EQ(Prompt(), 20624);
    m_responder.Then(1346, [](CDialogDriver& d) {
        d.Type(4101, "7");
        d.Click(IDOK);
    });
    Type("0");
    const std::vector<CDR2D_Balloon*> balloons = All<CDR2D_Balloon>();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0]->GetRadius(), 0.0);
    EXPECT_EQ(balloons[0]->GetNumber(), "7");
    EXPECT_EQ(Prompt(), 20604);
}

TEST_F(AnnotationTest, ExplodedAnnotationsLeaveTheirPartsWhereTheyWere)
{
    m_doc->BeginOperation(37580);
    CDR2D_Balloon* pBalloon = m_doc->CreateBalloon(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(30, 30), 5, "1", 5, 0);
    CDR2D_Leader* pLeader = m_doc->CreateLeader(CDR2D_DisplayPoint(50, 0), CDR2D_DisplayPoint(60, 10),
                                                CDR2D_DisplayPoint(80, 10), CDR2D_DisplayPoint(60, 10), "L", 5);
    // The balloon is put into a group and the leader left outside, so the two explosions cover
    // both places where the parts can end up.
    auto* pGroup = new CDR2D_Group();
    pGroup->SetLayer(Kernel().GetCurrentLayer());
    Kernel().AddEntity(pGroup, 0);
    pGroup->AddChild(pBalloon);
    m_doc->EndOperation();
    ASSERT_NE(pBalloon, nullptr);
    ASSERT_NE(pLeader, nullptr);
    // The parts an exploded copy gives (filled marks as their outlines).
    std::unique_ptr<CDR2D_Balloon> pBalloonCopy(static_cast<CDR2D_Balloon*>(pBalloon->DeepCopy()));
    const std::size_t balloonParts = pBalloonCopy->OutlineMarks().size();
    std::unique_ptr<CDR2D_Leader> pLeaderCopy(static_cast<CDR2D_Leader*>(pLeader->DeepCopy()));
    const std::size_t leaderParts = pLeaderCopy->ExplodeMarks().size();
    pBalloonCopy->DeleteChildren();
    pLeaderCopy->DeleteChildren();

    auto& list = m_view2d->GetDisplayList();
    // The view's command takes a display primitive, so both annotations are put on the display
    // list first.
    pBalloon->AddToDisplayList(&list);
    pLeader->AddToDisplayList(&list);
    ASSERT_EQ(m_view2d->ExplodeAnnotation(37599, pBalloon->GetDisplayPrim()), 1);
    EXPECT_TRUE(All<CDR2D_Balloon>().empty());
    // The balloon was the group's only child, so afterwards the group holds exactly its parts.
    EXPECT_EQ(pGroup->GetChildren().size(), balloonParts) << "the balloon's parts take its place in the group";
    for (CDR2D_Entity* pPart : pGroup->GetChildren()) {
        EXPECT_EQ(pPart->GetOwnerGroup(), pGroup);
        EXPECT_TRUE(pPart->IsLive());
    }
    ASSERT_EQ(m_view2d->ExplodeAnnotation(37599, pLeader->GetDisplayPrim()), 1);
    // Counts the entities outside any group, leaving out the group itself; the balloon's parts
    // belong to the group and do not count.
    std::size_t topLevel = 0;
    for (CDR2D_Entity* pEntity : Kernel().GetEntities())
        if (!pEntity->GetOwnerGroup() && pEntity != pGroup) ++topLevel;
    EXPECT_EQ(topLevel, leaderParts) << "a top-level leader's parts stay at top level";
    EXPECT_EQ(m_doc->ExplodeAnnotation(pGroup, &list), 0) << "a plain group is no annotation";

    // Each explosion was its own step: the first undo restores the leader, the second the balloon.
    m_doc->Undo(&list);
    m_doc->Undo(&list);
    const std::vector<CDR2D_Balloon*> back = All<CDR2D_Balloon>();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(Holds(pGroup, back[0])) << "undo puts the balloon back into its group";
    // One child again: the parts have left the group as the balloon came back.
    EXPECT_EQ(pGroup->GetChildren().size(), 1u);
}

TEST_F(AnnotationTest, BalloonSettingsRebuildTheBalloonLayerOnce)
{
    auto* pBalloonLayer = new CDR2D_Layer(127, "バルーン", 0xFF0000);
    Kernel().AddDrawLayer(pBalloonLayer, 1);
    // Remembered so that pKept is made on the ordinary layer and the current layer can be restored
    // after the other two.
    CDR2D_Layer* pOther = Kernel().GetCurrentLayer();
    m_doc->BeginOperation(37581);
    CDR2D_Balloon* pKept = m_doc->CreateBalloon(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(10, 10), 5, "9", 5, 0);
    Kernel().SetCurrentLayer(pBalloonLayer);
    // Two balloons of shape 2 and radius 5, with tips at (0,50) and (40,50); their values differ
    // from the new settings, so a balloon left out would be noticed.
    for (int i = 0; i < 2; ++i)
        m_doc->CreateBalloon(CDR2D_DisplayPoint(40.0 * i, 50), CDR2D_DisplayPoint(40.0 * i + 10, 60), 5, "1", 5, 2);
    Kernel().SetCurrentLayer(pOther);
    m_doc->EndOperation();

    g_cDr2dObj.m_balloon = Dr2dBalloonSettings {8.0, 3, 0xFF0000, 1};
    m_doc->BeginOperation(37554);
    EXPECT_EQ(m_doc->ApplyBalloonSettings(&m_view2d->GetDisplayList()), 1);
    m_doc->EndOperation();

    // Rebuilding replaces balloons in the list being searched. If a new balloon were taken up
    // again, or an old one left behind, the count would differ from 2.
    int onLayer = 0;
    for (CDR2D_Balloon* pBalloon : All<CDR2D_Balloon>()) {
        if (pBalloon == pKept) continue;
        ++onLayer;
        EXPECT_EQ(pBalloon->GetLayer(), pBalloonLayer);
        EXPECT_NEAR(pBalloon->GetRadius(), 8.0, 1e-9);
        EXPECT_EQ(pBalloon->GetShape(), CDR2D_Balloon::kCircle);
        EXPECT_EQ(pBalloon->GetPenWidth(), 3);
    }
    EXPECT_EQ(onLayer, 2) << "each balloon of the layer rebuilt once";
    EXPECT_NEAR(pKept->GetRadius(), 5.0, 1e-9) << "balloons elsewhere stay";
    EXPECT_EQ(pKept->GetShape(), 0);
    // The balloon on the other layer is still the same object, not a rebuilt one with equal
    // values.
    EXPECT_TRUE(pKept->IsLive());
}

TEST_F(AnnotationTest, ReplacementsKeepTheGroupAndRefuseUnequalLists)
{
    m_doc->BeginOperation(37566);
    CDR2D_DisplayPrim* pPrim = m_doc->CreateText(CDR2D_DisplayPoint(0, 0), 4, 2, 0, 0, 0, 0, 0, "旧", "ＭＳ 明朝");
    CDR2D_DisplayPrim* pLine = m_doc->CreateLineBetween(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(5, 0));
    auto* pGroup = new CDR2D_Group();
    Kernel().AddEntity(pGroup, 0);
    auto* pOld = static_cast<CDR2D_Text*>(pPrim->GetEntity());
    pGroup->AddChild(pOld);
    pGroup->AddChild(pLine->GetEntity());
    m_doc->EndOperation();

    // The replacement is a copy of the old text with its contents set anew at the same origin.
    auto* pNew = static_cast<CDR2D_Text*>(pOld->Clone());
    pNew->Set("新", 4, 2, 0, 0, 0, 0, 0, pOld->GetOrigin(), "ＭＳ 明朝");
    // One old text against no new ones, then a null replacement: both are refused with 0 and leave
    // the group as it was.
    EXPECT_EQ(m_view2d->ReplaceTexts(37629, {pOld}, {}), 0);
    EXPECT_EQ(m_view2d->ReplaceText(37629, pOld, nullptr), 0);
    ASSERT_EQ(m_view2d->ReplaceText(37629, pOld, pNew), 1);
    // Still two children: the line has moved to the front, and the new text follows it.
    ASSERT_EQ(pGroup->GetChildren().size(), 2u);
    EXPECT_EQ(pGroup->GetChildren().back(), pNew) << "the new text at the end of the group";
    EXPECT_FALSE(Holds(pGroup, pOld));
    // The old text is only out of use, not gone, since undo has to put this same object back into
    // the group.
    EXPECT_FALSE(pOld->IsLive());
    // The undo step carries the first line of the command's string, so the names match when the
    // latest step is the replacement.
    CString undo;
    Kernel().GetUndoName(undo);
    CString name;
    LoadStringFirstLine(37629, name);
    EXPECT_EQ(undo, name) << "one step for the replacement, none for the refusals";
    m_doc->Undo(&m_view2d->GetDisplayList());
    EXPECT_TRUE(Holds(pGroup, pOld));
    EXPECT_FALSE(Holds(pGroup, pNew));
}

TEST_F(AnnotationTest, TextEditReplacesThePickedText)
{
    m_view2d->CreateText(37566, CDR2D_DisplayPoint(10, 10), 4, 2, 0, "旧");
    CDR2D_Text* pOld = All<CDR2D_Text>().front();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37629));
    EXPECT_EQ(Prompt(), 51073);
    // The dialog opens with the old contents. Button 4301 asks for the angle to be picked, which
    // adds a step after OK.
    m_responder.Then(1328, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "旧");
        d.Type(4101, "新");
        d.Click(4301);
        d.Click(IDOK);
    });
    // Filling the argument's list and finishing it takes the place of picking the text with the
    // mouse.
    auto* pArgument = dynamic_cast<CArg_Entity*>(Current());
    ASSERT_NE(pArgument, nullptr);
    pArgument->m_pList->AddTail(pOld->GetDisplayPrim());
    pArgument->FinishArgument();
    EXPECT_EQ(Prompt(), 20627) << "the angle picked";
    Type("30");
    const std::vector<CDR2D_Text*> texts = All<CDR2D_Text>();
    ASSERT_EQ(texts.size(), 1u);
    // The edit puts a new object in place of the old text rather than changing it.
    EXPECT_NE(texts[0], pOld);
    EXPECT_EQ(*texts[0]->GetString(), "新");
    // The typed angle is in degrees, the stored one in radians: 30 becomes pi / 6.
    EXPECT_NEAR(texts[0]->GetAngle(), kPi / 6, 1e-9);
    EXPECT_NEAR(texts[0]->GetCharHeight(), pOld->GetCharHeight(), 1e-9);
    EXPECT_EQ(Prompt(), 51073);

    // Cancelled in the dialog: nothing changes.
    m_responder.Then(1328, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // Fetched again because the command has started over and waits on an argument of its new
    // round.
    pArgument = dynamic_cast<CArg_Entity*>(Current());
    ASSERT_NE(pArgument, nullptr);
    pArgument->m_pList->AddTail(texts[0]->GetDisplayPrim());
    pArgument->FinishArgument();
    // The same pointers, not just equal contents, so Cancel did not replace the text with a copy.
    EXPECT_EQ(All<CDR2D_Text>(), texts);
    EXPECT_EQ(Prompt(), 51073);
}

// The x of the point is kept and only y moves to the shoulder's height of 40. In the second case
// the shoulder runs from x 30 to 0, yet -5 stays -5, so the point is not held within the
// shoulder's length.
TEST(LeaderEditTextPoint, HeldOnTheShouldersLine)
{
    const struct {
        const char* name;
        Geo2dPoint bend, end;
        double x, y, wantX, wantY;
    } cases[] = {
        {"shoulder to the right", {30, 40, 0}, {60, 40, 0}, 50, 60, 50, 40},
        {"shoulder to the left", {30, 40, 0}, {0, 40, 0}, -5, 10, -5, 40},
    };
    for (const auto& c : cases) {
        CDR2D_Leader leader;
        leader.Build(Geo2dPoint {0, 0, 0}, c.bend, c.end, c.bend, "L", 0);
        const CDR2D_DisplayPoint snapped = CReg_LeaderEdit::SnapToShoulder(leader, CDR2D_DisplayPoint(c.x, c.y));
        EXPECT_NEAR(snapped.GetX(), c.wantX, 1e-9) << c.name;
        EXPECT_NEAR(snapped.GetY(), c.wantY, 1e-9) << c.name;
        leader.DeleteChildren();
    }
}

// The leader edit command accepts a balloon too and opens its own dialog with the present number.
TEST_F(AnnotationTest, LeaderEditChangesABalloonsText)
{
    m_view2d->CreateBalloon(37581, CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(30, 30), 5, "1", 5, 2);
    CDR2D_Balloon* pOld = All<CDR2D_Balloon>().front();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37597));
    EXPECT_EQ(Prompt(), 51034);
    m_responder.Then(1348, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "1");
        d.Type(4101, "2");
        d.Click(IDOK);
    });
    auto* pArgument = dynamic_cast<CArg_Entity*>(Current());
    ASSERT_NE(pArgument, nullptr);
    pArgument->m_pList->AddTail(pOld->GetDisplayPrim());
    pArgument->FinishArgument();
    const std::vector<CDR2D_Balloon*> balloons = All<CDR2D_Balloon>();
    ASSERT_EQ(balloons.size(), 1u);
    // A new balloon takes the old one's place; the checks below show that the shape and radius
    // were carried over.
    EXPECT_NE(balloons[0], pOld);
    EXPECT_EQ(balloons[0]->GetNumber(), "2");
    EXPECT_EQ(balloons[0]->GetShape(), 2) << "the frame kept";
    EXPECT_NEAR(balloons[0]->GetRadius(), 5, 1e-9);
    EXPECT_EQ(Prompt(), 51034) << "the command starts over";
    m_doc->Undo(&m_view2d->GetDisplayList());
    // Undo brings back the original object itself, so pointers can be compared.
    EXPECT_EQ(All<CDR2D_Balloon>(), std::vector<CDR2D_Balloon*> {pOld});
}

// The shoulder starts 20 long, from x 30 to 50. With the bend at 30 it still ends at 50; with the
// bend at -30, left of the tip, it turns round and ends at -50. The length is kept in both cases.
TEST(BalloonEditLeader, ShoulderTurnsAwayFromTheTip)
{
    const struct {
        const char* name;
        Geo2dPoint tip, bend;
        double shoulderX;
    } cases[] = {
        {"bend stays right of the tip", {0, 0, 0}, {30, 40, 0}, 50},
        {"bend passes left of the tip", {0, 0, 0}, {-30, 40, 0}, -70},
    };
    for (const auto& c : cases) {
        CDR2D_Leader leader;
        leader.Build(Geo2dPoint {0, 0, 0}, Geo2dPoint {30, 40, 0}, Geo2dPoint {50, 40, 0}, Geo2dPoint {30, 40, 0},
                     "", 0);
        // Measured before the move, since MoveLeader changes the leader in place.
        const double shoulder = leader.GetEndPoint().x - leader.GetBendPoint().x;
        CReg_BalloonEdit::MoveLeader(leader, c.tip, c.bend);
        EXPECT_NEAR(leader.GetBendPoint().x, c.bend.x, 1e-9) << c.name;
        EXPECT_NEAR(leader.GetEndPoint().x - c.bend.x, c.bend.x > 0 ? shoulder : -shoulder, 1e-9) << c.name;
        leader.DeleteChildren();
    }
}

// The command shows layer 255 while it runs and restores the earlier state at its end. Starting
// from both states matters: a command that simply hid the layer on leaving would pass with 0 and
// fail with 1.
TEST_F(AnnotationTest, BalloonEditGivesLayer255BackItsVisibility)
{
    // Without the layer the command runs.
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37626));
    EXPECT_EQ(Prompt(), 51068);
    g_cDr2dObj.CancelCommand();

    auto* pLayer = new CDR2D_Layer(255, "参照", 0x00FF00);
    Kernel().AddDrawLayer(pLayer, 1);
    for (const int visible : {0, 1}) {
        pLayer->SetVisible(visible);
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37626));
        EXPECT_EQ(pLayer->IsVisible(), 1) << "shown while the command runs";
        g_cDr2dObj.CancelCommand();
        EXPECT_EQ(pLayer->IsVisible(), visible) << "given back";
    }
}

// The pending entity argument takes the entities' primitives and finishes.
void Pick(CComKernel* pCurrent, std::initializer_list<const CDR2D_Entity*> entities)
{
    // A failed ASSERT here leaves only this helper, not the test that called it, so the test's
    // later checks still run.
    auto* pArgument = dynamic_cast<CEntityArgument*>(pCurrent);
    ASSERT_NE(pArgument, nullptr);
    for (const CDR2D_Entity* pEntity : entities) pArgument->m_pList->AddTail(pEntity->GetDisplayPrim());
    pArgument->FinishArgument();
}

CString LastStepName(CDR2D_Kernel& kernel)
{
    CString undo;
    kernel.GetUndoName(undo);
    return undo;
}

// Undo steps are named after the first line of the command's string, so this gives the name to
// compare with LastStepName.
CString NameOf(UINT nId)
{
    CString name;
    LoadStringFirstLine(nId, name);
    return name;
}

// Heights 3 and 5 differ, so the dialog offers no common height and leaves that field disabled;
// the width is changed to 3 for both texts. A field left alone in the dialog must not level out
// the texts' own values.
TEST_F(AnnotationTest, TextAttributesKeepWhatDiffersAndApplyTheRest)
{
    m_view2d->CreateText(37566, CDR2D_DisplayPoint(0, 0), 3, 2, 0, "甲");
    m_view2d->CreateText(37566, CDR2D_DisplayPoint(0, 20), 5, 2, 0, "乙");
    const std::vector<CDR2D_Text*> olds = All<CDR2D_Text>();
    ASSERT_EQ(olds.size(), 2u);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37630));
    EXPECT_EQ(Prompt(), 51001);
    m_responder.Then(1368, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4301), 0) << "heights differ";
        EXPECT_FALSE(d.IsEnabled(4101));
        d.Type(4102, "3");
        d.Click(IDOK);
    });
    Pick(Current(), {olds[0], olds[1]});
    EXPECT_EQ(Prompt(), 51001) << "the command starts over";
    const std::vector<CDR2D_Text*> texts = All<CDR2D_Text>();
    ASSERT_EQ(texts.size(), 2u);
    const double scale = Kernel().GetScale();
    // The sum, (3 + 5) times the scale, is checked so that the order of the replaced texts does
    // not matter.
    EXPECT_NEAR(texts[0]->GetCharHeight() + texts[1]->GetCharHeight(), 8 * scale, 1e-9) << "both heights kept";
    for (CDR2D_Text* pText : texts) {
        EXPECT_NEAR(pText->GetCharWidth(), 3 * scale, 1e-9);
        EXPECT_EQ(std::count(olds.begin(), olds.end(), pText), 0) << "replaced by a copy";
    }
    EXPECT_EQ(LastStepName(Kernel()), NameOf(37630));
    m_doc->Undo(&m_view2d->GetDisplayList());
    // A single undo restores both original objects in their original order.
    EXPECT_EQ(All<CDR2D_Text>(), olds) << "one undo step for both";
}

TEST_F(AnnotationTest, LeaderAttributesKeepDifferingHeights)
{
    for (double height : {3.0, 4.0}) {
        // A new leader takes its text height from these settings, so changing them between the
        // calls gives the two leaders different heights.
        g_cDr2dObj.m_pickup.PickUpStrHight = height;
        m_view2d->CreateLeader(37580, CDR2D_DisplayPoint(0, height * 10), CDR2D_DisplayPoint(30, 40),
                               CDR2D_DisplayPoint(50, 40), CDR2D_DisplayPoint(30, 40), "注", 0);
    }
    const std::vector<CDR2D_Leader*> olds = All<CDR2D_Leader>();
    ASSERT_EQ(olds.size(), 2u);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37598));
    EXPECT_EQ(Prompt(), 51035);
    m_responder.Then(37598, [](CDialogDriver& d) {
        // The sheet's pages are driven one at a time; page 0 holds the text attributes.
        CDialogDriver text = SheetPage(d, 0);
        EXPECT_FALSE(text.IsEnabled(4101)) << "heights differ";
        // Two pages for leaders alone; the next test expects a third when a balloon is picked.
        EXPECT_EQ(dynamic_cast<CPropertySheet&>(d.Dialog()).GetPageCount(), 2);
        text.Type(4102, "3");
        d.Click(IDOK);
    });
    Pick(Current(), {olds[0], olds[1]});
    const std::vector<CDR2D_Leader*> leaders = All<CDR2D_Leader>();
    ASSERT_EQ(leaders.size(), 2u);
    double heights = 0;
    for (CDR2D_Leader* pLeader : leaders) {
        tagLeaderAttr attr;
        pLeader->GetAttributes(&attr);
        // The attributes give the height on paper, so the sum is 3 + 4 = 7 without the drawing's
        // scale.
        heights += attr.PickUpStrHight;
        EXPECT_NEAR(attr.PickUpStrWidth, 3.0, 1e-9);
        EXPECT_NE(std::count(olds.begin(), olds.end(), pLeader), 1);
    }
    EXPECT_NEAR(heights, 7.0, 1e-9) << "each keeps its own height";
    EXPECT_EQ(LastStepName(Kernel()), NameOf(37598));
}

// The sheet closes with box 4301 unchecked, and the command then asks for the radius as a further
// step before it replaces the balloon. The typed 8 and the square frame chosen on the sheet must
// both arrive in the one new balloon.
TEST_F(AnnotationTest, LeaderAttributesDragTheRadiusOfOneBalloon)
{
    m_view2d->CreateBalloon(37581, CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(30, 30), 5, "1", 5, 0);
    CDR2D_Balloon* pOld = All<CDR2D_Balloon>().front();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37598));
    m_responder.Then(37598, [](CDialogDriver& d) {
        EXPECT_EQ(dynamic_cast<CPropertySheet&>(d.Dialog()).GetPageCount(), 3);
        CDialogDriver balloon = SheetPage(d, 2);
        EXPECT_EQ(balloon.Check(4301), 0);
        balloon.Click(4403);
        d.Click(IDOK);
    });
    Pick(Current(), {pOld});
    EXPECT_EQ(Prompt(), 20624) << "the radius dragged";
    Type("8");
    const std::vector<CDR2D_Balloon*> balloons = All<CDR2D_Balloon>();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_NE(balloons[0], pOld);
    EXPECT_NEAR(balloons[0]->GetRadius(), 8, 1e-9);
    EXPECT_EQ(balloons[0]->GetShape(), CDR2D_Balloon::kSquare);
    EXPECT_EQ(Prompt(), 51035);
}

TEST_F(AnnotationTest, ListShowsTheEntityAtItsLayersScale)
{
    CDR2D_Layer* pLayer = Kernel().GetCurrentLayer();
    ASSERT_NE(pLayer, nullptr);
    // A layer drawn at twice the drawing's scale.
    pLayer->m_nScaleNumerator = Kernel().GetScaleNumerator();
    // The numerators are equal and the denominator is doubled, so the line of length 10 is listed
    // as 20.00.
    pLayer->m_nScaleDenominator = Kernel().GetScaleDenominator() * 2;
    m_doc->BeginOperation(37561);
    m_doc->CreateLineBetween(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(10, 0));
    m_doc->EndOperation();
    const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37602));
    EXPECT_EQ(Prompt(), 51017);
    // Filled inside the dialog's answer and checked after it, when the dialog has closed.
    CString length;
    m_responder.Then(1334, [&](CDialogDriver& d) {
        length = d.Text(7021);
        d.Click(IDOK);
    });
    Pick(Current(), {lines[0]});
    EXPECT_EQ(length, "：20.00");
    EXPECT_EQ(Prompt(), 51017) << "the next pick";
    // The listed entity is displayed differently while its dialog is open, and state 0 shows that
    // this has ended.
    EXPECT_EQ(lines[0]->GetDisplayPrim()->GetState(), 0) << "shown normally again";
}

TEST_F(AnnotationTest, BalloonSettingsMakeTheLayerThenRebuildItsBalloons)
{
    // The drawing starts without layer 127, so finding it later proves that the command made it.
    ASSERT_EQ(Kernel().SerchLayer(127), nullptr);
    // Cancel changes nothing.
    m_responder.Then(1375, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37554));
    EXPECT_EQ(Kernel().SerchLayer(127), nullptr);

    // The first OK has no balloons to rebuild: it makes the layer and stores radius 6 and, by
    // button 4404, line width 3.
    m_responder.Then(1375, [](CDialogDriver& d) {
        d.Type(4101, "6");
        d.Click(4404);
        d.Click(IDOK);
    });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37554));
    CDR2D_Layer* pLayer = Kernel().SerchLayer(127);
    ASSERT_NE(pLayer, nullptr) << "made at the first use";
    EXPECT_EQ(pLayer->GetName(), "バルーン");
    EXPECT_EQ(pLayer->GetColor(), g_cDr2dObj.m_balloon.color);
    EXPECT_NEAR(g_cDr2dObj.m_balloon.radius, 6, 1e-9);
    EXPECT_EQ(g_cDr2dObj.m_balloon.lineWidth, 3);

    CDR2D_Layer* pCurrent = Kernel().GetCurrentLayer();
    // The balloon has to lie on layer 127 to be rebuilt, so that layer is current only while it is
    // made.
    Kernel().SetCurrentLayer(pLayer);
    m_view2d->CreateBalloon(37581, CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(30, 30), 5, "1", 5, 0);
    Kernel().SetCurrentLayer(pCurrent);
    CDR2D_Balloon* pOld = All<CDR2D_Balloon>().front();
    // The layer's colour now differs from the stored setting. Since OK leaves the layer green, the
    // dialog must have started from the layer's colour and not from the setting.
    pLayer->SetColor(0x00FF00);
    m_responder.Then(1375, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4404), 1);
        d.Type(4101, "9");
        // Switches the circle off, which the rebuilt balloon shows as shape kCircleToo.
        d.Click(4301);
        d.Click(IDOK);
    });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37554));
    const std::vector<CDR2D_Balloon*> rebuilt = All<CDR2D_Balloon>();
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_NE(rebuilt[0], pOld);
    EXPECT_NEAR(rebuilt[0]->GetRadius(), 9, 1e-9);
    EXPECT_EQ(rebuilt[0]->GetShape(), CDR2D_Balloon::kCircleToo) << "no circle";
    EXPECT_EQ(pLayer->GetColor(), 0x00FF00u) << "the layer's colour shown and kept";
    EXPECT_EQ(LastStepName(Kernel()), NameOf(37554));
    m_doc->Undo(&m_view2d->GetDisplayList());
    EXPECT_EQ(All<CDR2D_Balloon>(), std::vector<CDR2D_Balloon*> {pOld}) << "one undo gives the balloons back";
}

TEST_F(AnnotationTest, TheTextDialogsAttributeButtonChangesTheEditedTextOnPaper)
{
    m_view2d->CreateText(37566, CDR2D_DisplayPoint(10, 10), 4, 2, 0, "旧");
    CDR2D_Text* pOld = All<CDR2D_Text>().front();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37629));
    // Taken before the edit, to show that the attribute dialog changed the picked text and not the
    // settings for new texts.
    const TextSettings settings = g_cDr2dObj.m_text;
    // Two answers are queued, as button 4201 opens dialog 1329 while 1328 is still open.
    m_responder.Then(1328, [](CDialogDriver& d) { d.Click(4201); d.Click(IDOK); })
        .Then(1329, [](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), "4.00") << "the height on paper";
            d.Type(4101, "6");
            d.Click(4302);
            d.Click(IDOK);
        });
    Pick(Current(), {pOld});
    const std::vector<CDR2D_Text*> texts = All<CDR2D_Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0], pOld);
    // The dialog shows and takes paper heights: 4 was displayed as "4.00", and the typed 6 becomes
    // 6 times the scale in the drawing.
    EXPECT_NEAR(texts[0]->GetCharHeight(), 6 * Kernel().GetScale(), 1e-9);
    EXPECT_EQ(texts[0]->IsBold(), 1);
    EXPECT_EQ(*texts[0]->GetString(), "旧");
    EXPECT_EQ(g_cDr2dObj.m_text.height, settings.height) << "the settings stay for an edited text";
    // The edit command has started over and waits for another pick, so it is ended before the next
    // one starts.
    g_cDr2dObj.CancelCommand();

    // A new text's attribute button edits the text settings.
    m_responder.Then(1328, [](CDialogDriver& d) { d.Click(4201); d.Click(IDCANCEL); })
        .Then(1329, [](CDialogDriver& d) {
            d.Type(4101, "7");
            d.Click(IDOK);
        });
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37566));
    EXPECT_NEAR(g_cDr2dObj.m_text.height, 7.0, 1e-9);
}

}   // namespace
