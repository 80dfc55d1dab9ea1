/*
 * Holds the part of curve extraction that does not depend on the kind of output: choosing bodies
 * and shells, running the hidden-line calculation, finding silhouettes and gathering bounds.
 * ExtractOutline stores the plane and then takes either RunOutline or the hidden-line path; curves
 * from both reach AddCurve, which a derived class turns into entities. The kit reports errors
 * through the global dbErrCode, so failures are cleared between steps to keep one bad curve from
 * spoiling the next.
 */
#include "drawings/CurveExtractor.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "panels/DlgProgress.h"
#include "Lib/Element.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerView.h"
#include "ProjectedShape.h"

#include <algorithm>

namespace {

constexpr int kEdgeOptionWord = 0x2A;
constexpr int kHiddenWord = 0x10;

}  // namespace

CCurveExtractor::CCurveExtractor(CModelerView* pView) : m_pView(pView) {}

// Call this before extracting: it also forgets the bounds, so that they cover just the curves
// added afterwards.
void CCurveExtractor::SetOutput(CObList* pList, int nMode)
{
    m_pOutput = pList;
    m_nOutputMode = nMode;
    m_bBoundsValid = 0;
    std::fill(std::begin(m_dBounds), std::end(m_dBounds), 0.0);
}

// The result is 1 even after a cancelled hidden-line run; the user learns of the interruption from
// the message box alone.
int CCurveExtractor::ExtractOutline(const tagViewPlane& plane)
{
    m_plane = plane;
    if (!m_nHiddenMode) {
        RunOutline();
        return 1;
    }
    if (!ExtractHiddenLines()) AfxMessageBox("出力を中断しました。", MB_OK);
    return 1;
}

// Returns 0 when cancelled. Curves added before that stay in the output, as nothing here takes
// them back.
int CCurveExtractor::ExtractHiddenLines()
{
    CDlgProgress* pProgress = Progress();
    auto cancelled = [pProgress] { return pProgress && pProgress->IsCancelled(); };
    if (pProgress) {
        pProgress->SetText("隠線処理中");
        pProgress->SetProgress(0.0);
    }
    // Without a preset list the current body alone is used, provided it takes part. Preset bodies
    // are not tested again.
    std::vector<int> bodies = m_aBodies;
    if (bodies.empty()) {
        const int body = rbBCurrent();
        if (body > 0 && BodyTakesPart(body)) bodies.push_back(body);
    }
    std::vector<int> models(bodies.size(), rbMCurrent());
    const int n = int(bodies.size());
    int options = m_nEdgeOption ? kEdgeOptionWord : SharpEdgeOption();
    // An attribute of -1 leaves the hidden-curve option unset; any other value sets it and is
    // later given to each hidden curve.
    if (m_nHiddenAttribute != -1) options |= kHiddenWord;

    int nVisible = 0, nHidden = 0;
    dbCurve* visible = nullptr;
    dbCurve* hidden = nullptr;
    if (n) {
        const double eye[3] = {0, 0, -1}, up[3] = {0, 1, 0}, origin[3] = {0, 0, 0};
        igHiddenLineBody(n, bodies.data(), models.data(), eye, up, origin, options, &nVisible, &visible, &nHidden, &hidden, 0);
        ClearFailure();
    }
    bool stopped = cancelled();
    const int total = nVisible + nHidden;
    int done = 0;
    auto report = [&] {
        ++done;
        // The calculation counts as the first half and adding the curves as the second: after 1 of
        // 4 curves the bar stands at (0.25 + 1) * 0.5 = 0.625. With no curves this is not called,
        // so total is never a zero divisor.
        if (pProgress) pProgress->SetProgress((double(done) / total + 1.0) * 0.5);
    };
    if (!stopped && pProgress) pProgress->SetProgress(0.5);
    for (int i = 0; !stopped && i < nVisible; ++i) {
        if ((stopped = cancelled())) break;
        AddCurve(visible[i], 0);
        report();
    }
    for (int i = 0; !stopped && i < nHidden; ++i) {
        if ((stopped = cancelled())) break;
        AddCurve(hidden[i], m_nHiddenAttribute);
        report();
    }
    if (!stopped && pProgress) pProgress->SetProgress(1.0);
    // Reached after a cancel too: each curve's contents are freed first, then the arrays that hold
    // them.
    for (int i = 0; i < nVisible; ++i) cv_FreeCurve(&visible[i]);
    for (int i = 0; i < nHidden; ++i) cv_FreeCurve(&hidden[i]);
    db_Free(visible);
    db_Free(hidden);
    return stopped ? 0 : 1;
}

CDisplayList* CCurveExtractor::Mirror() const
{
    CModelerDoc* pDoc = m_pView ? m_pView->GetDocument() : nullptr;
    return pDoc ? DocumentFace(pDoc)->GetDisplayList() : nullptr;
}

