// Variable-part programs: command text that rebuilds a frame's body relative to whatever frame it is run on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The program of the body that owns the frame: a new body on a new frame placed on the frame the program runs
// from, then the body's shells as a shape set in the saved frame's coordinates. Empty with the error raised for a
// dead frame (2002) or one without a body (2003).
std::string partProgram(int frame);

// Adds the shells of a shape set, base64 text as partProgram writes it, to the current body; the shapes are taken
// in the current frame's coordinates. The new shells' numbers; empty with the error raised for text that is no
// shape set (3806) or no current body (2003).
std::vector<int> addShellSet(std::string_view base64);

}  // namespace kit
