// CDlg2DDrawingInfo: the drawing's record: where it lies (a project folder under the root folder and its
// name), its scale and paper, two dates, the stone project's fields (kept as named attributes), the
// revision texts and the user attributes. It writes nothing into the drawing; OK makes the project folder
// once every value has passed its check.
#pragma once

#include "Dialog.h"
#include "StringArray.h"

#include <vector>

struct AttributePair {
    CString name;
    CString value;
};
using AttributePairArray = std::vector<AttributePair>;

// The paper sizes of the codes 0 to 11, landscape, in millimetres.
struct PaperSize {
    double width;
    double height;
};
PaperSize StandardPaperSize(int code);

class CDlg2DDrawingInfo : public CDialog {
public:
    explicit CDlg2DDrawingInfo(CWnd* pParent = nullptr);

    void SetData(UINT titleId, const CString& path, UINT scaleNumerator, UINT scaleDenominator, int paperForm,
                 int paperDirection, double paperWidth, double paperHeight, const int firstDate[3],
                 const int secondDate[3], const CStringArray& revisions, AttributePairArray& attributes);
    // After OK: the new path and the values; the attribute list is updated in place.
    void GetData(CString& path, UINT& scaleNumerator, UINT& scaleDenominator, int& paperForm, int& paperDirection,
                 double& paperWidth, double& paperHeight, int firstDate[3], int secondDate[3],
                 CStringArray& revisions);

    CString m_strFolderName;
    CString m_strDrawingName;
    UINT m_nScaleNumerator = 1;
    UINT m_nScaleDenominator = 1;
    int m_nPaperForm = 0;
    int m_nPaperDirection = 0;
    double m_dPaperWidth = 1189.0;
    double m_dPaperHeight = 841.0;
    UINT m_firstDate[3] = {};
    UINT m_secondDate[3] = {};
    CString m_strOwner;
    CString m_strCemetery;
    CString m_strAddress;
    double m_dFrontage = 0.0;   // in the display unit
    double m_dDepth = 0.0;
    CString m_construction[3];
    CString m_renovation[3];
    CString m_strStoneType;
    CString m_strColour;
    CString m_strPrice;
    CString m_strRootFolder;
    CString m_strDefaultName;
    UINT m_nTitleId = 0;
    CStringArray m_revisions;
    AttributePairArray* m_pAttributes = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void ApplyPaperSize(int code, bool landscape, double width, double height);
    void EnableCustomSize(bool enable);
    void CheckNames();
    void OnPaperSize(UINT nId);
    void OnCustomPaper();
    void OnLandscape();
    void OnPortrait();
    void OnRecallDefaults();
    void OnRegisterDefaults();
    void OnBrowseFolder();
    void OnRevisions();
    void OnAttributes();
    void OnFolderNameChange();
    void OnDrawingNameChange();
    // The project folder: the root, or the named folder below it.
    CString ProjectFolder() const;
    DECLARE_MESSAGE_MAP()
};

// A folder or drawing name that may stand in a path: none of / \ : , ; * ? < > | " and not "." or "..".
bool IsPlainFileName(const CString& name);
// Whether the year, month and day form a date of the calendar.
bool IsCalendarDate(UINT year, UINT month, UINT day);
// The user attribute names of "ExAttrib.txt" in the folder (CP932 lines; blanks at the end, empty lines
// and the two built-in names skipped).
std::vector<CString> ReadUserAttributeNames(const CString& folder);
