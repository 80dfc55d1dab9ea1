// The live figures of the running 2D command (rubber bands, guide lines, placement frames), in client
// pixels. A figure is XOR-drawn: showing the same figure again takes it away. The figures are kept as a set
// that the view's paint draws over the drawing (Draw), never straight onto the screen, and every change asks
// the view for a repaint.
#pragma once

#include "AfxTypes.h"

#include <cstddef>
#include <functional>
#include <vector>

class CDC;
class CDR2D_DisplayList;
class CDR2D_DisplayPrim;

class CDR2D_Feedback {
public:
    // Shows the outline (a polyline through the points) in the colour, or takes it away when the same
    // outline in the same colour is shown.
    void Xor(const std::vector<POINT>& outline, COLORREF colour);
    void Clear();
    int GetCount() const { return int(m_figures.size()); }
    // Every figure with a solid pen of width 0 mixed with R2_XORPEN; the DC's mix and pen come back after.
    void Draw(CDC* pDC) const;
    // Display primitives drawn over the drawing with a solid pen of width 0 in the colour, mixed by XOR: the
    // preview of entities a command moves. The command owns them and their entities and sets the list again (an
    // empty one to end the preview) after changing them.
    // A catch-up brings each primitive to its place (called with its index) just before it is drawn; primitives
    // that give way stop being drawn at the first waiting input the paint's check finds.
    void SetPrimitives(std::vector<CDR2D_DisplayPrim*> primitives, COLORREF colour,
                       std::function<void(std::size_t)> catchUp = {}, bool bGiveWay = false);
    int GetPrimitiveCount() const { return int(m_primitives.size()); }
    // How many primitives the last paint drew.
    int GetDrawnPrimitiveCount() const { return m_nDrawn; }
    void DrawPrimitives(CDC* pDC, CDR2D_DisplayList* pList, const std::function<bool()>& inputWaits = {}) const;
    // What a change asks of the view (a repaint).
    void SetRepaintRequest(std::function<void()> request) { m_repaint = std::move(request); }
    // Asks it for another reason: primitives shown in another state.
    void RequestRepaint() const
    {
        if (m_repaint) m_repaint();
    }

private:
    struct Figure {
        std::vector<POINT> outline;
        COLORREF colour;
    };
    std::vector<Figure> m_figures;
    std::vector<CDR2D_DisplayPrim*> m_primitives;
    COLORREF m_primitiveColour = 0;
    std::function<void(std::size_t)> m_catchUp;
    bool m_bGiveWay = false;
    mutable int m_nDrawn = 0;
    std::function<void()> m_repaint;
};
