/*
 * Leads the user through four steps (template, project data, pictures, company) and writes an
 * Excel workbook from the answers. BuildWindow makes the controls of all steps at once in one
 * window and notes their ids by step; ShowStep then shows one set, resizes the window and places
 * the buttons. SelectType sets the selected type and the number of material lists that ShowStep
 * goes by, so it has to run first. The fields hold the answers until OnEnd, which stores the
 * company data and the histories, copies the slot fields into the selected type and calls
 * CreatePresentationFile.
 */
#include "PresentationWizard.h"

#include "AppState.h"
#include "Controls.h"
#include "FileDialog.h"
#include "FileRoutines.h"
#include "ImagePicker.h"
#include "IniFile.h"
#include "MessageService.h"
#include "NarrowText.h"
#include "PictureFit.h"
#include "PresentationWorkbook.h"
#include "SettingsFile.h"
#include "TwipsRect.h"

#include <ctime>

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTab = kShown | WS_TABSTOP;
constexpr DWORD kEdit = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kMultiLine = kTab | WS_BORDER | ES_MULTILINE | ES_WANTRETURN;
constexpr int kFrameOffset = 120;   // the step frames lie at -120, -120
constexpr int kLabel = 6600;        // ids of the plain labels from here

// The company arrays run in parallel, and index i also gives the field IDC_TXT_CORP + i.
// CreatePresentationFile picks these fields by fixed number, 3 for Tel for example, so a new order
// here has to be followed there.
const char* const kCorpKeys[7] = {"Name", "Zip", "Addr", "Tel", "Fax", "Mail", "HomePage"};
const char* const kCorpLabels[7] = {"会社名(&C)", "郵便番号(&Z)", "住所(&A)", "TEL(&T)", "FAX(&X)", "E-Mail(&M)",
                                    "ホームページ(&H)"};
const int kCorpWidths[7] = {5055, 975, 5055, 1935, 1935, 5055, 5055};
// Index h belongs to the list IDC_CMB2 + h: the stone type and the first two materials keep a
// history, materials 3 to 9 do not.
const char* const kHistoryKeys[3] = {"Type", "Mat1", "Mat2"};
const char* const kUnits[6] = {"尺", "寸", "分", "ｍ", "cm", "mm"};
const char* const kFullWidthDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Takes places as measured within a step frame and shifts them to the window: a left of 240
// becomes 120 twips, which is 8 pixels.
CRect Twips(int left, int top, int width, int height)
{
    return TwipsRect(left - kFrameOffset, top - kFrameOffset, width, height);
}

// Turns 12 into "１２". The value must not be negative, since each character is used as an index
// from '0'.
CString FullWidthNumber(int value)
{
    CString text;
    for (char digit : std::to_string(value)) text += kFullWidthDigits[digit - '0'];
    return text;
}

// Strips only the ASCII space; tabs and full-width blanks stay. Text of nothing but spaces gives
// an empty string.
CString Trimmed(const CString& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == CString::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A blank field stays empty, so the sheet shows no lone "TEL:" or "〒".
CString Prefixed(const char* prefix, const CString& text)
{
    const CString trimmed = Trimmed(text);
    return trimmed.empty() ? CString() : CString(prefix + trimmed);
}

CString LongDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
           std::to_string(local.tm_mday) + "日";
}

}  // namespace

// The ranges match the limits in BuildWindow: 20 type buttons and 10 browse buttons. Raising a
// limit there needs a wider range here and free ids behind it.
BEGIN_MESSAGE_MAP(CPresentationWizard, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_TYPE, IDC_OPT_TYPE + 19, OnTypeClicked)
    ON_CBN_SELCHANGE(IDC_WIZ_UNIT, OnUnitChanged)
    ON_EN_CHANGE(IDC_TXT2, OnProjectNameChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BTN_REFER, IDC_BTN_REFER + 9, OnRefer)
    ON_BN_CLICKED(IDC_WIZ_BACK, OnBack)
    ON_BN_CLICKED(IDC_WIZ_NEXT, OnNext)
    ON_BN_CLICKED(IDC_WIZ_CLOSE, OnClose)
    ON_BN_CLICKED(IDC_WIZ_END, OnEnd)
END_MESSAGE_MAP()

