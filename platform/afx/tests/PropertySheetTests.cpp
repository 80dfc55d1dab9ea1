// Property sheets: pages made when first shown, page changes that a page may refuse, OK and Cancel
// through every made page, modeless sheets destroyed when they end; wizards: Back, Next and Finish
// as the pages enable them, pages that refuse or jump, Finish's result.
#include "Controls.h"
#include "DataExchange.h"
#include "DialogResponder.h"
#include "PropertySheet.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The sheet tests share this one template, since the pages they add are told apart by the name in
// the log and not by their id.
constexpr UINT kPageTemplate = 60101;
const AfxDialogControl kPageControls[] = {
    {4101, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 10, 10, 60, 12},
};
const AfxDialogTemplate kPage = {kPageTemplate, "頁", WS_CHILD, 0, 0, 120, 40, nullptr, 9, kPageControls};
const AfxResourceRegistration s_page("KORVEN", kPage);

using Log = std::vector<std::string>;

// A page with one number field that logs when it is activated, confirmed or cancelled. The log
// belongs to the test and must outlive the page.
class CountPage : public CPropertyPage {
public:
    CountPage(Log& log, std::string name, UINT templateId = kPageTemplate)
        : CPropertyPage(templateId), m_log(log), m_name(std::move(name))
    {
    }
    int count = 0;
    // Runs in both directions: it fills the field from count, or reads the field into count. A
    // value outside 0 to 9 fails the exchange, which shows a message and keeps the sheet from
    // leaving the page.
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

protected:
    Log& m_log;
    std::string m_name;
};

