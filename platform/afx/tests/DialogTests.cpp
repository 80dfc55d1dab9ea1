// Dialogs on templates: controls by id, the notifications of program writes, data exchange, modal
// runs answered by the scripted responder (nested, ended during OnInitDialog, failed), keys.
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "Gdi.h"
#include "ImageList.h"
#include "Controls.h"
#include "PropertySheet.h"
#include "Resources.h"
#include "TabCtrl.h"
#include "WinApp.h"
#include "WindowDC.h"
#include "WindowWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT kSampleTemplate = 60001;
constexpr UINT kInnerTemplate = 60002;
// No template is registered under this number; MissingTemplateOrControlFailsTheRun depends on
// that.
constexpr UINT kMissingTemplate = 60009;

// The order matters as much as the ids. The radio group runs from the WS_GROUP of 4401 to the next
// one at 4501, so its buttons count as 4401 = 0, 4403 = 1 and 4402 = 2, with the static skipped.
// Ids 1 and 2 are IDOK and IDCANCEL. Places and sizes are in dialog units.
const AfxDialogControl kSampleControls[] = {
    {4101, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 10, 10, 60, 12},
    {4102, "EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, 10, 26, 60, 30},
    {4301, "BUTTON", "check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 80, 10, 50, 10},
    {4401, "BUTTON", "a", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 80, 24, 30, 10},
    {4001, "STATIC", "between", WS_VISIBLE, 80, 36, 30, 8},
    {4403, "BUTTON", "b", WS_VISIBLE | BS_AUTORADIOBUTTON, 80, 46, 30, 10},
    {4402, "BUTTON", "c", WS_VISIBLE | BS_AUTORADIOBUTTON, 80, 58, 30, 10},
    {4501, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 10, 60, 60, 60},
    {4201, "BUTTON", "inner", WS_VISIBLE | WS_TABSTOP, 10, 80, 40, 14},
    {1, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 60, 100, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 110, 100, 40, 14},
};
const AfxDialogTemplate kSample = {kSampleTemplate, "Sample", WS_POPUP | WS_CAPTION, 0, 0, 160, 120,
                                   "ＭＳ Ｐゴシック", 9, kSampleControls};
const AfxDialogControl kInnerControls[] = {
    {4101, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 10, 10, 60, 12},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 30, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE, 60, 30, 40, 14},
};
const AfxDialogTemplate kInner = {kInnerTemplate, "Inner", WS_POPUP | WS_CAPTION, 0, 0, 110, 50, nullptr, 9,
                                  kInnerControls};
constexpr UINT kOwnerDrawnTemplate = 60003;
const AfxDialogControl kOwnerDrawnControls[] = {
    {4601, "BUTTON", "swatch", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 10, 10, 40, 20},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 40, 40, 14},
};
const AfxDialogTemplate kOwnerDrawn = {kOwnerDrawnTemplate, "Owner drawn", WS_POPUP | WS_CAPTION, 0, 0, 110, 60,
                                       nullptr, 9, kOwnerDrawnControls};
// The registrations are static objects, so they run before any test does. Each must stand below
// the template it hands over, since objects of one source file are set up in the order they are
// written.
const AfxResourceRegistration s_sample("KORVEN", kSample);
const AfxResourceRegistration s_inner("KORVEN", kInner);
const AfxResourceRegistration s_ownerDrawn("KORVEN", kOwnerDrawn);
constexpr UINT kReportTemplate = 60004;
const AfxDialogControl kReportControls[] = {
    {4701, "SysListView32", "", WS_VISIBLE | WS_TABSTOP | LVS_REPORT, 0, 0, 120, 80},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 84, 40, 14},
};
const AfxDialogTemplate kReport = {kReportTemplate, "Report", WS_POPUP | WS_CAPTION, 0, 0, 130, 100, nullptr, 9,
                                   kReportControls};
const AfxResourceRegistration s_report("KORVEN", kReport);

constexpr UINT kHostTemplate = 60005;
constexpr UINT kChildPageTemplate = 60006;
// The frame 6002 serves only as the parent of the child page, which is created inside it at run
// time.
const AfxDialogControl kHostControls[] = {
    {6002, "STATIC", "", WS_VISIBLE | SS_BLACKFRAME, 10, 10, 120, 60},
    {2, "BUTTON", "Cancel", WS_VISIBLE, 10, 80, 40, 14},
};
const AfxDialogTemplate kHost = {kHostTemplate, "Host", WS_POPUP | WS_CAPTION, 0, 0, 140, 100, nullptr, 9,
                                 kHostControls};
const AfxDialogControl kChildPageControls[] = {
    {4101, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 4, 4, 60, 12},
};
// A child window without WS_VISIBLE: it is created hidden and shows up only after ShowWindow.
const AfxDialogTemplate kChildPage = {kChildPageTemplate, "", WS_CHILD, 0, 0, 100, 40, nullptr, 9,
                                      kChildPageControls};
constexpr UINT kFieldsTemplate = 60007;
// Each label stands directly before the edit it names, and messages about a field quote that label
// without its colon and its "(&N)" key. The edit 4103 follows another edit, so it has no label of
// its own.
const AfxDialogControl kFieldsControls[] = {
    {0xFFFF, "STATIC", "長さ X:", WS_VISIBLE, 10, 10, 40, 8},
    {4101, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 50, 10, 60, 12},
    {0xFFFF, "STATIC", "分割数(&N)：", WS_VISIBLE, 10, 26, 40, 8},
    {4102, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 50, 26, 60, 12},
    {4103, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 50, 42, 60, 12},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 60, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE, 60, 60, 40, 14},
};
const AfxDialogTemplate kFields = {kFieldsTemplate, "Fields", WS_POPUP | WS_CAPTION, 0, 0, 120, 80, nullptr, 9,
                                   kFieldsControls};
const AfxResourceRegistration s_fields("KORVEN", kFields);
const AfxResourceRegistration s_host("KORVEN", kHost);
const AfxResourceRegistration s_childPage("KORVEN", kChildPage);

using Log = std::vector<std::string>;

