/*
 * Edits the stone form settings in a three-page property sheet: number formats and page numbers,
 * table columns and balloons, detail text and dimensions. The pages find their sheet through
 * SheetOf and write changes straight into its shared m_form, so nothing is gathered at the end.
 * RunModal creates the pages, runs the sheet and destroys them. While a page fills its controls,
 * m_bFilling keeps edit notifications from writing back. Switching the volume unit on page 1
 * rewrites captions on page 2, whether or not that page has been made yet.
 */
#include "panels/SheetStoneForm.h"

#include "Controls.h"
#include "DataExchange.h"
#include "Font.h"
#include "Gdi.h"
#include "Helper.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"

#include <cstdlib>

// Hook that opens the dimension style sheet on the style it is given and returns IDOK when
// accepted. It may be empty; page 3 then disables its button.
std::function<int(CStoneDimStyle& style, CWnd* parent)> g_stoneFormDimensionSheet;

namespace {

constexpr UINT kPageTemplates[3] = {1615, 1616, 1617};
// Table column indexes. Column 5 has its check box at 4306, so its unit column 6 has check box
// 4307 and caption box 4107.
constexpr int kQuantityColumns[4] = {5, 7, 10, 12};   // each followed by its unit column
constexpr int kVolumeCaptions[3] = {5, 7, 10};        // "切数寸法", "切数" and "切数計"

CSheetStoneForm* SheetOf(const CPropertyPage& page)
{
    // Gives null when the page isn't in a CSheetStoneForm, so handlers can give up quietly.
    return dynamic_cast<CSheetStoneForm*>(page.GetSheet());
}

void Enable(CDialog& dialog, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void SetOk(CPropertyPage& page, bool ok)
{
    // The OK button belongs to the sheet and not to the page, so it is looked up there.
    if (CPropertySheet* sheet = page.GetSheet())
        if (CWnd* button = sheet->GetDlgItem(IDOK)) button->EnableWindow(ok ? TRUE : FALSE);
}

int CollectFace(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM data)
{
    // Must be the same pair type that StoneFormFontFaces passes in: the Japanese-only flag, then
    // the list being collected.
    auto* faces = reinterpret_cast<std::pair<bool, std::vector<CString>>*>(data);
    // Returning 1 keeps the enumeration going. A rejected font must return it too, since 0 would
    // end the list at that point.
    if (!(type & TRUETYPE_FONTTYPE)) return 1;
    if (faces->first && font->lfCharSet != SHIFTJIS_CHARSET) return 1;
    faces->second.emplace_back(font->lfFaceName);
    return 1;
}

void FillFonts(CComboBox& list, bool japaneseOnly, const CString& face)
{
    list.ResetContent();
    for (const CString& name : StoneFormFontFaces(japaneseOnly)) list.AddString(name.c_str());
    // FindString matches on the start of a name. When nothing matches, it gives -1 and the list is
    // left with no selection, but the stored face stays as it was.
    list.SetCurSel(list.FindString(-1, face.c_str()));
}

// Page 1: number formats and page numbers.
class CPageStoneForm13 : public CPropertyPage {
public:
    CPageStoneForm13() : CPropertyPage(kPageTemplates[0]) {}

protected:
    // The counts show 0 as nothing.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CPropertyPage::DoDataExchange(pDX);
        for (int id : {4101, 4102, 4104}) DDV_HoldsWholeNumber(pDX, id, TRUE);
        DDV_HoldsNumber(pDX, 4103);
    }

    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet) return TRUE;
        const CStoneSettings& f = sheet->m_form;
        // SetDlgItemText raises EN_CHANGE, and OnNumber would then store and recheck values while
        // the page is only half filled.
        m_bFilling = true;
        SetDlgItemText(4101, FormatString("%d", f.nPrecisionDim).c_str());
        SetDlgItemText(4102, FormatString("%d", f.nPrecisionSize).c_str());
        // A rounding value outside 0 to 2 checks no button instead of reaching an id of the
        // neighbouring group.
        if (f.nRoundDim >= 0 && f.nRoundDim <= 2) CheckDlgButton(4401 + f.nRoundDim, 1);
        if (f.nRoundSize >= 0 && f.nRoundSize <= 2) CheckDlgButton(4404 + f.nRoundSize, 1);
        CheckDlgButton(4301, f.bZeroOmitDim ? 1 : 0);
        CheckDlgButton(4302, f.bZeroOmitSize ? 1 : 0);
        CheckDlgButton(f.bPageAdd == 1 ? 4407 : 4408, 1);
        // The position, form, size and start number matter only while page numbers are on. OnRadio
        // repeats this when the choice changes.
        Enable(*this, {4501, 4502, 4103, 4104}, f.bPageAdd == 1);
        if (auto* positions = dynamic_cast<CComboBox*>(GetDlgItem(4501))) {
            // Added in code on top of whatever the template lists. It must come before SetCurSel,
            // which can't select an index that isn't there yet; Check accepts positions 0 to 3.
            positions->AddString("上段右端");
            positions->SetCurSel(f.nPagePos);
        }
        if (auto* forms = dynamic_cast<CComboBox*>(GetDlgItem(4502))) {
            forms->AddString("No. 1,No. 2");
            forms->SetCurSel(f.nPageForm);
        }
        SetDlgItemText(4103, FormatString("%g", f.dPageSize).c_str());
        SetDlgItemText(4104, FormatString("%d", f.nPageStart).c_str());
        CheckDlgButton(f.bReplace ? 4410 : 4409, 1);
        CheckDlgButton(f.nSaisuu ? 4412 : 4411, 1);
        m_bFilling = false;
        // The sheet's OK button has to reflect the loaded values before the user touches anything.
        Check();
        return TRUE;
    }

    void OnNumber(UINT id)
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet || m_bFilling) return;
        CStoneSettings& f = sheet->m_form;
        CString text;
        GetDlgItemText(int(id), text);
        if (id == 4103) {
            // The size is stored without rewriting the box, so a half-typed decimal such as "2."
            // isn't disturbed.
            f.dPageSize = std::atof(text.c_str());
        } else {
            const int value = std::atoi(text.c_str());
            (id == 4101 ? f.nPrecisionDim : id == 4102 ? f.nPrecisionSize : f.nPageStart) = value;
            // Typing "03" gives 3, so the box is rewritten to "3". That raises the notification
            // again, but the second pass finds equal text and stops. Without the comparison the
            // handler would keep calling itself.
            const CString shown = value == 0 ? CString() : FormatString("%d", value);
            if (shown != text) SetDlgItemText(int(id), shown.c_str());
        }
        Check();
    }

    void OnRadio(UINT id)
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet) return;
        CStoneSettings& f = sheet->m_form;
        // Button ids turn into values by their distance from the first of the group: 4403 gives 2
        // for nRoundDim, and 4405 gives 1 for nRoundSize.
        if (id >= 4401 && id <= 4403) f.nRoundDim = int(id) - 4401;
        else if (id >= 4404 && id <= 4406) f.nRoundSize = int(id) - 4404;
        else if (id == 4407 || id == 4408) {
            f.bPageAdd = id == 4407 ? 1 : 0;
            Enable(*this, {4501, 4502, 4103, 4104}, f.bPageAdd == 1);
        } else if (id == 4409 || id == 4410) f.bReplace = id == 4410 ? 1 : 0;
        else if (id == 4411 || id == 4412) {
            f.nSaisuu = id == 4412 ? 1 : 0;
            // ApplyVolumeUnit reads nSaisuu from the form, so the new value must be stored first.
            sheet->ApplyVolumeUnit();
        } else if (id == 4301) f.bZeroOmitDim = IsDlgButtonChecked(4301) ? 1 : 0;
        else if (id == 4302) f.bZeroOmitSize = IsDlgButtonChecked(4302) ? 1 : 0;
        Check();
    }

    void OnList(UINT id)
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        auto* list = dynamic_cast<CComboBox*>(GetDlgItem(int(id)));
        if (!sheet || !list) return;
        (id == 4501 ? sheet->m_form.nPagePos : sheet->m_form.nPageForm) = list->GetCurSel();
    }

    DECLARE_MESSAGE_MAP()

