// CDlg2DDimSeriesText: the texts of a continuous or parallel series (template 1345), one list entry per
// member and, for a continuous series with its overall dimension, the parent entry ("親：" and the overall
// length); each entry with its own symbol. It edits the caller's array in place, and gives back the angles
// (radians), the pitch and the marks and extension lines at the start, the end and the inside points.
#pragma once

#include "CDlg2DDimText.h"
#include "StringArray.h"

#include <vector>

class CDlg2DDimSeriesText : public CDlg2DDimText {
public:
    explicit CDlg2DDimSeriesText(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(UINT commandId, int dimKind, CStringArray* pTexts, double lineAngle, double extAngle,
                        double pitch, int startMarkType, int endMarkType, int insideMarkType, int startPickLine,
                        int endPickLine, int insidePickLine);

    double m_dPitch = 0.0;
    int m_nInsideMarkType = 0;
    int m_nInsidePickLine = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void ApplyLayout() override;
    void OnSelectEntry();
    // A continuous series' parent entry comes into the list or leaves it as the sheet turned ParentChild.
    void OnSettings() override;
    // The array entry shown as the parent: the last one of a continuous series with its overall dimension,
    // when it carries the prefix.
    bool IsParent(int index) const;
    void StoreEntry();
    void LoadEntry(int index);

    CStringArray* m_pTexts = nullptr;
    int m_nEntry = -1;
    std::vector<int> m_symbolAfters;
    std::vector<int> m_symbols;

    DECLARE_MESSAGE_MAP()
};
