// Exchange files: STL of meshed faces, IGES written and read by Open CASCADE's IGES translator, the reading apart
// in a child process.
#include <array>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#if defined(__SANITIZE_ADDRESS__)
#define KIRAVEL_LEAK_CHECKS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIRAVEL_LEAK_CHECKS
#endif
#endif
#ifdef KIRAVEL_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

#include "Arguments.h"
#include "CollectedShapes.h"
#include "IsolatedTranslation.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelFile.h"
#include "Numbering.h"
#include "ReadModels.h"
#include "RegularFile.h"

using namespace kit;

namespace {

// Segments per quarter turn beyond this make meshes no file reader needs.
constexpr int kMaxStlSegments = 100;

// The time an IGES translation may take before it counts as caught in a damaged file.
constexpr std::chrono::seconds kIgesTimeBase{30};
constexpr std::chrono::seconds kIgesTimePerMegabyte{10};

struct Triangle {
    std::array<gp_Pnt, 3> corners;
    gp_Vec normal;
};

}  // namespace

bool kit::collectShapes(int n, const int* bodies, const int* shells, TopoDS_Compound& out)
{
    if (!listGiven(bodies, n) || !listGiven(shells, n))
        return false;
    if (n <= 0) {
        raiseError(kErrOutOfRange);
        return false;
    }
    BRep_Builder builder;
    builder.MakeCompound(out);
    for (int i = 0; i < n; ++i) {
        const Body* body = liveBody(bodies[i]);
        if (!body)
            return false;
        if (shells[i] == 0) {
            for (const Shell& shell : body->shells)
                builder.Add(out, shell.shape);
            continue;
        }
        const int position = liveShell(*body, shells[i]);
        if (position < 0)
            return false;
        builder.Add(out, body->shells[position].shape);
    }
    return true;
}

