// The stone material command on a stone of the document: the material chosen in the catalogue the
// tests build under a fresh data folder goes onto a picked body, shell or face with the texts each
// kind takes, and a text that fails leaves the model as it was before the assignment.
#include "CommandFixture.h"
#include "Controls.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "KitCore.h"
#include "KitModel.h"
#include "ImageBitmap.h"
#include "renderdata/ItemFile.h"
#include "MaterialCatalogueFixture.h"
#include "LwRender/settings/MaterialHolder.h"
#include "shell/ModelerDoc.h"
#include "shell/PanelSupport.h"
#include "framework/PickArgument.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "stone/ShellStoneAttributes.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "commands/StoneMaterialCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Holds the texts the commands send, in sending order. It is shared by every test and case in this
// namespace, so it has to be emptied before each run whose texts are compared: SetUp does it once
// per test, and the loop of cases does it again for each case.
std::vector<std::string> g_run;

// The real command with recording mixed in. The texts still reach the model, which is why the
// tests can compare the texts in g_run and then read the material attribute from the stone.
class RecordingMaterialCommand : public TextRecording<CStoneMaterialCommand> {
public:
    RecordingMaterialCommand() : TextRecording(g_run) {}
};

// Gives each test its own data folder with one material in it, and answers the modal dialogs
// through the responder. A test makes a stone, lets Assign drive the command, then reads the
// result back with MaterialOf and IndexOf.
class StoneMaterialCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The data folder is a global that outlives the test, so the old value is kept here and
        // TearDown puts it back before the base class tears down.
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
        // Exactly one material is written, because Assign asserts a list of one item and picks
        // item 0 without looking at its name.
        WriteCatalogueMaterial(m_root / "data", "赤御影石", CColor(0.7f, 0.2f, 0.2f, 1.0f));
        g_run.clear();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    // The first loop of the body that the mirror knows.
    int FirstLoop(int body) const
    {
        // Numbers are probed from 1 to 99 and gaps are stepped over, so a body whose lowest known
        // loop is 7 gives 7. The result 0 stands for no loop, and callers assert that it is
        // greater than 0.
        for (int loop = 1; loop < 100; ++loop)
            if (m_document->GetDisplayList()->FindElement(ELEM_LOOP, body, loop)) return loop;
        return 0;
    }

    // Runs the command on the picks, choosing the catalogue's first item with its button.
    void Assign(RecordingMaterialCommand& command, const std::vector<CId>& picks, int button = IDOK)
    {
        // The start event comes before the argument is touched; the picks are then put into
        // argument 0 directly instead of being clicked in the view.
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        CPickArgument& argument = *command.GetArgument(0);
        for (const CId& id : picks) {
            CElementRef pick(id, m_document);
            // Each pick takes the type the argument currently asks for, so the same helper serves
            // bodies, shells and faces.
            pick.m_nPickType = argument.GetPickType();
            argument.AddPick(pick);
        }
        argument.SetInputState(kInputClicked);
        // The answer is queued before NextStep, because the catalogue runs inside that call and
        // would otherwise find no answer waiting. The button decides the path: IDOK assigns at
        // once, while 8031 opens the edit window and sends no text yet.
        responder.Then(1406, [button](CDialogDriver& d) {
            auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089));
            ASSERT_EQ(list.GetItemCount(), 1);
            list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            d.Click(button);
        });
        command.NextStep(kEventLButtonUp);
    }

    // Reads the four-byte MAT attribute. A returned size other than 4 means there is no such
    // attribute, and nullopt keeps that apart from a material whose index is 0. For the body
    // itself the entity is 0.
    static std::optional<int> MaterialOf(int body, int entity, int kind)
    {
        int value = 0;
        if (atGet(body, entity, kind, "MAT", 4, &value) != 4) return std::nullopt;
        return value;
    }

    // The index the document's list gives the command's material.
    int IndexOf(CStoneMaterialCommand& command)
    {
        // The tests compare this index with the one already sent in the texts, so they rely on Add
        // giving back the existing index for an equal material. Call it after the command has run,
        // when GetMaterial holds the chosen material.
        CRenderMaterialPropertyList& list = m_document->GetDisplayList()->GetRenderMaterials().Document();
        return list.Add(*command.GetMaterial());
    }

    CString m_previousData;
    // Answers are used up in the order they were queued; Pending() being 0 afterwards shows that
    // each expected dialog really opened.
    CDialogResponder responder;
};

