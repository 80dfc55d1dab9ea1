// The element layer command on blocks of their own bodies (what it picks by selection mode, the texts of the
// elements not yet on the chosen layer, Cancel) and the company information kept from its dialog.
#include "CompanyInfoCommand.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "shell/DlgSelectLayer.h"
#include "Lib/Element.h"
#include "ElementLayerCommand.h"
#include "KitCore.h"
#include "shell/LayerView.h"
#include "LetterpaneResource.h"
#include "korven/ModelerApp.h"
#include "shell/SheetLayerEdit.h"
#include "SolidFixture.h"
#include "shell/SystemSettings.h"
#include "shell/ToolbarManagerEx.h"

#include <string>

namespace {

// Gives the tests two stones and an extra layer 6 named 六. The command is driven directly through
// HandleEvent and NextStep instead of being started by the command manager.
class ElementLayerCommandTest : public SolidFixture {
protected:
    ElementLayerCommandTest() : SolidFixture(2) {}

    void SetUp() override
    {
        // The base class comes first because the stones and the layer need its document.
        SolidFixture::SetUp();
        m_first = AddStone(0, 100, 50, 30);
        m_second = AddStone(500, 100, 50, 30);
        CLayer layer;
        layer.number = 6;
        layer.name = "六";
        ASSERT_TRUE(m_document->GetDisplayList()->layers.AddCopy(layer));
    }

    // The pick mode must be set before the start event, since the command chooses its argument and
    // prompt from the mode in force at that moment.
    void Start(CModelCommand& command, int mode)
    {
        GetModelerApp()->SetPickMode(127, mode);
        GetModelerApp()->SetPickModeBits(mode);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }

    // Does what clicks on the bodies would do: each pick carries the argument's own pick type, and
    // the input state is set to clicked last, so the next NextStep finds finished input.
    void PickBodies(CPickArgument& argument, std::initializer_list<int> bodies)
    {
        for (int body : bodies) {
            CElementRef pick(CId(kKindBody, rbMCurrent(), body, 0, 0), m_document);
            pick.m_nPickType = argument.GetPickType();
            argument.AddPick(pick);
        }
        argument.SetInputState(kInputClicked);
    }

    int LayerOf(int body) const
    {
        const CElement* element = m_document->GetDisplayList()->FindElementById(CId(kKindBody, 0, body, 0, 0));
        // A missing body gives -1, which cannot be mistaken for layer 0, where the stones begin.
        return element ? element->GetLayer() : -1;
    }

    // Answers the layer dialog by choosing layer 6's row, after noting which layer it opened on.
    void ChooseLayerSix(CDialogResponder& responder, int& openedOn)
    {
        responder.Then(1132, [&openedOn](CDialogDriver& d) {
            auto* dialog = dynamic_cast<CDlgSelectLayer*>(&d.Dialog());
            ASSERT_NE(dialog, nullptr);
            // Read before the selection below changes anything. The variable is the caller's and
            // must still exist when the dialog is answered.
            openedOn = dialog->m_layers.current;
            // Finds the row by its name in column 2, so the order of the layers in the list does
            // not matter.
            for (int row = 0; row < dialog->m_list.GetItemCount(); ++row)
                if (dialog->m_list.GetItemText(row, 2) == "六")
                    dialog->m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            d.Click(IDOK);
        });
    }