CPresentationWizard::CPresentationWizard(CWnd* owner)
{
    m_pParentWnd = owner;
    m_nRunId = IDD_WIZ2;
}

CString CPresentationWizard::Text(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

// The types are loaded before any control is made because step 1 is laid out from them. Only a
// failure of the shell gives FALSE; a list without types still gives a window, and the other
// methods check for that case.
BOOL CPresentationWizard::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, kVistabookTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ Ｐゴシック", 9, FALSE))
        return FALSE;
    m_types = LoadPresentationTypes();
    m_stepControls.assign(4, {});
    int label = kLabel;
    // Makes a control and files its id under its step. A control made without this helper is not
    // hidden or shown by ShowStep, which is how the four buttons at the bottom stay visible
    // throughout.
    auto add = [&](int step, int id, const char* className, const char* text, DWORD style, int l, int t, int w, int h) {
        AddControl(UINT(id), className, text, style, Twips(l, t, w, h));
        m_stepControls[size_t(step)].push_back(id);
    };
    const char* const kStepTexts[4] = {"使用する雛型を選択してください。", "物件情報を入力してください。",
                                       "使用する画像を選択してください。", "会社情報を入力してください。"};
    for (int s = 0; s < 4; ++s) add(s, label++, "STATIC", kStepTexts[s], kShown, 240, 240, 4095, 255);

    // Step 1: a choice and a picture a type, side by side.
    int left = 240, frameWidth = 5600;
    for (size_t n = 0; n < m_types.size() && n < 20; ++n) {
        int width = 0, height = 0;
        GetBitmapSize(m_types[n].Image, width, height);
        // A square picture, or one whose size stays 0 by 0, gets the landscape box.
        const bool portrait = width < height;
        const int boxWidth = portrait ? 1620 : 2340, boxHeight = portrait ? 2340 : 1620;
        // Only the first button starts a group, so the later ones belong to it and choosing one
        // clears the others.
        add(0, IDC_OPT_TYPE + int(n), "BUTTON", ("タイプ" + FullWidthNumber(int(n) + 1)).c_str(),
            kTab | BS_AUTORADIOBUTTON | (n == 0 ? WS_GROUP : 0), left, 600, boxWidth, 255);
        auto box = std::make_unique<CPictureBox>();
        // The id is noted only when the window exists, because ShowStep calls through GetDlgItem
        // for every noted id. m_thumbnails owns the box for as long as its window is needed.
        if (box->Create(this, Twips(left, 960, boxWidth, boxHeight), UINT(IDC_IMG_TYPE + int(n)))) {
            box->LoadFitted(m_types[n].Image);
            m_stepControls[0].push_back(IDC_IMG_TYPE + int(n));
            m_thumbnails.push_back(std::move(box));
        }
        // Four portrait types have lefts of 240, 1960, 3680 and 5400, so the width becomes 5400 +
        // 1620 + 200 = 7220. With three it would be 5500, and the starting 5600 holds.
        frameWidth = std::max(frameWidth, left + boxWidth + 200);
        left += boxWidth + 100;
    }

    // Step 2: the project's texts.
    add(1, label++, "STATIC", "提案案件名(&P)", kShown, 240, 660, 1150, 255);
    add(1, IDC_TXT2, "EDIT", "", kEdit, 1440, 600, 3135, 270);
    add(1, label++, "STATIC", "提案日(&E)", kShown, 240, 1005, 1150, 255);
    add(1, IDC_TXT2 + 1, "EDIT", "", kEdit, 1440, 960, 1455, 270);
    add(1, label++, "STATIC", "間口(&W)", kShown, 240, 1485, 1150, 255);
    add(1, IDC_TXT21, "EDIT", "", kEdit, 1440, 1440, 855, 270);
    add(1, label++, "STATIC", "奥行(&D)", kShown, 240, 1845, 1150, 255);
    add(1, IDC_TXT21 + 1, "EDIT", "", kEdit, 1440, 1800, 855, 270);
    add(1, label++, "STATIC", "単位(&U)", kShown, 2400, 1530, 855, 255);
    add(1, IDC_WIZ_UNIT, "COMBOBOX", "", kTab | CBS_DROPDOWNLIST, 2400, 1800, 855, 1800);
    add(1, label++, "STATIC", "墓石タイプ(&T)", kShown, 240, 2205, 1150, 255);
    add(1, IDC_CMB2, "COMBOBOX", "", kTab | CBS_DROPDOWN, 1440, 2160, 2775, 2400);
    // Counting starts at 1 because IDC_CMB2 itself is the stone type list. All nine pairs are made
    // here, whatever the type needs; SelectType and ShowStep hide the surplus.
    for (int i = 1; i <= 9; ++i) {
        const int top = 2520 + 360 * (i - 1);
        add(1, IDC_LBL_CMB + i, "STATIC", ("材質" + FullWidthNumber(i) + "(&" + std::to_string(i) + ")").c_str(),
            kShown, 240, top + 45, 1150, 255);
        add(1, IDC_CMB2 + i, "COMBOBOX", "", kTab | CBS_DROPDOWN, 1440, top, 2775, 2400);
    }
    add(1, label++, "STATIC", "見積価格(&K)", kShown, 4320, 1725, 950, 255);
    add(1, IDC_TXT2_VALUE, "EDIT", "", kEdit, 5280, 1680, 1695, 270);
    add(1, label++, "STATIC", "円", kShown, 7080, 1730, 240, 255);
    add(1, IDC_CHK_TAX, "BUTTON", "税込(&Z)", kTab | BS_AUTOCHECKBOX, 7320, 1680, 880, 255);
    add(1, label++, "STATIC", "その他(&O)", kShown, 4320, 2085, 950, 255);
    add(1, IDC_TXT2 + 3, "EDIT", "", kMultiLine, 5280, 2040, 2895, 1095);

    // Step 3: a row a slot.
    for (int k = 0; k < 10; ++k) {
        const int top = 720 + 1080 * k;
        add(2, IDC_LBL_ITEM + k, "STATIC", "", kShown, 240, top + 45, 1300, 255);
        add(2, IDC_TXT_FILE + k, "EDIT", "", kEdit, 1560, top, 5415, 270);
        add(2, IDC_BTN_REFER + k, "BUTTON", "参照...", kTab, 7080, top, 735, 255);
        add(2, IDC_LBL_ALT + k, "STATIC", "注記", kShown, 840, top + 405, 705, 255);
        add(2, IDC_TXT_ALT + k, "EDIT", "", kMultiLine, 1560, top + 360, 6255, 615);
    }

    // Step 4: the company.
    for (int i = 0; i < 7; ++i) {
        add(3, label++, "STATIC", kCorpLabels[i], kShown, 240, 765 + 360 * i, 1300, 255);
        add(3, IDC_TXT_CORP + i, "EDIT", "", kEdit, 1560, 720 + 360 * i, kCorpWidths[i], 270);
    }

    // The order of the texts follows the ids from IDC_WIZ_CLOSE on: close, back, next, finish. The
    // empty position is temporary, as ShowStep places the buttons for each step.
    const char* const kButtons[4] = {"閉じる(&C)", "< 戻る(&B)", "次へ(&N) >", "完了(&F)"};
    for (int b = 0; b < 4; ++b)
        AddControl(UINT(IDC_WIZ_CLOSE + b), "BUTTON", kButtons[b], kTab, Twips(0, 0, 1095, 375));
    // One entry a step. SelectType replaces the heights of the second and third steps to suit the
    // chosen type.
    m_stepWidths = {frameWidth, 8415, 8055, 6855};
    m_stepHeights = {3495, 5895, 5055, 3375};
    return TRUE;
}

