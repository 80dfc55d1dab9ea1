// The environment command on a catalogue the tests build under a fresh data folder: the item chosen
// becomes the document's current background, Cancel puts back the background found when the catalogue
// opened, and the edit choice opens the holder, after whose close the catalogue comes back.
#include "CommandFixture.h"
#include "Controls.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "EnvironmentCommand.h"
#include "ImageBitmap.h"
#include "shell/ModelerDoc.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironmentList.h"
#include "LwRender/settings/RenderSettingsHolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Moves the global data folder to a tree under the fixture's root for each test, so the catalogue
// lists exactly one environment. Responses to a dialog are queued with responder.Then before the
// call that opens it, because they run while that call is still inside the dialog.
class EnvironmentCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
        const fs::path catalog = m_root / "data" / "Catalog";
        // Items lie two folders below the catalogue, first the kind and then the group, each as a
        // .mat file with a .bmp picture of the same name.
        fs::create_directories(catalog / kCatalogEnvironment / "庭");
        fs::create_directories(catalog / kCatalogBackground / "単一色");
        fs::create_directories(catalog / kCatalogForeground / "なし");
        // A spring environment: a plain green background, no foreground.
        CRenderEnvironmentList parts;
        parts.Reset();
        // The environment is built on parts, which is declared first and so outlives it.
        CRenderEnvironment spring(&parts);
        spring.name = "春";
        CRenderEnvironment_Background green;
        green.type = CRenderEnvironment_Background::kPlain;
        green.plainColour = CColor(0.2f, 0.8f, 0.2f, 1.0f);
        spring.SetCurrentBackground(green);
        ASSERT_TRUE(spring.SaveItemFile((catalog / kCatalogEnvironment / "庭" / "春.mat").string().c_str()));
        CImageBitmap picture;
        // Four pixels of three bytes make 12 bytes a row, already a multiple of four, so four rows
        // need no padding and take 48 bytes.
        ASSERT_TRUE(picture.SetDib(4, 4, std::vector<BYTE>(4 * 12, 0x40)));
        ASSERT_TRUE(picture.SaveBmp((catalog / kCatalogEnvironment / "庭" / "春.bmp").string().c_str()));
    }
    void TearDown() override
    {
        // The folder is a global that outlives the fixture, so without this the next test would
        // start on this one's tree.
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    // Looks the background up afresh on each call, so a check made after the command has run reads
    // the document's state at that moment.
    CRenderEnvironment_Background& CurrentBackground()
    {
        return *m_document->GetSceneLists().environments.GetCurrentBackground();
    }

    static void ChooseFirst(CDialogDriver& d)
    {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089));
        ASSERT_EQ(list.GetItemCount(), 1);
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    CString m_previousData;
    CDialogResponder responder;
};

TEST_F(EnvironmentCommandTest, TheChoiceStaysOnOkAndGoesBackOnCancel)
{
    struct Case {
        int button;
        int typeAfter;
    };
    for (const Case& c : {Case{IDCANCEL, CRenderEnvironment_Background::kNone}, Case{IDOK, CRenderEnvironment_Background::kPlain}}) {
        SCOPED_TRACE(c.button);
        // Both passes start from no background. The choice turns kNone into kPlain while the
        // dialog is open, then Cancel has to bring kNone back and OK has to keep kPlain.
        CurrentBackground().Reset();
        responder.Then(1406, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "背景／前景ﾃﾝﾌﾟﾚｰﾄ");
            EXPECT_FALSE(d.IsEnabled(8031));
            ChooseFirst(d);
            EXPECT_TRUE(d.IsEnabled(8031));
            EXPECT_EQ(CurrentBackground().type, CRenderEnvironment_Background::kPlain) << "the choice shows at once";
            d.Click(c.button);
        });
        EXPECT_EQ(CCommandManager::Execute(37003), 1);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended without the holder";
        EXPECT_EQ(CurrentBackground().type, c.typeAfter);
    }
}

TEST_F(EnvironmentCommandTest, TheEditChoiceOpensTheHolderAndItsCloseBringsTheCatalogueBack)
{
    responder.Then(1406, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(8031)) << "nothing chosen to edit";
        ChooseFirst(d);
        d.Click(8031);
    });
    EXPECT_EQ(CCommandManager::Execute(37003), 1);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 37003u) << "running while its holder is open";
    auto* command = dynamic_cast<CEnvironmentCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(command, nullptr);
    ASSERT_NE(command->m_pHolder, nullptr);
    EXPECT_EQ(command->GetEditedBackground()->type, CRenderEnvironment_Background::kPlain);
    // Queued before the close is sent, since SendMessage returns only after the holder has handled
    // it and the catalogue opens within that call.
    responder.Then(1406, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    command->m_pHolder->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    // A count of zero shows that the queued Cancel was used up, which can only happen if the
    // dialog opened a second time.
    EXPECT_EQ(responder.Pending(), 0) << "the catalogue came back";
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
}

}  // namespace