private:
    void Check()
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet) return;
        const CStoneSettings& f = sheet->m_form;
        // Both precisions must be 1 to 3 at all times. The page number fields count only while
        // page numbers are on, so a size of 25 blocks OK until the user turns them off.
        bool ok = f.nPrecisionDim >= 1 && f.nPrecisionDim <= 3 && f.nPrecisionSize >= 1 && f.nPrecisionSize <= 3;
        if (f.bPageAdd == 1)
            ok = ok && f.nPagePos >= 0 && f.nPagePos <= 3 && f.nPageForm >= 0 && f.nPageForm <= 2 &&
                 f.dPageSize >= 0.1 && f.dPageSize <= 20 && f.nPageStart >= 1;
        SetOk(*this, ok);
    }

    bool m_bFilling = false;
};

BEGIN_MESSAGE_MAP(CPageStoneForm13, CPropertyPage)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 4104, OnNumber)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4412, OnRadio)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 4501, 4502, OnList)
END_MESSAGE_MAP()

// Page 2: the table's columns and the balloons.
class CPageStoneForm23 : public CPropertyPage {
public:
    CPageStoneForm23() : CPropertyPage(kPageTemplates[1]) {}

protected:
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet) return TRUE;
        // Not const, because user columns without a caption are switched off in the form itself.
        CStoneSettings& f = sheet->m_form;
        m_bFilling = true;
        const CAttributeFormat& format = g_cPartsList.m_attrFormat;
        const CString userCaptions[2] = {format.m_strPartUser1Caption, format.m_strPartUser2Caption};
        for (int u = 0; u < 2; ++u) {
            if (!userCaptions[u].IsEmpty()) {
                SetDlgItemText(4315 + u, userCaptions[u].c_str());
                continue;
            }
            for (int id : {4315 + u, 4115 + u})
                if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
            // User column 14 + u is the one behind check box 4315 + u. With its controls hidden
            // the user couldn't clear it, so it is switched off here, before the loop below reads
            // the flags.
            f.m_aTableColumns[std::size_t(14 + u)] = 0;
        }
        for (int column = 0; column < CStoneSettings::kTableColumns; ++column) {
            CheckDlgButton(4301 + column, f.m_aTableColumns[std::size_t(column)] ? 1 : 0);
            SetDlgItemText(4101 + column, f.m_aAlias[std::size_t(column)].c_str());
        }
        // A caption can be edited only while its column is in the table.
        for (int column = 0; column < CStoneSettings::kTableColumns; ++column)
            Enable(*this, {4101 + column}, f.m_aTableColumns[std::size_t(column)] != 0);
        // Runs after the general pass, which may have enabled a unit caption by its own flag. A
        // unit column depends on the quantity before it, so with column 5 off, both 4307 and 4107
        // are greyed.
        for (int quantity : kQuantityColumns) {
            const bool on = f.m_aTableColumns[std::size_t(quantity)] != 0;
            Enable(*this, {4301 + quantity + 1}, on);
            if (!on) Enable(*this, {4101 + quantity + 1}, false);
        }
        CheckDlgButton(f.nBalloonPos ? 4402 : 4401, 1);
        CheckDlgButton(f.nBalloonTxt == 1 ? 4404 : f.nBalloonTxt == 2 ? 4405 : 4403, 1);
        CheckDlgButton(4317, f.bBalloonOne ? 1 : 0);
        // The balloon controls depend on each other. 4317 needs text kind 0, the shapes 4406 to
        // 4408 need a non-zero position, 4408 is also barred for text kind 2, and 8124 needs a
        // non-zero text kind at position 0. OnBalloon must keep the same rules.
        Enable(*this, {4317}, f.nBalloonTxt == 0);
        CheckDlgButton(f.bBalloonOval == 1 ? 4407 : f.bBalloonOval == 2 ? 4408 : 4406, 1);
        Enable(*this, {4406, 4407, 4408}, f.nBalloonPos != 0);
        if (f.nBalloonTxt == 2) Enable(*this, {4408}, false);
        CheckDlgButton(8107, f.bWriteName ? 1 : 0);
        CheckDlgButton(8124, f.bBallonAngle ? 1 : 0);
        Enable(*this, {8124}, f.nBalloonTxt != 0 && f.nBalloonPos == 0);
        CheckDlgButton(f.nTextArrange == 0 ? 4409 : f.nTextArrange == 2 ? 4411 : 4410, 1);
        m_bFilling = false;
        return TRUE;
    }

    void OnColumn(UINT id)
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet) return;
        CStoneSettings& f = sheet->m_form;
        const int column = int(id) - 4301;
        // The message range also covers 4317, which is no column, so ids past the last column go
        // to OnOption instead of indexing the arrays.
        if (column >= CStoneSettings::kTableColumns) return OnOption(id);
        const bool on = IsDlgButtonChecked(int(id)) != 0;
        f.m_aTableColumns[std::size_t(column)] = on ? 1 : 0;
        Enable(*this, {4101 + column}, on);
        for (int quantity : kQuantityColumns) {
            if (quantity != column) continue;
            // Turning a quantity on only makes its unit check box available; the unit caption
            // stays greyed until that box is checked.
            Enable(*this, {int(id) + 1}, on);
            if (!on) {
                CheckDlgButton(int(id) + 1, 0);
                Enable(*this, {4101 + column + 1}, false);
            }
        }
    }

    void OnOption(UINT id)
    {
        // Reached only from OnColumn, which has already found the sheet.
        CStoneSettings& f = SheetOf(*this)->m_form;
        if (id == 4317) f.bBalloonOne = IsDlgButtonChecked(4317) ? 1 : 0;
    }

    void OnCaption(UINT id)
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        // Filling the page sets the caption boxes too, and those notifications aren't edits.
        if (!sheet || m_bFilling) return;
        GetDlgItemText(int(id), sheet->m_form.m_aAlias[std::size_t(id - 4101)]);
    }

    void OnBalloon(UINT id)
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet) return;
        CStoneSettings& f = sheet->m_form;
        switch (id) {
        // At this position the shapes don't apply and the angle does, unless the text kind is 0.
        case 4401:
            f.nBalloonPos = 0;
            Enable(*this, {4406, 4407, 4408}, false);
            Enable(*this, {8124}, f.nBalloonTxt != 0);
            break;
        case 4402:
            f.nBalloonPos = 1;
            Enable(*this, {4406, 4407, 4408}, true);
            // The line above enables all three shapes, so the one barred for text kind 2 has to be
            // greyed again afterwards.
            if (f.nBalloonTxt == 2) Enable(*this, {4408}, false);
            Enable(*this, {8124}, false);
            break;
        case 4403:
        case 4404:
            f.nBalloonTxt = int(id) - 4403;
            Enable(*this, {4317}, f.nBalloonTxt == 0);
            Enable(*this, {8124}, f.nBalloonTxt == 1 && f.nBalloonPos == 0);
            // Choosing 4405 greys shape 4408, so leaving that kind has to give it back when the
            // position allows shapes.
            Enable(*this, {4408}, f.nBalloonPos != 0);
            break;
        case 4405:
            f.nBalloonTxt = 2;
            Enable(*this, {4317, 4408}, false);
            Enable(*this, {8124}, f.nBalloonPos == 0);
            // Shape 2 is the button just greyed. If it was chosen, the form and the radio group
            // both fall back to shape 0, so no disabled choice stays in force.
            if (f.bBalloonOval == 2) {
                f.bBalloonOval = 0;
                CheckRadioButton(4406, 4408, 4406);
            }
            break;
        case 4406:
        case 4407:
        case 4408: f.bBalloonOval = int(id) - 4406; break;
        // What remains of the range is 4409 to 4411, giving arrangements 0 to 2.
        default: f.nTextArrange = int(id) - 4409; break;
        }
    }

    void OnNameOrAngle(UINT id)
    {
        CStoneSettings& f = SheetOf(*this)->m_form;
        (id == 8107 ? f.bWriteName : f.bBallonAngle) = IsDlgButtonChecked(int(id)) ? 1 : 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    bool m_bFilling = false;
};