// The recorder takes the message of a failed range check, which would otherwise open a box and
// wait for a user. The responder plays the user in modal runs.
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
    // Set before DoModal(), as the flag decides whether the sheet gets an Apply button at all.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    // A sheet's script is queued under 0, where a dialog's would be queued under its template id.
    // It runs while DoModal() below is waiting.
    responder.Then(0, [&](CDialogDriver& d) {
        EXPECT_FALSE(second.IsMade());
        EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
        first.SetDlgItemText(4101, "12");   // out of range
        // 12 is over the limit of 9, so the exchange fails, the page change is refused and index 0
        // stays active. With 3 in the field the same call succeeds.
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
    // The refused change leaves no entry: the first page is not activated anew and the second not
    // at all. OK then goes through the pages in the order they were added.
    EXPECT_EQ(log, (Log{"first active", "second active", "first ok", "second ok"}));
    // One message, from the single failed range check.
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
    // The click has done its work when SendMessage() returns, so the window is already gone, while
    // the sheet object itself lives on.
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(log, (Log{"page active", "page cancel"}));
}

TEST_F(PropertySheetTest, PagesThatGoBeforeTheirSheetLeaveIt)
{
    // The usual shape of a sheet: its pages are members of the derived class, so they go before
    // the sheet's own destructor runs.
    struct OwnPagesSheet : CPropertySheet {
        // The base is built before the page members, so pages can be added in the body but not in
        // the base's own initializer.
        explicit OwnPagesSheet(Log& log) : CPropertySheet("sheet"), first(log, "first"), second(log, "second")
        {
            AddPage(&first);
            AddPage(&second);
        }
        CountPage first;
        CountPage second;
    };
    {
        // Leaving this scope is the test: the pages are destroyed while the window still exists,
        // and the base destructor after them must not touch them.
        OwnPagesSheet sheet(log);
        ASSERT_TRUE(sheet.Create());
        EXPECT_TRUE(sheet.first.IsMade());
    }

    CPropertySheet sheet("sheet");
    {
        // Here the sheet outlives its page, so what the page's destructor leaves behind can be
        // looked at: no pages and no active page.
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
    // Four runs: the sheet with and without a window, and the page taken out by either way.
    for (const bool made : {false, true}) {
        for (const bool removed : {false, true}) {   // RemovePage, or the page's own destructor
            SCOPED_TRACE(made);
            SCOPED_TRACE(removed);
            // On the heap, so that it can be destroyed before the sheet in the runs that need it.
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
            // The third page was active at index 2. With the first page gone it is still the
            // active one, now at index 1; an index left at 2 would mean the fourth page.
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(sheet.GetActivePage(), &third);
            if (made) sheet.DestroyWindow();
        }
    }
}

// A wizard's page: enables the buttons it is given, answers Next with the jump it is given, and
// logs what it hears.
constexpr UINT kWizardTemplates[] = {60111, 60112, 60113};
// Each page has a template id of its own, because a page names its jump target by that id. The
// controls are shared.
const AfxDialogTemplate kWizardPages[] = {
    {kWizardTemplates[0], "一", WS_CHILD, 0, 0, 120, 40, nullptr, 9, kPageControls},
    {kWizardTemplates[1], "二", WS_CHILD, 0, 0, 120, 40, nullptr, 9, kPageControls},
    {kWizardTemplates[2], "三", WS_CHILD, 0, 0, 120, 40, nullptr, 9, kPageControls},
};
const AfxResourceRegistration s_wizardPages[] = {{"KORVEN", kWizardPages[0]}, {"KORVEN", kWizardPages[1]},
                                                  {"KORVEN", kWizardPages[2]}};

// Its range check comes from CountPage, so Next can be stopped by a bad value as well as by the
// answer of the page.
class WizardPage : public CountPage {
public:
    // Pages count from 1 and the template array from 0, so page 1 takes kWizardTemplates[0].
    WizardPage(Log& log, int number, DWORD buttons)
        : CountPage(log, "page " + std::to_string(number), kWizardTemplates[number - 1]), m_buttons(buttons)
    {
    }
    // The answer to Next: 0 goes on to the following page, -1 stays, and another value is the
    // template id of the page to jump to.
    LRESULT next = 0;
    BOOL finish = TRUE;
    BOOL OnSetActive() override
    {
        CountPage::OnSetActive();
        // The buttons belong to the sheet and not to the page, so they are set at each activation,
        // also when the user comes back to a page.
        GetSheet()->SetWizardButtons(m_buttons);
        return TRUE;
    }
    LRESULT OnWizardNext() override
    {
        m_log.push_back(m_name + " next");
        return next;
    }
    LRESULT OnWizardBack() override
    {
        m_log.push_back(m_name + " back");
        return 0;
    }
    BOOL OnWizardFinish() override
    {
        m_log.push_back(m_name + " finish");
        return finish;
    }

private:
    DWORD m_buttons;
};

// A three-page wizard ready to run. The sheet is declared after the pages, so it is destroyed
// before them and does not outlive a page it holds.
struct Wizard {
    explicit Wizard(Log& log)
        : first(log, 1, PSWIZB_NEXT), second(log, 2, PSWIZB_BACK | PSWIZB_NEXT),
          third(log, 3, PSWIZB_BACK | PSWIZB_FINISH), sheet("wizard")
    {
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        sheet.AddPage(&third);
        sheet.SetWizardMode();
    }
    WizardPage first, second, third;
    CPropertySheet sheet;
};

TEST_F(PropertySheetTest, WizardButtonsFollowTheActivePage)
{
    Wizard wizard(log);
    responder.Then(0, [&](CDialogDriver& d) {
        EXPECT_EQ(wizard.sheet.GetTabControl(), nullptr);
        struct Shown {
            bool back, next, nextShown, finish, finishShown;
        };
        // Reads the buttons afresh on every call, since each click changes them.
        const auto shown = [&] {
            return Shown{bool(d.IsEnabled(ID_WIZBACK)), bool(d.IsEnabled(ID_WIZNEXT)), bool(d.IsVisible(ID_WIZNEXT)),
                         bool(d.IsEnabled(ID_WIZFINISH)), bool(d.IsVisible(ID_WIZFINISH))};
        };
        const auto expect = [&](const char* where, Shown want) {
            SCOPED_TRACE(where);
            const Shown got = shown();
            EXPECT_EQ(got.back, want.back);
            EXPECT_EQ(got.next, want.next);
            EXPECT_EQ(got.nextShown, want.nextShown);
            EXPECT_EQ(got.finish, want.finish);
            EXPECT_EQ(got.finishShown, want.finishShown);
        };
        expect("first page", {false, true, true, false, false});
        d.Click(ID_WIZBACK);   // disabled: nothing
        d.Click(ID_WIZNEXT);
        expect("second page", {true, true, true, false, false});
        d.Click(ID_WIZNEXT);
        // Finish takes the place of Next: one is hidden when the other is shown.
        expect("last page", {true, false, false, true, true});
        EXPECT_EQ(wizard.sheet.GetDefID(), ID_WIZFINISH);
        // Finish stays visible but cannot be clicked, and Next stays hidden.
        wizard.sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_DISABLEDFINISH);
        expect("disabled finish", {true, false, false, false, true});
        // The default moves off the disabled Finish to Next, although Next is not visible at this
        // point.
        EXPECT_EQ(wizard.sheet.GetDefID(), ID_WIZNEXT);
        d.Click(ID_WIZFINISH);   // disabled: nothing
        d.Click(ID_WIZBACK);
        expect("back on the second page", {true, true, true, false, false});
        EXPECT_EQ(wizard.sheet.GetActivePage(), &wizard.second);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZFINISH);
    });
    // A finished wizard returns the id of its Finish button and not IDOK.
    EXPECT_EQ(wizard.sheet.DoModal(), int(ID_WIZFINISH));
    // The clicks on disabled buttons are missing here: there is no "page 1 back", and "page 3
    // finish" comes once, from the last click. Going back activates page 2 a second time.
    EXPECT_EQ(log, (Log{"page 1 active", "page 1 next", "page 2 active", "page 2 next", "page 3 active", "page 3 back",
                        "page 2 active", "page 2 next", "page 3 active", "page 3 finish"}));
}

