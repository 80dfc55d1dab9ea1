// Whole-body maps and clean-ups: an affine map of a body with its shells, frames, guide seams and guide points;
// merging faces and edges that share a surface or curve; fusing a body's overlapping solids.
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_GTrsf.hxx>

#include "Arguments.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "BodyPlacement.h"
#include "Placement.h"
#include "ShellShapes.h"

using namespace kit;

namespace {

// The map of a row-vector matrix (rows 0-2 the images of the axes, row 3 the translation).
gp_GTrsf mapOfMatrix(const double m[16])
{
    gp_GTrsf map;
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col)
            map.SetValue(row, col, m[(col - 1) * 4 + (row - 1)]);
        map.SetValue(row, 4, m[12 + row - 1]);
    }
    return map;
}

double determinant(const double m[16])
{
    return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
           m[2] * (m[4] * m[9] - m[5] * m[8]);
}

// The body's pieces under one map, rigid or not: the shell shapes come from the algorithm, the rest is mapped here.
struct BodyMap {
    gp_GTrsf general;
    bool similar = false;
    gp_Trsf similarity;  // when similar

    gp_XYZ point(const gp_XYZ& p) const
    {
        gp_XYZ q = p;
        general.Transforms(q);
        return q;
    }

    gp_XYZ vector(const gp_XYZ& v) const
    {
        gp_XYZ w = v;
        w.Multiply(general.VectorialPart());
        return w;
    }

    gp_Ax3 axes(const gp_Ax3& a) const
    {
        // Mapped axes are made right-handed again, so that a mirror keeps the frame usable.
        const gp_XYZ x = vector(a.XDirection().XYZ());
        const gp_XYZ y = vector(a.YDirection().XYZ());
        return gp_Ax3(gp_Pnt(point(a.Location().XYZ())), gp_Dir(x.Crossed(y)), gp_Dir(x));
    }

    // The seam under the map. A line stays a line (its parameter scaled with its direction); other curves become
    // splines over their bounds when the map is not a similarity.
    SeamEntry seam(SeamEntry s) const
    {
        if (similar) {
            s.first = s.curve->TransformedParameter(s.first, similarity);
            s.last = s.curve->TransformedParameter(s.last, similarity);
            s.curve = Handle(Geom_Curve)::DownCast(s.curve->Transformed(similarity));
            return s;
        }
        if (Handle(Geom_Line) line = Handle(Geom_Line)::DownCast(s.curve)) {
            const gp_XYZ along = vector(line->Position().Direction().XYZ());
            const double stretch = along.Modulus();
            s.curve = new Geom_Line(gp_Pnt(point(line->Position().Location().XYZ())), gp_Dir(along));
            s.first *= stretch;
            s.last *= stretch;
            return s;
        }
        Handle(Geom_BSplineCurve) spline =
            GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(s.curve, s.first, s.last));
        for (int i = 1; i <= spline->NbPoles(); ++i)
            spline->SetPole(i, gp_Pnt(point(spline->Pole(i).XYZ())));
        s.curve = spline;
        s.first = spline->FirstParameter();
        s.last = spline->LastParameter();
        return s;
    }
};

// New shell shapes under the map, with the history that carries the numbers over.
bool mapShells(const Body& body, const BodyMap& map, std::vector<TopoDS_Shape>& shapes,
               Handle(BRepTools_History)& history)
{
    shapes = shellShapes(body);
    if (shapes.empty())
        return true;
    const TopoDS_Compound all = body.compound();
    TopTools_ListOfShape arguments;
    arguments.Append(all);
    auto takeImages = [&](auto& mapper) {
        if (!mapper.IsDone())
            return false;
        history = new BRepTools_History(arguments, mapper);
        for (TopoDS_Shape& shape : shapes)
            shape = mapper.ModifiedShape(shape);
        return true;
    };
    if (map.similar) {
        BRepBuilderAPI_Transform mapper(all, map.similarity, kCopyMovedGeometry);
        return takeImages(mapper);
    }
    BRepBuilderAPI_GTransform mapper(all, map.general, Standard_True);
    return takeImages(mapper);
}