BEGIN_MESSAGE_MAP(CPageStoneForm23, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4317, OnColumn)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 4116, OnCaption)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4411, OnBalloon)
    ON_CONTROL_RANGE(BN_CLICKED, 8107, 8124, OnNameOrAngle)
END_MESSAGE_MAP()

// Page 3: detail text and dimensions.
class CPageStoneForm33 : public CPropertyPage {
public:
    CPageStoneForm33() : CPropertyPage(kPageTemplates[2]) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CPropertyPage::DoDataExchange(pDX);
        for (int id = 4102; id <= 4107; ++id) DDV_HoldsNumber(pDX, id);
    }

    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet) return TRUE;
        CStoneSettings& f = sheet->m_form;
        // Covers ShowLengths and FillLists below. Without it OnLength would parse the formatted
        // text back into the form while the later boxes are still unfilled.
        m_bFilling = true;
        // Pairs each check box with the value it shows. 4311 is inverted: it is checked when
        // bIsoDim is 0, and OnCheck inverts it back.
        const struct {
            int id;
            int value;
        } checks[] = {{4301, f.bDetailAuto},     {4302, f.bTextShiftJis},          {4303, f.bTextBold},
                      {4304, f.bTextItalic},     {4305, f.m_dimStyle.bDimShiftJis}, {4306, f.m_dimStyle.nDimTextBold},
                      {4307, f.m_dimStyle.nDimTextIta}, {4308, f.bDimSave},        {4309, f.bDimAuto},
                      {4310, f.bDetailComment},  {4311, f.bIsoDim ? 0 : 1}};
        for (const auto& check : checks) CheckDlgButton(check.id, check.value ? 1 : 0);
        ShowLengths();
        FillLists();
        CheckDlgButton(f.nDrawLayer == 0 ? 4409 : 4410, 1);
        CheckDlgButton(f.nArrange ? 4411 : 4412, 1);
        Enable(*this, {4201}, bool(g_stoneFormDimensionSheet));
        m_bFilling = false;
        return TRUE;
    }

    void OnLength(UINT id)
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet || m_bFilling) return;
        CStoneSettings& f = sheet->m_form;
        const double value = ReadDoubleOf(GetDlgItem(int(id)));
        switch (id) {
        case 4102: f.dTxtSize = value; break;
        case 4103: f.dTextWidth = value; break;
        case 4104: f.dTextPich = value; break;
        // The dimension text height is held twice, in the style and in dDimSize, and both are set
        // together so they can't drift apart.
        case 4105: f.m_dimStyle.dDimTextHi = f.dDimSize = value; break;
        case 4106: f.m_dimStyle.dDimTextWid = value; break;
        default: f.m_dimStyle.dDimTextSpace = value; break;
        }
        // All six lengths are tested at each change, so correcting one box doesn't enable OK while
        // another is still negative. Zero is accepted.
        SetOk(*this, f.dTxtSize >= 0 && f.dTextWidth >= 0 && f.dTextPich >= 0 && f.dDimSize >= 0 &&
                         f.m_dimStyle.dDimTextWid >= 0 && f.m_dimStyle.dDimTextSpace >= 0);
    }

    void OnCheck(UINT id)
    {
        CStoneSettings& f = SheetOf(*this)->m_form;
        const int on = IsDlgButtonChecked(int(id)) ? 1 : 0;
        switch (id) {
        case 4301: f.bDetailAuto = on; break;
        // The flag filters the font list, so the lists are rebuilt after it is stored. The same
        // holds for 4305 and the dimension font.
        case 4302: f.bTextShiftJis = on; FillLists(); break;
        case 4303: f.bTextBold = on; break;
        case 4304: f.bTextItalic = on; break;
        case 4305: f.m_dimStyle.bDimShiftJis = on; FillLists(); break;
        case 4306: f.m_dimStyle.nDimTextBold = on; break;
        case 4307: f.m_dimStyle.nDimTextIta = on; break;
        case 4308: f.bDimSave = on; break;
        case 4309: f.bDimAuto = on; break;
        case 4310: f.bDetailComment = on; break;
        case 4311: f.bIsoDim = on ? 0 : 1; break;
        case 4409:
        case 4410: f.nDrawLayer = int(id) - 4409; break;
        case 4411:
        // The values run against the id order here: 4411 stores 1 and 4412 stores 0, as
        // OnInitDialog expects.
        case 4412: f.nArrange = id == 4411 ? 1 : 0; break;
        default: break;
        }
    }

    void OnFont(UINT id)
    {
        CStoneSettings& f = SheetOf(*this)->m_form;
        auto* list = dynamic_cast<CComboBox*>(GetDlgItem(int(id)));
        // With nothing selected, as after a filter change that dropped the face, the stored font
        // is left alone.
        if (!list || list->GetCurSel() < 0) return;
        CString face;
        list->GetLBText(list->GetCurSel(), face);
        (id == 4501 ? f.szTextFont : f.m_dimStyle.szDimTextFont) = face;
    }

    // The whole dimension style in its own sheet; on OK the fields this page shows take its values.
    void OnDimensionSheet()
    {
        CSheetStoneForm* sheet = SheetOf(*this);
        if (!sheet || !g_stoneFormDimensionSheet) return;
        CStoneSettings& f = sheet->m_form;
        if (g_stoneFormDimensionSheet(f.m_dimStyle, this) != IDOK) return;
        // The sheet knows only the style, so the second copy of the text height is brought in line
        // here, as OnLength does.
        f.dDimSize = f.m_dimStyle.dDimTextHi;
        // The values come from the form, so showing them must not run OnLength and store them
        // again.
        m_bFilling = true;
        const double shown[] = {f.m_dimStyle.dDimTextHi, f.m_dimStyle.dDimTextWid, f.m_dimStyle.dDimTextSpace};
        for (int i = 0; i < 3; ++i) SetDlgItemText(4105 + i, FormatLength(shown[i]).c_str());
        if (auto* dim = dynamic_cast<CComboBox*>(GetDlgItem(4502)))
            FillFonts(*dim, f.m_dimStyle.bDimShiftJis != 0, f.m_dimStyle.szDimTextFont);
        CheckDlgButton(4305, f.m_dimStyle.bDimShiftJis ? 1 : 0);
        CheckDlgButton(4306, f.m_dimStyle.nDimTextBold ? 1 : 0);
        CheckDlgButton(4307, f.m_dimStyle.nDimTextIta ? 1 : 0);
        m_bFilling = false;
    }

    DECLARE_MESSAGE_MAP()

