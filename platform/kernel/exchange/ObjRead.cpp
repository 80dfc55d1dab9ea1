// Wavefront OBJ files read into a new model: one body per object, its polygons sewn into shells.
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "KitError.h"
#include "KitErrors.h"
#include "KitFileExchange.h"
#include "KitModel.h"
#include "PolygonBodies.h"
#include "RegularFile.h"

using namespace kit;

namespace {

enum class ObjResult { ok, format };

// A carriage return is stripped at the end only, which lets files with CRLF line ends read like
// those with LF, since getline leaves it there.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The next word of the line, the line moved past it.
std::string_view nextWord(std::string_view& line)
{
    // At the end of the line the word comes back empty, and further calls keep returning empty
    // words; the callers use that as their stop or failure sign.
    line = trimmed(line);
    size_t end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

// The whole word must be a finite number: "1.5x" leaves a rest, "1e400" is out of range, and "inf"
// and "nan" parse but fail isfinite. from_chars takes no leading plus, so it is removed first.
bool parseNumber(std::string_view word, double& value)
{
    if (word.empty()) return false;
    if (word.front() == '+') word.remove_prefix(1);
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(value);
}

// A corner "v", "v/t", "v//n" or "v/t/n": the vertex number, negative ones counting back from the last vertex.
bool parseCorner(std::string_view word, size_t vertexCount, size_t& index)
{
    // Without a slash, find gives npos and substr keeps the whole word. What follows the first
    // slash is not checked.
    const std::string_view number = word.substr(0, word.find('/'));
    long long value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size()) return false;
    const long long count = static_cast<long long>(vertexCount);
    // With 8 vertices read so far, "1" gives index 0, "8" and "-1" give 7 and "-8" gives 0; "0",
    // "9" and "-9" are refused.
    if (value > 0 && value <= count) index = size_t(value - 1);
    else if (value < 0 && -value <= count) index = size_t(count + value);
    else return false;
    return true;
}

// Corners are turned into points as soon as their face is read, so a face can use only vertices
// from lines above it. The vertex list spans all objects, as OBJ numbering does. On a format error
// `bodies` is left partly filled.
ObjResult readObj(std::istream& in, std::vector<PolygonBody>& bodies)
{
    std::vector<gp_Pnt> vertices;
    std::string text;
    // One body exists from the start, so faces that come before any "o" line have a place and
    // back() is valid throughout.
    bodies.assign(1, PolygonBody{});
    while (std::getline(in, text)) {
        std::string_view line = trimmed(text);
        if (line.empty() || line.front() == '#') continue;
        const std::string_view keyword = nextWord(line);
        if (keyword == "v") {
            double xyz[3];
            // Just three numbers are taken; further ones on the line, such as a weight or a
            // colour, are ignored.
            for (double& value : xyz)
                if (!parseNumber(nextWord(line), value)) return ObjResult::format;
            vertices.emplace_back(xyz[0], xyz[1], xyz[2]);
        } else if (keyword == "f") {
            std::vector<gp_Pnt> polygon;
            for (std::string_view word = nextWord(line); !word.empty(); word = nextWord(line)) {
                size_t index = 0;
                if (!parseCorner(word, vertices.size(), index)) return ObjResult::format;
                polygon.push_back(vertices[index]);
            }
            if (polygon.size() < 3) return ObjResult::format;
            bodies.back().polygons.push_back(std::move(polygon));
        } else if (keyword == "o") {
            // A new body starts only when the last one has faces, so repeated "o" lines open no
            // empty bodies. An "o" at the end of the file can still leave one, which
            // makePolygonModel drops.
            if (!bodies.back().polygons.empty()) bodies.emplace_back();
        }
        // Texture corners, normals, groups, smoothing and materials say nothing about the shape.
    }
    // A file without faces passes here; buildModel then raises the error for it.
    return ObjResult::ok;
}

// Appends `runs` runs of points to `to`: run r has counts[run] points from xyz at `point`; both positions move on.
// False for a negative count.
bool takeRuns(int runs, const int* counts, const double* xyz, size_t& run, size_t& point,
              std::vector<std::vector<gp_Pnt>>& to)
{
    // The positions are the caller's, so the next body goes on where this one stopped. With counts
    // 4 and 3, the second run starts at point 4, which is xyz[12].
    for (int r = 0; r < runs; ++r, ++run) {
        const int count = counts[run];
        if (count < 0) return false;
        std::vector<gp_Pnt>& points = to.emplace_back();
        for (int c = 0; c < count; ++c, ++point)
            points.emplace_back(xyz[3 * point], xyz[3 * point + 1], xyz[3 * point + 2]);
    }
    return true;
}

// The model of the bodies into *model; 3359 when none of them gives a shell.
void buildModel(const std::vector<PolygonBody>& bodies, int* model)
{
    const int made = makePolygonModel(bodies);
    if (made == 0) raiseError(kErrObjNoFaces);
    else *model = made;
}

}  // namespace

extern "C" {

void ifaRead(const char* path, int* model)
try {
    // Cleared before anything can fail, so the early returns below leave no stale number with the
    // caller.
    clearOut(model);
    if (!given(path, model)) return;
    std::string text;
    if (!*path || AfxReadRegularFile(path, text) != 0) {
        raiseError(kErrObjCannotOpen);
        return;
    }
    std::istringstream in(std::move(text));
    std::vector<PolygonBody> bodies;
    if (readObj(in, bodies) != ObjResult::ok) {
        raiseError(kErrObjFormat);
        return;
    }
    buildModel(bodies, model);
} catch (...) {
    kit::failed();
}

void ifaPolygonModel(int nBodies, const int* faceCounts, const int* cornerCounts, const double* xyz,
                     const int* wireCounts, const int* pointCounts, const double* wireXyz, int* model)
try {
    clearOut(model);
    if (!given(model)) return;
    if (nBodies < 0) {
        raiseError(kErrOutOfRange);
        return;
    }
    // With no bodies at all the counts may be null; the call then ends in buildModel with the
    // no-faces error.
    if (nBodies > 0 && !faceCounts) {
        raiseError(kErrNullArgument);
        return;
    }
    std::vector<PolygonBody> bodies(static_cast<size_t>(nBodies));
    // Four positions that run on through all bodies: polygon and wire index the count arrays,
    // corner and point the coordinates.
    size_t polygon = 0, corner = 0, wire = 0, point = 0;
    for (PolygonBody& body : bodies) {
        const int b = int(&body - bodies.data());
        const int faces = faceCounts[b];
        // A null wireCounts means that no body has polylines.
        const int wires = wireCounts ? wireCounts[b] : 0;
        if (faces < 0 || wires < 0) {
            raiseError(kErrOutOfRange);
            return;
        }
        // Arrays are required only once a body has a count above zero that needs them, so a caller
        // with faces alone can pass null for all wire arrays.
        if ((faces > 0 && (!cornerCounts || !xyz)) || (wires > 0 && (!pointCounts || !wireXyz))) {
            raiseError(kErrNullArgument);
            return;
        }
        if (!takeRuns(faces, cornerCounts, xyz, polygon, corner, body.polygons) ||
            !takeRuns(wires, pointCounts, wireXyz, wire, point, body.polylines)) {
            raiseError(kErrOutOfRange);
            return;
        }
    }
    buildModel(bodies, model);
} catch (...) {
    kit::failed();
}

}  // extern "C"
