// What the model, frame, body and conversion words share: the parts of registerModelWords and the helpers that
// turn values into kit arguments and kit answers into values. Coordinates in values are those of the current
// coordinate mode, as the kit's C functions take and give them.
#pragma once

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "language/Interpreter.h"
#include "language/Value.h"

class gp_Pnt;
class gp_Vec;

namespace kit::lang {

void registerFrameWords(Interpreter& interpreter);          // FrameWords.cpp
void registerBodyWords(Interpreter& interpreter);           // BodyWords.cpp
void registerConversionWords(Interpreter& interpreter);     // ConversionWords.cpp
void registerGeometryValueWords(Interpreter& interpreter);  // GeometryValueWords.cpp
void registerGuideWords(Interpreter& interpreter);          // GuideWords.cpp
void registerBoundaryWords(Interpreter& interpreter);       // BoundaryWords.cpp
void registerTransferWords(Interpreter& interpreter);       // TransferWords.cpp
void registerEditWords(Interpreter& interpreter);           // EditWords.cpp
void registerShellWords(Interpreter& interpreter);          // shells/ShellWords.cpp

using Vec3 = std::array<double, 3>;

// Radians in a degree: angle inputs are given in degrees.
inline constexpr double kDegree = M_PI / 180.0;

// Done with the value as the word's result, or Failed without a result when the kit raised an error.
inline Outcome giveUnlessKitFailed(WordCall& call, Value value)
{
    if (kitFailed())
        return Outcome::Failed;
    call.result(std::move(value));
    return Outcome::Done;
}

// Coord, Vector, UnitVector: the three numbers; Line: its first (0) or second (1) point; Plane: origin (0),
// normal (1), x axis (2).
inline Vec3 part(const Value& v, int index = 0)
{
    return {v.geometry[index * 3], v.geometry[index * 3 + 1], v.geometry[index * 3 + 2]};
}

inline Value vectorValue(Kind kind, const Vec3& v)
{
    return Value::ofVector(kind, v.data());
}

inline Value lineValue(const Vec3& from, const Vec3& to)
{
    Value v;
    v.kind = Kind::Line;
    for (int i = 0; i < 3; ++i) {
        v.geometry[i] = from[i];
        v.geometry[3 + i] = to[i];
    }
    return v;
}

inline Value planeValue(const Vec3& origin, const Vec3& normal, const Vec3& xAxis)
{
    Value v;
    v.kind = Kind::Plane;
    for (int i = 0; i < 3; ++i) {
        v.geometry[i] = origin[i];
        v.geometry[3 + i] = normal[i];
        v.geometry[6 + i] = xAxis[i];
    }
    return v;
}

// The plane through the origin normal to the direction; its x axis is one Open CASCADE picks across the normal.
Value planeAcross(const Vec3& origin, const Vec3& normal);

// A shell value of the current model; the number of the shell that now holds the loop a shell was named by.
Value shellValue(int body, int shell);
int shellHolding(int body, int loop);

// Element values of the current model.
Value currentElement(Kind kind, int body, int entity = 0, int sub = 0);
// A list of element values of one body of the current model.
Value elementList(Kind kind, int body, const std::vector<int>& entities);
// The numbers of a kit array, which is freed. The count is read after the array is made, so a call can pass the
// count the same call fills: takeKitArray(rbBShell(body, &n), n).
std::vector<int> takeKitArray(int* array, const int& count);
// A point or vector held in model coordinates, in the coordinates of the current mode.
Vec3 outputOf(const gp_Pnt& p);
Vec3 outputOf(const gp_Vec& v);

}  // namespace kit::lang