private:
    void ShowLengths()
    {
        const CStoneSettings& f = SheetOf(*this)->m_form;
        const double values[] = {f.dTxtSize, f.dTextWidth, f.dTextPich, f.m_dimStyle.dDimTextHi,
                                 f.m_dimStyle.dDimTextWid, f.m_dimStyle.dDimTextSpace};
        // The order of the array must follow the ids that OnLength handles: index 3 goes to 4105,
        // the dimension text height.
        for (int i = 0; i < 6; ++i) SetDlgItemText(4102 + i, FormatLength(values[i]).c_str());
    }
    void FillLists()
    {
        const CStoneSettings& f = SheetOf(*this)->m_form;
        if (auto* text = dynamic_cast<CComboBox*>(GetDlgItem(4501))) FillFonts(*text, f.bTextShiftJis != 0, f.szTextFont);
        if (auto* dim = dynamic_cast<CComboBox*>(GetDlgItem(4502)))
            FillFonts(*dim, f.m_dimStyle.bDimShiftJis != 0, f.m_dimStyle.szDimTextFont);
    }

    bool m_bFilling = false;
};

BEGIN_MESSAGE_MAP(CPageStoneForm33, CPropertyPage)
    ON_CONTROL_RANGE(EN_CHANGE, 4102, 4107, OnLength)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4412, OnCheck)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 4501, 4502, OnFont)
    ON_BN_CLICKED(4201, OnDimensionSheet)