BOOL CPresentationWizard::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* unit = static_cast<CComboBox*>(GetDlgItem(IDC_WIZ_UNIT));
    for (const char* name : kUnits) unit->AddString(name);
    // Selecting by code sends no CBN_SELCHANGE, so OnUnitChanged is called by hand below, once the
    // record is loaded. The index is what FormatWizardLength receives, which ties it to the order
    // of kUnits.
    unit->SetCurSel(0);
    LoadProjectRecord(m_record);
    SetDlgItemText(IDC_TXT2_VALUE, m_record.Cost.c_str());
    SetDlgItemText(IDC_TXT2, LastPathPart(AppState().CurrentProjectFolder).c_str());
    SetDlgItemText(IDC_TXT2 + 1, LongDate().c_str());
    OnUnitChanged();
    for (int i = 0; i < 7; ++i) {
        CString value;
        ReadIniValue("CorpInfo", kCorpKeys[i], value);
        SetDlgItemText(IDC_TXT_CORP + i, value.c_str());
    }
    for (int h = 0; h < 3; ++h) {
        m_histories[size_t(h)] = LoadHistory(kHistoryKeys[h]);
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CMB2 + h));
        for (const CString& word : m_histories[size_t(h)])
            if (!word.empty()) combo->AddString(word.c_str());
    }
    m_step = 0;
    SelectType(0);
    ShowStep();
    SetDlgItemText(IDC_CMB2, m_record.Type.c_str());
    SetDlgItemText(IDC_CMB2 + 1, m_record.Material.c_str());
    return TRUE;
}