// Maps the body with its shells, guide seams and points and frames. Everything is mapped before anything changes, so
// a failing map (false, the error raised) leaves the body as it was.
bool applyBodyMap(Model& model, int bodyNumber, const BodyMap& map)
{
    const Body& body = *model.content.bodies[bodyNumber - 1];
    std::vector<TopoDS_Shape> shapes;
    Handle(BRepTools_History) history;
    std::vector<std::pair<int, SeamEntry>> seams;
    try {
        if (!mapShells(body, map, shapes, history)) {
            raiseError(kErrGeometry);
            return false;
        }
        for (int n = 1; n <= body.seams.highest(); ++n)
            if (const SeamEntry* seam = body.seams.find(n))
                seams.emplace_back(n, map.seam(*seam));
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return false;
    }
    if (!shapes.empty())
        replaceShells(model, bodyNumber, shapes, history);

    Body& edited = editBodyRecords(model, bodyNumber);
    for (auto& [n, seam] : seams) {
        edited.seams.at(n) = std::move(seam);
        noteEntity(model, bodyNumber, kSeamKind, n, kChanged);
    }
    for (int n = 1; n <= edited.points.highest(); ++n) {
        if (PointEntry* point = edited.points.find(n)) {
            point->position = gp_Pnt(map.point(point->position.XYZ()));
            noteEntity(model, bodyNumber, kPointKind, n, kChanged);
        }
    }
    for (int frame : ownedFrames(model, bodyNumber)) {
        Frame& moved = model.content.frames.edit(frame - 1);
        moved.axes = map.axes(moved.axes);
        noteFrame(model, frame, kChanged);
    }
    noteBody(model, bodyNumber, kChanged);
    return true;
}

}  // namespace

namespace kit {

bool moveBody(Model& model, int body, const gp_Trsf& move)
{
    BodyMap map;
    map.general = gp_GTrsf(move);
    map.similar = true;
    map.similarity = move;
    return applyBodyMap(model, body, map);
}

}  // namespace kit

extern "C" {

void gmTransformBody(int bodyNumber, dbMatrix m)
try {
    if (!given(m))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    const double scale = std::abs(determinant(m));
    if (scale <= dbEps0) {
        raiseError(kErrDegenerate);
        return;
    }
    // The matrix works in the coordinates of the current mode; the body lies in model coordinates.
    const gp_Trsf in = inputToModel();
    BodyMap map;
    map.general = gp_GTrsf(in).Multiplied(mapOfMatrix(m)).Multiplied(gp_GTrsf(in.Inverted()));
    map.similar = isSimilarity(m);
    if (map.similar) {
        const gp_Mat& l = map.general.VectorialPart();
        const gp_XYZ& t = map.general.TranslationPart();
        map.similarity.SetValues(l(1, 1), l(1, 2), l(1, 3), t.X(), l(2, 1), l(2, 2), l(2, 3), t.Y(), l(3, 1),
                                 l(3, 2), l(3, 3), t.Z());
    }

    applyBodyMap(*model, bodyNumber, map);
} catch (...) {
    kit::failed();
}

void gmSimplifyBody(int bodyNumber)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body || body->shells.empty())
        return;
    // One run over all shells keeps them apart: the compound's members come back in their order.
    ShapeUpgrade_UnifySameDomain unify(body->compound(), Standard_True, Standard_True, Standard_False);
    try {
        unify.Build();
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return;
    }
    std::vector<TopoDS_Shape> after;
    for (TopoDS_Iterator it(unify.Shape()); it.More(); it.Next())
        after.push_back(it.Value());
    if (after.size() != body->shells.size()) {
        raiseError(kErrGeometry);
        return;
    }
    replaceShells(*model, bodyNumber, after, unify.History());
} catch (...) {
    kit::failed();
}

void gmMergeShells(int bodyNumber)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    // Solids as they stand (not turned inside out) are fused; every other shell stays as it is.
    std::vector<TopoDS_Shape> kept;
    TopTools_ListOfShape arguments, tools;
    for (const Shell& shell : body->shells) {
        const bool solid = shell.shape.ShapeType() == TopAbs_SOLID && shell.shape.Orientation() == TopAbs_FORWARD;
        if (!solid)
            kept.push_back(shell.shape);
        else if (arguments.IsEmpty())
            arguments.Append(shell.shape);
        else
            tools.Append(shell.shape);
    }
    if (tools.IsEmpty())
        return;
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.Build();
    if (!fuse.IsDone() || fuse.HasErrors()) {
        raiseError(kErrBooleanFailed);
        return;
    }
    const std::vector<TopoDS_Shape> fused = shellsOf(fuse.Shape());
    kept.insert(kept.end(), fused.begin(), fused.end());
    replaceShells(*model, bodyNumber, kept, fuse.History());
} catch (...) {
    kit::failed();
}

}  // extern "C"
