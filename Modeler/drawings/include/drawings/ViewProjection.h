// What the projections of the 3D model into a drawing share: the request, the 3D side they work on, the views'
// layer names and frame texts, the extractor set up from the exchange settings, the restoring of the kernel,
// the fitting of a view, and the entities made joining the drawing.
#pragma once

#include "AfxString.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "CommandIds.h"
#include "2D/Geo2dTypes.h"

#include <memory>
#include <vector>

class CDR2D_Group;
class CDR2D_Kernel;
class CDR2D_Layer;
class CDrawingCurveExtractor;
class CModelerDoc;
class CModelerView;
class CObList;

struct tagViewRequest {
    CDR2D_DisplayPoint first;
    CDR2D_DisplayPoint second;
    int view = 0;   // the view command's id, ID_2D_VIEW_PLAN to ID_2D_VIEW_SET
};

// The share of the paper a fitted view may fill.
constexpr double kViewFillRatio = 0.85;

// The linked 3D document and the view the model is seen in: the active view when the document is the active
// one, else its first view with a parallel camera. Both null, after "3次元モデルが見つかりません。", when there
// is none.
struct ModelSide {
    CModelerDoc* document = nullptr;
    CModelerView* view = nullptr;
};
ModelSide FindModelSide(CModelerDoc* pLinked);

// The layer name of a view id ("断面図" for the section), empty for an id of no view.
const char* ViewLayerName(int view);
// The kernel text that turns the work frame to the view; the isometric one from the camera's angles.
CString ViewFrameText(int view, const CModelerView* pView);

// The hidden-curve attribute of the exchange setting: 0 → 2, 1 → 1, 2 → 3, 3 → 4, anything else -1.
int HiddenAttributeOf(int hideType);
// An extractor on the view with the exchange settings, writing into the list, its entities on the layer and
// moved by the offsets.
std::unique_ptr<CDrawingCurveExtractor> MakeExtractor(CModelerView* pView, CObList* pOutput, CDR2D_Layer* pLayer,
                                                      double offsetX, double offsetY);

// The kernel model prepared for a projection and brought back afterwards. Prepare sends the new frame and body
// and marks the history node; in hidden-line mode the shown shells of the other bodies are copied into the new
// body. Restore goes back to the mark, undoes the preparing step and prunes what followed, only when the
// preparing step added a node, so that a failed preparation never undoes a step of the user's. The 3D document's
// modified flag is kept.
class KernelRollback {
public:
    explicit KernelRollback(CModelerDoc& document);
    ~KernelRollback();
    // 0 when the preparing text failed; nothing is left to undo then.
    int Prepare(int bCopyShells);
    void Restore();

private:
    // Whether the mirror element, when there is one, is shown.
    int Shown(int kind, int body, int entity) const;

    CModelerDoc& m_document;
    int m_bModified = 0;
    int m_bPrepared = 0;
};

// The box of the shown model in the current frame; 0 without one.
int ModelBox(CModelerDoc& document, double box[6], int mode = 0);

// The ratio of whole numbers ScaleToRatio makes of the factor, with the pair; 0 when it makes none.
double RatioOf(double factor, int* pNumerator = nullptr, int* pDenominator = nullptr);
// The lower-left corner (x, y) of a fitted view of w x h drawn at q = the drawing's scale factor x ratio, kept
// within the paper's margins: divided by q (components within the tolerance left alone), clamped, multiplied by
// q again.
void KeepOnPaper(const CDR2D_Kernel& kernel, double ratio, double w, double h, double& x, double& y);
// The rectangle two corners span: lower-left corner, width and height.
struct CornerRect {
    double x = 0, y = 0, width = 0, height = 0;
};
CornerRect RectOf(const tagViewRequest& request);

// The scale q about the point as a drawing matrix.

// A fresh draw layer numbered after the highest one in use, named for the view, with the drawing's scale.
std::unique_ptr<CDR2D_Layer> NewViewLayer(CDR2D_Kernel& kernel, int view);

// The entities of the extraction list join the drawing (transformed first when given), each with a display
// primitive that goes to the result and into the group; dead ones and those the drawing refuses are deleted.
// The extraction list is emptied.
void AddExtracted(CDR2D_Kernel& kernel, CObList& extracted, const Geo2dMatrix* pMatrix, CDR2D_Group* pGroup,
                  CObList& result);
// A group on the layer added to the drawing, null when it refuses it.
CDR2D_Group* AddViewGroup(CDR2D_Kernel& kernel, CDR2D_Layer* pLayer);
// The group's display primitive made after its members are in, appended to the result.
void FinishViewGroup(CDR2D_Group* pGroup, CObList& result);

// One view of a view set: its id, its cell (columns 0 to 3 from the left, rows 0 to 2 from the bottom), its planar
// extent and the offset that centres it in its cell.
struct ViewCell {
    int view = 0;
    int column = 0;
    int row = 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    double cellU = 0, cellV = 0;
};

// The views a set draws with the widths of its columns and the heights of its rows, gaps included.
struct ViewSetLayout {
    std::vector<ViewCell> views;
    double columns[4] = {0, 0, 0, 0};
    double rows[3] = {0, 0, 0};
};

// The layout of the views the exchange settings select, from the model's box and its box in the isometric frame.
ViewSetLayout PlanViewSet(const double box[6], const double isoBox[6]);