TEST_F(StoneMaterialCommandTest, EachPickKindGetsTheMaterialAndItsStoneAttributes)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    const int loop = FirstLoop(body);
    ASSERT_GT(loop, 0);
    const int layer = m_document->GetDisplayList()->FindElement(ELEM_BODY, body, 0)->GetLayer();
    const std::string b = std::to_string(body), l = std::to_string(loop);
    CString bodyName, material, user1, user2;
    // Read before any case runs, since the command rewrites these attributes. The body's expected
    // text repeats this name: assigning a material must keep the name the stone already has.
    GetBodyStoneAttributes(body, bodyName, material, user1, user2);
    const std::string name(bodyName);
    struct Case {
        const char* name;
        CId pick;
        std::vector<std::string> texts;   // "n" stands for the material's index, "y" for the layer
    };
    // A body and a shell take two texts, the material and then the stone attributes, while a face
    // takes the material alone. The shell is addressed through its loop in the first text and by
    // its own reference in the second.
    const Case cases[] = {
        {"a body", CId(ELEM_BODY, rbMCurrent(), body, 0, 0),
         {"#B{BID[" + b + "]} #m{n} $SetMat1;",
          "#B{BID[" + b + "]} #U{\"" + name + "\"} #U{\"赤御影石\"} #U{\"\"} #U{\"\"} #K{y} $SetBStoneAtter;"}},
        {"a shell without stone attributes", CId(ELEM_SHELL, rbMCurrent(), body, loop, 0),
         {"#L{LID[" + b + "," + l + "]} $L2S1 #m{n} $SetMat2;",
          "#S{SH[" + b + "," + l + "]} #U{\"\"} #K{0} #U{\"赤御影石\"} #U{\"\"} #U{\"\"} #U{\"\"} #K{y} $SetSStoneAtter;"}},
        {"a face", CId(ELEM_LOOP, rbMCurrent(), body, loop, 0), {"#L{LID[" + b + "," + l + "]} #m{n} $SetMat3;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_run.clear();
        RecordingMaterialCommand command;
        Assign(command, {c.pick});
        // The index is known only after the run, which is why the expected texts carry
        // placeholders. With body 3, index 0 and layer 2, "#B{BID[3]} #m{n} $SetMat1;" becomes
        // "#B{BID[3]} #m{0} $SetMat1;", and "#K{y}" becomes "#K{2}".
        const int index = IndexOf(command);
        EXPECT_GE(index, 0);
        std::vector<std::string> expected;
        for (std::string text : c.texts) {
            const auto at = text.find("#m{n}");
            if (at != std::string::npos) text.replace(at, 5, "#m{" + std::to_string(index) + "}");
            const auto layerAt = text.find("#K{y}");
            if (layerAt != std::string::npos) text.replace(layerAt, 5, "#K{" + std::to_string(layer) + "}");
            expected.push_back(text);
        }
        EXPECT_EQ(g_run, expected);
        // A body carries the material on itself, whereas for the shell and the face it is looked
        // up on the loop.
        const std::optional<int> material =
            c.pick.kind == ELEM_BODY ? MaterialOf(body, 0, ELEM_BODY) : MaterialOf(body, loop, ELEM_LOOP);
        EXPECT_EQ(material, std::optional<int>(index));
        EXPECT_FALSE(command.HasFailed());
    }
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{});
}

TEST_F(StoneMaterialCommandTest, AFailingTextLeavesTheModelAsBefore)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    RecordingMaterialCommand command;
    // The second pick names a body number 50 higher, which the document does not have, so its
    // first text fails after the first body is already done.
    Assign(command, {CId(ELEM_BODY, rbMCurrent(), body, 0, 0), CId(ELEM_BODY, rbMCurrent(), body + 50, 0, 0)});
    // Two texts for the first body plus the failing one for the second make three; the second
    // body's attribute text is not sent.
    ASSERT_EQ(g_run.size(), 3u) << "the first failure stops the rest";
    EXPECT_EQ(MaterialOf(body, 0, ELEM_BODY), std::nullopt) << "the first body's material was taken back";
    EXPECT_LE(m_messages.Texts().size(), 1u);
}

