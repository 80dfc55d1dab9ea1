// The 3D document's kernel commands and command routing: the modified flag, the undo and redo items,
// the pick modes, which commands are enabled and checked; its selection, highlight and temporary
// points, and making a model current.
#include "DocumentFixture.h"

#include "AfxRes.h"
#include "framework/CommandFactory.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Formcore.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "framework/ModelCommand.h"
#include "Printing.h"
#include "RecordingCmdUI.h"

#include <utility>
#include <vector>

namespace {

using DocumentCommands = DocumentFixture;

// The factory has a class for each of the ids while the object lives, as when their commands are built;
// the classes they had before come back at its end.
class BuiltCommands {
public:
    BuiltCommands(std::initializer_list<int> ids)
    {
        for (int id : ids) m_previous.emplace_back(id, RegisterCommandClass(id, &CreateCommandOf<CModelCommand>));
    }
    ~BuiltCommands()
    {
        for (const auto& [id, creator] : m_previous) RegisterCommandClass(id, creator);
    }
    BuiltCommands(const BuiltCommands&) = delete;
    BuiltCommands& operator=(const BuiltCommands&) = delete;

private:
    std::vector<std::pair<int, CommandCreator>> m_previous;
};

TEST_F(DocumentCommands, ASucceedingCommandModifiesTheDocumentAndAFailingOneLeavesItAsItWas)
{
    EXPECT_FALSE(m_document->IsModified());
    m_document->SetErrorEnable(1);
    EXPECT_EQ(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{0} #l{100} #l{100} $Block;", 1, 0), 0);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_NE(m_document->GetErrorCode(), 0);

    ASSERT_GT(AddStone(0), 0);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{0} #l{100} #l{100} $Block;", 1, 0), 0);
    EXPECT_TRUE(m_document->IsModified());
    m_document->SetErrorEnable(0);
    for (const CString& text : m_messages.Texts()) ADD_FAILURE() << text;
}

TEST_F(DocumentCommands, TheUndoAndRedoItemsNameTheHistoryStep)
{
    const BuiltCommands built{ID_EDIT_UNDO, ID_EDIT_REDO};
    const auto expectItem = [&](UINT id, const char* text, int enabled) {
        const RecordingCmdUI item = UpdateOf(m_view, id);
        EXPECT_EQ(item.text, text);
        EXPECT_EQ(item.enabled, enabled) << text;
    };
    // The default body was made with its label.
    expectItem(ID_EDIT_UNDO, "元に戻す「初期グループ」", 1);
    expectItem(ID_EDIT_REDO, "やり直し", 0);

    // A step without a label.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{100} #l{100} $Block;", 1, 0));
    expectItem(ID_EDIT_UNDO, "元に戻す", 0);

    // A step left out makes no step of its own: the items name the command that left it out.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[500,0,0]} #l{100} #l{100} #l{100} $Block;直方体", 1, 0));
    const int body = rbBCurrent();
    ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} $delstX1;段差の削除", body), 1, 0));
    expectItem(ID_EDIT_UNDO, "元に戻す「段差の削除」", 1);
    ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    expectItem(ID_EDIT_REDO, "やり直し「段差の削除」", 1);
}

TEST_F(DocumentCommands, PickModeCommandsChooseTheModeTheMaskAllows)
{
    EXPECT_TRUE(m_view->OnCmdMsg(31043, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_app->GetPickMode(), 4);
    EXPECT_EQ(UpdateOf(m_view, 31043).checked, 1);
    EXPECT_EQ(UpdateOf(m_view, 31041).checked, 0);
    m_app->SetPickMode(1 | 2, 1);
    EXPECT_EQ(UpdateOf(m_view, 31041).enabled, 1);
    EXPECT_EQ(UpdateOf(m_view, 31043).enabled, 0);
}

TEST_F(DocumentCommands, CommandsAreEnabledByTheWorkPlaneTheViewAndThePlugIns)
{
    struct Case {
        UINT id;
        int enabled;
    };
    const BuiltCommands built{30001, 37100, 37101, 36101, 32801, 30080, 30058, 31000};
    // A group's work plane is current in a new document.
    for (const Case& c : {Case{32501, 1}, Case{30001, 1}, Case{37100, 1}, Case{30020, 1}, Case{30061, 0},
                          Case{39003, 0}, Case{36101, 1}, Case{32801, 0}}) {
        EXPECT_EQ(UpdateOf(m_view, c.id).enabled, c.enabled) << c.id;
        EXPECT_EQ(UpdateOf(m_view, c.id).checked, 0) << c.id;
    }
    // One solid body on the current plane: the single-body command may start.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{100} #l{100} $Block;", 1, 0));
    EXPECT_EQ(UpdateOf(m_view, 32801).enabled, 1);

    // The base work plane: the modelling commands wait for a group's plane.
    ASSERT_TRUE(m_document->ExecuteCommand("#F{FID[1]} $selfrm $pop;", 1, 0));
    ASSERT_EQ(rbFCurrent(), 1);
    for (const Case& c : {Case{32501, 0}, Case{32801, 0}, Case{37100, 0}, Case{37101, 0}, Case{30001, 1},
                          Case{30080, 1}})
        EXPECT_EQ(UpdateOf(m_view, c.id).enabled, c.enabled) << c.id;

    // The work-plane view leaves the view-dependent commands out.
    m_view->SetViewMode(2);
    EXPECT_EQ(UpdateOf(m_view, 36101).enabled, 0);
    m_view->SetViewMode(1);
    // A rendered image: the file commands and the render items that need no open output.
    m_view->SetViewMode(16);
    for (const Case& c : {Case{30001, 1}, Case{30058, 1}, Case{37005, 0}, Case{32501, 0}, Case{31000, 0}})
        EXPECT_EQ(UpdateOf(m_view, c.id).enabled, c.enabled) << c.id;
    m_view->SetViewMode(1);
}

TEST_F(DocumentCommands, DuringThePrintPreviewEveryCommandWaits)
{
    const BuiltCommands built{30001};
    AfxSetPrintOutputFile(PathOf("preview.pdf").c_str());
    m_app->SetPickModeBits(4);
    m_view->PreviewView();
    ASSERT_TRUE(m_view->IsInPrintPreview());
    for (UINT id : {30001u, 31000u, 31043u, 32501u, 35000u, 35040u, 36101u, 37100u, 39003u, 39004u, ID_EDIT_UNDO}) {
        const RecordingCmdUI ui = UpdateOf(m_view, id);
        EXPECT_EQ(ui.enabled, 0) << id;
        EXPECT_NE(ui.checked, 1) << id;
    }
    ASSERT_TRUE(AfxEndPrintPreview(m_view));
    AfxPumpMessage();
    EXPECT_FALSE(m_view->IsInPrintPreview());
    EXPECT_EQ(UpdateOf(m_view, 30001).enabled, 1);
    AfxSetPrintOutputFile(nullptr);
}

TEST_F(DocumentCommands, TheSelectionKeepsAPrimaryElement)
{
    const int first = AddStone(0);
    const int second = AddStone(1000);
    const int third = AddStone(2000);
    ASSERT_GT(third, 0);
    const CId ids[] = {CId(2, 0, first, 0, 0), CId(2, 0, second, 0, 0), CId(2, 0, third, 0, 0)};
    CIdArray selection;
    for (int i = 0; i < 3; ++i) selection.ElementAt(i) = ids[i];
    m_document->SelectElements(selection);
    CDisplayList* list = m_document->GetDisplayList();
    const auto state = [&](int i) { return list->FindElementById(ids[i])->state & (STATE_TARGET | STATE_CANDIDATE); };
    EXPECT_EQ(state(0), STATE_TARGET);
    EXPECT_EQ(state(1), STATE_CANDIDATE);
    EXPECT_EQ(state(2), STATE_CANDIDATE);

    m_document->DeselectElement(ids[0]);
    EXPECT_EQ(state(0), 0);
    EXPECT_EQ(state(1), STATE_TARGET);
    EXPECT_EQ(state(2), STATE_CANDIDATE);

    m_document->HighlightElement(ids[2]);
    m_document->HighlightElement(ids[2]);
    EXPECT_NE(list->FindElementById(ids[2])->state & STATE_SELECT, 0);
    const CCoord point(10, 20, 30);
    m_document->AddTempPoints(1, &point);
    EXPECT_EQ(list->MarkedPoints().size(), 1u);

    // How a command ends: nothing selected, highlighted or marked is left.
    m_document->DeselectElements();
    m_document->UnhighlightElements();
    m_document->ClearTempPoints();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->FindElementById(ids[i])->state, 0) << i;
    EXPECT_TRUE(list->MarkedPoints().empty());

    m_document->SetCurrentElement(ids[1]);
    EXPECT_EQ(list->FindElementById(ids[1])->state, STATE_REFERENCE);
    EXPECT_TRUE(m_document->GetCurrentElement().IsEqual(ids[1]));
    m_document->SelectDefaultModel();
    EXPECT_EQ(list->FindElementById(ids[1])->state, 0);
    EXPECT_EQ(m_document->GetCurrentElement().kind, 0);
    EXPECT_EQ(m_document->GetCurrentElement().model, m_document->GetKernelModel());
}

TEST_F(DocumentCommands, MakingAModelCurrentDoesNotModifyTheDocument)
{
    const int own = m_document->GetKernelModel();
    ASSERT_EQ(rbMCurrent(), own);
    EXPECT_EQ(m_document->SelectModel(0), 1);
    EXPECT_FALSE(m_document->IsModified());

    ASSERT_NE(g_pcFormcore->ioInputObject("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;"), nullptr);
    const int other = rbMCurrent();
    ASSERT_NE(other, own);
    EXPECT_EQ(m_document->SelectModel(own), 1);
    EXPECT_EQ(rbMCurrent(), own);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(m_document->GetModelDisplayList()->m_bActive, 1);
    EXPECT_EQ(m_document->SelectModel(other), 1);
    EXPECT_EQ(m_document->GetModelDisplayList()->m_bActive, 0);
    EXPECT_FALSE(m_document->IsModified());
    m_document->SelectModel(own);
    g_pcFormcore->ioInputObject(FormatString("#M{MID[%d]} $delrmdl;", other).c_str());
}

TEST_F(DocumentCommands, BoundingBoxesCoverTheVisibleFaces)
{
    const int stone = AddStone(1000, 600, 200, 900);
    ASSERT_GT(stone, 0);
    const int model = m_document->GetKernelModel();
    double box[6] = {};
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(2, model, stone, 0, 0), box, 1));
    EXPECT_NEAR(box[3] - box[0], 600, 1e-6);
    EXPECT_NEAR(box[5] - box[2], 900, 1e-6);
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(0, model, 0, 0, 0), box, 1));
    EXPECT_NEAR(box[3] - box[0], 600, 1e-6);

    // Every face hidden: no box, the zeroed one left.
    m_document->GetDisplayList()->FindElementById(CId(2, 0, stone, 0, 0))->SetVisible(0, 1);
    std::fill(box, box + 6, 7.0);
    EXPECT_FALSE(m_document->QueryModelGeometry(CId(0, model, 0, 0, 0), box, 1));
    for (double value : box) EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(m_document->QueryModelGeometry(CId(0, 999, 0, 0, 0), box, 1)) << "no such model";
}

TEST_F(DocumentCommands, ABodysBoxIsInModelCoordinatesWhereverItsFrameIs)
{
    // Each stone's frame is read in the frame current when it is defined, the stone before's; the
    // stone's foot is centred on its frame's origin.
    const int model = m_document->GetKernelModel();
    const struct {
        double x;
        double box[6];
    } placed[] = {{1000, {700, -100, 0, 1300, 100, 900}},
                  {-1000, {-300, -100, 0, 300, 100, 900}},
                  {500, {200, -100, 0, 800, 100, 900}}};
    for (const auto& p : placed) {
        SCOPED_TRACE(p.x);
        const int body = AddStone(p.x, 600, 200, 900);
        ASSERT_GT(body, 0);
        double box[6] = {};
        ASSERT_TRUE(m_document->QueryModelGeometry(CId(2, model, body, 0, 0), box, 1));
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], p.box[i], 1e-6) << i;
    }
}

}  // namespace
