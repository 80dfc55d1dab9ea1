// Faces bounded by closed planar chains, their normals the side from which the chain runs counter-clockwise.
#pragma once

#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

namespace kit {

// Points along a closed chain in its running order, enough to give curved sides their share of the normal.
std::vector<gp_Pnt> chainPoints(const std::vector<TopoDS_Edge>& edges);

// The plane of a closed chain, its normal the side from which the chain runs counter-clockwise; false when the
// chain does not lie in one plane (within dbEps) or encloses no area.
bool chainPlane(const std::vector<TopoDS_Edge>& edges, gp_Pln& plane);

// The face the closed planar chain bounds, on the chain's own edges, oriented as chainPlane; null when the chain
// does not lie in one plane.
TopoDS_Face planarFace(const std::vector<TopoDS_Edge>& edges);

}  // namespace kit