END_MESSAGE_MAP()

}  // namespace

std::vector<CString> StoneFormFontFaces(bool japaneseOnly)
{
    std::pair<bool, std::vector<CString>> collected{japaneseOnly, {}};
    // The callback runs before this call returns, so passing the address of a local is fine.
    EnumFontFamilies(nullptr, nullptr, &CollectFace, reinterpret_cast<LPARAM>(&collected));
    std::vector<CString> faces;
    for (const CString& face : collected.second) {
        // Names starting with @ are the vertical-writing variants of fonts that are listed under
        // their plain name.
        if (!face.empty() && face[0] == '@') continue;
        bool listed = false;
        // True when a name already kept begins with this one, which also catches exact repeats.
        // After "Arial Black", "Arial" is dropped; in the other order both stay.
        for (const CString& kept : faces) listed = listed || kept.rfind(face, 0) == 0;
        if (!listed) faces.push_back(face);
    }
    // Added whatever the enumeration found, so the list is never empty even when the filter
    // rejects every font.
    faces.emplace_back("Queloフォント");
    return faces;
}

// Copies field by field, so anything in the target that isn't named here keeps its value. A
// setting newly added to a page must be added here as well, or it won't be carried over. A few
// fields, such as dHeight, dArrowSize and nDimType, are copied although no page edits them
// directly.
void CopyStoneForm(const CStoneSettings& from, CStoneSettings& to)
{
    to.nPrecisionDim = from.nPrecisionDim;
    to.nRoundDim = from.nRoundDim;
    to.bZeroOmitDim = from.bZeroOmitDim;
    to.nPrecisionSize = from.nPrecisionSize;
    to.nRoundSize = from.nRoundSize;
    to.bZeroOmitSize = from.bZeroOmitSize;
    to.bPageAdd = from.bPageAdd;
    to.nPagePos = from.nPagePos;
    to.nPageForm = from.nPageForm;
    to.dPageSize = from.dPageSize;
    to.nPageStart = from.nPageStart;
    to.bReplace = from.bReplace;
    to.nSaisuu = from.nSaisuu;
    to.m_aTableColumns = from.m_aTableColumns;
    to.m_aAlias = from.m_aAlias;
    to.nBalloonPos = from.nBalloonPos;
    to.nBalloonTxt = from.nBalloonTxt;
    to.bBalloonOne = from.bBalloonOne;
    to.bBalloonOval = from.bBalloonOval;
    to.bWriteName = from.bWriteName;
    to.bBallonAngle = from.bBallonAngle;
    to.nTextArrange = from.nTextArrange;
    to.bDetailAuto = from.bDetailAuto;
    to.dHeight = from.dHeight;
    to.dTxtSize = from.dTxtSize;
    to.dTextWidth = from.dTextWidth;
    to.dTextPich = from.dTextPich;
    to.bTextBold = from.bTextBold;
    to.bTextItalic = from.bTextItalic;
    to.szTextFont = from.szTextFont;
    to.bTextShiftJis = from.bTextShiftJis;
    to.bDetailComment = from.bDetailComment;
    to.dDimSize = from.dDimSize;
    to.m_dimStyle = from.m_dimStyle;
    to.dArrowSize = from.dArrowSize;
    to.nDimType = from.nDimType;
    to.nDrawLayer = from.nDrawLayer;
    to.nArrange = from.nArrange;
    to.bDimSave = from.bDimSave;
    to.bDimAuto = from.bDimAuto;
    to.bIsoDim = from.bIsoDim;
}