TEST_F(StoneMaterialCommandTest, TheEditChoiceOpensTheWindowWhoseRegisterAssignsAndWhoseCloseBringsTheCatalogueBack)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    RecordingMaterialCommand command;
    Assign(command, {CId(ELEM_BODY, rbMCurrent(), body, 0, 0)}, 8031);
    // The cast both checks that a window is open and gives access to its concrete type; a null
    // holder pointer also ends up as null here.
    auto* holder = dynamic_cast<CRenderMaterialHolder*>(command.m_pHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(g_run.empty()) << "nothing is assigned while the window is open";
    EXPECT_NEAR(command.GetColorCopy()->colour.r, 0.7f, 1e-6) << "the chosen material is edited";

    // Closing brings the catalogue back for the same pick; leaving it sends nothing.
    responder.Then(1406, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // The click closes the window and runs the catalogue before it returns. The queued IDCANCEL
    // leaves that catalogue too, so the holder pointer is null afterwards and the command waits
    // with its pick.
    CDialogDriver(*holder).Click(IDCANCEL);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(command.m_pHolder, nullptr);
    EXPECT_TRUE(g_run.empty());

    // Registering an edited colour assigns the material under its new name.
    g_run.clear();
    responder.Then(1406, [](CDialogDriver& d) {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089));
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        d.Click(8031);
    });
    // Starts the step after picking again on the pick that is still held, with no new input in the
    // view.
    command.OnPicked();
    // The holder must be fetched again: the first window is gone and a new one was opened by the
    // second edit choice.
    holder = dynamic_cast<CRenderMaterialHolder*>(command.m_pHolder);
    ASSERT_NE(holder, nullptr);
    command.GetColorCopy()->colour = CColor(0.2f, 0.2f, 0.7f, 1.0f);
    // OK in the window asks for a name first. The answer has to be queued before that click, and
    // the colour must be changed before it as well, since the click saves and assigns in one go.
    responder.Then(1408, [](CDialogDriver& save) {
        save.Type(6038, "青御影石");
        save.Click(IDOK);
    });
    CDialogDriver(*holder).Click(IDOK);
    EXPECT_EQ(command.m_pHolder, nullptr);
    EXPECT_EQ(responder.Pending(), 0) << "no catalogue after OK";
    EXPECT_TRUE(fs::exists(m_root / "data" / "Catalog" / kCatalogMaterial / "石材" / "青御影石.mat"));
    ASSERT_EQ(g_run.size(), 2u);
    const int index = IndexOf(command);
    EXPECT_EQ(g_run[0], "#B{BID[" + std::to_string(body) + "]} #m{" + std::to_string(index) + "} $SetMat1;");
    EXPECT_NE(g_run[1].find("#U{\"青御影石\"}"), std::string::npos) << g_run[1];
    EXPECT_EQ(MaterialOf(body, 0, ELEM_BODY), std::optional<int>(index));
    // Follows the index to the entry in the document's list, because equal indices alone would not
    // show which colour the stone received.
    const CRenderMaterialProperty* assigned =
        m_document->GetDisplayList()->GetRenderMaterials().Document().FindMaterial(index);
    ASSERT_NE(assigned, nullptr);
    EXPECT_NEAR(assigned->GetColorProperty()->colour.b, 0.7f, 1e-6) << "the edited colour is what the stone gets";
}