    int m_first = 0, m_second = 0;
};

// Mode 1 picks kind 0x10000003 with prompt 20785, and modes 2 and 4 have a kind, shape mask and
// prompt of their own. A filter of 0 in the table means the mask is not checked.
TEST_F(ElementLayerCommandTest, EachSelectionModePicksItsKindWithItsPrompt)
{
    const struct {
        int mode, kind, filter;
        UINT prompt;
    } cases[] = {
        {1, 0x10000003, 0, 20785},
        {2, 0x10000004, 12, 20786},
        {4, 0x10000005, 6, 20787},
    };
    for (const auto& c : cases) {
        // A new command for each row, so no argument is left over from the mode before.
        CElementLayerCommand command;
        Start(command, c.mode);
        EXPECT_EQ(command.GetArgument(0)->GetKind(), c.kind) << c.mode;
        if (c.filter) EXPECT_EQ(command.GetArgument(0)->m_nShapeClassMask, c.filter) << c.mode;
        EXPECT_EQ(g_pActiveToolbarManager->GetPromptId(), c.prompt) << c.mode;
    }
}

// The layer dialog is answered once, and its three button clicks each open a sheet that takes the
// next queued answer. The answers must therefore be queued in click order: add and confirm, add
// and cancel, rename to 赤.
TEST_F(ElementLayerCommandTest, TheLayerDialogAddsAndEditsLayersInTheSheetAndThePaneShowsThem)
{
    CDisplayList* list = m_document->GetDisplayList();
    // Taken before the dialog opens, this is the number the confirmed layer must receive. If it is
    // 7, layer 7 has to exist afterwards and layer 8, from the cancelled sheet, must not.
    const int added = list->layers.NextNumber();
    std::vector<CString> captions;
    CDialogResponder responder;
    responder.Then(1132, [&](CDialogDriver& d) {
        auto* dialog = dynamic_cast<CDlgSelectLayer*>(&d.Dialog());
        ASSERT_NE(dialog, nullptr);
        d.Click(5363);   // 追加, confirmed
        d.Click(5363);   // 追加, cancelled
        d.Click(5543);   // 修正 of the current layer
        CListCtrl& rows = dialog->m_list;
        // The last row is still the confirmed layer, so the cancelled sheet has left no row
        // behind.
        ASSERT_EQ(int(rows.GetItemData(rows.GetItemCount() - 1)), added);
        for (int row = 0; row < rows.GetItemCount(); ++row)
            if (int(rows.GetItemData(row)) == 6) EXPECT_EQ(rows.GetItemText(row, 2), "赤");
        d.Click(IDOK);
    });
    // Makes an answer that notes the sheet's caption, enters a name if one is given and presses
    // the button. The captions later prove which sheet was opened by which click.
    const auto sheetAnswer = [&](const char* name, UINT button) {
        return [&captions, name, button](CDialogDriver& d) {
            captions.push_back(d.Caption());
            if (name) dynamic_cast<CSheetLayerEdit&>(d.Dialog()).MaterialPage().SetDlgItemText(4102, name);
            d.Click(button);
        };
    };
    responder.Then(0, sheetAnswer(nullptr, IDOK));
    responder.Then(0, sheetAnswer(nullptr, IDCANCEL));
    responder.Then(0, sheetAnswer("赤", IDOK));
    int layer = 6;
    EXPECT_TRUE(CDlgSelectLayer::ChooseLayer(list, layer));
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(captions, (std::vector<CString>{"追加", "追加", "修正"}));
    ASSERT_NE(list->layers.FindByNumber(added), nullptr);
    EXPECT_EQ(list->layers.FindByNumber(added + 1), nullptr) << "the cancelled one is not added";
    EXPECT_EQ(list->layers.FindByNumber(6)->name, "赤");

    // The pane is compared only after the views have been told to update.
    m_document->UpdateAllViews(nullptr, 0, nullptr);
    CLayerView* pane = nullptr;
    for (POSITION position = m_document->GetFirstViewPosition(); position && !pane;)
        pane = dynamic_cast<CLayerView*>(m_document->GetNextView(position));
    ASSERT_NE(pane, nullptr);
    CListCtrl& rows = pane->GetListCtrl();
    ASSERT_GT(rows.GetItemCount(), 0);
    EXPECT_EQ(int(rows.GetItemData(rows.GetItemCount() - 1)), added);
}

// The first stone is put on layer 6 beforehand, so choosing 6 for both must send a text for the
// second alone. A second round, with both already there, must leave the count of sent texts at
// one.
TEST_F(ElementLayerCommandTest, OnlyElementsOffTheChosenLayerAreSent)
{
    ASSERT_TRUE(m_document->SetElementLayer(CId(kKindBody, 0, m_first, 0, 0), 6));
    const int current = m_document->GetDisplayList()->layers.current;
    ListRecording<CElementLayerCommand> command(36004);
    Start(command, 1);
    PickBodies(*command.GetArgument(0), {m_first, m_second});
    // The second pick's text is read before NextStep, because the command then goes back to step 0
    // to wait for new picks.
    CString second;
    command.GetArgument(0)->GetItemText(1, second);
    CDialogResponder responder;
    int openedOn = -1;
    // The answer has to be queued before NextStep, which shows the dialog and returns only once it
    // is closed.
    ChooseLayerSix(responder, openedOn);
    command.NextStep(kEventLButtonUp);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(openedOn, 6) << "the dialog opens on the first pick's layer";
    ASSERT_EQ(command.sent.size(), 1u);
    // The text sent is the pick's own text followed by the layer number and the operation.
    EXPECT_EQ(std::string(command.sent[0]), std::string(second) + "#K{6} $SetBLayer");
    EXPECT_EQ(command.HasFailed(), 0);
    EXPECT_EQ(LayerOf(m_second), 6);
    EXPECT_EQ(m_document->GetDisplayList()->layers.current, current) << "the current layer stays";
    EXPECT_EQ(command.GetStep(), 0) << "waits for the next pick";

    // Both already there: nothing is sent.
    PickBodies(*command.GetArgument(0), {m_first, m_second});
    ChooseLayerSix(responder, openedOn);
    command.NextStep(kEventLButtonUp);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(command.sent.size(), 1u);
}

// Cancel in the dialog must leave both the list of sent texts empty and the stone on its starting
// layer 0.
TEST_F(ElementLayerCommandTest, CancelSendsNothing)
{
    ListRecording<CElementLayerCommand> command(36004);
    Start(command, 1);
    PickBodies(*command.GetArgument(0), {m_first});
    CDialogResponder responder;
    responder.Then(1132, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    command.NextStep(kEventLButtonUp);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(command.sent.empty());
    EXPECT_EQ(LayerOf(m_first), 0);
}

// The company strings live in the global settings and in a stored copy, so both are put back after
// each test.
class CompanyInfoCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_saved[0] = g_cSystemSettings.m_strCompanyName;
        m_saved[1] = g_cSystemSettings.m_strCompanyFax;
    }
    void TearDown() override
    {
        g_cSystemSettings.m_strCompanyName = m_saved[0];
        g_cSystemSettings.m_strCompanyFax = m_saved[1];
        // Saving after the strings are restored overwrites the values the test stored; restoring
        // the members alone would leave those behind.
        g_cSystemSettings.SaveCompanyInfo();
        CommandFixture::TearDown();
    }
    CString m_saved[2];
};

