// The small 2D dialogs: a layer scale refused with the focus on the first part not above 0, a layer name
// limited in bytes, and the progress dialog: its owner disabled while it is open, a cancel reported once,
// and other windows' messages held back while it is polled.
#include "SettingsSheetFixture.h"
#include "SmallDialogs2D.h"
#include "WinApp.h"

#include <chrono>
#include <thread>

namespace {

using SmallDialogsTest = SettingsSheetTest;

// Two ways of driving a dialog meet here: the layer dialogs run modally against queued scripts,
// while the progress dialog is opened directly and then pressed and polled from the test itself.
// This window plays the progress dialog's owner. It records the wParam of each 0x1401 message that
// reaches it, so the test can tell a message still held in the queue from one delivered.
class PostCountingWindow : public CWnd {
public:
    std::vector<UINT> posted;

    LRESULT OnPosted(WPARAM wParam, LPARAM)
    {
        posted.push_back(UINT(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PostCountingWindow, CWnd)
    ON_MESSAGE(0x1401, OnPosted)
END_MESSAGE_MAP()

TEST_F(SmallDialogsTest, LayerScalePartsAboveZero)
{
    const struct {
        const char* numerator;
        const char* denominator;
        // The control expected to have the focus after the refusal, or 0 where the scale is
        // accepted. With "0" and "0" both parts are wrong and the first, 4101, gets it.
        int focus;
    } cases[] = {{"1", "0", 4102}, {"0", "0", 4101}, {"-2", "50", 4101}, {"1", "50", 0}};
    for (const auto& c : cases) {
        messages.Clear();
        responder.Then(1563, [&](CDialogDriver& d) {
            d.Type(4101, c.numerator);
            d.Type(4102, c.denominator);
            d.Click(IDOK);
            // OK has already closed the dialog in the accepted case, so nothing is left to check
            // or cancel.
            if (c.focus == 0) return;
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_EQ(messages.Texts()[0], "1以上の整数を入力してください!");
            EXPECT_EQ(d.FocusId(), c.focus);
            d.Click(IDCANCEL);
        });
        CDlg2DLayerScale dialog;
        EXPECT_EQ(dialog.DoModal(), c.focus ? IDCANCEL : IDOK);
        if (!c.focus) EXPECT_EQ(dialog.m_nDenominator, 50);
    }
}

TEST_F(SmallDialogsTest, LayerNameWithin42Bytes)
{
    // 22 single-byte letters and 10 characters of two bytes make 22 + 20 = 42. The same text is 52
    // bytes in UTF-8, so a limit counted on that form would refuse it.
    const std::string kept = std::string(22, 'x') + "墓石墓石墓石墓石墓石";   // 42 bytes in CP932
    responder.Then(1562, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "壁");
        // Two more characters make 46 bytes. The whole entry is refused rather than cut to fit,
        // and the box goes back to the name before.
        d.Type(4101, (kept + "墓石").c_str());
        EXPECT_EQ(d.Text(4101), "壁") << "a name over 42 bytes is refused";
        d.Type(4101, kept.c_str());
        EXPECT_EQ(d.Text(4101), kept);
        d.Click(IDOK);
    });
    CDlg2DLayerName dialog;
    dialog.m_strName = "壁";
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, kept);
}

TEST_F(SmallDialogsTest, ProgressHoldsOtherMessagesAndReportsACancelOnce)
{
    PostCountingWindow owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 400, 300)));
    {
        // The inner block matters: the owner is enabled again when progress is destroyed at its
        // end.
        CDlg2DProgress progress(37501);
        ASSERT_EQ(progress.Open(&owner), 1);
        EXPECT_FALSE(owner.IsWindowEnabled());
        progress.SetMessage("読み込み中です．．．");
        EXPECT_EQ(CDialogDriver(progress).Text(5121), "読み込み中です．．．");
        owner.PostMessage(0x1401, 7);   // a command posted while the drawing is read
        CDialogDriver(progress).Click(IDCANCEL);
        CDialogDriver(progress).Click(IDCANCEL);
        EXPECT_EQ(progress.CheckCancel(), 1);
        EXPECT_EQ(progress.CheckCancel(), 0) << "two presses between checks are one cancel";
        EXPECT_TRUE(progress.m_hWnd != nullptr) << "Cancel does not close it";
        // Both polls have run by now, yet the posted message has not reached the owner.
        EXPECT_TRUE(owner.posted.empty());
    }
    EXPECT_TRUE(owner.IsWindowEnabled());
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    // Pumping for a short fixed time lets the held message through; it must arrive once, with its
    // 7 intact.
    while (std::chrono::steady_clock::now() < end) {
        AfxPumpMessage();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(owner.posted, std::vector<UINT>{7});
    owner.DestroyWindow();
}

}  // namespace
