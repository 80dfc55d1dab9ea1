// CValueInputWnd: the keyboard value window of the 3D commands, one instance for the program
// (g_wndValueInput). It takes characters only while the running command's entry has an input
// prompt, which is also its title; lengths are typed in the display unit of the system settings.
// A confirmed valid entry posts the typed-entry message to the main window, and the command reads
// it back through the readers.
#pragma once

#include "shell/ValueEntryWnd.h"

class C2DAngle;

class CValueInputWnd : public CValueEntryWnd {
public:
    static constexpr UINT kTypedEntryMessage = 0x1401;
    // The input code a confirmed entry reaches the command's parameter input with, and the entry's kinds.
    static constexpr int kEntryInputCode = 0;
    static constexpr int kNumberEntry = 1;
    static constexpr int kPointEntry = 2;        // two numbers: a point of the work plane
    static constexpr int kSpacePointEntry = 3;   // three numbers: a point with its height above the work plane

    // Stores the prompt in the running command's entry; an open window shows it, and 0 closes it.
    void SetPrompt(UINT nId);
    // The start texts: "%0.3f" values, a point as "x,y"; the values become the bases of relative
    // entry.
    void SetPointText(const CCoord& point, BOOL bConvertUnit);
    void SetValueText(double value, BOOL bConvertUnit);
    void SetAngleText(const C2DAngle& angle);
    void SetIntegerText(int n);
    // Readies the window for one value.
    void SetValueMode();
    int Show(BOOL bSelectAll) { return ShowEntry(bSelectAll); }

    // The kind of the pending entry under the names the commands use.
    int GetInputKind() { return GetEntryKind(); }
    int GetInteger() { return GetEntryKind(); }
    // The readers return the entry's kind; 0 (invalid) leaves the out value as the previous result.
    int GetPoint(CCoord* point);
    // The entry confirmed with the input code, when it is a point of the work plane.
    bool ReadPlanePoint(int code, CCoord& point)
    {
        return code == kEntryInputCode && GetEntryKind() == kPointEntry && GetPoint(&point) == kPointEntry;
    }
    // The entry confirmed with the input code, when it is a point of the work plane or one above it.
    bool ReadSpacePoint(int code, CCoord& point)
    {
        if (code != kEntryInputCode) return false;
        const int kind = GetEntryKind();
        return (kind == kPointEntry || kind == kSpacePointEntry) && GetPoint(&point) == kind;
    }
    int GetValue(double* value, BOOL bConvertUnit);
    int GetAngle(C2DAngle* angle);   // degrees typed, radians out
    // A whole number; a result beyond int is invalid.
    int GetInteger(int* n);

protected:
    BOOL AcceptsCharacters() const override;
    CString PromptText() const override;
    void PlaceFirstTime() override;
    void OnConfirmedEntry() override;
    void ToMillimetres(double& value) const override;
    void FromMillimetres(double& value) const override;
};

extern CValueInputWnd g_wndValueInput;