namespace {

// Meshes a copy, so the model's shapes never hold a mesh, and reads its triangles outward-facing. The smallest
// triangle side is left to the deflections: the mesher's default, a tenth of the linear one, would stop the angular
// division of a model's curved faces long before the angle asks.
std::vector<Triangle> triangles(const TopoDS_Shape& shapes, double linear, double angular)
{
    BRepBuilderAPI_Copy copier(shapes, Standard_True, Standard_False);
    const TopoDS_Shape copy = copier.Shape();
    IMeshTools_Parameters parameters;
    parameters.Deflection = linear;
    parameters.DeflectionInterior = linear;
    parameters.Angle = angular;
    parameters.AngleInterior = angular;
    parameters.MinSize = Precision::Confusion();
    BRepMesh_IncrementalMesh mesher(copy, parameters);
    std::vector<Triangle> out;
    for (TopExp_Explorer f(copy, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
        if (mesh.IsNull())
            continue;
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        for (int t = 1; t <= mesh->NbTriangles(); ++t) {
            int a = 0, b = 0, c = 0;
            mesh->Triangle(t).Get(a, b, c);
            if (reversed)
                std::swap(b, c);
            Triangle tri;
            tri.corners = {mesh->Node(a).Transformed(location.Transformation()),
                           mesh->Node(b).Transformed(location.Transformation()),
                           mesh->Node(c).Transformed(location.Transformation())};
            const gp_Vec normal =
                gp_Vec(tri.corners[0], tri.corners[1]).Crossed(gp_Vec(tri.corners[0], tri.corners[2]));
            tri.normal = normal.Magnitude() > 0 ? normal.Normalized() : gp_Vec();
            out.push_back(tri);
        }
    }
    return out;
}

void appendNumber(std::string& out, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    out.append(buffer, result.ptr);
}

void appendXyz(std::string& out, const char* prefix, double x, double y, double z)
{
    out += prefix;
    for (double v : {x, y, z}) {
        out += ' ';
        appendNumber(out, v);
    }
    out += '\n';
}

std::vector<std::uint8_t> asciiStl(const std::vector<Triangle>& tris)
{
    std::string text = "solid kiravel\n";
    for (const Triangle& t : tris) {
        appendXyz(text, "  facet normal", t.normal.X(), t.normal.Y(), t.normal.Z());
        text += "    outer loop\n";
        for (const gp_Pnt& p : t.corners)
            appendXyz(text, "      vertex", p.X(), p.Y(), p.Z());
        text += "    endloop\n  endfacet\n";
    }
    text += "endsolid kiravel\n";
    return {text.begin(), text.end()};
}

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t word, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

void appendFloat(std::vector<std::uint8_t>& out, double value)
{
    const float f = static_cast<float>(value);
    std::uint32_t word = 0;
    std::memcpy(&word, &f, sizeof word);
    appendLittleEndian(out, word, 4);
}

// 80-byte header, triangle count, then per triangle the normal, three corners and a zero attribute word.
std::vector<std::uint8_t> binaryStl(const std::vector<Triangle>& tris)
{
    std::vector<std::uint8_t> out(80, 0);
    const char header[] = "Kiravel STL";
    std::memcpy(out.data(), header, sizeof header - 1);
    appendLittleEndian(out, static_cast<std::uint32_t>(tris.size()), 4);
    for (const Triangle& t : tris) {
        for (double v : {t.normal.X(), t.normal.Y(), t.normal.Z()})
            appendFloat(out, v);
        for (const gp_Pnt& p : t.corners)
            for (double v : {p.X(), p.Y(), p.Z()})
                appendFloat(out, v);
        appendLittleEndian(out, 0, 2);
    }
    return out;
}

// Open CASCADE's IGES set-up allocates tables once that it never frees; a leak checker is told to leave them out.
void initIges()
{
#ifdef KIRAVEL_LEAK_CHECKS
    __lsan::ScopedDisabler oneTimeTables;
#endif
    IGESControl_Controller::Init();
}

// A regular file that opens for reading: Open CASCADE's readers would wait on a pipe.
bool readable(const char* path)
{
    const int fd = AfxOpenRegularFile(path, O_RDONLY);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

// The file's root shapes in a compound, as the IGES translator makes them in B-rep mode; a null shape when the
// translator cannot read the file.
TopoDS_Shape igesRoots(const char* path)
{
    initIges();
    IGESControl_Reader reader;
    if (reader.ReadFile(path) != IFSelect_RetDone)
        return TopoDS_Shape();
    reader.TransferRoots();
    TopoDS_Compound roots;
    BRep_Builder builder;
    builder.MakeCompound(roots);
    for (int i = 1; i <= reader.NbShapes(); ++i)
        if (!reader.Shape(i).IsNull())
            builder.Add(roots, reader.Shape(i));
    return roots;
}

// A sound file translates in well under a second a megabyte; a damaged one may keep the translator going forever.
std::chrono::milliseconds igesTimeLimit(const char* path)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    return kIgesTimeBase + kIgesTimePerMegabyte * static_cast<int>(error ? 0 : bytes >> 20);
}

}  // namespace

extern "C" {

void utWriteStl(const char* path, int n, const int* bodies, const int* shells, int segments, double tolerance,
                int format)
try {
    if (!given(path))
        return;
    // No file is named: there is nothing to open, which is not a number out of range.
    if (!*path) {
        raiseError(kErrFileOpen);
        return;
    }
    const bool bySegments = segments != 0;
    if ((format != 0 && format != 1) || segments < 0 || segments > kMaxStlSegments ||
        (!bySegments && !(tolerance > 0))) {
        raiseError(kErrOutOfRange);
        return;
    }
    TopoDS_Compound shapes;
    if (!collectShapes(n, bodies, shells, shapes))
        return;

    // By segments only the angle governs: each quarter turn in that many pieces. The mesher cuts a turn into pieces
    // of half its angular deflection.
    double linear = tolerance;
    double angular = 0.5;
    if (bySegments) {
        Bnd_Box box;
        BRepBndLib::Add(shapes, box);
        linear = box.IsVoid() ? 1.0 : std::sqrt(box.SquareExtent());
        angular = 2 * (M_PI / 2) / segments;
    }
    std::vector<Triangle> tris;
    try {
        tris = triangles(shapes, linear, angular);
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return;
    }
    if (const int error = replaceFile(path, format == 0 ? asciiStl(tris) : binaryStl(tris)))
        raiseError(error);
} catch (...) {
    kit::failed();
}

void utWriteIges(const char* path, int n, const int* bodies, const int* shells)
try {
    if (!given(path))
        return;
    if (!*path) {
        raiseError(kErrFileOpen);
        return;
    }
    TopoDS_Compound shapes;
    if (!collectShapes(n, bodies, shells, shapes))
        return;
    std::ostringstream text;
    try {
        initIges();
        IGESControl_Writer writer("MM", 1);
        for (TopoDS_Iterator it(shapes); it.More(); it.Next())
            writer.AddShape(it.Value());
        writer.ComputeModel();
        if (!writer.Write(text)) {
            raiseError(kErrGeometry);
            return;
        }
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return;
    }
    const std::string bytes = text.str();
    if (const int error = replaceFile(path, {bytes.begin(), bytes.end()}))
        raiseError(error);
} catch (...) {
    kit::failed();
}

void utReadIges(const char* path, int* model)
try {
    clearOut(model);
    if (!given(path, model))
        return;
    if (!readable(path)) {
        raiseError(kErrFileOpen);
        return;
    }
    const TopoDS_Shape roots = translateIsolated([path] { return igesRoots(path); }, igesTimeLimit(path));
    std::vector<std::vector<TopoDS_Shape>> bodyShells;
    if (!roots.IsNull())
        for (TopoDS_Iterator root(roots); root.More(); root.Next())
            if (std::vector<TopoDS_Shape> shells = shellsOf(root.Value()); !shells.empty())
                bodyShells.push_back(std::move(shells));
    if (bodyShells.empty()) {
        raiseError(kErrIgesUnreadable);
        return;
    }

    *model = createReadModel(bodyShells);
} catch (...) {
    kit::failed();
}

}  // extern "C"