// Fills the slot rows and material captions from the type, and overwrites files and notes typed in
// the third step. An index out of range changes nothing, which covers the call with 0 when there
// are no types.
void CPresentationWizard::SelectType(int index)
{
    if (index < 0 || index >= int(m_types.size())) return;
    m_selectedType = index;
    CheckRadioButton(IDC_OPT_TYPE, IDC_OPT_TYPE + int(m_types.size()) - 1, IDC_OPT_TYPE + index);
    const PresentationType& type = m_types[size_t(index)];
    for (int k = 0; k < 10; ++k) {
        const bool used = k < int(type.Slots.size());
        // The five controls of a row share the offset k. They appear at once only if the picture
        // step is open; otherwise ShowStep reveals them later.
        for (int id : {IDC_LBL_ITEM, IDC_TXT_FILE, IDC_BTN_REFER, IDC_LBL_ALT, IDC_TXT_ALT})
            GetDlgItem(id + k)->ShowWindow(used && m_step == 2 ? SW_SHOW : SW_HIDE);
        if (!used) continue;
        const ImageSlot& slot = type.Slots[size_t(k)];
        SetDlgItemText(IDC_LBL_ITEM + k, (slot.Cap + "(&" + std::to_string(k + 1) + ")").c_str());
        SetDlgItemText(IDC_TXT_FILE + k, slot.File.c_str());
        SetDlgItemText(IDC_TXT_ALT + k, slot.Alt.c_str());
    }
    // Ends as the number of materials of the type, at most 9. ShowStep, OnNext and
    // CreatePresentationFile all limit their loops or choices by it.
    m_materialCombos = 0;
    for (int m = 1; m <= 9; ++m) {
        const bool used = m <= int(type.Cmb.size());
        if (used) {
            SetDlgItemText(IDC_LBL_CMB + m, (type.Cmb[size_t(m - 1)] + "(&" + std::to_string(m) + ")").c_str());
            m_materialCombos = m;
        }
        for (int id : {IDC_LBL_CMB + m, IDC_CMB2 + m}) {
            GetDlgItem(id)->EnableWindow(used);
            GetDlgItem(id)->ShowWindow(used && m_step == 1 ? SW_SHOW : SW_HIDE);
        }
    }
    // Two materials give 2520 + 360 + 495 = 3375; a type with none keeps 5895.
    m_stepHeights[1] = m_materialCombos > 0 ? 2520 + 360 * (m_materialCombos - 1) + 495 : 5895;
    // One slot gives 1835 and three give 3995; no slots counts like one.
    m_stepHeights[2] = 1835 + 1080 * std::max(0, int(type.Slots.size()) - 1);
}