// The first run confirms the dialog and the second cancels it. The fax field is the fourth in the
// dialog, at IDC_COMPANY_FIRST + 3.
TEST_F(CompanyInfoCommandTest, OkKeepsAndStoresTheStringsAndCancelLeavesThem)
{
    g_cSystemSettings.m_strCompanyName = "石材店";
    g_cSystemSettings.m_strCompanyFax = "";
    CDialogResponder responder;
    responder.Then(IDD_COMPANY_INFO, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_COMPANY_FIRST), "石材店");
        d.Type(IDC_COMPANY_FIRST + 3, "03-1111-1111");
        d.Click(IDOK);
    });
    CCommandManager::Execute(36010);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    EXPECT_EQ(g_cSystemSettings.m_strCompanyFax, "03-1111-1111");
    // Clearing the member first means the number can only come back from storage, which shows that
    // OK wrote it and did not just keep it in memory.
    g_cSystemSettings.m_strCompanyFax = "";
    ASSERT_TRUE(g_cSystemSettings.LoadCompanyInfo());
    EXPECT_EQ(g_cSystemSettings.m_strCompanyFax, "03-1111-1111") << "written at once";

    responder.Then(IDD_COMPANY_INFO, [](CDialogDriver& d) {
        d.Type(IDC_COMPANY_FIRST, "別");
        d.Click(IDCANCEL);
    });
    CCommandManager::Execute(36010);
    EXPECT_EQ(responder.Pending(), 0);
    // The name typed before Cancel must not have reached the settings.
    EXPECT_EQ(g_cSystemSettings.m_strCompanyName, "石材店");
}

}  // namespace
