// The hatch commands: by clicked points (37583), a boundary of points ended by Enter, and by region (37660), the
// pieces of the closed outline around one click chained end to end. The boundary is shown closed in the
// rubber-band colour while the hatch settings sheet asks how it is hatched, then hatched with lines or a pattern
// in the active view; the command starts over.
#pragma once

#include "2D/CDR2D_DisplayPointArray.h"
#include "Collections.h"
#include "2D/DraftCommand.h"

class CHatchCommand : public CDraftCommand {
    DECLARE_DYNAMIC(CHatchCommand)
public:
    CHatchCommand(CDr2dObj* pObj, int nCommandId) : CDraftCommand(pObj, nCommandId) {}

    CDR2D_DisplayPointArray m_arrPoints;

protected:
    // With more than two points: shows the boundary, asks the sheet, takes the boundary away and on OK hatches it
    // closed.
    void HatchPolygon();
};

// A step back drops every point entered.
class CReg_Hatching1 : public CHatchCommand {
    DECLARE_DYNCREATE(CReg_Hatching1)
public:
    explicit CReg_Hatching1(CDr2dObj* pObj = nullptr, int nCommandId = 37583) : CHatchCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptInput;

protected:
    void AskFirstPoint();
    void AskMorePoints();
};

class CReg_Hatching2 : public CHatchCommand {
    DECLARE_DYNCREATE(CReg_Hatching2)
public:
    explicit CReg_Hatching2(CDr2dObj* pObj = nullptr, int nCommandId = 37660) : CHatchCommand(pObj, nCommandId) {}
    ~CReg_Hatching2() override;

    void Start() override;
    void OnArgumentDone() override;

    CObList m_pieces;   // the region's pieces: copies of the outline's entities, owned

private:
    void DeletePieces();
};

// The outline points of the pieces joined into one polygon in list order, each piece appended or put in front,
// forwards or backwards, by which of its ends meets or lies nearest an end of the chain; a piece without one
// nearest end is left out.
void ChainPieces(const CObList& pieces, CDR2D_DisplayPointArray& polygon);