// Works in a fixed order: visibility first, then the extent of what is visible, then the window
// size, and last the buttons, whose places depend on the new client area.
void CPresentationWizard::ShowStep()
{
    const PresentationType* type = m_types.empty() ? nullptr : &m_types[size_t(m_selectedType)];
    int lowest = 0, rightmost = 0;   // pixels of the client area: the controls the step shows
    for (int s = 0; s < 4; ++s)
        for (int id : m_stepControls[size_t(s)]) {
            bool shown = s == m_step;
            // The remainder is the row number, which needs the id blocks of the row controls to
            // start at multiples of 20 from IDC_LBL_ITEM. With three slots, the remainders 0 to 2
            // are shown and 3 to 9 hidden.
            if (shown && type && id >= IDC_LBL_ITEM && id < IDC_TXT_ALT + 10)
                shown = (id - IDC_LBL_ITEM) % 20 < int(type->Slots.size());
            if (shown && id > IDC_LBL_CMB && id <= IDC_LBL_CMB + 9) shown = id - IDC_LBL_CMB <= m_materialCombos;
            // IDC_CMB2 itself is left out of the test, so the stone type list shows even for a
            // type without materials.
            if (shown && id > IDC_CMB2 && id <= IDC_CMB2 + 9) shown = id - IDC_CMB2 <= m_materialCombos;
            CWnd* control = GetDlgItem(id);
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
            if (!shown) continue;
            CRect place;
            // GetWindowRect answers in screen coordinates; the extents are compared in client
            // coordinates.
            control->GetWindowRect(&place);
            ScreenToClient(&place);
            lowest = std::max(lowest, int(place.bottom));
            rightmost = std::max(rightmost, int(place.right));
        }

    // The step's own size, grown where the controls reach further (the fonts are not the ones the sizes
    // were made for), so that the buttons below them cover none.
    const CRect button = TwipsRect(0, 0, 1095, 375);
    const CRect margin = TwipsRect(0, 0, 240, 240);
    CRect outer, inner;
    GetWindowRect(&outer);
    GetClientRect(&inner);
    const int frameWidth = outer.Width() - inner.Width(), frameHeight = outer.Height() - inner.Height();
    // The designed size is that of the whole window, so the measured extent has the frame added
    // before the two are compared. The last step gives 6855 - 165 = 6690 by 3375 + 855 = 4230
    // twips, or 446 by 282 pixels.
    const CRect designed = TwipsRect(0, 0, m_stepWidths[size_t(m_step)] - 165, m_stepHeights[size_t(m_step)] + 855);
    const int width = std::max(int(designed.Width()), rightmost + margin.Width() + frameWidth);
    const int height = std::max(int(designed.Height()), lowest + margin.Height() + button.Height() +
                                                            margin.Height() + frameHeight);
    MoveWindow(CRect(0, 0, width, height));
    GetClientRect(&inner);
    const int top = inner.Height() - margin.Height() - button.Height();
    // Distances in twips from the right edge to each button's left. Back and next lie 1200 apart,
    // 80 pixels for a button of 73, which leaves a gap of 7.
    const int fromRight[4] = {5250, 3930, 2730, 1410};
    for (int b = 0; b < 4; ++b) {
        const int left = inner.Width() - fromRight[b] / kTwipsPerPixel;
        GetDlgItem(IDC_WIZ_CLOSE + b)->MoveWindow(CRect(left, top, left + button.Width(), top + button.Height()));
    }
    GetDlgItem(IDC_WIZ_BACK)->EnableWindow(m_step > 0);
    GetDlgItem(IDC_WIZ_NEXT)->EnableWindow(m_step + 1 != 4);
    GetDlgItem(IDC_WIZ_END)->EnableWindow(m_step + 1 == 4);
    SetWindowText(("Vistabook  Step " + std::to_string(m_step + 1) + "/4").c_str());
}

void CPresentationWizard::OnTypeClicked(UINT id)
{
    SelectType(int(id) - IDC_OPT_TYPE);
}

// Converts from the stored record and not from the fields, so switching units back and forth adds
// up no rounding. Sizes typed by hand are replaced; without a recorded width they are left alone.
// The record's Height fills the depth field.
void CPresentationWizard::OnUnitChanged()
{
    if (m_record.Width.empty()) return;
    const int unit = static_cast<CComboBox*>(GetDlgItem(IDC_WIZ_UNIT))->GetCurSel();
    const CString width = FormatWizardLength(m_record.Width, unit);
    const CString depth = FormatWizardLength(m_record.Height, unit);
    if (!width.empty()) SetDlgItemText(IDC_TXT21, width.c_str());
    if (!depth.empty()) SetDlgItemText(IDC_TXT21 + 1, depth.c_str());
}

void CPresentationWizard::OnProjectNameChanged()
{
    // The test for the step keeps a change of the text made by code from touching the button
    // elsewhere.
    if (m_step == 1) GetDlgItem(IDC_WIZ_NEXT)->EnableWindow(!Trimmed(Text(IDC_TXT2)).empty());
}