TEST_F(PropertySheetTest, WizardPagesRefuseOrJump)
{
    // arrange prepares the pages before the run, act clicks during it, and result is the index of
    // the page that must be active afterwards.
    struct Case {
        const char* name;
        std::function<void(Wizard&)> arrange;
        std::function<void(Wizard&, CDialogDriver&)> act;
        int result;
    };
    // Index 0 means that Next was refused, whether by -1, by an id no page has (99), or by 12 in a
    // field that takes 0 to 9. Index 2 is reached by a jump from the first page.
    const Case cases[] = {
        {"next refused by the page", [](Wizard& w) { w.first.next = -1; },
         [](Wizard&, CDialogDriver& d) { d.Click(ID_WIZNEXT); }, 0},
        {"next jumps to the last page", [](Wizard& w) { w.first.next = LRESULT(kWizardTemplates[2]); },
         [](Wizard&, CDialogDriver& d) { d.Click(ID_WIZNEXT); }, 2},
        {"next to no such page", [](Wizard& w) { w.first.next = 99; },
         [](Wizard&, CDialogDriver& d) { d.Click(ID_WIZNEXT); }, 0},
        {"a value out of range keeps the page", [](Wizard&) {},
         [](Wizard& w, CDialogDriver& d) {
             w.first.SetDlgItemText(4101, "12");
             d.Click(ID_WIZNEXT);
         },
         0},
        {"finish refused", [](Wizard& w) { w.first.next = LRESULT(kWizardTemplates[2]); w.third.finish = FALSE; },
         [](Wizard&, CDialogDriver& d) {
             d.Click(ID_WIZNEXT);
             d.Click(ID_WIZFINISH);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A log for each case, which these checks do not read.
        Log caseLog;
        Wizard wizard(caseLog);
        c.arrange(wizard);
        responder.Then(0, [&](CDialogDriver& d) {
            c.act(wizard, d);
            EXPECT_EQ(wizard.sheet.GetActiveIndex(), c.result);
            // Still open in each case, also after the refused Finish, which is why the script has
            // to end the run with Cancel.
            EXPECT_TRUE(wizard.sheet.IsWindowVisible());
            EXPECT_FALSE(wizard.second.IsMade() && c.result == 2);   // a jump passes the page by
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(wizard.sheet.DoModal(), IDCANCEL);
    }
    // Counted over all the cases: a page that refuses, or names a page that is not there, does so
    // without a message.
    EXPECT_EQ(messages.Texts().size(), 1u);   // the value out of range
}

}  // namespace
