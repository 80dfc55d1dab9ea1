// The array panels. CDlgRectArray (1369) and CDlgCopyArray (1021, without the choice): the numbers of places along X and Y (4101, 4102) and the intervals
// (4105, 4106, display unit), with the choice whether the copies keep their own group (4401, 4402); OK needs both
// numbers at least 1 and not both 1, and a non-zero interval along an axis with more than one place.
// CDlgRotArray (1370): the number of places (4101) and the angle between them (4102, degrees), the axis
// (radios 5069, 5070, 5071, 5217, 5218 for the codes 0, 1, 2, 4, 5) and the same choice; OK needs at least two
// places and a non-zero angle.
#pragma once

#include "Controls.h"
#include "Dialog.h"

class CDlgRectArray : public CDialog {
public:
    explicit CDlgRectArray(CWnd* pParent = nullptr);

    // Intervals in millimetres, shown in the display unit.
    INT_PTR DoModalWith(UINT captionId, int xNumber, int yNumber, double xInterval, double yInterval, int choice);

    UINT m_nCaptionID = 0;
    int m_nXNumber = 1;
    int m_nYNumber = 1;
    double m_dXInterval = 0.0;
    double m_dYInterval = 0.0;
    int m_nChoice = 0;

protected:
    CDlgRectArray(UINT nIDTemplate, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChange();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};

// CDlgCopyArray (1021): the same numbers and intervals without the choice.
class CDlgCopyArray : public CDlgRectArray {
public:
    explicit CDlgCopyArray(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT captionId, int xNumber, int yNumber, double xInterval, double yInterval)
    {
        return CDlgRectArray::DoModalWith(captionId, xNumber, yNumber, xInterval, yInterval, 0);
    }
};

class CDlgRotArray : public CDialog {
public:
    explicit CDlgRotArray(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT captionId, int number, double angle, int axis, int choice);

    UINT m_nCaptionID = 0;
    int m_nNumber = 1;
    double m_dAngle = 0.0;
    int m_nAxis = 2;
    int m_nChoice = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChange();
    void OnAxis(UINT nID);
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
