// CValueEntryWnd: what the two keyboard value windows share. A small modeless dialog (template 1000)
// that opens on the first typed character, shows the prompt as its title and holds one entry box
// (5179) and a mode box (5178) showing absolute (string 20221) or relative (20222) entry. The entry
// is evaluated by CExprCalc as one number, two (a point of the work plane) or three (a point with its
// height above the plane), taken as given or added to the base the command set (relative entry, switched by the space bar). The relative flag and the keyboard-entry
// mode are the program's, in the system settings.
#pragma once

#include "shell/CExprCalc.h"
#include "Controls.h"
#include "Lib/Coord.h"
#include "Dialog.h"

class CValueEntryWnd;

// The entry box: space and "=" switch the mode instead of being typed.
class CValueEntryEdit : public CEdit {
public:
    explicit CValueEntryEdit(CValueEntryWnd& owner) : m_owner(owner) {}
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    CValueEntryWnd& m_owner;
    DECLARE_MESSAGE_MAP()
};

class CValueEntryWnd : public CDialog {
public:
    static constexpr UINT kTemplateId = 1000;
    static constexpr int kEntryBox = 5179;
    static constexpr int kModeBox = 5178;
    static constexpr int kEntryLimit = 128;

    CValueEntryWnd();
    ~CValueEntryWnd() override;

    // A character typed in a view, once per repeat: 1 taken, 2 refused.
    int OnKeyChar(UINT nChar, UINT nRepeat, UINT nFlags);
    // Opens or activates the window; selecting all also makes the entry absolute. 2 when the window
    // cannot be made.
    int ShowEntry(BOOL bSelectAll);
    // Evaluates a pending entry: 0 nothing usable, 1 one number, 2 a point (more numbers: their count).
    int GetEntryKind();

    BOOL IsOpen() const { return m_bOpen; }
    const CString& GetEntryText() const { return m_strEntry; }
    // Space and "=" in the window: TRUE when taken as a mode key.
    BOOL OnModeKey(UINT nChar);

protected:
    // What the two windows do differently.
    virtual BOOL AcceptsCharacters() const = 0;
    virtual CString PromptText() const = 0;
    virtual void PlaceFirstTime() = 0;
    virtual void OnConfirmedEntry() = 0;
    virtual void ToMillimetres(double& value) const = 0;
    virtual void FromMillimetres(double& value) const = 0;
    // Where typed points are measured from (the 2D display list's origin); none in 3D.
    virtual CCoord Origin() const { return CCoord(); }
    virtual void OnEntryFocus(BOOL) {}

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnEntryChanged();
    void OnEntrySetFocus();
    void OnEntryKillFocus();
    void OnModeSetFocus();
    void OnModeKillFocus();

    // The setters' start texts and bases; the bases are kept in millimetres.
    void SetPointStart(const CCoord& point, BOOL bConvertUnit);
    void SetValueStart(double value, BOOL bConvertUnit);
    void SetAngleStart(double radians);
    void SetIntegerStart(int n);

    // The readers: copy and evaluate the entry, then close the window. Each returns the kind of
    // the entry; an invalid one (0) leaves the previous results.
    int ReadEntry(BOOL bAngle, BOOL bConvertUnit);
    void CopyEntry();
    int Evaluate();
    void Close();
    BOOL IsActiveEntry() const;
    BOOL IsRelative() const;
    void SetRelative(BOOL relative);
    void ShowMode();

    CValueEntryEdit m_editEntry;
    CEdit m_editMode;
    CString m_strEntry;
    BOOL m_bOpen = FALSE;
    CString m_strStart;
    int m_nPosX = -1;
    int m_nPosY = -1;
    UINT m_nTemplateId = 0;
    int m_nEntryKind = 0;
    CCoord m_ptBase;
    CCoord m_ptResult;
    CCoord m_ptTyped;
    double m_dBase = 0.0;
    double m_dResult = 0.0;
    double m_dTyped = 0.0;
    double m_dBaseAngle = 0.0;
    BOOL m_bAngleMode = FALSE;
    BOOL m_bConvertUnit = FALSE;
    UINT m_nLastChar = 0;
    UINT m_nLastFlags = 0;
    BOOL m_bEnabled = TRUE;
    CExprCalc m_calc;

    DECLARE_MESSAGE_MAP()
};
