// CCompanyBoxDlg: the company box dialog (template 135). It composes a box of five lines, each with
// its text, alignment and font, from the company data and further candidate texts, and places the
// box at one of eight places of the picture. The lines are rows of a list; texts, alignments and
// fonts go to the selected rows.
#pragma once

#include "AfxString.h"
#include "Controls.h"
#include "Dialog.h"
#include "SetupRecords.h"

class CCompanyBoxDlg : public CDialog {
public:
    explicit CCompanyBoxDlg(CWnd* pParentWnd = nullptr);

    CString m_strCandidate[kCompanyBoxCandidates];
    tagCampanyInfo m_info;
    tagTextSetup m_boxSetup = {0, 0, 0};   // the box's place in the picture and its writing
    int m_nUnit = 1;
    int m_nQuality = 0;
    int m_bPixelOnly = 0;
    tagFontSetup m_font[kCompanyBoxLines]{};
    int m_nAlign[kCompanyBoxLines] = {};   // 0 left, 1 centre, 2 right
    CString m_strLine[kCompanyBoxLines];

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnLineChanged(NMHDR* header, LRESULT* result);
    void OnLinesRightClick(NMHDR* header, LRESULT* result);
    void OnChooseText();
    void OnTypeText();
    void OnAlign(UINT id);
    void OnChangeFont();

    DECLARE_MESSAGE_MAP()

private:
    void FillLines();
    void FillTexts();
    void SetSelectedLines(int column, const CString& text);

    CListCtrl m_listLines;
    CComboBox m_comboText;
};

// The name the box shows for a font's size, by its character height (-lfHeight): "極小" up to 18
// pixels, "小" 24, "やや小" 32, "普通" 48, "やや大" 64, "大" 96, "特大" above.
const char* FontSizeName(LONG lfHeight);
