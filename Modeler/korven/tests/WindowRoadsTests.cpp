// The user's roads through the program's windows: the last document window closed and a file chosen from
// the recent list, with the main frame's title following.
#include "AfxRes.h"
#include "StoneRoad.h"

namespace {

class WindowRoad : public StoneRoad {
protected:
    // The waiting messages, then the windows that went, as the program's loop lets them go.
    void Settle()
    {
        Pump();
        m_app->OnIdle(0);   // titles follow when the program is idle
    }

    CString FrameTitle() const
    {
        CString title;
        m_frame->GetWindowText(title);
        return title;
    }
};

TEST_F(WindowRoad, AFileFromTheRecentListOpensAfterTheLastDocumentWindowWasClosed)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string path = PathOf("kerb.wjl");
    ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
    m_document->SetPathName(path.c_str());   // the file goes on the recent list
    Settle();
    EXPECT_EQ(FrameTitle(), "Kiravel - kerb.wjl");

    m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
    Settle();
    ASSERT_EQ(m_frame->MDIGetActive(), nullptr);
    EXPECT_EQ(FrameTitle(), "Kiravel") << "no document is named once its window is closed";

    m_frame->PostMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    Settle();
    CModelerDoc* reopened = m_app->GetActiveModelerDoc();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetPathName(), path);
    EXPECT_NE(m_frame->MDIGetActive(), nullptr);
    EXPECT_EQ(FrameTitle(), "Kiravel - kerb.wjl");
}

}  // namespace
