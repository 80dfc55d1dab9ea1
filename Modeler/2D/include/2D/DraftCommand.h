// What the drafting commands share: their arguments pushed one a step (a refused push ends the command), the
// step back that drops the pending argument, the active view they work in, and a figure of their own (an arc, a
// leader's polyline, a scratch ellipse) shown as a live figure of the view in the "Rubber1" colour and taken away
// by the command's end or a cancel.
#pragma once

#include "2D/CComKernel.h"

#include <vector>

class CDR2D_DisplayList;
class CDr2dDoc;
class CDr2dView;

class CDraftCommand : public CRegCommand {
    DECLARE_DYNAMIC(CDraftCommand)
public:
    explicit CDraftCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CRegCommand(pObj, nCommandId) {}
    ~CDraftCommand() override;

    // The standard end, the figure taken away first.
    void EndCommand() override;

protected:
    // Makes the argument current and starts it; a refused argument is deleted and the command ends (FALSE:
    // nothing may touch the command afterwards).
    BOOL PushArgument(CComArgment* pArgument);
    // The finished argument deleted.
    void DropArgument();
    // The pending argument popped without resuming the command and deleted.
    void PopArgument();

    CDr2dView* View() const;
    CDr2dDoc* Document() const;
    CDR2D_DisplayList* List() const;
    POINT ToScreen(const CDR2D_DisplayPoint& point) const;
    CDR2D_DisplayPoint ToWorld(int x, int y) const;

    // The figure shown in place of the one shown; an empty outline shows none.
    void ShowFigure(std::vector<POINT> outline);
    void EraseFigure();
    bool FigureShown() const { return !m_figure.empty(); }

private:
    std::vector<POINT> m_figure;
};

// The pixels of an arc about the centre counter-clockwise (on the screen) from the direction of one pixel to that
// of another; the whole circle when the two directions coincide.
std::vector<POINT> ScreenArcOutline(POINT centre, int radius, POINT from, POINT to);
