/*
 * Runs the dialog that edits the five lines of a company box together with the box's place and
 * writing direction. OnInitDialog fills the controls from the members; from then on the list holds
 * the texts and alignments being edited, and they reach the members in OnOK, while OnChangeFont
 * stores fonts in m_font at once. Edits apply to all selected rows, and a newly selected row puts
 * its text into the combo box. Row numbers equal line numbers throughout, so the rows must keep
 * their order.
 */
#include "CompanyBoxDlg.h"

#include "DataExchange.h"
#include "FontSetupDlg.h"
#include "LetterpaneResource.h"
#include "MessageService.h"
#include "RadioGroups.h"

#include <iterator>

BEGIN_MESSAGE_MAP(CCompanyBoxDlg, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_BOX_LINES, OnLineChanged)
    ON_NOTIFY(NM_RCLICK, IDC_BOX_LINES, OnLinesRightClick)
    ON_CBN_SELCHANGE(IDC_BOX_LINE_TEXT, OnChooseText)
    ON_CBN_EDITCHANGE(IDC_BOX_LINE_TEXT, OnTypeText)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BOX_ALIGN_FIRST, IDC_BOX_ALIGN_LAST, OnAlign)
    ON_BN_CLICKED(IDC_BOX_CHANGE_FONT, OnChangeFont)
END_MESSAGE_MAP()

namespace {

enum Column { kTextColumn, kAlignColumn, kSizeColumn };

// The index is the stored alignment and also the offset of its radio button, so the order must
// match both.
const char* const kAlignTexts[] = {"左寄せ", "中央", "右寄せ"};

// An alignment out of range shows as an empty text, which OnOK later recognises.
const char* AlignText(int align)
{
    return align >= 0 && align < int(std::size(kAlignTexts)) ? kAlignTexts[align] : "";
}

// The alignment a text stands for; -1 for none.
int AlignOfText(const CString& text)
{
    for (int align = 0; align < int(std::size(kAlignTexts)); ++align)
        if (text == kAlignTexts[align]) return align;
    return -1;
}

// The eight places of the box, by place radio: (HorzPosition, VertPosition). The picture's centre has none.
struct Place {
    int horz;
    int vert;
};
// The position in this table is the offset of the place's radio button, so reordering it would
// move the box. The places go column by column, each from top to bottom.
constexpr Place kPlaces[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};

// The radio of the layout's place; the first one for a place that has none.
int PlaceRadio(const tagTextSetup& layout)
{
    for (int radio = 0; radio < int(std::size(kPlaces)); ++radio)
        if (kPlaces[radio].horz == layout.HorzPosition && kPlaces[radio].vert == layout.VertPosition) return radio;
    // This covers (1, 1) and any layout with a position of 3.
    return 0;
}

struct SizeName {
    long long upTo;
    const char* name;
};
// The limits must ascend, since the first one that is large enough gives the name.
constexpr SizeName kSizeNames[] = {{18, "極小"}, {24, "小"}, {32, "やや小"}, {48, "普通"}, {64, "やや大"}, {96, "大"}};

}  // namespace

const char* FontSizeName(LONG lfHeight)
{
    // Widened before the sign is turned, because negating the lowest LONG would overflow. A height
    // of -32 gives 32 and the third name, -33 the fourth; zero and positive heights get the first.
    const long long height = -(long long)lfHeight;
    for (const SizeName& size : kSizeNames)
        if (height <= size.upTo) return size.name;
    return "特大";
}

CCompanyBoxDlg::CCompanyBoxDlg(CWnd* pParentWnd) : CDialog(IDD_COMPANY_BOX, pParentWnd) {}

void CCompanyBoxDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_BOX_LINES, m_listLines);
    DDX_Control(pDX, IDC_BOX_LINE_TEXT, m_comboText);
}

BOOL CCompanyBoxDlg::OnInitDialog()
{
    // The base class runs DoDataExchange, which attaches the list and the combo box, so nothing
    // may use them earlier.
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_BOX_PLACE_FIRST, IDC_BOX_PLACE_LAST, IDC_BOX_PLACE_FIRST);
    CheckRadioButton(IDC_BOX_WRITING_FIRST, IDC_BOX_WRITING_LAST, IDC_BOX_WRITING_FIRST);
    CheckRadioButton(IDC_BOX_ALIGN_FIRST, IDC_BOX_ALIGN_LAST, IDC_BOX_ALIGN_FIRST);
    m_comboText.SetWindowText("");
    FillLines();
    FillTexts();
    CheckRadioButton(IDC_BOX_PLACE_FIRST, IDC_BOX_PLACE_LAST, IDC_BOX_PLACE_FIRST + PlaceRadio(m_boxSetup));
    ShowRadioIndex(*this, IDC_BOX_WRITING_FIRST, IDC_BOX_WRITING_LAST, m_boxSetup.Writing);
    return TRUE;
}

