// What the curve, wire and guide words share: picks of the work plane, the current body, edges made through the
// Euler operations and the values they give.
#pragma once

#include <optional>
#include <vector>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>

#include "language/Interpreter.h"
#include "operations/wires/PlaneSolvers.h"
#include "operations/wires/WorkPlane.h"
#include "words/ModelWordSupport.h"

namespace kit::lang {

void registerCurveWords(Interpreter& interpreter);       // every family below
void registerPlaneCurveWords(Interpreter& interpreter);  // PlaneCurveWords.cpp: $lineX1 ... $curveX1
void registerSpaceCurveWords(Interpreter& interpreter);  // SpaceCurveWords.cpp: $polyln ... $prjcv2, $E2S2
void registerWireEditWords(Interpreter& interpreter);    // WireEditWords.cpp: $offcvX1 ... $blncvX2

// A work-plane point value as a pick.
PlanePick pickOf(const Value& v);

// The current model's current body, or 0 with the kit's error.
int currentBodyOrFail();

// The pick resolved on the plane; false with the kit's error.
bool conditionOf(const Value& v, const WorkPlane& plane, PlaneCondition& out);

// The state every work-plane word starts from: the work plane and the current body.
struct PlaneWord {
    std::optional<WorkPlane> plane;
    int body = 0;

    // Reads the work plane and the current body; false with the kit's error.
    bool ready();
    // The pick resolved on the plane; false with the kit's error.
    bool pick(const Value& v, PlaneCondition& out) const { return conditionOf(v, *plane, out); }
};

// Readies the word and solves the circle of its first picks: about the first through (or touching) the second,
// through two with the radius of the third input, or through three; false with the errors' numbers.
bool solvePickedCircleAbout(WordCall& call, PlaneWord& w, const CircleErrors& errors, PlaneCircle& solved);
bool solvePickedCircleRadius(WordCall& call, PlaneWord& w, const CircleErrors& errors, PlaneCircle& solved);
bool solvePickedCircleThree(WordCall& call, PlaneWord& w, const CircleErrors& errors, PlaneCircle& solved);

// A model-coordinate point and vector of a value in the current mode.
gp_Pnt modelPoint(const Value& v);
gp_Vec modelDirection(const Value& v);

// Makes a wire of one edge on the model curve over its range in the body (prMevvl); the edge, or 0 with the error.
int makeEdge(int body, const Handle(Geom_Curve)& curve, double first, double last);
// The same for a curve of the work plane.
int makePlaneEdge(int body, const WorkPlane& plane, const Handle(Geom2d_Curve)& curve, double first, double last);

// The new edge continues the open wire of the edge made just before it when it starts where that edge ends, and
// closes it when it ends where the wire starts: consecutive segments make one wire. The edge, or 0 with the error.
int continueChain(int body, int edge);

// Gives the edge and a point of the work plane (a centre) as the word's results.
Outcome giveEdgeAndPoint(WordCall& call, int body, int edge, const WorkPlane& plane, const gp_Pnt2d& point);

}  // namespace kit::lang