// The dialog most tests run. The handlers write each notification to the log in the order it
// arrives, the value members go through the data exchange, and the switches make opening the
// dialog end early or fail.
class SampleDialog : public CDialog {
public:
    explicit SampleDialog(UINT templateId = kSampleTemplate) : CDialog(templateId) {}

    Log log;
    double value = 2.5;
    int check = 1;
    // An index into the group in template order, not a control id; 1 is the button 4403. With no
    // button checked it reads back as -1.
    int radio = 1;
    CString text = "line";
    int innerResult = 0;
    // A value other than 0 ends the dialog with that result while it is still being set up.
    int endInInit = 0;
    // Makes the exchange ask for 4999, an id the template does not have.
    BOOL exchangeMissing = FALSE;
    CEdit m_edit;
    CComboBox m_combo;

    BOOL OnInitDialog() override
    {
        // The base call has to come first: it runs DoDataExchange, which attaches m_combo to its
        // window. Before that there is no list to add the strings to.
        CDialog::OnInitDialog();
        m_combo.AddString("zero");
        m_combo.AddString("one");
        if (endInInit) EndDialog(endInInit);
        return TRUE;
    }
    // Runs in both directions: it fills the controls when the dialog opens and reads them back on
    // OK. The controls are attached before any value moves, and the range check directly follows
    // the exchange of its own field, so a refusal concerns the field just read.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 4101, m_edit);
        DDX_Control(pDX, 4501, m_combo);
        DDX_Text(pDX, 4101, value);
        DDV_MinMaxDouble(pDX, value, 0.0, 10.0);
        DDX_Text(pDX, 4102, text);
        DDX_Check(pDX, 4301, check);
        DDX_Radio(pDX, 4401, radio);
        if (exchangeMissing) DDX_Text(pDX, 4999, value);
    }
    void OnEditChange() { log.push_back("EN_CHANGE 4101"); }
    void OnMultiChange() { log.push_back("EN_CHANGE 4102"); }
    void OnCheck() { log.push_back("BN_CLICKED 4301"); }
    void OnComboChange() { log.push_back("CBN_SELCHANGE 4501"); }
    void OnComboEnd() { log.push_back("CBN_SELENDOK 4501"); }
    void OnInner()
    {
        // Starts a second modal run from within a handler of the first. DoModal returns only after
        // the inner dialog has ended, so innerResult is set before the click that led here
        // returns.
        CDialog inner(kInnerTemplate, this);
        innerResult = int(inner.DoModal());
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleDialog, CDialog)
    ON_EN_CHANGE(4101, OnEditChange)
    ON_EN_CHANGE(4102, OnMultiChange)
    ON_BN_CLICKED(4301, OnCheck)
    ON_CBN_SELCHANGE(4501, OnComboChange)
    ON_CONTROL(CBN_SELENDOK, 4501, OnComboEnd)
    ON_BN_CLICKED(4201, OnInner)
END_MESSAGE_MAP()

// Red, or blue while pressed.
class SwatchButton : public CButton {
public:
    // Keeps the state bits of the latest paint, so a test can compare them with the colour on the
    // screen.
    UINT lastState = 0;
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        lastState = item->itemState;
        CDC::FromHandle(item->hDC)->FillSolidRect(item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(0, 0, 255)
                                                                                                : RGB(255, 0, 0));
    }
};

class OwnerDrawnDialog : public CDialog {
public:
    OwnerDrawnDialog() : CDialog(kOwnerDrawnTemplate) {}
    SwatchButton swatch;
    int clicks = 0;
    // Attaching the member is what brings the painting to SwatchButton::DrawItem; without it the
    // control would have no object with that override.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 4601, swatch); }
    void OnSwatch() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerDrawnDialog, CDialog)
    ON_BN_CLICKED(4601, OnSwatch)
END_MESSAGE_MAP()

class ReportDialog : public CDialog {
public:
    ReportDialog() : CDialog(kReportTemplate) {}
    CListCtrl list;
    std::vector<int> rightClicks;
    BOOL OnInitDialog() override
    {
        // The columns and rows can be added only after this call, because it attaches the list
        // through DoDataExchange.
        CDialog::OnInitDialog();
        list.InsertColumn(0, "text", LVCFMT_LEFT, 100);
        list.InsertItem(0, "first");
        list.InsertItem(1, "second");
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 4701, list); }
    // The header is the first member of the larger NMLISTVIEW, which is why the cast reaches the
    // row. iItem is -1 when the click met no row.
    void OnRightClick(NMHDR* header, LRESULT*) { rightClicks.push_back(reinterpret_cast<NMLISTVIEW*>(header)->iItem); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReportDialog, CDialog)
    ON_NOTIFY(NM_RCLICK, 4701, OnRightClick)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }
    // Collects the texts of the message boxes, so the tests can count refusals and compare their
    // wording.
    CMessageRecorder messages;
    // Answers modal runs. A lambda given to Then is called from inside DoModal of the dialog with
    // that template, so what it does happens before DoModal returns. It has to end the dialog, or
    // the whole process is ended, as the death test at the end shows.
    CDialogResponder responder;
};

