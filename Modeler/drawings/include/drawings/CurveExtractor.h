// CCurveExtractor: the kernel's bodies turned into planar curves seen along the z axis of the current frame, each
// curve made into 2D entities by a flavour: CDrawingCurveExtractor (drafting entities of a drawing) and
// COverlayCurveExtractor (overlay primitives of the drawing export). Three passes: the outline (edges and the
// silhouettes of curved faces), the section with a plane, and the kit's hidden-line removal.
//
// One extractor serves one projection: constructed with the 3D view whose mirror says which bodies and shells
// are shown, given its output by SetOutput, configured through its fields, run once or more (every run appends
// and widens the bounds). The entities made belong to the caller's list.
#pragma once

#include "KitGeometry.h"
#include "Object.h"

#include <vector>

class CDisplayList;
class CDlgProgress;
struct ProjectedShape;
class CModelerView;
class CObList;

struct tagViewPlane {
    double origin[3];
    double normal[3];
    double xDirection[3];
};

// Mirror element kinds of bodies and shells.
constexpr int kMirrorBody = 2;
constexpr int kMirrorShell = 35;

class CCurveExtractor : public CObject {
public:
    ~CCurveExtractor() override = default;

    // Stores the list and the mode and clears the bounds.
    void SetOutput(CObList* pList, int nMode);
    // Copies the plane, then runs the hidden-line pass when the hidden-line mode is set, else the outline pass;
    // 1. An interrupted hidden-line pass shows "出力を中断しました。".
    virtual int ExtractOutline(const tagViewPlane& plane);
    virtual int ExtractSection(const dbSurface& cut) = 0;
    // 1 when it ran to the end, 0 when the user interrupted it.
    int ExtractHiddenLines();
    // One projected kit curve into entities with the attribute.
    virtual void AddCurve(const dbCurve& curve, int nAttribute) = 0;

    CObList* m_pOutput = nullptr;
    int m_nOutputMode = 0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    int m_bBoundsValid = 0;
    double m_dBounds[6] = {0, 0, 0, 0, 0, 0};   // minimum x, y, z, maximum x, y, z
    CModelerView* m_pView = nullptr;
    int m_nHiddenMode = 0;
    int m_nHiddenAttribute = -1;
    int m_nDivision = 0;
    int m_nEdgeOption = 1;
    tagViewPlane m_plane = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // The bodies the hidden-line pass takes, as they are; empty: the current body when it takes part.
    std::vector<int> m_aBodies;

protected:
    explicit CCurveExtractor(CModelerView* pView);

    virtual void RunOutline() = 0;
    // The option word of the hidden-line call for edge option 0.
    virtual int SharpEdgeOption() const = 0;
    // The panel of the hidden-line pass, null without one.
    virtual CDlgProgress* Progress() const = 0;

    // The mirror of the view's 3D document, null without a view.
    CDisplayList* Mirror() const;
    // Whether the body exists and its mirror element, when there is one, is shown.
    int BodyTakesPart(int body) const;
    // Whether the shell's mirror element is shown; a shell without one takes part unless bNeedElement.
    int ShellTakesPart(int body, int shell, int bNeedElement) const;
    // Widens the bounds by the curve's box.
    void ExtendBounds(const dbCurve& curve);
    // The curve split into its segments (a composite as it is, anything else converted first); 0 when the kit
    // cannot.
    static int SplitCurve(const dbCurve& curve, CurveSeq* pSegments);
    // The kit's error word clears a failure (its two low bits 2); nonzero when there was one.
    static int ClearFailure();
    // The projection plane as the kit's nine doubles.
    void PlaneArray(double out[9]) const;
    // The curve projected onto the plane segment by segment, each piece added with the attribute.
    virtual void AddProjected(const dbCurve& curve, const double plane[9], int nAttribute) = 0;
    // The silhouettes of the loop's surfaces seen along the plane's normal, projected and added with attribute 0;
    // with a box, only the curves whose box lies within it.
    void AddSilhouettes(int body, int loop, const double plane[9], const double* box);
    // The flavour's line and arc, both from kit points (z dropped), moved by the offsets.
    virtual void MakeLine(const double start[3], const double end[3], int nAttribute) = 0;
    virtual void MakeArc(const dbCvArc& arc, int nAttribute) = 0;
    // A free curve's shape made as what it is when it is a point (nothing), a segment or an arc; false for an
    // ellipse or a free curve, which are the flavour's to make.
    bool MakePlainShape(const ProjectedShape& shape, int nAttribute);
};