// Talks to the picker through the application state: the slot's Dir and the field's path go in,
// and the path found there afterwards goes into the field. An empty path leaves the field as it
// was. The shared path is cleared at the end so that it does not linger for other users of the
// state.
void CPresentationWizard::OnRefer(UINT id)
{
    const int k = int(id) - IDC_BTN_REFER;
    VistabookState& state = AppState();
    const PresentationType* type = m_types.empty() ? nullptr : &m_types[size_t(m_selectedType)];
    state.DialogParameter = BYTE(type && k < int(type->Slots.size()) ? type->Slots[size_t(k)].Dir : 0);
    state.CurrentFilePath = Text(IDC_TXT_FILE + k);
    EnableWindow(FALSE);
    CImagePicker picker(this);
    picker.DoModal();
    EnableWindow(TRUE);
    if (!state.CurrentFilePath.empty()) SetDlgItemText(IDC_TXT_FILE + k, state.CurrentFilePath.c_str());
    state.CurrentFilePath.Empty();
}

void CPresentationWizard::OnBack()
{
    if (m_step == 0) return;
    --m_step;
    ShowStep();
}

void CPresentationWizard::OnNext()
{
    if (m_step >= 3) return;
    if (m_step == 1 && !m_types.empty()) {
        const PresentationType& type = m_types[size_t(m_selectedType)];
        // Leaving the project step copies each material into the note of the slots whose caption
        // equals the material's name. The first slot is passed over, and an empty material leaves
        // the note alone. This runs on every way forward, so a note edited earlier is overwritten
        // again.
        for (int m = 1; m <= m_materialCombos; ++m) {
            const CString material = Text(IDC_CMB2 + m);
            for (int k = 1; k < int(type.Slots.size()); ++k)
                if (type.Slots[size_t(k)].Cap == type.Cmb[size_t(m - 1)] && !material.empty())
                    SetDlgItemText(IDC_TXT_ALT + k, material.c_str());
        }
    }
    ++m_step;
    ShowStep();
    // ShowStep enables the next button by step number alone, so the project name has to be checked
    // after it.
    if (m_step == 1) OnProjectNameChanged();
}

void CPresentationWizard::OnClose()
{
    EndDialog(IDCANCEL);
}

