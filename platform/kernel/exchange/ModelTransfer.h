// Copies of bodies between models inside the kit.
#pragma once

namespace kit {

struct Model;

// A new body of the target holding a copy of the source's live body and the frames it owns, the copy of its first
// frame first; the new body's number. The copy's roles name no literal of the target's commands.
int copyBodyInto(const Model& source, int sourceBody, Model& target);

}  // namespace kit
