// The test hook of the rendering kit: the calls made so far as text, the objects they made, a way to make
// a chosen call fail, and the kit's trace lines. Not part of the system's interface.
//
// Calls read as "Name(arguments) -> result", arguments separated by commas: views are V<n>, primitives
// P<n>, references and lists R<n>, shaders S<n>, shader lists L<n>, materials M<n>, drivers D<n>, files
// F<n>, images I<n>, numbered per kind in the order they were made; a null handle is 0, one of another
// kind "?"; floats print with %g, triples as [x y z], flags and ids in hexadecimal, values as their type
// and value ("colour [1 0 0]", "int 4", "string \"x\"").
#pragma once

#include <string>
#include <vector>

#include "lw/li.h"

struct LiRecordedPrimitive {
    int kind = 0;                       // 1 triangle, 2 strip, 0 another shape
    std::vector<float> positions;       // three floats a vertex
    std::vector<float> normals;
    std::vector<LtPrimitive> parts;     // an instance's or group's primitives, in list order
    LtMaterial material = nullptr;
    LtShader textureSpace = nullptr;
    int sides = 0;
};

// Stops the kit (freeing every object), forgets the calls, planned failures and traces, and records
// every call from now on.
void LiRecorderReset();
const std::vector<std::string>& LiRecorderCalls();
// Forgets the calls recorded so far; the objects stay.
void LiRecorderClearCalls();
// The recorded calls whose text starts with the prefix.
std::vector<std::string> LiRecorderCallsStartingWith(const std::string& prefix);
// The nth call (1 = the next) of the named function from now on returns its failure value.
void LiRecorderFailCall(const std::string& function, int nth);
// What the kit traced (missing pictures and the like) since the reset.
const std::vector<std::string>& LiRecorderTraces();
// A primitive made since the reset that is live or still held by a list or instance, or null. The record
// is valid until the next call of this function for the same primitive.
const LiRecordedPrimitive* LiRecorderPrimitive(LtPrimitive primitive);
// The primitives a live reference or list refers to, in order.
std::vector<LtPrimitive> LiRecorderListed(LtPrimRef list);
// Primitives not yet destroyed.
int LiRecorderLivePrimitiveCount();
