// The prism and pyramid panels: regular polygons of 3 to 360 sides (the side count in an edit) whose
// radius is given to the corners (radius mode 0, radio 4401) or to the middle of the sides (mode 1,
// 4402). The command always holds the radius to the corners; the panel shows the side distance in
// mode 1. The hold button (5374) keeps the side count and mode for a panel that ends without OK; when
// they differ from the command's the result is 4 and the radii given so far are expressed again.
#pragma once

#include "panels/DlgPrimitive.h"
#include "Lib/SolidPreviews.h"

#include <vector>

constexpr int IDHELDCHANGED = 4;

class CDlgPolygonPanel : public CDlgPrimitiveHold {
public:
    int m_nTangent = 0;
    int m_nHeldDivide = 0;
    int m_nHeldTangent = 0;

protected:
    CDlgPolygonPanel(UINT nIDTemplate, int groups, std::array<int, 4> focusByStep, CWnd* pParent);

    // radii: the record's radii the mode applies to; radiusGroups: the group of each and the command
    // step from which the user has given it.
    template <class Record>
    INT_PTR RunPolygon(Record& record, Record& working, int& mode, std::vector<double Record::*> radii,
                       std::vector<std::pair<int, UINT>> radiusGroups, UINT captionId, UINT step,
                       CStoneAttr& ownAttr, int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer,
                       int reopened, int& attributesChanged);

    int SideCount() const { return *m_pSideCount; }
    BOOL IsSideCountValid() const;
    BOOL IsHoldValid() const override { return IsSideCountValid(); }
    void HoldSettings() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    int* m_pSideCount = nullptr;
};

class CDlgPrism : public CDlgPolygonPanel {
public:
    CDlgPrism(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape1280& record, int& radiusMode, CStoneAttr& ownAttr,
                        int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer, int reopened,
                        int& attributesChanged);
    CShape1280 m_shape;

protected:
    BOOL IsOkValid() const override;
};

class CDlgPyramid1 : public CDlgPolygonPanel {
public:
    CDlgPyramid1(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape1536& record, int& radiusMode, CStoneAttr& ownAttr,
                        int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer, int reopened,
                        int& attributesChanged);
    CShape1536 m_shape;

protected:
    BOOL IsOkValid() const override;
};

class CDlgPyramid3 : public CDlgPolygonPanel {
public:
    CDlgPyramid3(CWnd* pParent = nullptr);
    INT_PTR DoModalWith(UINT captionId, UINT step, CShape1536& record, int& radiusMode, CStoneAttr& ownAttr,
                        int& ownLayer, const CStoneAttr& sourceAttr, int sourceLayer, int reopened,
                        int& attributesChanged);
    CShape1536 m_shape;

protected:
    BOOL IsOkValid() const override;
};
