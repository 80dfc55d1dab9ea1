// The presentation wizard frmWiz2: four steps (the presentation type, the project's texts, the
// pictures of the type's slots, the company) and the workbook built on Finish. Modal; a failed build
// keeps it on its last step with every entry.
#pragma once

#include "Dialog.h"
#include "InputHistory.h"
#include "PictureBox.h"
#include "PresentationTypes.h"
#include "ProjectRecord.h"

#include <array>
#include <memory>
#include <vector>

constexpr UINT IDD_WIZ2 = 202;
constexpr int IDC_OPT_TYPE = 6000;      // optType(n)
constexpr int IDC_IMG_TYPE = 6020;      // imgType(n)
constexpr int IDC_TXT2 = 6100;          // txt2(0) project, (1) date, (3) remarks
constexpr int IDC_TXT21 = 6104;         // txt21(0) width, (1) depth
constexpr int IDC_WIZ_UNIT = 6106;      // cmb_unit
constexpr int IDC_CMB2 = 6110;          // Cmb2(0..9)
constexpr int IDC_LBL_CMB = 6120;       // LblCmb(1..9)
constexpr int IDC_TXT2_VALUE = 6130;
constexpr int IDC_CHK_TAX = 6131;
constexpr int IDC_LBL_ITEM = 6200;      // LblItem(k)
constexpr int IDC_TXT_FILE = 6220;      // txtFile(k)
constexpr int IDC_BTN_REFER = 6240;     // BtnRefer(k)
constexpr int IDC_LBL_ALT = 6260;       // LblAlt(k)
constexpr int IDC_TXT_ALT = 6280;       // txtAlt(k)
constexpr int IDC_TXT_CORP = 6300;      // txtCorpInfo(0..6)
constexpr int IDC_WIZ_CLOSE = 6400;
constexpr int IDC_WIZ_BACK = 6401;
constexpr int IDC_WIZ_NEXT = 6402;
constexpr int IDC_WIZ_END = 6403;

class CPresentationWizard : public CDialog {
public:
    explicit CPresentationWizard(CWnd* owner);

    int GetStep() const { return m_step; }
    int GetSelectedType() const { return m_selectedType; }
    const std::vector<PresentationType>& Types() const { return m_types; }
    void SelectType(int index);

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;

    void OnTypeClicked(UINT id);
    void OnUnitChanged();
    void OnProjectNameChanged();
    void OnRefer(UINT id);
    void OnBack();
    void OnNext();
    void OnClose();
    void OnEnd();
    DECLARE_MESSAGE_MAP()

private:
    void ShowStep();
    // Builds the workbook of the chosen type and saves it at the path: what went wrong, empty when it was saved.
    CString CreatePresentationFile(const CString& path);
    CString Text(int id) const;

    std::vector<PresentationType> m_types;
    std::vector<std::unique_ptr<CPictureBox>> m_thumbnails;
    std::vector<std::vector<int>> m_stepControls;   // ids shown on each step
    std::vector<int> m_stepWidths;                  // twips
    std::vector<int> m_stepHeights;
    ProjectRecord m_record;
    std::array<InputHistory, 3> m_histories;        // Type, Mat1, Mat2
    int m_step = 0;
    int m_selectedType = 0;
    int m_materialCombos = 0;
};