// A body needs status 1. One without an element in the display list counts as visible; only an
// element switched off excludes it.
int CCurveExtractor::BodyTakesPart(int body) const
{
    if (rbBInStatus(body) != 1) return 0;
    const CDisplayList* pMirror = Mirror();
    const CElement* pElement = pMirror ? pMirror->FindElement(kMirrorBody, body, 0) : nullptr;
    return !pElement || pElement->visible ? 1 : 0;
}

// bNeedElement decides the case of a shell without an element: 0 lets it take part, 1 leaves it
// out.
int CCurveExtractor::ShellTakesPart(int body, int shell, int bNeedElement) const
{
    const CDisplayList* pMirror = Mirror();
    const CElement* pElement = pMirror ? pMirror->FindElement(kMirrorShell, body, shell) : nullptr;
    if (!pElement) return bNeedElement ? 0 : 1;
    return pElement->visible ? 1 : 0;
}

void CCurveExtractor::ExtendBounds(const dbCurve& curve)
{
    double box[6] = {0, 0, 0, 0, 0, 0};
    cvBoundBox(&curve, box);
    if (ClearFailure()) return;
    // The first valid box is copied whole, since the zeros from SetOutput would otherwise pull the
    // origin into the bounds. Later boxes widen x and y only: 0 to 10 joined with -5 to 3 gives -5
    // to 10.
    if (!m_bBoundsValid) {
        std::copy(box, box + 6, m_dBounds);
        m_bBoundsValid = 1;
        return;
    }
    m_dBounds[0] = std::min(m_dBounds[0], box[0]);
    m_dBounds[1] = std::min(m_dBounds[1], box[1]);
    m_dBounds[3] = std::max(m_dBounds[3], box[3]);
    m_dBounds[4] = std::max(m_dBounds[4], box[4]);
}

// The kit splits composites only through this call, so another kind is first converted to a
// temporary composite. The result starts empty and stays so if the conversion fails.
int CCurveExtractor::SplitCurve(const dbCurve& curve, CurveSeq* pSegments)
{
    *pSegments = CurveSeq {0, nullptr};
    if (curve.kind == dbCurveComposite) return cvSegcvToCvseq(&curve, pSegments) && !ClearFailure();
    dbCurve composite {};
    composite.kind = dbCurveComposite;
    if (!cvConvert(&curve, &composite) || ClearFailure()) {
        cv_FreeCurve(&composite);
        return 0;
    }
    const int done = cvSegcvToCvseq(&composite, pSegments) && !ClearFailure();
    cv_FreeCurve(&composite);
    return done;
}

// The order is origin, normal, x direction, three numbers each, as AddProjected expects it.
void CCurveExtractor::PlaneArray(double out[9]) const
{
    for (int i = 0; i < 3; ++i) {
        out[i] = m_plane.origin[i];
        out[3 + i] = m_plane.normal[i];
        out[6 + i] = m_plane.xDirection[i];
    }
}

void CCurveExtractor::AddSilhouettes(int body, int loop, const double plane[9], const double* box)
{
    SurfSet set {};
    raLSurfSet(body, loop, &set);
    if (ClearFailure() || set.count == 0) {
        sf_FreeSfset(&set);
        return;
    }
    for (int s = 0; s < set.count; ++s) {
        CurveTable table {};
        sfSilhouette(&set.surfaces[s], m_plane.normal, &table);
        if (!(dbErrCode & 2)) {
            for (int g = 0; g < table.count; ++g) {
                for (int c = 0; c < table.groups[g].count; ++c) {
                    const dbCurve& piece = table.groups[g].curves[c];
                    double pieceBox[6];
                    cvBoundBox(&piece, pieceBox);
                    // A piece is kept whole or dropped whole, never clipped: with a box of 0 to
                    // 10, a piece from 2 to 12 goes. A null box keeps each piece.
                    if (!box || (clBoxPoint(box, pieceBox) == 1 && clBoxPoint(box, pieceBox + 3) == 1))
                        AddProjected(piece, plane, 0);
                }
            }
        }
        cv_FreeCstab(&table);
        // Zeroed for each surface, so a failure on one does not hide the silhouettes of the next.
        dbErrCode = 0;
    }
    sf_FreeSfset(&set);
}

// Only a code whose two lowest bits are exactly 2 is a failure here: 2 and 6 are cleared and give
// 1, while 3 stays as it is and gives 0.
int CCurveExtractor::ClearFailure()
{
    if ((dbErrCode & 3) != 2) return 0;
    dbErrCode = 0;
    return 1;
}

// True means the shape is dealt with, including a point, which draws nothing. False leaves
// ellipses and free curves to the caller.
bool CCurveExtractor::MakePlainShape(const ProjectedShape& shape, int nAttribute)
{
    switch (shape.kind) {
    case ProjectedShape::point:
        return true;
    case ProjectedShape::segment:
        MakeLine(shape.from, shape.to, nAttribute);
        return true;
    case ProjectedShape::arc:
        MakeArc(ArcOf(shape), nAttribute);
        return true;
    case ProjectedShape::ellipse:
    case ProjectedShape::freeCurve:
        break;
    }
    return false;
}
