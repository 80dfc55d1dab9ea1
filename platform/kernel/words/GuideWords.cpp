// Guide words: $axlnX1, the guide line through two points of the work plane, made in the current body.
#include <Geom_Line.hxx>
#include <gp_Lin.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelWordSupport.h"

namespace kit::lang {

namespace {

// A work-plane point in model coordinates.
gp_Pnt onWorkPlane(const Frame& frame, const Point2d& t)
{
    return gp_Pnt(t.x, t.y, 0.0).Transformed(frameToModel(frame));
}

// An unbounded line whose parameters 0 and 1 fall on the two points.
Outcome guideLineThroughTwoPoints(WordCall& call)
{
    Model* model = requireCurrentModel();
    if (!model)
        return Outcome::Failed;
    const Frame* frame = liveFrame(*model, model->content.currentFrame);
    const int body = rbBCurrent();
    if (!frame || !liveBody(*model, body))
        return Outcome::Failed;
    const gp_Pnt from = onWorkPlane(*frame, call.input(0).point2d);
    const gp_Pnt to = onWorkPlane(*frame, call.input(1).point2d);
    if (from.Distance(to) <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    SeamEntry seam;
    seam.curve = new Geom_Line(gp_Lin(from, gp_Dir(gp_Vec(from, to))));
    seam.first = 0.0;
    seam.last = from.Distance(to);
    seam.bounded = false;
    const int number = editBodyRecords(*model, body).seams.append(seam);
    noteEntity(*model, body, kSeamKind, number, kNew);
    call.result(currentElement(Kind::Seam, body, number));
    return Outcome::Done;
}

}  // namespace

void registerGuideWords(Interpreter& interpreter)
{
    interpreter.define("$axlnX1 <2dcoord> <2dcoord> <mode> <&seam>", guideLineThroughTwoPoints);
}

}  // namespace kit::lang