TEST_F(DialogTest, ProgramWritesNotifyAsWin32Does)
{
    SampleDialog dialog;
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        // Filling the controls while the dialog opens can log notices of its own; they are dropped
        // here.
        dialog.log.clear();
        dialog.SetDlgItemText(4101, "2.5");   // the same text: still one notice
        dialog.SetDlgItemText(4101, "3");
        dialog.SetDlgItemText(4102, "multi");  // multi-line edits stay silent
        dialog.CheckDlgButton(4301, BST_UNCHECKED);
        dialog.m_combo.SetCurSel(1);
        // Five writes leave two entries: only the single-line edit reports a change made by the
        // program. The check box, the combo box and the multi-line edit add nothing.
        EXPECT_EQ(dialog.log, (Log{"EN_CHANGE 4101", "EN_CHANGE 4101"}));
        dialog.log.clear();
        d.Type(4101, "4");
        d.Click(4301);
        d.Choose(4501, 0);
        // The same kinds of change made by the user are all reported. Choosing an entry gives two
        // notices, the selection change before the end of the selection.
        EXPECT_EQ(dialog.log, (Log{"EN_CHANGE 4101", "BN_CLICKED 4301", "CBN_SELCHANGE 4501", "CBN_SELENDOK 4501"}));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, ComboBoxesKeepTheirOwnHeightAndSelectNoEntryAdded)
{
    SampleDialog dialog;
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        // The template's 60 units reach over the dropped list.
        RECT place{0, 0, 60, 60};
        // Turns the template's dialog units into pixels, so that the height can be compared with
        // the window's. The closed box has to stay under half of it.
        dialog.MapDialogRect(&place);
        CRect box;
        dialog.m_combo.GetWindowRect(&box);
        EXPECT_LT(box.Height(), place.bottom / 2);
        EXPECT_EQ(dialog.m_combo.GetCount(), 2);
        // OnInitDialog has added two strings, yet nothing is selected until the program or the
        // user chooses.
        EXPECT_EQ(dialog.m_combo.GetCurSel(), CB_ERR);
        EXPECT_EQ(d.Text(4501), "");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, DataExchangeFillsAndReadsBack)
{
    SampleDialog dialog;
    // Line breaks in a multi-line edit are carriage return and line feed in both directions.
    dialog.text = "one\r\ntwo";
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "2.5");
        EXPECT_EQ(d.Text(4102), "one\r\ntwo");
        EXPECT_EQ(d.Check(4301), 1);
        EXPECT_EQ(d.Check(4403), 1);   // index 1 of the group 4401, 4403, 4402; the static is no button
        // Blanks around a number are accepted and do not change its value.
        d.Type(4101, " 7.25 ");
        d.Click(4402);
        // The box was opened checked, so one click clears it and the member reads back as 0.
        d.Click(4301);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.value, 7.25);
    EXPECT_EQ(dialog.radio, 2);
    EXPECT_EQ(dialog.check, 0);
}

TEST_F(DialogTest, RadioGroupWithNothingCheckedReadsMinusOne)
{
    SampleDialog dialog;
    // The group has the indexes 0 to 2, so 5 checks nothing. On OK the member is overwritten with
    // -1 and does not keep its old number.
    dialog.radio = 5;   // belongs to no button
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4401) + d.Check(4403) + d.Check(4402), 0);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.radio, -1);
}

TEST_F(DialogTest, BadNumbersKeepTheDialogOpenWithTheFrameworkMessage)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    // "inf" and "nan" are refused although the C library's parser would take them. "12" is a
    // number, so it passes the first check and fails the range of 0 to 10, which has a message of
    // its own.
    const Case cases[] = {
        {"abc", "数値を入力してください。"},
        {"", "数値を入力してください。"},
        {"1.5mm", "数値を入力してください。"},
        {"inf", "数値を入力してください。"},
        {"nan", "数値を入力してください。"},
        {"12", "0 から 10 までの数値を入力してください。"},
    };
    for (const Case& c : cases) {
        SampleDialog dialog;
        messages.Clear();
        responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
            d.Type(4101, c.typed);
            d.Click(IDOK);
            // The first OK was refused: the window still exists and the focus is back in the
            // field. The second OK, with "1", ends the run, so each case leaves exactly one
            // message.
            EXPECT_TRUE(d.Dialog().m_hWnd != nullptr) << c.typed;
            EXPECT_EQ(d.FocusId(), 4101) << c.typed;
            d.Type(4101, "1");
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(messages.Texts(), std::vector<CString>{c.message}) << c.typed;
        EXPECT_DOUBLE_EQ(dialog.value, 1.0);
    }
}

// A panel that reads its numbers as they are typed and checks their texts on OK.
class FieldsDialog : public CDialog {
public:
    FieldsDialog() : CDialog(kFieldsTemplate) {}
    // The edit checked for a whole number. A test can point it at 4103 to have a field without a
    // label.
    int wholeField = 4102;
    BOOL emptyIsZero = FALSE;
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The checks take only the control's id and store nothing. They run in this order, so when
        // both texts are wrong the field 4101 is the one reported.
        DDV_HoldsNumber(pDX, 4101);
        DDV_HoldsWholeNumber(pDX, wholeField, emptyIsZero);
    }
};

TEST_F(DialogTest, FieldTextsThatAreNoNumberAreRefusedByTheirLabels)
{
    struct Case {
        int field;
        const char* typed;
        const char* message;   // empty: taken
    };
    // "1e3" is a number but not a whole one, because a whole number has to be written in digits.
    // "99999999999" is refused as it is beyond the 32-bit limit of 2147483647. A decimal comma is
    // refused too.
    const Case cases[] = {
        {4101, "abc", "「長さ X」に数値を入力してください。"},
        {4101, "1,5", "「長さ X」に数値を入力してください。"},
        {4101, "", "「長さ X」に数値を入力してください。"},
        {4101, "12abc", "「長さ X」に数値を入力してください。"},
        {4101, " 12 ", ""},
        {4101, "1e3", ""},
        {4101, "-0", ""},
        {4101, "12.5", ""},
        {4102, "2.5", "「分割数」に整数を入力してください。"},
        {4102, "1e3", "「分割数」に整数を入力してください。"},
        {4102, "99999999999", "「分割数」に整数を入力してください。"},
        {4102, "-3", ""},
    };
    for (const Case& c : cases) {
        FieldsDialog dialog;
        messages.Clear();
        responder.Then(kFieldsTemplate, [&](CDialogDriver& d) {
            // Both fields first get a text that passes, and then the one under test is
            // overwritten, so a refusal can come only from that field.
            d.Type(4101, "1");
            d.Type(4102, "1");
            d.Type(c.field, c.typed);
            d.Click(IDOK);
            // With no message expected, OK has already ended the dialog, and there is no window
            // left to ask.
            if (!*c.message) return;
            EXPECT_TRUE(d.Dialog().m_hWnd != nullptr) << c.typed;
            EXPECT_EQ(d.FocusId(), c.field) << c.typed;
            int start = -1;
            int end = -1;
            // After a refusal the whole text is selected, from 0 to its length, so that typing
            // replaces it. The refused texts are plain ASCII, so counting bytes counts characters.
            static_cast<CEdit*>(d.Dialog().GetDlgItem(c.field))->GetSel(start, end);
            EXPECT_EQ(start, 0) << c.typed;
            EXPECT_EQ(end, int(std::string(c.typed).size())) << c.typed;
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), *c.message ? IDCANCEL : IDOK) << c.typed;
        EXPECT_EQ(messages.Texts(), *c.message ? std::vector<CString>{c.message} : std::vector<CString>{}) << c.typed;
    }
}