void CPresentationWizard::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Cancelling the file dialog stores nothing. Once a path is chosen, the company data and histories
// are saved before the workbook is made, so they remain even if that fails; the wizard then stays
// open for another try.
void CPresentationWizard::OnEnd()
{
    if (m_types.empty()) return;
    const VistabookState& state = AppState();
    const CString folder = state.SearchRoot + state.CurrentProjectFolder + "/";
    const CString proposed = ProposeWorkbookPath(folder, SafeFileName(Text(IDC_TXT2)));
    CFileDialog dialog(FALSE, "xlsx", proposed.c_str(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                       "Microsoft Excel ブック (*.xlsx)|*.xlsx|全てのファイル(*.*)|*.*||", this);
    // The structure holds only a pointer, so folder must live until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    if (path.empty()) return;

    {
        CProfileWriteBatch batch;
        for (int i = 0; i < 7; ++i) WriteIniValue("CorpInfo", kCorpKeys[i], Text(IDC_TXT_CORP + i).c_str());
    }
    for (int h = 0; h < 3; ++h) {
        const CString word = Text(IDC_CMB2 + h);
        if (AddToHistory(m_histories[size_t(h)], kHistoryKeys[h], word)) {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CMB2 + h));
            // ResetContent also clears the edit part of the list, so the word is put back.
            // CreatePresentationFile reads it from there afterwards.
            combo->ResetContent();
            for (const CString& entry : m_histories[size_t(h)])
                if (!entry.empty()) combo->AddString(entry.c_str());
            combo->SetWindowText(TrimBlanks(word).c_str());
        }
    }
    // CreatePresentationFile takes files and notes from the type, not from the fields, so this
    // copy has to come before the call.
    PresentationType& type = m_types[size_t(m_selectedType)];
    for (int k = 0; k < int(type.Slots.size()); ++k) {
        type.Slots[size_t(k)].Alt = Text(IDC_TXT_ALT + k);
        type.Slots[size_t(k)].File = Text(IDC_TXT_FILE + k);
    }
    EnableWindow(FALSE);
    const CString failure = CreatePresentationFile(path);
    EnableWindow(TRUE);
    if (!failure.empty()) {
        VistabookMessage(failure.c_str(), MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    if (VistabookMessage("プレゼン用ファイルを保存しました。\r\n今すぐ、ファイルを開きますか。",
                         MB_ICONINFORMATION | MB_YESNO) == IDYES)
        AppState().CreatedWorkbookPath = path;
    EndDialog(IDOK);
}

// Gives an empty string on success and otherwise the message to show. The path is used only by
// SaveAs at the end, after all fields and pictures are in.
CString CPresentationWizard::CreatePresentationFile(const CString& path)
{
    const CString failed = "プレゼン用ファイル保存に失敗しました。";
    const PresentationType& type = m_types[size_t(m_selectedType)];
    CPresentationWorkbook book;
    if (!book.CopySheet(type.Book, type.Sheet)) return failed;
    const auto refusal = [&type](const std::string& name) {
        return "テンプレート " + type.Book + " の名前「" + name +
               "」の範囲がシートで使われているセルより広いため、プレゼン用ファイルを作成できません。";
    };
    const CString unit = Text(IDC_WIZ_UNIT);
    CString cost = Trimmed(Text(IDC_TXT2_VALUE));
    // The 3 is the length of "円" in UTF-8 bytes. "500" becomes "500円", and "500円" stays as it is.
    if (cost.size() < 3 || cost.compare(cost.size() - 3, 3, "円") != 0) cost += "円";
    const std::pair<const char*, CString> fields[] = {
        {"Tax", IsDlgButtonChecked(IDC_CHK_TAX) ? "（税込）" : " "},
        {"Title", Text(IDC_TXT2)},
        {"Append", Text(IDC_TXT2 + 1)},
        {"Corp", Text(IDC_TXT_CORP)},
        {"Zip", Prefixed("〒", Text(IDC_TXT_CORP + 1))},
        {"Addr", Text(IDC_TXT_CORP + 2)},
        {"Tel", Prefixed("TEL:", Text(IDC_TXT_CORP + 3))},
        {"Fax", Prefixed("FAX:", Text(IDC_TXT_CORP + 4))},
        {"Mail", Prefixed("E-Mail:", Text(IDC_TXT_CORP + 5))},
        {"HP", Prefixed("ホームページ:", Text(IDC_TXT_CORP + 6))},
        {"Size", "間口" + Text(IDC_TXT21) + unit + "×" + "奥行" + Text(IDC_TXT21 + 1) + unit},
        {"Type", Text(IDC_CMB2)},
        {"Etc", Text(IDC_TXT2 + 3)},
        {"Cost", cost},
    };
    for (const auto& [name, value] : fields)
        if (!book.SetSheetField(name, value)) return refusal(name);
    // Starts at 0, so Txt0 receives the stone type and Txt1 onwards the materials; two materials
    // need the names Txt0 to Txt2 in the template.
    for (int n = 0; n <= m_materialCombos; ++n) {
        const std::string name = "Txt" + std::to_string(n);
        if (!book.SetSheetField(name, Text(IDC_CMB2 + n))) return refusal(name);
    }
    for (size_t k = 0; k < type.Slots.size(); ++k) {
        const ImageSlot& slot = type.Slots[k];
        const CString file = slot.File;
        // The length test keeps the subtraction from wrapping for short names. A drawing goes in
        // as the file itself, whatever the case of its ending; other files go in by their preview
        // path.
        const bool drawing = file.size() >= 4 && UpperAscii(file.substr(file.size() - 4)) == ".QDW";
        const CString source = drawing ? file : GetPreviewPath(file, false);
        // A slot without an existing file is skipped, but its note is still written. Names follow
        // the slot number, so a gap at slot 2 leaves Frame3 with slot 3.
        if (FileExists(source)) book.InsertSheetObject(source, "Frame" + std::to_string(k + 1));
        const std::string alt = "Alt" + std::to_string(k + 1);
        if (!book.SetSheetField(alt, slot.Alt)) return refusal(alt);
    }
    book.FitToOnePage();
    return book.SaveAs(path) ? CString() : failed;
}