void CCompanyBoxDlg::FillLines()
{
    m_listLines.DeleteAllItems();
    m_listLines.SetExtendedStyle(m_listLines.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CRect client;
    m_listLines.GetClientRect(&client);
    const int width = client.Width();
    // The three shares add up to 1, so the columns fill the list's width.
    m_listLines.InsertColumn(kTextColumn, "文字", LVCFMT_LEFT, int(width * 0.65));
    m_listLines.InsertColumn(kAlignColumn, "文字配置", LVCFMT_LEFT, int(width * 0.2));
    m_listLines.InsertColumn(kSizeColumn, "ﾌｫﾝﾄｻｲｽﾞ", LVCFMT_LEFT, int(width * 0.15));
    for (int line = 0; line < kCompanyBoxLines; ++line) {
        // The row has to be inserted before the texts of its other columns can be set.
        m_listLines.InsertItem(line, m_strLine[line].c_str());
        m_listLines.SetItemText(line, kAlignColumn, AlignText(m_nAlign[line]));
        m_listLines.SetItemText(line, kSizeColumn, FontSizeName(m_font[line].lf.lfHeight));
    }
}

void CCompanyBoxDlg::FillTexts()
{
    const auto offer = [this](const CString& text) {
        // Empty texts and ones already in the list are left out, so a candidate equal to a company
        // string appears once.
        if (!text.empty() && m_comboText.FindStringExact(-1, text.c_str()) == CB_ERR)
            m_comboText.AddString(text.c_str());
    };
    for (const CString* text : CompanyStrings(m_info)) offer(*text);
    for (const CString& text : m_strCandidate) offer(text);
}

void CCompanyBoxDlg::SetSelectedLines(int column, const CString& text)
{
    // Each search starts after the row found last and ends with -1; with nothing selected, no row
    // changes.
    for (int line = m_listLines.GetNextItem(-1, LVNI_SELECTED); line != -1;
         line = m_listLines.GetNextItem(line, LVNI_SELECTED))
        m_listLines.SetItemText(line, column, text.c_str());
}

void CCompanyBoxDlg::OnLineChanged(NMHDR* header, LRESULT* result)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // The notification also comes for rows losing the selection or changing the focus, so only the
    // step from unselected to selected counts.
    const bool becameSelected = (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED);
    if (becameSelected) m_comboText.SetWindowText(m_listLines.GetItemText(change->iItem, kTextColumn).c_str());
    *result = 0;
}

void CCompanyBoxDlg::OnLinesRightClick(NMHDR*, LRESULT* result)
{
    // A right click clears the whole selection, after which texts and alignments apply to no row.
    for (int line = 0; line < m_listLines.GetItemCount(); ++line) m_listLines.SetItemState(line, 0, LVIS_SELECTED);
    *result = 0;
}

void CCompanyBoxDlg::OnChooseText()
{
    const int chosen = m_comboText.GetCurSel();
    if (chosen == CB_ERR) return;
    CString text;
    // The text comes from the chosen entry, because the edit field still holds the old text when
    // this notification arrives.
    m_comboText.GetLBText(chosen, text);
    SetSelectedLines(kTextColumn, text);
}

void CCompanyBoxDlg::OnTypeText()
{
    CString text;
    m_comboText.GetWindowText(text);
    SetSelectedLines(kTextColumn, text);
}

void CCompanyBoxDlg::OnAlign(UINT id)
{
    // The message map limits the id to the alignment radios, which must not outnumber the texts.
    SetSelectedLines(kAlignColumn, kAlignTexts[id - IDC_BOX_ALIGN_FIRST]);
}

void CCompanyBoxDlg::OnChangeFont()
{
    const int first = m_listLines.GetNextItem(-1, LVNI_SELECTED);
    if (first == -1) {
        AfxMessageBox("フォントを変更する行を選択してください。", MB_OK);
        return;
    }
    CFontSetupDlg dialog(this);
    // The dialog starts with the font of the first selected line, and its result replaces the
    // whole font of every selected line, not just the changed fields.
    dialog.m_setup = m_font[first];
    dialog.m_nUnit = m_nUnit;
    dialog.m_nQuality = m_nQuality;
    dialog.m_bPixelOnly = m_bPixelOnly;
    // Sizes are set as the box's lines are seen: turned when the box is written vertically.
    dialog.m_bVertical = m_boxSetup.Writing != 0;
    if (dialog.DoModal() != IDOK) return;
    // The unit chosen there is kept for the next time the font dialog opens.
    m_nUnit = dialog.m_nUnit;
    for (int line = first; line != -1; line = m_listLines.GetNextItem(line, LVNI_SELECTED)) {
        m_font[line] = dialog.m_setup;
        m_listLines.SetItemText(line, kSizeColumn, FontSizeName(m_font[line].lf.lfHeight));
    }
}

void CCompanyBoxDlg::OnOK()
{
    for (int line = 0; line < kCompanyBoxLines; ++line) {
        m_strLine[line] = m_listLines.GetItemText(line, kTextColumn);
        const int align = AlignOfText(m_listLines.GetItemText(line, kAlignColumn));
        // A line whose alignment was out of range has an empty text here and keeps its stored
        // value unless an alignment was chosen.
        if (align != -1) m_nAlign[line] = align;
    }
    // The result is 0 when no radio is checked, and then the place stays as it was.
    if (const int radio = GetCheckedRadioButton(IDC_BOX_PLACE_FIRST, IDC_BOX_PLACE_LAST)) {
        m_boxSetup.HorzPosition = kPlaces[radio - IDC_BOX_PLACE_FIRST].horz;
        m_boxSetup.VertPosition = kPlaces[radio - IDC_BOX_PLACE_FIRST].vert;
    }
    ReadRadioIndex(*this, IDC_BOX_WRITING_FIRST, IDC_BOX_WRITING_LAST, m_boxSetup.Writing);
    // The base class closes the dialog, so it is called once the members are filled.
    CDialog::OnOK();
}
