// OBJ files of bodies: the faces of each body tessellated as sfTessellate does, one object per body with its
// corners shared between its faces.
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "Body.h"
#include "FaceTessellation.h"
#include "KitError.h"
#include "KitErrors.h"
#include "Lookup.h"
#include "ModelFile.h"

using namespace kit;

namespace {

// The accepted range of polyNumber, both ends included; ifwWriteData refuses 0 and 21 before it
// looks up a body.
constexpr int kMinDivisions = 1;
constexpr int kMaxDivisions = 20;
constexpr int kCountIsMinimum = 0x100;   // sfTessellate's flag: each curved direction in at least count pieces

void appendNumber(std::string& out, double value)
{
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // with a point as decimal mark whatever the locale. That is at most 24 characters, so the
    // result needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Appends the body's "o", "v" and "f" lines; vertex numbers continue from `written`. False when a face cannot be
// meshed.
bool appendBody(std::string& out, int number, const Body& body, int count, double tol, int flags, int& written)
{
    out += "o body" + std::to_string(number) + "\n";
    // Keyed on the exact coordinates with no tolerance: faces share a corner only where their
    // meshes give equal doubles. The map lives for one body, so touching bodies keep separate
    // vertices.
    std::map<std::tuple<double, double, double>, int> corners;
    // Held back until the end so that all of the body's "v" lines stand before its "f" lines.
    std::string faces;
    for (const Shell& shell : body.shells) {
        for (TopExp_Explorer f(shell.shape, TopAbs_FACE); f.More(); f.Next()) {
            FaceMesh mesh;
            if (!tessellateModelFace(TopoDS::Face(f.Current()), count, tol, flags, mesh))
                return false;
            std::vector<int> index(mesh.points.size());
            for (size_t i = 0; i < mesh.points.size(); ++i) {
                const gp_Pnt& p = mesh.points[i];
                // The next number is offered but used up only when the corner is new. OBJ numbers
                // start at 1 and run through the whole file: after a body with 8 corners `written`
                // is 8, and the next body's first corner becomes 9.
                auto [at, added] = corners.try_emplace({p.X(), p.Y(), p.Z()}, written + 1);
                if (added) {
                    ++written;
                    out += "v";
                    for (double v : {p.X(), p.Y(), p.Z()}) {
                        out += ' ';
                        appendNumber(out, v);
                    }
                    out += '\n';
                }
                index[i] = at->second;
            }
            for (const Triangle& t : mesh.triangles)
                faces += "f " + std::to_string(index[t[0]]) + " " + std::to_string(index[t[1]]) + " " +
                         std::to_string(index[t[2]]) + "\n";
        }
    }
    out += faces;
    return true;
}

}  // namespace

extern "C" {

void ifwWriteData(const char* path, int n, const int* bodies, const int* models, int polyNumber, double polyTol,
                  int adaptive)
try {
    if (!given(path) || !listGiven(bodies, n) || !listGiven(models, n))
        return;
    if (!*path) {
        raiseError(kErrObjOpen);
        return;
    }
    if (adaptive != 0 && adaptive != 1) {
        raiseError(kErrObjMode);
        return;
    }
    if (polyNumber < kMinDivisions || polyNumber > kMaxDivisions) {
        raiseError(kErrObjDivisions);
        return;
    }
    if (!std::isfinite(polyTol) || !(polyTol > 0)) {
        raiseError(kErrObjTolerance);
        return;
    }
    if (n <= 0) {
        raiseError(kErrObjNoBody);
        return;
    }
    // Every body is looked up before any is meshed, so one dead number ends the call before the
    // slow work. A model number of 0 stands for the current model.
    std::vector<const Body*> picked;
    for (int i = 0; i < n; ++i) {
        const Body* body = bodyIfLive(models[i] == 0 ? currentModel() : modelIfLive(models[i]), bodies[i]);
        if (!body) {
            raiseError(kErrObjNoBody);
            return;
        }
        picked.push_back(body);
    }
    const int flags = adaptive ? 0 : kCountIsMinimum;
    std::string text;
    int written = 0;
    for (int i = 0; i < n; ++i) {
        bool meshed = false;
        // An exception from the geometry kernel counts like a face that cannot be meshed. The
        // half-built text is dropped with the return, and the file at `path` has not been touched
        // yet.
        try {
            meshed = appendBody(text, bodies[i], *picked[i], polyNumber, polyTol, flags, written);
        } catch (const Standard_Failure&) {
        }
        if (!meshed) {
            raiseError(kErrObjTooComplex);
            return;
        }
    }
    // The file is replaced only once the text of all bodies is complete. A failure to open gets
    // its own OBJ error; any other code is reported as a write error.
    if (const int error = replaceFile(path, {text.begin(), text.end()}))
        raiseError(error == kErrFileOpen ? kErrObjOpen : kErrObjWrite);
} catch (...) {
    kit::failed();
}

}  // extern "C"
