// COverlaySet: the live figures drawn over one view's scene -- rubber bands, drag previews, zoom
// rectangles, hovered handles. Each figure is kept as a GL list of its drawing, compiled in the view's
// context, and replayed by the view's paint over the scene. Toggling a figure that draws the same as
// one in the set takes that one out, so a figure drawn twice is gone, as callers expect of XOR
// drawing. Two figures draw the same when GL feedback gives the same window coordinates for both under
// the view's present matrices; the kept figures are measured again after the camera moved.
//
//   if (view->BeginGL()) { set.Toggle([&] { figure->Draw(view); }); view->EndGL(); }
//   ... in the view's paint, after the scene:  set.Draw();
#pragma once

#include <functional>
#include <vector>

class COverlaySet {
public:
    COverlaySet() = default;
    ~COverlaySet() = default;
    COverlaySet(const COverlaySet&) = delete;
    COverlaySet& operator=(const COverlaySet&) = delete;
    COverlaySet(COverlaySet&&) = default;
    COverlaySet& operator=(COverlaySet&&) = default;

    // With the view's context current: adds what draw draws, or takes out the figure that draws the
    // same. False when the context could make no list.
    bool Toggle(const std::function<void()>& draw);
    // Replays every figure, in the colour its drawing gives, with the context current; lighting and depth
    // test off.
    void Draw() const;
    // Deletes the lists; the context of their space must be current.
    void Clear();
    bool IsEmpty() const { return m_figures.empty(); }
    int GetCount() const { return int(m_figures.size()); }

private:
    struct Figure {
        unsigned list = 0;
        std::vector<float> feedback;
    };
    // The window coordinates the list gives under the present matrices.
    static std::vector<float> Feedback(unsigned list);
    // Measures every figure again when the matrices differ from those it was measured under.
    void FollowMatrices();

    std::vector<Figure> m_figures;
    std::vector<double> m_matrices;   // projection, model-view and viewport the feedback was taken under
};
