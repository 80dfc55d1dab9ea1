// The user's ways into and out of a command: the view's context menu, Esc and Enter in the view, Enter in
// a panel and in the save dialog; and the view's selection while no command runs.
#include "CommandIds.h"
#include "ResourceIds.h"
#include "StoneRoad.h"

namespace {

constexpr UINT kBooleanBar = 39218;
constexpr UINT kEditModeBar = 39207;
constexpr UINT kBlockCentrePrompt = 20732;

class CommandRoad : public StoneRoad {
protected:
    UINT Prompt() const { return m_frame->GetToolbarManager3D()->GetPromptId(); }

    // Body numbers stay in use after a removal, so the number of bodies is not the number left.
    // This walks from 1 to that number and counts those with status 1: of three bodies with the
    // second removed, it gives 2.
    static int LiveBodies()
    {
        int bodies = 0;
        rbMBodyNumber(rbMCurrent(), &bodies);
        int live = 0;
        for (int body = 1; body <= bodies; ++body) live += rbBInStatus(body) == 1 ? 1 : 0;
        return live;
    }
};

TEST_F(CommandRoad, TheBlockCommandIsLeftByItsContextMenuOrByEscAtItsFirstStep)
{
    const struct {
        const char* way;
        UINT item;   // of the context menu; 0: the Esc key
    } cases[] = {{"コマンド終了", ID_CONTEXT_END_COMMAND}, {"Esc", 0}};
    // The second pass starts the command afresh, so it also shows that the first way out left the
    // toolbar button usable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
        ASSERT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX);
        ASSERT_EQ(Prompt(), kBlockCentrePrompt);
        if (c.item) ChooseFromContextMenu(c.item);
        else PressKey(VK_ESCAPE);
        EXPECT_EQ(CCommandManager::GetCurrentMode(), -1);
        EXPECT_EQ(Prompt(), IDS_PROMPT_READY);
    }
}

TEST_F(CommandRoad, EscAfterTheFirstPickGoesBackToTheFirstStep)
{
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    ClickOn(CCoord(0, 0, 0));
    // The pick must have moved the prompt on; otherwise the checks after Esc would hold even if
    // Esc did nothing.
    ASSERT_NE(Prompt(), kBlockCentrePrompt);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX);
    EXPECT_EQ(Prompt(), kBlockCentrePrompt);
}

TEST_F(CommandRoad, TheContextMenusConfirmUnitesTheStonesPickedAsEnterDoes)
{
    // The stones are 600 wide about x = 0 and x = 400, so they span -300 to 300 and 100 to 700 and
    // overlap from 100 to 300. The picks at -150 and 550 lie outside the overlap, each on the top
    // of one stone alone.
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    ASSERT_GT(AddStone(400, 600, 200, 500), 0);
    const int before = LiveBodies();
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kEditModeBar, ID_PICK_BODY);
    ClickToolbarButton(kBooleanBar, ID_BOOLEAN_UNION);
    ClickOn(CCoord(-150, 0, 900));
    ClickOn(CCoord(550, 0, 500));
    ChooseFromContextMenu(ID_CONTEXT_CONFIRM);
    // Two live bodies become one, hence one fewer than before.
    EXPECT_EQ(LiveBodies(), before - 1);
    EXPECT_EQ(CCommandManager::GetCurrentId(), ID_BOOLEAN_UNION) << "ready for the next union";
}

TEST_F(CommandRoad, EnterPressesTheDefaultButtonOfTheBlockPanelAndOfTheSaveDialogAfterTheQuestionInJapanese)
{
    const int model = m_document->GetKernelModel();
    TypeBlockIntoPanel(CCoord(0, 0, 0), CCoord(100, 50, 30), [](CDialogDriver& d) { d.Key(VK_RETURN); });
    // The volume is 100 × 50 × 30 = 150000. Dividing by it makes the tolerance relative: 1e-6
    // allows a difference of 0.15.
    EXPECT_NEAR(OnlyShellVolume(model) / 150000.0 - 1.0, 0.0, 1e-6) << "the block is made";

    const std::string path = PathOf("enter.wjl");
    CDialogResponder responder;
    // The dialog's steps and the answer to the question are both queued before WM_CLOSE, because
    // SendMessage returns only once the close has been handled, with the question and the dialog
    // inside it.
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Key(VK_RETURN);
    });
    m_messages.Clear();
    m_messages.QueueAnswer(IDYES);
    m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
    ASSERT_EQ(m_messages.Messages().size(), 1u) << "the question whether to save";
    EXPECT_EQ(m_messages.Messages()[0].buttons, (std::vector<CString>{"はい", "いいえ", "キャンセル"}));
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << "保存 took the Enter";
}

TEST_F(CommandRoad, WithoutACommandAClickSelectsAStoneEscClearsItAndDeleteRemovesIt)
{
    const int tall = AddStone(0, 600, 200, 900);
    ASSERT_GT(AddStone(1000, 600, 200, 500), 0);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    // Cleared after the stones are added, so that adding them cannot satisfy the IsModified check
    // at the end.
    m_document->SetModifiedFlag(FALSE);
    const int before = LiveBodies();
    const Picture plain = Grab(m_view);
    // Reads the document's selection anew at each call. Comparing the whole list also catches a
    // second element selected along with the stone.
    const auto selected = [&] {
        std::vector<std::pair<int, int>> kindAndBody;
        const CIdArray ids = m_document->GetSelectedElements();
        for (int i = 0; i < ids.GetSize(); ++i) kindAndBody.emplace_back(ids.GetAt(i).kind, ids.GetAt(i).body);
        return kindAndBody;
    };
    const std::vector<std::pair<int, int>> tallStone{{2, tall}};

    ASSERT_EQ(CCommandManager::GetCurrentId(), 0u) << "no command runs";
    ClickOn(CCoord(0, 0, 900));
    EXPECT_EQ(selected(), tallStone);
    const Picture marked = Grab(m_view);
    int changed = 0;
    // Both pictures are taken with the same view and shading, so the pixels that differ come from
    // the selection.
    for (int y = 0; y < marked.height; ++y)
        for (int x = 0; x < marked.width; ++x) changed += marked.At(x, y) != plain.At(x, y) ? 1 : 0;
    EXPECT_GT(changed, 100) << "the selected stone is drawn in the selection colour";

    PressKey(VK_ESCAPE);
    EXPECT_TRUE(selected().empty());
    // Selected again, since Esc has just emptied the selection and the next check needs something
    // to clear.
    ClickOn(CCoord(0, 0, 900));
    const LPARAM corner = MAKELPARAM(3, 3);   // the background
    // The mouse messages are sent directly because ClickOn takes a model point, and this click
    // must hit none.
    m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, corner);
    m_view->SendMessage(WM_LBUTTONUP, 0, corner);
    Pump();
    EXPECT_TRUE(selected().empty()) << "a click on nothing clears the selection";

    ClickOn(CCoord(0, 0, 900));
    PressKey(VK_DELETE);
    EXPECT_EQ(LiveBodies(), before - 1);
    // The count alone would not tell which of the two stones was removed.
    EXPECT_EQ(rbBInStatus(tall), 0) << "the selected stone went";
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_TRUE(selected().empty());
}

}  // namespace
