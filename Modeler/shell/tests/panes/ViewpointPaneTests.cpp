// The viewpoint pane: rows that follow the document's viewpoints, registration, the one colour-perspective
// viewpoint, clicks that give the view a viewpoint, deletion and renames.
#include "Lib/Camera.h"
#include "CameraView.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "DocumentFixture.h"

#include <tuple>

namespace {

// Drives the pane through command messages, direct calls and mouse input, then compares three
// things: the text of the list's rows, the document's camera array and the camera of the view.
// SetUp finds the pane among the views of the base fixture's document. The helpers read the list
// and the array afresh on each call, so a comparison after a command sees its effect. Counts are
// measured against the array's size at the start of a test.
class ViewpointPaneTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The base set-up has to come first, since the loop walks m_document. A fatal failure
        // below keeps the test body from running, so the tests use m_pane unchecked.
        for (POSITION position = m_document->GetFirstViewPosition(); position && !m_pane;)
            m_pane = dynamic_cast<CCameraView*>(m_document->GetNextView(position));
        ASSERT_NE(m_pane, nullptr);
    }

    // A reference to the live array, so a push_back through it changes the document; it can also
    // invalidate references to single cameras.
    std::vector<CCamera>& Cameras() { return m_document->GetDisplayList()->m_aCameras; }
    std::vector<CString> Rows()
    {
        std::vector<CString> rows;
        CListCtrl& list = m_pane->GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i) rows.push_back(list.GetItemText(i, 0));
        return rows;
    }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (const CCamera& camera : Cameras()) names.push_back(camera.name);
        return names;
    }

    // Where a camera looks from: its angles and its standard view.
    static std::tuple<double, double, double, int> Pose(const CCamera& camera)
    {
        // Compared exactly, without a tolerance; target and zoom are left out, so two cameras may
        // differ there and still match.
        return {camera.azimuth, camera.elevation, camera.orbitAzimuth, camera.standardView};
    }

    CCameraView* m_pane = nullptr;
};

TEST_F(ViewpointPaneTest, RegisteringAddsANumberedRowInLabelEditAndTheRowsFollowTheArray)
{
    const std::size_t samples = Cameras().size();
    EXPECT_EQ(Rows(), Names());
    m_pane->SendMessage(WM_COMMAND, 37200, 0);
    ASSERT_EQ(Cameras().size(), samples + 1);
    EXPECT_EQ(Cameras().back().name, FormatString("視点情報 - %d", int(samples) + 1));
    EXPECT_EQ(Rows(), Names());
    // Rows count from 0 and names from 1: with 3 samples the new row is 3 and its name ends in 4.
    EXPECT_EQ(m_pane->m_nSelected, int(samples));
    EXPECT_NE(m_pane->GetListCtrl().GetEditControl(), nullptr);
    // Closes the label edit that registering opened, before the delete command is sent.
    m_pane->GetListCtrl().CancelEditLabel();
    // Deleting the selected row takes the viewpoint with it; again with nothing selected does nothing.
    m_pane->SendMessage(WM_COMMAND, 37201, 0);
    EXPECT_EQ(Cameras().size(), samples);
    m_pane->SendMessage(WM_COMMAND, 37201, 0);
    EXPECT_EQ(Cameras().size(), samples);
    EXPECT_EQ(Rows(), Names());
}

TEST_F(ViewpointPaneTest, ASecondColourPerspectiveViewpointReplacesTheFirst)
{
    const std::size_t samples = Cameras().size();
    for (const char* name : {"最後にｶﾗｰﾊﾟｰｽを作成した視点", "最後にｶﾗｰﾊﾟｰｽを作成した視点"}) {
        CCamera camera = m_view->GetCamera();
        camera.name = name;
        // The views hear of the camera before it joins the array. Nothing tells the pane of the
        // push_back itself, so its row has to come from this notice. Two cameras are pushed but
        // the count grows by one, so the second notice has to remove the first camera.
        m_document->UpdateAllViews(nullptr, 0, &camera);
        Cameras().push_back(camera);
    }
    EXPECT_EQ(Cameras().size(), samples + 1);
    EXPECT_EQ(Rows(), Names());
}

TEST_F(ViewpointPaneTest, AClickedRowGivesTheActiveViewItsCamera)
{
    ASSERT_GE(Cameras().size(), 2u);
    for (int row : {1, 0}) {
        m_pane->ApplyViewpoint(row);
        const CCamera camera = m_view->GetCamera();
        EXPECT_DOUBLE_EQ(camera.eyeDirection.x, Cameras()[std::size_t(row)].eyeDirection.x) << row;
        EXPECT_DOUBLE_EQ(camera.eyeDirection.y, Cameras()[std::size_t(row)].eyeDirection.y) << row;
        EXPECT_DOUBLE_EQ(camera.eyeDirection.z, Cameras()[std::size_t(row)].eyeDirection.z) << row;
    }
}

// The pointer on a row below the list's header: that row's viewpoint, not its neighbour's.
TEST_F(ViewpointPaneTest, AMouseClickOnARowGivesTheViewThatRowsCamera)
{
    // The start-up picture takes the first click until it goes.
    if (CSplashWnd* splash = CSplashWnd::Current()) splash->SendMessage(WM_TIMER, 1);
    auto* child = dynamic_cast<CChildFrame*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(child, nullptr);
    child->m_wndWorkspace.ChooseTab(3);
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    ASSERT_TRUE(m_pane->IsWindowVisible());
    CListCtrl& list = m_pane->GetListCtrl();
    // Row 2 is clicked below, so there must be three rows.
    ASSERT_GE(list.GetItemCount(), 3);
    // Each row's viewpoint looks from another side.
    for (int row = 1; row < list.GetItemCount(); ++row)
        ASSERT_NE(Pose(Cameras()[std::size_t(row)]), Pose(Cameras()[std::size_t(row - 1)])) << row;
    // Consecutive clicks land on different rows: three rows give 2, 0, 2, 1 and four give 2, 0, 3,
    // 1. A click that did nothing would leave the wrong row selected.
    for (int row : {2, 0, list.GetItemCount() - 1, 1}) {
        CRect rect;
        ASSERT_TRUE(list.GetItemRect(row, &rect, LVIR_LABEL));
        const POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        AfxUserMouseOnRows(list, WM_LBUTTONDOWN, at);
        AfxUserMouseOnRows(list, WM_LBUTTONUP, at);
        const CCamera camera = m_view->GetCamera();
        const CCamera& kept = Cameras()[std::size_t(row)];
        EXPECT_EQ(m_pane->m_nSelected, row);
        EXPECT_EQ(Pose(camera), Pose(kept)) << row;
    }
}

}  // namespace
