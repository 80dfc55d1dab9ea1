// Variable-part programs: command text that rebuilds a frame's body relative to whatever frame it is run on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The program of the body that owns the frame: the body whole (shells, frames, roles, attributes, guides) as a
// model record, which the program puts on the frame it runs from as the saved frame stood to the body. Empty with the
// error raised for a dead frame (2002), one without a body (2003) or a body the model file cannot hold (3800).
std::string partProgram(int frame);

// Adds the body of a model record, base64 text as partProgram writes it, to the current model, moved from the
// record's current frame onto the current frame. The new body's number; 0 with the error raised for text that is no
// record (3802), a broken one (3800) or shapes that do not move.
int addBodyRecord(std::string_view base64);

// Adds the shells of a shape set, the base64 text of the programs written before records, to the current body; the
// shapes are taken in the current frame's coordinates. The new shells' numbers; empty with the error raised for text that is no
// shape set (3806) or no current body (2003).
std::vector<int> addShellSet(std::string_view base64);

}  // namespace kit
