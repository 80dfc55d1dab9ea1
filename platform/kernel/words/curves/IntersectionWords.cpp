// Intersection curves: where two bodies, shells or face sets meet ($IntCurve1 $IntCurve2 $IntCurve3) and where a
// body, shell or face set meets a plane ($IntCurve4 $IntCurve5 $IntCurve6), as new wires of the current body.
#include <BRepAlgoAPI_Section.hxx>
#include <BRep_Builder.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include "FeatureResults.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "words/curves/CurveWordSupport.h"
#include "words/edits/EditWordSupport.h"

namespace kit::lang {

namespace {

// Crossing edges closer than this join into one wire.
constexpr double kJoinTolerance = 1e-6;

// The shape a body, shell or face-set value stands for; false with the kit's error.
bool shapeOfBody(const Value& v, TopoDS_Shape& out)
{
    const Body* body = liveBody(v.element.body);
    if (!body)
        return false;
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const TopoDS_Shape& shape : shellShapes(*body))
        builder.Add(all, shape);
    out = all;
    return true;
}

bool shapeOfShell(const Value& v, TopoDS_Shape& out)
{
    const BodyInModel found = currentModelBody(v.element.body);
    const int position = found ? liveShell(*found.body, v.element.entity) : -1;
    if (position < 0)
        return false;
    out = found.body->shells[size_t(position)].shape;
    return true;
}

// A face, a face set or a list of faces of one body.
bool shapeOfFaces(const Value& v, TopoDS_Shape& out)
{
    std::vector<dbElemId> faces;
    if (v.kind == Kind::Loop)
        faces.push_back(v.element);
    for (const Value& item : v.items)
        faces.push_back(item.element);
    if (faces.empty()) {
        raiseError(kErrNoEntity);
        return false;
    }
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const dbElemId& id : faces) {
        const Body* body = liveBody(id.body);
        const LoopEntry* face = body ? liveFace(*body, id.entity) : nullptr;
        if (!face)
            return false;
        builder.Add(all, face->face);
    }
    out = all;
    return true;
}

using ShapeOf = bool (*)(const Value&, TopoDS_Shape&);

// The section's edges joined into wires and added to the current body; noCrossing when there is none.
Outcome addSection(BRepAlgoAPI_Section& section, int noCrossing)
{
    const int target = currentBodyOrFail();
    if (!target)
        return Outcome::Failed;
    Handle(TopTools_HSequenceOfShape) wires = new TopTools_HSequenceOfShape;
    try {
        section.Approximation(Standard_True);
        section.Build();
        if (!section.IsDone()) {
            raiseError(kErrGeometry);
            return Outcome::Failed;
        }
        Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
        for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next())
            edges->Append(e.Current());
        if (!edges->IsEmpty())
            ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, kJoinTolerance, Standard_False, wires);
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return Outcome::Failed;
    }
    if (wires->IsEmpty()) {
        raiseError(noCrossing);
        return Outcome::Failed;
    }
    Model& model = *currentModel();
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[size_t(target - 1)]);
    for (int i = 1; i <= wires->Length(); ++i)
        shapes.push_back(wires->Value(i));
    replaceShells(model, target, shapes, nullptr);
    return Outcome::Done;
}

// Two elements of one kind: where they meet. 2620 when they do not.
template <ShapeOf shapeOf>
Outcome crossElements(WordCall& call)
{
    TopoDS_Shape a, b;
    if (!shapeOf(call.input(0), a) || !shapeOf(call.input(1), b))
        return Outcome::Failed;
    BRepAlgoAPI_Section section(a, b, Standard_False);
    return addSection(section, kErrDivideFacesNoCross);
}

// An element and a plane: where they meet. 2592 when they do not.
template <ShapeOf shapeOf>
Outcome crossPlane(WordCall& call)
{
    TopoDS_Shape a;
    gp_Pln plane;
    if (!shapeOf(call.input(0), a) || !planeOf(call.input(1), plane))
        return Outcome::Failed;
    BRepAlgoAPI_Section section(a, plane, Standard_False);
    return addSection(section, kErrDivideNoCrossing);
}

}  // namespace

void registerIntersectionWords(Interpreter& interpreter)
{
    interpreter.define("$IntCurve1 <body> <body>", crossElements<shapeOfBody>);
    interpreter.define("$IntCurve2 <shell> <shell>", crossElements<shapeOfShell>);
    interpreter.define("$IntCurve3 <any> <any>", crossElements<shapeOfFaces>);
    interpreter.define("$IntCurve4 <body> <plane>", crossPlane<shapeOfBody>);
    interpreter.define("$IntCurve5 <shell> <plane>", crossPlane<shapeOfShell>);
    interpreter.define("$IntCurve6 <any> <plane>", crossPlane<shapeOfFaces>);
}

}  // namespace kit::lang
