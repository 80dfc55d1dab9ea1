// CSheetParam: the parameter sheet of a 3D command, a small modeless property sheet through which
// the user types the numbers of the command's current input instead of picking them. The command
// chooses its pages by kind (table of the entries below), fills them and reads the values back when
// the main frame hands it the code a confirmed page posted (0x1401). Lengths pass between the
// command's millimetres and the pages' display unit unless the sheet works in raw units.
//
// Kinds and entries: 257, 261, 513 -> 0 (a point; 261 starts in relative entry); 259, 260, 515, 516
// -> 1; 258, 514 -> 2 (positive sizes); 5 -> 3; 6 -> 4; 1, 2 -> 5; 3 -> 6; 4 -> 7 (an angle); 9 -> 8
// (a count); 17 -> 9 (CPageMode); 19 -> 10 (CPageMode4); 18 -> 11 (CPageCheck). Other kinds are
// ignored. The sheet owns its pages.
#pragma once

#include "framework/ParamPages.h"
#include "PropertySheet.h"

#include <array>

class CSheetParam : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetParam)
public:
    explicit CSheetParam(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CSheetParam() override;

    void AddPages(int kind, UINT tabCaptionId);
    void RemovePage(int kind);
    // Records the page to bring to the front; shows it at once while the sheet is shown, and gives the
    // keyboard back to the main frame.
    void SelectPage(int index);
    // show: makes the window when there is none and shows the recorded page (0 when it cannot be
    // made); otherwise destroys the window, keeping the pages.
    BOOL OpenSheet(BOOL show);
    BOOL IsSheetOpen() const;
    // Returns the flag recorded before.
    BOOL EnableSheet(BOOL enable);
    void EnableOK(BOOL enable);
    void SetRawUnits(BOOL raw) { m_bRawUnits = raw; }

    void SetCoordinate(int kind, double x, double y, double z);
    void GetValues(int kind, double out[3]) const;
    void EnableCoordinates(int kind, int x, int y, int z);
    void SetLength(int kind, double value);
    void GetLength(int kind, double& out) const;
    void SetLengthRange(int kind, double minimum, double maximum);
    void SetPageLabel(int kind, UINT stringId);
    void SetCountRange(int kind, int minimum, int maximum);
    void SetPageValues(int kind, int value);
    int GetValue(int kind) const;
    void SetModeVisible(int index, int flag);
    void SetModeValue(int index, UINT stringId);
    void SetCheckCount(int count);
    void SetCheckWord(int index, int value);
    void SetCheckCaption(int index, UINT stringId);
    // Opens the sheet and switches its point page between absolute and relative entry.
    void ToggleRelativeEntry();
    // A character typed in the 3D view, into the active page's first enabled field; 1 when delivered.
    int ForwardChar(UINT ch, UINT repeat, UINT flags);
    // The same without a character; the field's text is selected.
    int FocusEntry();

    // The names other parts of the system use for the same operations.
    BOOL Show(BOOL show) { return OpenSheet(show); }
    BOOL IsShown() const { return IsSheetOpen(); }
    void SetActivePage(int index) { SelectPage(index); }
    void ReadValue(int kind, double& out) const { GetLength(kind, out); }
    void SetPoint(int kind, const double point[3]) { SetCoordinate(kind, point[0], point[1], point[2]); }
    int PassChar(UINT ch, UINT repeat, UINT flags) { return ForwardChar(ch, repeat, flags); }
    void ApplyCoordinate() { ToggleRelativeEntry(); }

    // The entry of a kind, -1 for a kind the sheet does not know.
    static int EntryOf(int kind);

    UINT m_nCaptionID;
    std::array<CParamPage*, 12> m_pages{};
    BOOL m_bOpen = FALSE;
    int m_nRequestedPage = 0;
    BOOL m_bEnabled = TRUE;
    BOOL m_bRawUnits = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    CParamPage* PageOf(int kind) const;
    template <class Page>
    Page* PageOf(int kind) const { return dynamic_cast<Page*>(PageOf(kind)); }
    void ToDisplay(double& value, int kind) const;
    void FromDisplay(double& value, int kind) const;
    // The field of the active page that takes typed characters, or null.
    CWnd* EntryField() const;
    int DeliverTo(CWnd* field, UINT ch, UINT repeat, UINT flags, BOOL withCharacter);
};
