// The kernel word "$Sc2DPro": the profile of the active 2D view (its entities, plane and reference point) becomes
// wire bodies of the current model, one body for each drawing layer met, on a frame of the chosen plane moved so
// that the reference point lies at the origin. Failures only set the kernel's error word: 0xA0C without a
// current body, 0xF25 without an active 2D view.
#pragma once

#include "2D/CDR2D_Entity.h"

// The kernel callback; always 0.
int Sc2DProCommand(int inputCount, void* args);

// Registers the word with the kernel (no argument template); 0 when registered.
int DefineProfileWord();

// The error numbers the word raises.
constexpr int kProfileNoBody = 0xA0C;
constexpr int kProfileNoView = 0xF25;

// The bodies made for the layers of the entities, on the current frame of the current model; the frames each
// layer's curves went on are deleted afterwards. Plane 2: (1, 0, 0) and (0, 0, 1); 1: (0, 1, 0) and (0, 0, 1);
// any other: (1, 0, 0) and (0, 1, 0). Returns the bodies made, in the order of their layers' first entities.
std::vector<int> BuildProfileBodies(const CDR2D_EntityList& entities, int plane, double x, double y);
