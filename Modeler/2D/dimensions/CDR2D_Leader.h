// CDR2D_Leader: the leader annotation of a 2D drawing (type code 4096): a line from the tip to the bend, a
// shoulder from the bend under the text, a mark at the tip and the text. It is a group whose children are those
// lines, the mark entities and the text; the leader keeps the points, the attributes and the part each child
// plays (carried by the child, as for dimensions).
//
// Attribute lengths are held multiplied by the drawing scale of the active 2D document's store. A rebuild of a
// leader in a store replaces its children through the store, recorded in its current step.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "2D/CDR2D_Group.h"

#include <utility>

class CDR2D_Text;

class CDR2D_Leader : public CDR2D_Group {
    DECLARE_SERIAL(CDR2D_Leader)

public:
    // Child roles as the native form numbers them.
    enum : int { kRoleNone = 0, kRoleLine = 1, kRoleTipMark = 2, kRoleText = 3 };

    // The attributes of the current leader settings, lengths scaled; no points, no text, no children.
    explicit CDR2D_Leader(CDR2D_Layer* pLayer = nullptr);
    ~CDR2D_Leader() override;

    // Makes the children from the four points (tip, bend, shoulder end, text point), the text and the tip's mark
    // kind. When bend and end coincide the leader has no shoulder, and a text ending left of the tip pulls the
    // bend over to its end. Returns 1.
    int Build(Geo2dPoint tip, Geo2dPoint bend, Geo2dPoint end, Geo2dPoint textPoint, CString text, int nMarkKind);
    // Remakes every child from the stored points, text and attributes; returns 1.
    int Rebuild();
    // Replaces every dot child by a circle and every solid child by the lines of its first three corners; for a
    // copy about to be dissolved. Returns the child list.
    const CDR2D_EntityList& ExplodeMarks();
    // 1 when the tip lies in the text's box (borders included), else 0; 0 without a text.
    int IsTipInText() const;

    void SetAttributes(tagLeaderAttr attr);
    void GetAttributes(tagLeaderAttr* pAttr) const;
    // The definition changed without a rebuild (Rebuild lays the parts out again).
    void SetText(CString text) { m_strText = std::move(text); }
    void SetPoints(const Geo2dPoint& tip, const Geo2dPoint& bend, const Geo2dPoint& end, const Geo2dPoint& textPoint)
    {
        m_tip = tip;
        m_bend = bend;
        m_end = end;
        m_textPoint = textPoint;
    }

    // Native body: the fields, the base part, the children with their roles. Loading refuses a child of a kind
    // other than point, line, arc, curve, text, solid and dot.
    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // The body of record 268: the leader line as a polyline of tip, bend and end with the tip's mark, and the
    // text. A polyline without three points leaves the points at the origin.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;
    void SetLayer(CDR2D_Layer* pLayer) override;
    void SetPenWidth(int nPenWidth) override;
    CDR2D_Entity* Clone() const override;
    CDR2D_Entity* DeepCopy() const override;
    int Move(const Geo2dVector* pOffset) override;
    // Makes a text when there is none, and turns one left upside down about the shoulder to read upright.
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    int Transform(Geo2dMatrix matrix) override;

    Geo2dPoint GetTipPoint() const { return m_tip; }
    Geo2dPoint GetBendPoint() const { return m_bend; }
    Geo2dPoint GetEndPoint() const { return m_end; }
    Geo2dPoint GetTextPoint() const { return m_textPoint; }
    double GetTipAngle() const { return m_dTipAngle; }
    double GetShoulderAngle() const { return m_dShoulderAngle; }
    const CString& GetLeaderText() const { return m_strText; }
    const tagLeaderAttr& GetAttributeBlock() const { return m_attr; }
    CDR2D_Text* GetTextEntity() const;
    CDR2D_EntityList GetLeaderLines() const;
    CDR2D_EntityList GetTipMarks() const;

private:
    void AdoptInRole(CDR2D_Entity* pChild, int nRole);
    // The text child: the string with the attributes at the text point, turned along the shoulder so that it
    // reads upright.
    void MakeText();
    void BuildMark();
    void AdoptLine(const Geo2dPoint& start, const Geo2dPoint& end);
    // The end of the shoulder under the text: the text end farther from the bend, projected on the shoulder.
    Geo2dPoint ShoulderEnd() const;
    // Without a shoulder the shoulder angle is 0.
    void SetAnglesFromPoints(bool bTestShoulder);
    // After a record was read: the text's values become the leader's, the lines and the mark are made again.
    void RebuildFromText();
    void CopyInto(CDR2D_Leader& copy, bool bDeep) const;

    tagLeaderAttr m_attr;   // lengths scaled; PickUpShiftJis unused
    double m_dTipAngle = 0.0;
    double m_dShoulderAngle = 0.0;
    Geo2dPoint m_tip;
    Geo2dPoint m_bend;
    Geo2dPoint m_end;
    Geo2dPoint m_textPoint;
    CString m_strText;
};
