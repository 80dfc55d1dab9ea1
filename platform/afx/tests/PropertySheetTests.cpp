// Property sheets: pages made when first shown, page changes that a page may refuse, OK and Cancel
// through every made page, modeless sheets destroyed when they end.
#include "Controls.h"
#include "DataExchange.h"
#include "DialogResponder.h"
#include "PropertySheet.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT kPageTemplate = 60101;
const AfxDialogControl kPageControls[] = {
    {4101, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 10, 10, 60, 12},
};
const AfxDialogTemplate kPage = {kPageTemplate, "頁", WS_CHILD, 0, 0, 120, 40, nullptr, 9, kPageControls};
const AfxResourceRegistration s_page("KORVEN", kPage);

using Log = std::vector<std::string>;

class CountPage : public CPropertyPage {
public:
    CountPage(Log& log, const char* name) : CPropertyPage(kPageTemplate), m_log(log), m_name(name) {}
    int count = 0;
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 4101, count);
        DDV_MinMaxInt(pDX, count, 0, 9);
    }
    BOOL OnSetActive() override
    {
        m_log.push_back(m_name + " active");
        return TRUE;
    }
    void OnOK() override { m_log.push_back(m_name + " ok"); }
    void OnCancel() override { m_log.push_back(m_name + " cancel"); }

private:
    Log& m_log;
    std::string m_name;
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }
    CMessageRecorder messages;
    CDialogResponder responder;
    Log log;
};

TEST_F(PropertySheetTest, APageThatRefusesToLeaveKeepsTheSheetOnIt)
{
    CountPage first(log, "first");
    CountPage second(log, "second");
    CPropertySheet sheet("sheet");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    responder.Then(0, [&](CDialogDriver& d) {
        EXPECT_FALSE(second.IsMade());
        EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
        first.SetDlgItemText(4101, "12");   // out of range
        EXPECT_FALSE(sheet.SetActivePage(1));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        first.SetDlgItemText(4101, "3");
        EXPECT_TRUE(sheet.SetActivePage(1));
        second.SetDlgItemText(4101, "4");
        d.Click(IDOK);
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(second.count, 4);   // readable after the sheet closed
    EXPECT_EQ(log, (Log{"first active", "second active", "first ok", "second ok"}));
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(PropertySheetTest, ModelessSheetIsDestroyedByCancel)
{
    CountPage page(log, "page");
    CPropertySheet sheet("sheet");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(sheet.IsWindowVisible());
    ASSERT_NE(sheet.GetDlgItem(IDCANCEL), nullptr);
    sheet.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(log, (Log{"page active", "page cancel"}));
}

TEST_F(PropertySheetTest, PagesThatGoBeforeTheirSheetLeaveIt)
{
    // The usual shape of a sheet: its pages are members of the derived class, so they go before
    // the sheet's own destructor runs.
    struct OwnPagesSheet : CPropertySheet {
        explicit OwnPagesSheet(Log& log) : CPropertySheet("sheet"), first(log, "first"), second(log, "second")
        {
            AddPage(&first);
            AddPage(&second);
        }
        CountPage first;
        CountPage second;
    };
    {
        OwnPagesSheet sheet(log);
        ASSERT_TRUE(sheet.Create());
        EXPECT_TRUE(sheet.first.IsMade());
    }

    CPropertySheet sheet("sheet");
    {
        CountPage early(log, "early");
        sheet.AddPage(&early);
        ASSERT_TRUE(sheet.Create());
        EXPECT_EQ(sheet.GetPageCount(), 1);
    }
    EXPECT_EQ(sheet.GetPageCount(), 0);
    EXPECT_EQ(sheet.GetActivePage(), nullptr);
}

TEST_F(PropertySheetTest, APageBeforeTheActiveOneGoesAndTheActivePageStays)
{
    for (const bool made : {false, true}) {
        for (const bool removed : {false, true}) {   // RemovePage, or the page's own destructor
            SCOPED_TRACE(made);
            SCOPED_TRACE(removed);
            auto first = std::make_unique<CountPage>(log, "first");
            CountPage second(log, "second");
            CountPage third(log, "third");
            CountPage fourth(log, "fourth");
            CPropertySheet sheet("sheet");
            sheet.AddPage(first.get());
            sheet.AddPage(&second);
            sheet.AddPage(&third);
            sheet.AddPage(&fourth);
            if (made) ASSERT_TRUE(sheet.Create());
            ASSERT_TRUE(sheet.SetActivePage(2));
            if (removed)
                sheet.RemovePage(first.get());
            else
                first.reset();
            EXPECT_EQ(sheet.GetPageCount(), 3);
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(sheet.GetActivePage(), &third);
            if (made) sheet.DestroyWindow();
        }
    }
}

}  // namespace
