// The drawing information of a 2D document: a confirmed dialog stores what changed and marks the document
// modified; Cancel leaves the drawing untouched.
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "DialogResponder.h"
#include "DocumentFixture.h"
#include "DrawingInfoEdit.h"
#include "shell/SystemSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Points the global data folder and template file at paths from PathOf for the length of a test,
// and puts the old values back afterwards.
class DrawingInfoEditTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_previousData = g_cSystemSettings.m_strDataFolder;
        m_settingsPath = g_cSystemSettings.m_strTemplateFile;
        g_cSystemSettings.m_strTemplateFile = PathOf("settings.wjx");
        g_cSystemSettings.m_strDataFolder = PathOf("");
        // The drawing is created while no modeler document is active. The call returns the one
        // that was, so it can be put back once OnNewDocument has run.
        CModelerDoc* active = m_app->SetActiveModelerDoc(nullptr);
        m_drawing = std::make_unique<CDr2dDoc>();
        m_drawing->SetTitle("図面1");
        EXPECT_TRUE(m_drawing->OnNewDocument());
        m_app->SetActiveModelerDoc(active);
        // Cleared last, so that a set flag in a test can only come from EditDrawingInfo and not
        // from the setup.
        m_drawing->SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        m_drawing.reset();
        g_cSystemSettings.m_strDataFolder = m_previousData;
        g_cSystemSettings.m_strTemplateFile = m_settingsPath;
        DocumentFixture::TearDown();
    }

    std::unique_ptr<CDr2dDoc> m_drawing;
    CDialogResponder responder;

private:
    CString m_previousData;
    CString m_settingsPath;
};

TEST_F(DrawingInfoEditTest, ConfirmedValuesReachTheDrawing)
{
    // The script must be registered before EditDrawingInfo is called, because that call does not
    // return until the dialog has been closed.
    responder.Then(1350, [](CDialogDriver& d) {
        d.Type(7092, "P1");
        d.Type(7093, "A1");
        d.Click(7113);
        d.Type(4101, "山田");
        d.Click(IDOK);
    });
    ASSERT_TRUE(EditDrawingInfo(*m_drawing));
    const CDR2D_Kernel& store = m_drawing->GetKernel();
    // For a path that ends in a separator, parent_path() strips just that separator. The expected
    // file is then P1/A1.qdw, the folder taken from field 7092 and the name from 7093.
    const std::filesystem::path folder = std::filesystem::path(PathOf("").c_str()).parent_path() / "P1";
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::path(store.GetPathName().c_str()).lexically_normal(), (folder / "A1.qdw").lexically_normal());
    EXPECT_EQ(store.GetPaperCode(), 9);
    EXPECT_EQ(store.GetPaperWidth(), 514.0);
    EXPECT_TRUE(m_drawing->IsModified());
    const CStringArray& keys = store.GetAttributeKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), CString("施主名")), keys.end());
}

TEST_F(DrawingInfoEditTest, CancelLeavesTheDrawing)
{
    // Taken before the dialog runs, to compare with the path after Cancel.
    const CString path = m_drawing->GetKernel().GetPathName();
    responder.Then(1350, [](CDialogDriver& d) {
        d.Type(7093, "B2");
        d.Click(IDCANCEL);
    });
    EXPECT_FALSE(EditDrawingInfo(*m_drawing));
    EXPECT_EQ(m_drawing->GetKernel().GetPathName(), path);
    EXPECT_FALSE(m_drawing->IsModified());
}

}  // namespace
