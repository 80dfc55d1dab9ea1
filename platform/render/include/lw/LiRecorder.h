// The test hook of the rendering layer: the calls made so far as text, the objects they made, a way to make
// a chosen call fail, and handles of materials and texture spaces for callers to pass. Not part of the
// system's interface.
//
// Calls read as "Name(arguments) -> result": primitives are P<n>, references and lists R<n>, materials M<n>,
// shaders S<n>, numbered per kind in the order they were made; a null handle is 0; floats print with %g.
#pragma once

#include <string>
#include <vector>

#include "lw/li.h"

struct LiRecordedPrimitive {
    int kind = 0;                       // 1 triangle, 2 strip, 0 instance
    std::vector<float> positions;       // three floats a vertex
    std::vector<float> normals;
    std::vector<LtPrimitive> parts;     // an instance's primitives, in list order
    LtMaterial material = nullptr;
    LtShader textureSpace = nullptr;
    int sides = 0;
};

// Frees every object and forgets the calls and the planned failures.
void LiRecorderReset();
const std::vector<std::string>& LiRecorderCalls();
// The recorded calls whose text starts with the prefix.
std::vector<std::string> LiRecorderCallsStartingWith(const std::string& prefix);
// The nth call (1 = the next) of the named function from now on returns its failure value.
void LiRecorderFailCall(const std::string& function, int nth);
// A live primitive (destroyed ones too while a list still holds them), or null.
const LiRecordedPrimitive* LiRecorderPrimitive(LtPrimitive primitive);
// The primitives a live reference or list refers to, in order.
std::vector<LtPrimitive> LiRecorderListed(LtPrimRef list);
// Primitives not yet destroyed.
int LiRecorderLivePrimitiveCount();
LtMaterial LiRecorderMakeMaterial();
LtShader LiRecorderMakeShader();