TEST_F(StoneMaterialCommandTest, DraggingThePlaneGuideInTheViewChangesTheMappingAndItsBoxes)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    LookAt(CCoord(0.0, 0.0, 0.0), 70);
    CGLViewport* viewport = m_view->GetViewport();
    CRect window;
    m_view->GetClientRect(&window);

    // Each case drags a handle of a 400 × 200 plane mapping on the mapping tab.
    struct Case {
        const char* what;
        double p, q;     // the pressed point in the plane, from its centre
        double dp, dq;   // the pointer's move in the plane
        bool grows[2];   // which extents may have grown by the move (width, height)
    };
    // Points are measured from the centre, so a 400 × 200 plane has its right edge at 200 and its
    // top at 100. Dragging the right edge by 100 should give 500 × 200.
    const Case cases[] = {
        {"right edge", 200.0, 0.0, 100.0, 0.0, {true, false}},
        {"upper right corner", 200.0, 100.0, 100.0, 100.0, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMaterialCommand command;
        Assign(command, {CId(ELEM_BODY, rbMCurrent(), body, 0, 0)}, 8031);
        auto* holder = dynamic_cast<CRenderMaterialHolder*>(command.m_pHolder);
        ASSERT_NE(holder, nullptr);
        // A reference to the command's own working copy, so it follows the drag and can still be
        // read after the window is closed.
        CRenderMaterialPropertyTextureSpace& space = *command.GetTextureSpaceCopy();
        space.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
        space.m_fWidth = 400.0f;
        space.m_fHeight = 200.0f;
        // With the aspect kept, one extent would pull the other along, and the check that the
        // other one stays put could not hold.
        space.m_bKeepAspect = 0;
        space.m_vCenter = CVector3f(0.0f, 0.0f, 0.0f);
        command.GetMaterial()->type = 2;   // the mapping tab
        // Passes the values just set from the working copy to the pages; the plane's guide is
        // expected in the view from here on.
        holder->ExchangePages(FALSE);
        ASSERT_NE(space.planeGuide.number, 0) << "the tab shows the plane's guide in the view";
        m_view->Redraw();

        const CCoord from = space.planeGuide.PlaneToWorld(c.p, c.q, 0.0);
        const CCoord to = space.planeGuide.PlaneToWorld(c.p + c.dp, c.q + c.dq, 0.0);
        const CPoint press = viewport->ModelToScreen(from);
        const CPoint release = viewport->ModelToScreen(to);
        ASSERT_TRUE(window.PtInRect(press) && window.PtInRect(release));
        // Model units per screen pixel: a move of 100 units that covers 50 pixels gives 2. The
        // mouse works in whole pixels, so growth can be checked only to about this size.
        const double pixel = std::hypot(c.dp, c.dq) / std::hypot(double(release.x - press.x), double(release.y - press.y));
        // Keeps the tolerance of two pixels below 40 units, so a growth of 100 cannot be confused
        // with no growth.
        ASSERT_LT(pixel, 20.0);

        // The free pointer over a handle highlights it, and away from the guide none.
        for (const auto& [at, hovered] : {std::pair{CPoint(2, 2), false}, std::pair{press, true}, std::pair{CPoint(2, 2), false},
                                          std::pair{press, true}}) {
            // The sequence ends on the handle, so a highlight is present for the button press
            // below to take off.
            command.HandleEvent(m_view, kEventMouseMove, 0, at.x, at.y);
            EXPECT_EQ(space.hoveredHandle >= 0, hovered) << at.x << ", " << at.y;
        }
        EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, press.x, press.y), 0) << "no pick of a stone";
        EXPECT_EQ(space.hoveredHandle, -1) << "the drag takes the highlight off";
        // A halfway move and a final move, both with the button held, show that the drag itself
        // leaves the copy untouched until the button is released.
        command.HandleEvent(m_view, kEventMouseMove, MK_LBUTTON, (press.x + release.x) / 2, (press.y + release.y) / 2);
        command.HandleEvent(m_view, kEventMouseMove, MK_LBUTTON, release.x, release.y);
        EXPECT_EQ(space.m_fWidth, 400.0f) << "the working copy changes when the drag ends";
        command.HandleEvent(m_view, kEventLButtonUp, 0, release.x, release.y);

        const double grownWidth = space.m_fWidth - 400.0;
        const double grownHeight = space.m_fHeight - 200.0;
        const bool widthGrew = std::fabs(grownWidth - c.dp) < 2.0 * pixel;
        const bool heightGrew = std::fabs(grownHeight - c.dq) < 2.0 * pixel;
        // One extent must grow by the pointer's move while the other stays the same. For the
        // corner either extent is accepted, so 500 × 200 and 400 × 300 both pass.
        EXPECT_TRUE((c.grows[0] && widthGrew && std::fabs(grownHeight) < 1e-3) ||
                    (c.grows[1] && heightGrew && std::fabs(grownWidth) < 1e-3))
            << "width " << space.m_fWidth << ", height " << space.m_fHeight;
        EXPECT_EQ(command.GetMaterial()->GetTextureSpaceProperty()->m_fWidth, space.m_fWidth) << "applied to the material";
        EXPECT_NE(space.planeGuide.number, 0) << "the guide is back in the view";
        // The plane panel's boxes show the dragged values.
        CRenderBaseCategory* panel = holder->m_page.PageOf(CRenderMaterialPage_Property::kTextureSpacePage)->PanelOf(1);
        ASSERT_TRUE(panel && panel->IsWindowVisible());
        CDialogDriver boxes(*panel);
        EXPECT_NEAR(ReadDouble(boxes.Text(6013)), space.m_fWidth, 1e-3);
        EXPECT_NEAR(ReadDouble(boxes.Text(6010)), space.m_fHeight, 1e-3);
        EXPECT_NEAR(ReadDouble(boxes.Text(6017)), space.m_vCenter.x, 1e-3);
        EXPECT_NEAR(ReadDouble(boxes.Text(6018)), space.m_vCenter.y, 1e-3);

        // Moves without a press leave the mapping; closing the window takes the guide off the view.
        const float width = space.m_fWidth;
        // The drag has ended, so passing over the old press point without a button must not take
        // it up again.
        command.HandleEvent(m_view, kEventMouseMove, 0, press.x, press.y);
        EXPECT_EQ(space.m_fWidth, width);
        responder.Then(1406, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        // Cancelling the window brings the catalogue back, hence the answer queued just before. A
        // guide number of 0 means that it is no longer shown.
        CDialogDriver(*holder).Click(IDCANCEL);
        EXPECT_EQ(space.planeGuide.number, 0);
    }
}

}  // namespace
