// What the primitive-solid panels share. A panel edits a working copy of its command's record: the
// length fields (edits from 4101) in the display unit, each in a value group whose change flag a
// change raises, and count fields. It opens with every field filled (the echo of each write rounds
// the value to the shown decimals), all change flags cleared, the focus in the field of the command
// step and the typed character, if any, in that field with the caret behind it. The stone-attribute
// button (5363) edits the new solid's own attributes -- from the source attributes while the panel
// is reopened after a source pick -- and the panel ends with 3 when the user asks to pick a source.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Lib/Coord.h"
#include "panels/ShownNumbers.h"
#include "stone/StoneAttr.h"

#include <array>
#include <deque>
#include <vector>

constexpr int IDPICKSOURCE = 3;
// The line under the buttons that says why OK is off.
constexpr int IDC_PANEL_REASON = 4199;
// The unit's mark beside the length field 4101 + n is the static 4181 + n.
constexpr int IDC_PANEL_UNIT_FIRST = 4181;

// What a length field must hold for OK, so that the panel can say which field keeps it off.
enum class LengthRule { free, positive, nonZero };

class CDlgPrimitive : public CDialog {
public:
    // The character that opened the panel, or empty.
    CString m_strTypedText;
    UINT m_nCaptionID = 0;
    UINT m_nStep = 0;
    int m_bAttributesChanged = 0;
    int m_bReopened = 0;
    CStoneAttr m_ownAttr;
    int m_nOwnLayer = 0;
    CStoneAttr m_sourceAttr;
    int m_nSourceLayer = 0;

    // The change flag of a value group (0 the centre or first point, then the groups in field order).
    int IsGroupChanged(int group) const { return m_changed.at(std::size_t(group)); }

protected:
    // focusByStep: the field focused at command steps 0 to 3 (0: 4101).
    CDlgPrimitive(UINT nIDTemplate, int groups, std::array<int, 4> focusByStep, CWnd* pParent);

    // A length field of a group (-1: no change flag) with its rule; a count field; a length carried
    // without a field.
    void AddLength(int id, double* value, int group, LengthRule rule = LengthRule::free);
    // The centre (or first point): 4101-4103, group 0.
    void AddCentre(CCoord& centre);
    void AddCount(int id, int* value);
    void AddHiddenLength(double* value);

    // Steps 1 to 3 of a run: the caption, step and attributes in, the lengths to the display unit,
    // the run, the own attributes back (and the caller's changed flag raised when they changed).
    INT_PTR Run(UINT captionId, UINT step, CStoneAttr& ownAttr, int& ownLayer, const CStoneAttr& sourceAttr,
                int sourceLayer, int reopened, int& attributesChanged);
    // A run on a copy of the command's record, which takes the working copy back for every result
    // but the failure value 0.
    template <class Record>
    INT_PTR RunOnCopy(Record& record, Record& working, UINT captionId, UINT step, CStoneAttr& ownAttr, int& ownLayer,
                      const CStoneAttr& sourceAttr, int sourceLayer, int reopened, int& attributesChanged)
    {
        working.Copy(record);
        const INT_PTR result =
            Run(captionId, step, ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged);
        if (result != 0) {
            LengthsFromDisplay();
            record.Copy(working);
        }
        return result;
    }
    void LengthsToDisplay();
    void LengthsFromDisplay();
    void RaiseGroup(int group) { m_changed.at(std::size_t(group)) = 1; }

    virtual BOOL IsOkValid() const = 0;
    // OK enabled by the rule, and the reason line saying why it is off; panels with more rules add theirs.
    virtual void UpdateRules();
    // Refuses lengths beyond the model extent with a message, the panel staying open.
    void OnOK() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeField(UINT nID);
    void OnStoneAttributes();

    DECLARE_MESSAGE_MAP()

private:
    struct Field {
        int id;
        double* length;
        int* count;
        int group;
        LengthRule rule;
    };
    // The reason OK is off: the first field that breaks its rule, else the panel's rule over its fields.
    CString OffReason() const;
    void AddReasonLine();
    // The current unit's mark right of every length field, so that a typed number is read as what it is.
    void AddUnitMarks();
    std::vector<Field> m_fields;
    std::vector<double*> m_hiddenLengths;
    std::deque<CEdit> m_edits;
    CShownNumbers m_shown;
    std::vector<int> m_changed;
    std::array<int, 4> m_focusByStep;
};

// The panels with integer settings and a hold button (5374): the held settings go back to the
// command when the panel ends without OK.
class CDlgPrimitiveHold : public CDlgPrimitive {
public:
    int m_bHeld = 0;

protected:
    using CDlgPrimitive::CDlgPrimitive;

    // A run on a copy of the command's record: the working copy goes back on OK; after any other
    // result only the held settings do, through applyHeld, when the hold button was used.
    template <class Record, class ApplyHeld>
    INT_PTR RunHolding(Record& record, Record& working, ApplyHeld applyHeld, UINT captionId, UINT step,
                       CStoneAttr& ownAttr, int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer, int reopened,
                       int& attributesChanged)
    {
        working.Copy(record);
        m_bHeld = 0;
        const INT_PTR result =
            Run(captionId, step, ownAttr, ownLayer, sourceAttr, sourceLayer, reopened, attributesChanged);
        if (result == IDOK) {
            LengthsFromDisplay();
            record.Copy(working);
        } else if (m_bHeld) {
            applyHeld(record);
        }
        return result;
    }

    virtual BOOL IsHoldValid() const = 0;
    // Copies the panel's integer and option values into the held settings.
    virtual void HoldSettings() = 0;
    void UpdateRules() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnHold();

    CButton m_btnHold;

    DECLARE_MESSAGE_MAP()
};
