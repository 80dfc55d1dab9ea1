/*
 * Runs a two-step wizard that collects a piece count, a joint width, two option checks and, in one
 * mode, a distance. The sheet holds the values, and its pages reach it through GetSheet and write
 * each change straight into its members, so nothing has to be copied when the wizard ends. The
 * first page chooses the mode, and its Next swaps the second page for the one that fits before the
 * wizard moves on. RunWizard creates and owns the pages, and keeps the two lengths in the display
 * unit only while the dialog is up.
 */
#include "panels/SheetStoneShellJoint.h"

#include "Controls.h"
#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"

namespace {

constexpr UINT kPageTemplates[3] = {1558, 1559, 1560};

// The cast gives null when the page's sheet is of another type, so callers test the result before
// they use it.
CSheetStoneShellJoint* SheetOf(const CPropertyPage& page)
{
    return dynamic_cast<CSheetStoneShellJoint*>(page.GetSheet());
}

class CPageStoneShellJoint1 : public CPropertyPage {
public:
    CPageStoneShellJoint1() : CPropertyPage(kPageTemplates[0]) {}

protected:
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        CSheetStoneShellJoint* sheet = SheetOf(*this);
        if (!sheet) return TRUE;
        SetCaptionFromString(this, sheet->m_nCaptionId);
        // A mode other than 1 shows as 4401, which agrees with SelectDivisionPage taking the page
        // without a distance for it.
        CheckDlgButton(sheet->m_nDivMode == 1 ? 4402 : 4401, 1);
        return TRUE;
    }
    BOOL OnSetActive() override
    {
        // Set at each activation, because the division page replaces these buttons with Back and
        // Finish.
        if (CSheetStoneShellJoint* sheet = SheetOf(*this)) sheet->SetWizardButtons(PSWIZB_NEXT);
        return CPropertyPage::OnSetActive();
    }
    LRESULT OnWizardNext() override
    {
        // The swap has to come before the base call lets the wizard advance, since the page it
        // moves to is the one then at index 1.
        if (CSheetStoneShellJoint* sheet = SheetOf(*this)) sheet->SelectDivisionPage();
        return CPropertyPage::OnWizardNext();
    }
    void OnMode(UINT id)
    {
        if (CSheetStoneShellJoint* sheet = SheetOf(*this)) sheet->m_nDivMode = id == 4402 ? 1 : 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageStoneShellJoint1, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnMode)
END_MESSAGE_MAP()

// Pages 2 and 3: the pieces, the joint width and the options; page 3 also the distance.
class CPageStoneShellJointDivision : public CPropertyPage {
public:
    CPageStoneShellJointDivision(UINT nIDTemplate, bool withDistance)
        : CPropertyPage(nIDTemplate), m_bDistance(withDistance)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        CSheetStoneShellJoint* sheet = SheetOf(*this);
        if (!sheet) return TRUE;
        // The wizard's title is the active page's: the command's name alone.
        SetCaptionFromString(this, sheet->m_nCaptionId);
        // Setting an edit's text raises EN_CHANGE. Without this flag OnEdit would read the
        // formatted, possibly rounded text back over the sheet's values.
        m_bFilling = true;
        SetDlgItemText(4101, FormatString("%d", sheet->m_nDivNum).c_str());
        SetDlgItemText(4102, FormatLength(sheet->m_dJoint).c_str());
        if (m_bDistance) SetDlgItemText(4103, FormatLength(sheet->m_dDist).c_str());
        CheckDlgButton(4301, sheet->m_bEdge ? 1 : 0);
        CheckDlgButton(4302, sheet->m_bCenter ? 1 : 0);
        m_bFilling = false;
        UpdateFinish();
        return TRUE;
    }
    BOOL OnSetActive() override
    {
        const BOOL active = CPropertyPage::OnSetActive();
        // Coming from the first page, the sheet still has Next alone, so Finish is worked out
        // again at each activation.
        UpdateFinish();
        return active;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CPropertyPage::DoDataExchange(pDX);
        DDV_HoldsWholeNumber(pDX, 4101);
        DDV_HoldsNumber(pDX, 4102);
        if (m_bDistance) DDV_HoldsNumber(pDX, 4103);
    }
    void OnEdit(UINT id)
    {
        CSheetStoneShellJoint* sheet = SheetOf(*this);
        if (!sheet || m_bFilling) return;
        // The sheet follows the typing, so UpdateFinish below judges the current text. The two
        // lengths are stored in the display unit until RunWizard converts them back.
        if (id == 4101) sheet->m_nDivNum = ReadIntOf(GetDlgItem(4101));
        else if (id == 4102) sheet->m_dJoint = ReadDoubleOf(GetDlgItem(4102));
        else if (id == 4103) sheet->m_dDist = ReadDoubleOf(GetDlgItem(4103));
        UpdateFinish();
    }
    void OnOption(UINT id)
    {
        CSheetStoneShellJoint* sheet = SheetOf(*this);
        if (!sheet) return;
        (id == 4301 ? sheet->m_bEdge : sheet->m_bCenter) = IsDlgButtonChecked(int(id)) ? 1 : 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    void UpdateFinish()
    {
        CSheetStoneShellJoint* sheet = SheetOf(*this);
        if (!sheet) return;
        // A joint of 0 is accepted but a distance of 0 is not. With 2 pieces and a joint of 0,
        // page 2 enables Finish, while page 3 keeps it disabled until the distance is above 0.
        const bool ok = sheet->m_nDivNum > 1 && sheet->m_dJoint >= 0.0 && (!m_bDistance || sheet->m_dDist > 0.0);
        sheet->SetWizardButtons(PSWIZB_BACK | (ok ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH));
    }

    bool m_bDistance;
    bool m_bFilling = false;
};

BEGIN_MESSAGE_MAP(CPageStoneShellJointDivision, CPropertyPage)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 4103, OnEdit)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4302, OnOption)
END_MESSAGE_MAP()

}  // namespace

CSheetStoneShellJoint::CSheetStoneShellJoint(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionId(nIDCaption)
{
}

CSheetStoneShellJoint::~CSheetStoneShellJoint() = default;

// Runs on each Next, since the user can go back and change the mode. The page at index 1 goes out
// first, so the added one takes its place and the sheet stays at two pages. m_pages keeps owning
// both division pages.
void CSheetStoneShellJoint::SelectDivisionPage()
{
    RemovePage(1);
    AddPage(m_pages[m_nDivMode == 1 ? 2 : 1].get());
}

int CSheetStoneShellJoint::RunWizard()
{
    m_pages[0] = std::make_unique<CPageStoneShellJoint1>();
    m_pages[1] = std::make_unique<CPageStoneShellJointDivision>(kPageTemplates[1], false);
    m_pages[2] = std::make_unique<CPageStoneShellJointDivision>(kPageTemplates[2], true);
    AddPage(m_pages[0].get());
    // Holds index 1 until the first Next, when SelectDivisionPage removes what is there and adds
    // the page for the chosen mode.
    AddPage(m_pages[1].get());
    SetWizardMode();
    // Must precede DoModal, as the pages fill their edits from these members.
    ToDisplayUnit(m_dDist);
    ToDisplayUnit(m_dJoint);
    const int result = int(DoModal());
    // Converted back after a cancel too, because the members themselves were changed. They also
    // keep what was typed, so the return value tells a caller whether to use them.
    FromDisplayUnit(m_dDist);
    FromDisplayUnit(m_dJoint);
    for (auto& page : m_pages) page.reset();   // each page leaves the sheet's list as it goes
    return result == int(ID_WIZFINISH) ? result : IDCANCEL;
}