TEST_F(DialogTest, FieldsTheUserCannotMendAreNotCheckedAndOneWithoutLabelGetsThePlainMessage)
{
    FieldsDialog dialog;
    dialog.wholeField = 4103;
    responder.Then(kFieldsTemplate, [&](CDialogDriver& d) {
        d.Type(4101, "x");
        // From here on the wrong text in 4101 no longer counts, because a disabled field is not
        // checked. The first OK is therefore refused for 4103.
        d.Dialog().GetDlgItem(4101)->EnableWindow(FALSE);
        d.Type(4103, "x");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), 4103);
        // Hiding the field has the same effect as disabling it: the second OK succeeds although
        // both wrong texts are still there. Only the first OK leaves a message.
        d.Dialog().GetDlgItem(4103)->ShowWindow(SW_HIDE);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"整数を入力してください。"});
}

TEST_F(DialogTest, AButtonThatTakesOneFieldAtOnceHasItCheckedAlone)
{
    FieldsDialog dialog;
    responder.Then(kFieldsTemplate, [&](CDialogDriver& d) {
        d.Type(4101, "1,5");
        // This text stays wrong to the end and brings no message, which shows that checking one
        // field leaves the other alone.
        d.Type(4102, "x");
        EXPECT_FALSE(AfxFieldHoldsNumber(&d.Dialog(), 4101));
        EXPECT_EQ(d.FocusId(), 4101);
        d.Type(4101, "1.5");
        EXPECT_TRUE(AfxFieldHoldsNumber(&d.Dialog(), 4101));
        // The last argument asks for a whole number, so the same "1.5" that has just passed is
        // refused with the other message.
        EXPECT_FALSE(AfxFieldHoldsNumber(&d.Dialog(), 4101, TRUE));
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(messages.Texts(), (std::vector<CString>{"「長さ X」に数値を入力してください。", "「長さ X」に整数を入力してください。"}));
}

TEST_F(DialogTest, ATextReadAsItIsTypedGivesItsNumberOnlyWhenItHoldsOneWithoutAWord)
{
    // "1e3" gives 1000 as a number but is refused as a whole number: the way it is written
    // decides, not its value.
    const struct {
        const char* text;
        bool number;
        bool whole;
        double value;
    } cases[] = {
        {"abc", false, false, 0}, {"1,5", false, false, 0},  {"12mm", false, false, 0},   {"", false, false, 0},
        {"nan", false, false, 0}, {"-3.5", true, false, -3.5}, {"1e3", true, false, 1000}, {" 42 ", true, true, 42},
    };
    for (const auto& c : cases) {
        // 7 marks a variable that was not written to. A refused text must leave it as it is, so a
        // caller can keep the last good value.
        double read = 7;
        EXPECT_EQ(AfxReadNumberText(c.text, read) != 0, c.number) << c.text;
        EXPECT_EQ(read, c.number ? c.value : 7) << c.text;
        read = 7;
        EXPECT_EQ(AfxReadNumberText(c.text, read, TRUE) != 0, c.whole) << c.text;
        EXPECT_EQ(read, c.whole ? c.value : 7) << c.text;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(DialogTest, AWholeNumberFieldThatShowsZeroAsNothingTakesAnEmptyText)
{
    for (const BOOL emptyIsZero : {TRUE, FALSE}) {
        FieldsDialog dialog;
        dialog.emptyIsZero = emptyIsZero;
        messages.Clear();
        responder.Then(kFieldsTemplate, [&](CDialogDriver& d) {
            d.Type(4101, "1");
            d.Type(4102, "");
            d.Click(IDOK);
            // When the empty text is refused the dialog is still open, and the answer has to close
            // it. When it is taken, OK has already done so.
            if (!emptyIsZero) d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), emptyIsZero ? IDOK : IDCANCEL);
        EXPECT_EQ(messages.Texts().size(), emptyIsZero ? 0u : 1u);
    }
}

constexpr UINT kDropDownsTemplate = 60008;
// One box has a plain list and the other an editable field. Neither gets an entry, so both lists
// drop down empty.
const AfxDialogControl kDropDownsControls[] = {
    {4501, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 10, 10, 80, 60},
    {4502, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 10, 30, 80, 60},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 60, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE, 60, 60, 40, 14},
};
const AfxDialogTemplate kDropDowns = {kDropDownsTemplate, "Drop-downs", WS_POPUP | WS_CAPTION, 0, 0, 120, 80, nullptr,
                                      9, kDropDownsControls};
const AfxResourceRegistration s_dropDowns("KORVEN", kDropDowns);

TEST_F(DialogTest, EscInAnEmptyDropDownClosesOnlyTheList)
{
    for (const int combo : {4501, 4502}) {
        CDialog dialog(kDropDownsTemplate);
        responder.Then(kDropDownsTemplate, [&](CDialogDriver& d) {
            CWnd& box = *d.Dialog().GetDlgItem(combo);
            CRect field;
            box.GetClientRect(&field);
            // A point four pixels in from the right edge, at half height, lies on the drop-down
            // arrow. The editable box opens its list only there, since a click in its field places
            // the caret.
            const POINT arrow{field.right - 4, field.Height() / 2};
            AfxUserMouse(box, WM_LBUTTONDOWN, arrow);
            AfxUserMouse(box, WM_LBUTTONUP, arrow);
            d.Pump();
            // The list must be seen open first; otherwise Esc would go to the dialog and the check
            // after it would prove nothing.
            EXPECT_NE(QApplication::activePopupWidget(), nullptr) << combo;
            d.Key(VK_ESCAPE);
            d.Pump();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << combo;
            // Esc is also the dialog's Cancel key, so the key that closes the list must not go on
            // to the dialog. The final OK would fail if it had.
            EXPECT_TRUE(d.Dialog().IsWindowVisible()) << combo;
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << combo;
    }
}

TEST_F(DialogTest, NestedRunsReachTheResponderInOrderWithTheirOwnersDisabled)
{
    SampleDialog dialog;
    responder
        .Then(kSampleTemplate,
              [&](CDialogDriver& d) {
                  // The click starts the inner run, and the second answer is called and finished
                  // before this line returns. That is why the owner is already enabled again on
                  // the next line.
                  d.Click(4201);
                  EXPECT_TRUE(dialog.IsWindowEnabled());
                  d.Click(IDOK);
              })
        .Then(kInnerTemplate, [&](CDialogDriver& d) {
            // While the inner dialog runs its owner takes no input; it is also the inner dialog's
            // parent.
            EXPECT_FALSE(dialog.IsWindowEnabled());
            EXPECT_EQ(d.Dialog().GetParent(), &dialog);
            d.End(7);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.innerResult, 7);
    EXPECT_EQ(responder.Runs(), (std::vector<UINT>{kSampleTemplate, kInnerTemplate}));
}

TEST_F(DialogTest, AnExceptionLeavingARunEndsItAndEnablesTheOwnerAgain)
{
    SampleDialog dialog;
    responder
        .Then(kSampleTemplate,
              [&](CDialogDriver& d) {
                  CDialog inner(kInnerTemplate, &dialog);
                  // The exception is thrown by the inner answer and passes through DoModal. On the
                  // way out the inner window must be destroyed, its run ended and the owner
                  // enabled, or the outer dialog could not be used any more.
                  EXPECT_THROW(inner.DoModal(), std::runtime_error);
                  EXPECT_EQ(inner.m_hWnd, nullptr);
                  EXPECT_FALSE(inner.IsModalRunning());
                  EXPECT_TRUE(dialog.IsWindowEnabled());
                  // The outer run is still going, so it has to be the innermost one again. After
                  // the last run there is none.
                  EXPECT_EQ(AfxGetInnermostModalDialog(), &dialog);
                  d.Click(IDOK);
              })
        .Then(kInnerTemplate, [](CDialogDriver&) { throw std::runtime_error("the answer failed"); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(AfxGetInnermostModalDialog(), nullptr);
}

TEST_F(DialogTest, OwnerDrawnButtonsArePaintedByTheirObjectInTheirState)
{
    OwnerDrawnDialog dialog;
    responder.Then(kOwnerDrawnTemplate, [&](CDialogDriver& d) {
        const auto shown = [&] {
            // Reads the colour back from the button's window at a point inside it. Painting waits
            // for the message loop, so Pump has to run before each reading.
            CClientDC dc(&dialog.swatch);
            return dc.GetPixel(5, 5);
        };
        d.Pump();
        EXPECT_EQ(shown(), RGB(255, 0, 0));
        // Puts the button into its pressed look without a click, so the click counter stays at 0
        // until the real click below.
        dialog.swatch.SetState(TRUE);
        d.Pump();
        EXPECT_EQ(shown(), RGB(0, 0, 255));
        EXPECT_EQ(dialog.swatch.lastState & ODS_SELECTED, ODS_SELECTED);
        // The pressed look is taken back before the click, so the click starts from a released
        // button and counts once.
        dialog.swatch.SetState(FALSE);
        d.Click(4601);
        EXPECT_EQ(dialog.clicks, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(DialogTest, ARightClickInAReportListTellsTheRowWhenTheButtonIsReleased)
{
    ReportDialog dialog;
    responder.Then(kReportTemplate, [&](CDialogDriver& d) {
        // A window handle here is the address of the Qt widget, so it can be cast back to reach
        // the rows themselves.
        auto* tree = qobject_cast<QTreeWidget*>(reinterpret_cast<QWidget*>(dialog.list.m_hWnd));
        auto* window = reinterpret_cast<QWidget*>(dialog.m_hWnd);
        const QRect row = tree->visualItemRect(tree->topLevelItem(1));
        // Row places are relative to the tree's viewport, while the driver's mouse takes points in
        // the dialog, so they are mapped from one to the other.
        const auto inDialog = [&](QPoint inRows) {
            const QPoint at = tree->viewport()->mapTo(window, inRows);
            return CPoint(at.x(), at.y());
        };
        const CPoint onSecond = inDialog(row.center());
        d.Mouse(WM_RBUTTONDOWN, onSecond);
        EXPECT_TRUE(dialog.rightClicks.empty());
        d.Mouse(WM_RBUTTONUP, onSecond);
        // The list has two rows. Three row heights below the second there is only empty space,
        // which reports the row as -1.
        const CPoint belowTheRows = inDialog(row.center() + QPoint(0, 3 * row.height()));
        d.Mouse(WM_RBUTTONDOWN, belowTheRows);
        d.Mouse(WM_RBUTTONUP, belowTheRows);
        EXPECT_EQ(dialog.rightClicks, (std::vector<int>{1, -1}));
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// An image list of 16 × 16 pictures, each filled with its colour.
void FillImageList(CImageList& images, std::initializer_list<COLORREF> colours)
{
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
    for (COLORREF colour : colours) {
        // A COLORREF has red in its lowest byte, while a 32-bit picture has blue there, so the two
        // change places: RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
        const DWORD bgr = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        const std::vector<DWORD> bits(16 * 16, bgr);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(16, 16, 1, 32, bits.data()));
        // The mask colour is magenta, which none of the pictures contain, so their pixels all stay
        // opaque. The bitmap ends with each pass; the image list keeps its own copy.
        images.Add(&bitmap, RGB(255, 0, 255));
    }
}

// The leftmost and rightmost columns of the pixels in the colour, -1 when there are none.
std::pair<int, int> ColumnsOf(const std::vector<COLORREF>& pixels, int width, COLORREF colour)
{
    int left = -1, right = -1;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != colour) continue;
        const int x = int(i % std::size_t(width));
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

TEST_F(DialogTest, AReportListShowsEachRowsSmallImageAfterItsStateImage)
{
    constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);
    ReportDialog dialog;
    CImageList smalls, states;
    responder.Then(kReportTemplate, [&](CDialogDriver& d) {
        FillImageList(smalls, {kRed, kBlue});
        FillImageList(states, {kGreen, kGreen});
        dialog.list.SetImageList(&smalls, LVSIL_SMALL);
        LVITEM second{};
        // The mask says that only the picture is being set, so the row keeps its text.
        second.mask = LVIF_IMAGE;
        second.iItem = 1;
        second.iImage = 1;
        dialog.list.SetItem(&second);
        dialog.list.InsertItem(2, "third", 0);
        d.Pump();
        int width = 0, height = 0;
        std::vector<COLORREF> pixels = AfxGrabWindowPixels(dialog.list.m_hWnd, &width, &height);
        // A picture has 16 × 16 = 256 pixels, so 200 of one colour means that nearly all of it is
        // visible.
        EXPECT_GE(std::count(pixels.begin(), pixels.end(), kRed), 200);   // the third row
        EXPECT_GE(std::count(pixels.begin(), pixels.end(), kBlue), 200);
        dialog.list.SetImageList(&states, LVSIL_STATE);
        // State pictures count from 1, and 0 means none, so 1 selects the first picture of the
        // state list. The number sits in bits 12 to 15 of the state, and the mask leaves the other
        // bits as they are.
        dialog.list.SetItemState(0, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
        d.Pump();
        pixels = AfxGrabWindowPixels(dialog.list.m_hWnd, &width, &height);
        const auto [greenLeft, greenRight] = ColumnsOf(pixels, width, kGreen);
        const auto [redLeft, redRight] = ColumnsOf(pixels, width, kRed);
        EXPECT_GE(greenLeft, 0);
        // The columns are taken over the whole list, so even the leftmost red pixel has to lie to
        // the right of the rightmost green one.
        EXPECT_GT(redLeft, greenRight);
        EXPECT_GE(std::count(pixels.begin(), pixels.end(), kBlue), 200);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(DialogTest, EndDialogInsideOnInitDialogEndsBeforeTheRun)
{
    SampleDialog dialog;
    dialog.endInInit = 4;
    EXPECT_EQ(dialog.DoModal(), 4);   // the responder was asked nothing
    // No answer was scripted, so a run that got as far as the responder would have ended the whole
    // process.
    EXPECT_TRUE(responder.Runs().empty());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(DialogTest, MissingTemplateOrControlFailsTheRun)
{
    CDialog noTemplate(kMissingTemplate);
    EXPECT_EQ(noTemplate.DoModal(), -1);
    SampleDialog missingControl;
    // The exchange already fails while it fills the controls on opening. DoModal then gives -1,
    // the same result as for an unknown template, and no answer is asked for.
    missingControl.exchangeMissing = TRUE;
    EXPECT_EQ(missingControl.DoModal(), -1);
    EXPECT_TRUE(responder.Runs().empty());
}

TEST_F(DialogTest, EnterAndEscapeReachTheDefaultButtonAndCancel)
{
    SampleDialog dialog;
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        EXPECT_EQ(d.FocusId(), 4101);   // the first tab stop
        // The focus is in an edit, not on a button, so Enter has to find the button marked
        // BS_DEFPUSHBUTTON, which is OK.
        d.Key(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    SampleDialog second;
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) { d.Key(VK_ESCAPE); });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, EnterAfterTypingReachesTheDefaultButtonWhenTheSystemReusesItsEvent)
{
    // The window system hands each key in an event at the same address: typed keys, then Enter.
    SampleDialog dialog;
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        QWidget* edit = AfxWidgetOf(d.Dialog().GetDlgItem(4101)->m_hWnd);
        // emplace destroys the old event and builds the next one in the same storage. All three
        // events therefore have one address, and code that told events apart by address would take
        // Enter for a key already handled.
        std::optional<QKeyEvent> event;
        const std::pair<QEvent::Type, int> keys[] = {{QEvent::KeyPress, Qt::Key_1}, {QEvent::KeyRelease, Qt::Key_1},
                                                     {QEvent::KeyPress, Qt::Key_Return}};
        for (const auto& [type, key] : keys) {
            event.emplace(type, key, Qt::NoModifier, key == Qt::Key_1 ? u"1"_qs : u"\r"_qs);
            QApplication::sendEvent(edit, &*event);
            // A key may end the dialog, and the edit goes with it, so nothing more can be sent to
            // that widget.
            if (!d.Dialog().m_hWnd) return;
        }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// An edit whose handler sees each character before the edit, as a value entry's does.
class CharacterWatchingEdit : public CEdit {
public:
    // Default() hands the character on to the edit. Without it the handler would swallow what is
    // typed.
    void OnChar(UINT, UINT, UINT) { Default(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CharacterWatchingEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(DialogTest, AnEditWhoseHandlerSeesTheCharactersKeepsTheEditingKeys)
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    // The 7 typed last makes the selection visible. Shift+Left selects the "2", which the 7
    // replaces, giving "17"; Home alone only moves the caret, giving "712". In the last case the
    // text is cut to nothing, pasted twice as "1212", and then gets the 7.
    const struct {
        const char* name;
        std::vector<Key> keys;   // pressed in "12" with the caret at its end, then "7" typed
        const char* result;
    } cases[] = {
        {"Ctrl+A selects all", {{Qt::Key_A, Qt::ControlModifier, "\x01"}}, "7"},
        {"Shift+Home selects to the start", {{Qt::Key_Home, Qt::ShiftModifier, ""}}, "7"},
        {"Shift+Left selects a character", {{Qt::Key_Left, Qt::ShiftModifier, ""}}, "17"},
        {"Ctrl+Shift+Left selects a word", {{Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, ""}}, "7"},
        {"Home alone moves the caret", {{Qt::Key_Home, Qt::NoModifier, ""}}, "712"},
        {"Ctrl+X cuts and Ctrl+V pastes",
         {{Qt::Key_A, Qt::ControlModifier, "\x01"}, {Qt::Key_X, Qt::ControlModifier, "\x18"},
          {Qt::Key_V, Qt::ControlModifier, "\x16"}, {Qt::Key_V, Qt::ControlModifier, "\x16"}},
         "12127"},
    };
    SampleDialog dialog;
    CharacterWatchingEdit edit;
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        // The edit 4102 can be taken over because the dialog attaches members of its own only to
        // 4101 and 4501.
        ASSERT_TRUE(AfxSubclassDlgItem(edit, 4102, &d.Dialog()));
        QWidget* widget = AfxWidgetOf(edit.m_hWnd);
        const auto press = [&](const Key& k) {
            QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
            QApplication::sendEvent(widget, &event);
        };
        for (const auto& c : cases) {
            edit.SetWindowText("12");
            // Each case starts again from "12" with the caret behind the last character and
            // nothing selected.
            edit.SetSel(2, 2);
            for (const Key& k : c.keys) press(k);
            press({Qt::Key_7, Qt::NoModifier, "7"});
            EXPECT_EQ(d.Text(4102), c.result) << c.name;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, EditLimitCountsCp932Bytes)
{
    SampleDialog dialog;
    responder.Then(kSampleTemplate, [&](CDialogDriver& d) {
        // Each of the two characters takes two bytes in CP932, so together they fill the limit
        // exactly. In UTF-8 they would take six, so the limit cannot be counting the bytes of the
        // string passed in.
        dialog.m_edit.LimitText(4);
        d.Type(4101, "石材");   // four bytes: taken
        EXPECT_EQ(d.Text(4101), "石材");
        d.TypeChars(4101, "1");   // a fifth byte is refused
        EXPECT_EQ(d.Text(4101), "石材");
        // Selecting everything makes room: the first character typed replaces the selection, so it
        // is not refused for the full field.
        dialog.m_edit.SetSel(0, -1);
        d.TypeChars(4101, "ab");
        EXPECT_EQ(d.Text(4101), "ab");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A modeless dialog on the heap that goes away with its window.
class HeapDialog : public CDialog {
public:
    // Holds a reference to the caller's flag and sets it in the destructor, so the flag must live
    // longer than the dialog.
    explicit HeapDialog(bool& deleted) : m_deleted(deleted) {}
    ~HeapDialog() override { m_deleted = true; }
    // A modeless dialog has no modal run to end, so Cancel destroys the window itself.
    void OnCancel() override { DestroyWindow(); }
    // The last call an object gets for its window, and so the place to delete it. Nothing may
    // touch the members afterwards, and the object must come from new.
    void PostNcDestroy() override { delete this; }

private:
    bool& m_deleted;
};

TEST_F(DialogTest, AChildTemplateMadeByCreateLiesInsideItsHostControl)
{
    CDialog host(kHostTemplate);
    responder.Then(kHostTemplate, [&](CDialogDriver& d) {
        CWnd* frame = host.GetDlgItem(6002);
        CPropertyPage page(kChildPageTemplate);
        // The parent is the frame control and not the dialog, so the page is the dialog's
        // grandchild and takes its place from the frame.
        ASSERT_TRUE(page.Create(kChildPageTemplate, frame));
        EXPECT_EQ(page.GetParent(), frame);
        EXPECT_EQ(page.GetParent()->GetParent(), &host);
        EXPECT_FALSE(page.IsWindowVisible());
        page.ShowWindow(SW_SHOW);
        EXPECT_TRUE(page.IsWindowVisible());
        CRect inner, outer;
        page.GetWindowRect(&inner);
        frame->GetWindowRect(&outer);
        // The page's template starts at 0, 0, so in screen coordinates its corner has to fall on
        // the frame's corner.
        EXPECT_EQ(inner.TopLeft(), outer.TopLeft());
        page.SetDlgItemText(4101, "typed");
        EXPECT_EQ(d.Text(4101), "typed");   // the page's controls are the host dialog's descendants
        page.ShowWindow(SW_HIDE);
        EXPECT_FALSE(page.IsWindowVisible());
        // The page is a local object of this answer, so its window is destroyed before the host is
        // closed and before the object goes.
        page.DestroyWindow();
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(host.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, ModelessDialogDeletesItselfWhenItsWindowGoes)
{
    bool deleted = false;
    // No delete follows: the dialog owns itself, and the pointer is no longer valid once WM_CLOSE
    // has been handled. Only the flag is looked at after that.
    auto* dialog = new HeapDialog(deleted);
    ASSERT_TRUE(dialog->Create(kInnerTemplate));
    dialog->ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog->IsWindowVisible());
    dialog->SendMessage(WM_CLOSE);   // the close box is the dialog's Cancel
    EXPECT_TRUE(deleted);
}

constexpr UINT kTabTemplate = 60010;
const AfxDialogControl kTabControls[] = {
    {5356, "SysTabControl32", "", WS_VISIBLE | WS_TABSTOP, 4, 4, 150, 60},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 70, 40, 14},
};
const AfxDialogTemplate kTab = {kTabTemplate, "Tabs", WS_POPUP | WS_CAPTION, 0, 0, 160, 90, nullptr, 9, kTabControls};
const AfxResourceRegistration s_tab("KORVEN", kTab);

// Tells of the tab chosen.
class TabDialog : public CDialog {
public:
    TabDialog() : CDialog(kTabTemplate) {}
    // The dialog has no tab member of its own, so this relies on GetDlgItem giving an object of
    // the right class for the template's control. It is null when there is none.
    CTabCtrl* Tabs() { return dynamic_cast<CTabCtrl*>(GetDlgItem(5356)); }
    std::vector<int> chosen;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (CTabCtrl* tabs = Tabs()) {
            tabs->InsertItem(0, "first");
            tabs->InsertItem(1, "second");
            // Selecting the tab from the program sends no notice: the test finds only the clicked
            // tab in the list, not this 0.
            tabs->SetCurSel(0);
        }
        return TRUE;
    }
    void OnSelChange(NMHDR*, LRESULT*) { chosen.push_back(Tabs()->GetCurSel()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TabDialog, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, 5356, OnSelChange)
END_MESSAGE_MAP()

TEST_F(DialogTest, ATemplatesTabControlTellsTheDialogOfTheTabClicked)
{
    TabDialog dialog;
    responder.Then(kTabTemplate, [&](CDialogDriver& d) {
        CTabCtrl* tabs = dialog.Tabs();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->GetItemCount(), 2);
        CRect second;
        ASSERT_TRUE(tabs->GetItemRect(1, &second));
        // The middle of the second tab, given in the control's own coordinates and mapped to the
        // dialog's, which the driver's mouse expects.
        const QPoint at = AfxWidgetOf(tabs->m_hWnd)->mapTo(AfxWidgetOf(d.Dialog().m_hWnd),
                                                           QPoint((second.left + second.right) / 2, (second.top + second.bottom) / 2));
        // Pressing the button is enough to change the tab; no release is sent.
        d.Mouse(WM_LBUTTONDOWN, CPoint(at.x(), at.y()));
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.chosen, std::vector<int>{1});
}

TEST(DialogDeathTest, ModalRunsThatNobodyAnswersEndTheTestInsteadOfBlocking)
{
    // The threadsafe style starts the test program afresh for each dying statement instead of
    // going on in a forked copy, which matters once other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(AfxWinInit());
    // No responder may exist here, which is why this is a plain TEST: the DialogTest fixture would
    // bring one along.
    EXPECT_DEATH(
        {
            CDialog dialog(kInnerTemplate);
            dialog.DoModal();
        },
        "has no scripted responder");
    // This time an answer is found, but it returns without ending the dialog. That also ends the
    // process, with a message of its own.
    EXPECT_DEATH(
        {
            CDialogResponder responder;
            responder.Then(kInnerTemplate, [](CDialogDriver&) {});
            CDialog dialog(kInnerTemplate);
            dialog.DoModal();
        },
        "left open");
}

}  // namespace

namespace {

constexpr UINT kOwnerComboTemplate = 60013;
const AfxDialogControl kOwnerComboControls[] = {
    {4501, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 10, 10, 80, 60},
    {1, "BUTTON", "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 40, 40, 14},
};
const AfxDialogTemplate kOwnerCombo = {kOwnerComboTemplate, "Owner combo", WS_POPUP | WS_CAPTION, 0, 0, 110, 60,
                                       nullptr, 9, kOwnerComboControls};
const AfxResourceRegistration s_ownerCombo("KORVEN", kOwnerCombo);

// Indexed by the item's data, so the data of each item has to lie between 0 and 2.
constexpr COLORREF kItemColours[3] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};

// The dialog draws the items of its owner-drawn combo: each in its colour, as the item's data says.
class OwnerComboDialog : public CDialog {
public:
    OwnerComboDialog() : CDialog(kOwnerComboTemplate) {}
    std::vector<std::string> log;
    int measured = 0;

    LRESULT OnDrawItemMessage(WPARAM, LPARAM lParam)
    {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // An item number of -1 stands for an empty field. It has no data to choose a colour by, so
        // it is left undrawn.
        if (int(item->itemID) < 0) return TRUE;
        CDC::FromHandle(item->hDC)->FillSolidRect(item->rcItem, kItemColours[item->itemData]);
        if (item->itemState & ODS_SELECTED)
            log.push_back("selected " + std::to_string(item->itemID) +
                          ((item->itemState & ODS_COMBOBOXEDIT) ? " in the field" : " in the list"));
        if (item->itemAction == ODA_SELECT) log.push_back("select action " + std::to_string(item->itemID));
        return TRUE;
    }
    LRESULT OnMeasureItemMessage(WPARAM, LPARAM lParam)
    {
        // The height is handed back through the structure the message points to. The test looks
        // for the same 23 pixels in the rows of the list.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 23;
        ++measured;
        return TRUE;
    }
    void OnEnd() { log.push_back("end"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerComboDialog, CDialog)
    ON_MESSAGE(WM_DRAWITEM, OnDrawItemMessage)
    ON_MESSAGE(WM_MEASUREITEM, OnMeasureItemMessage)
    ON_CONTROL(CBN_SELENDOK, 4501, OnEnd)
END_MESSAGE_MAP()

TEST_F(DialogTest, AnOwnerDrawnComboHasItsParentMeasureOnceAndDrawTheChosenItemBeforeItHearsOfTheChoice)
{
    OwnerComboDialog dialog;
    responder.Then(kOwnerComboTemplate, [&](CDialogDriver& d) {
        auto* box = static_cast<CComboBox*>(dialog.GetDlgItem(4501));
        ASSERT_NE(box, nullptr);
        // The strings are empty, so the items differ only in their data, and the colour drawn can
        // have come only from there.
        for (int i = 0; i < 3; ++i) box->SetItemData(box->AddString(""), DWORD_PTR(i));
        auto* widget = qobject_cast<QComboBox*>(reinterpret_cast<QWidget*>(box->m_hWnd));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->view()->sizeHintForRow(0), 23);
        EXPECT_EQ(widget->view()->sizeHintForRow(2), 23);
        EXPECT_EQ(dialog.measured, 1) << "fixed items are measured once";

        dialog.log.clear();
        widget->setCurrentIndex(2);
        // Setting the index from code does not make Qt report a choice by the user, so the signal
        // is sent by hand. Together the two lines stand for picking the third item.
        emit widget->activated(2);
        ASSERT_GE(dialog.log.size(), 2u);
        // The order is the point: the field is drawn with the new item first, and the notice comes
        // last, so a handler of it already finds the choice on the screen.
        EXPECT_EQ(dialog.log.front(), "selected 2 in the field");
        EXPECT_EQ(dialog.log.back(), "end");

        // The field shows the item as its owner drew it.
        const QImage field = widget->grab().toImage();
        // A third of the way across and at half height is inside the item's area and well away
        // from the arrow on the right.
        const QColor middle = field.pixelColor(field.width() / 3, field.height() / 2);
        EXPECT_EQ(RGB(middle.red(), middle.green(), middle.blue()), kItemColours[2]);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