CSheetStoneForm::CSheetStoneForm(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    // A command's string holds its name on the first line.
    CString caption;
    if (LoadStringFirstLine(nIDCaption, caption)) SetTitle(caption.c_str());
}

CSheetStoneForm::~CSheetStoneForm() = default;

// Pages write into m_form as the user works, and cancelling doesn't undo that, so a caller should
// take m_form only on IDOK.
int CSheetStoneForm::RunModal()
{
    m_pages[0] = std::make_unique<CPageStoneForm13>();
    m_pages[1] = std::make_unique<CPageStoneForm23>();
    m_pages[2] = std::make_unique<CPageStoneForm33>();
    // The sheet is given plain pointers while m_pages owns the pages, so they must live until
    // DoModal returns.
    for (auto& page : m_pages) AddPage(page.get());
    const int result = int(DoModal());
    for (auto& page : m_pages) page.reset();
    // Any result other than IDOK counts as a cancel.
    return result == IDOK ? IDOK : IDCANCEL;
}

// Swaps the volume word in a caption: a non-zero saisuu turns "切数計" into "才数計", and zero turns it
// back. Text without the word comes back unchanged, so repeated calls do no harm.
CString WithVolumeWord(CString text, int saisuu)
{
    const CString old = saisuu ? "切" : "才";
    const CString with = saisuu ? "才" : "切";
    // The search goes on behind the word just inserted, so each occurrence is replaced once and
    // the loop ends.
    for (std::size_t at = text.find(old); at != std::string::npos; at = text.find(old, at + with.size()))
        text.replace(at, old.size(), with);
    return text;
}

void CSheetStoneForm::ApplyVolumeUnit()
{
    // Page 2 has no boxes until it is first shown. If it is made later, it fills them from the
    // aliases converted below.
    if (m_pages[1] && m_pages[1]->IsMade())
        for (int column : kVolumeCaptions) {
            CString text;
            m_pages[1]->GetDlgItemText(4101 + column, text);
            // Setting the text makes page 2 store the new caption through OnCaption. The loop
            // below then finds nothing left to replace in it.
            m_pages[1]->SetDlgItemText(4101 + column, WithVolumeWord(text, m_form.nSaisuu).c_str());
        }
    // Needed in either case, since an unmade page has no box to pass the change on to the form.
    for (int column : kVolumeCaptions)
        m_form.m_aAlias[std::size_t(column)] = WithVolumeWord(m_form.m_aAlias[std::size_t(column)], m_form.nSaisuu);
}
