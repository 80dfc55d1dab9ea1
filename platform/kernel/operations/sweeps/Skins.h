// Skins through sections, skins along trajectories, and ruled and blend surfaces between curves.
#pragma once

#include <vector>

#include <gp_Pnt.hxx>

namespace kit {

// A wire shell of the current model, and optionally the vertex where a closed section starts.
struct SectionRef {
    int body = 0;
    int shell = 0;
    int vertex = 0;
};

// How a skin ends at its first or last section: kEndCapped closes a closed section with a face, kEndOpen leaves it
// open.
enum SkinEnd : int { kEndCapped = 0, kEndOpen = 1 };

// The skin through the sections in order, ruled between them or smooth through them; a solid when every section is
// closed and both ends are capped, else a sheet. It takes the first section's place in its body, and sections of that
// body go into it. The skin's shell number, 0 with the kit's error (3163 fewer than two sections, 3161 closed and open
// sections mixed, 3150 a section that branches).
int skinSections(const std::vector<SectionRef>& sections, int startEnd, int endEnd, bool ruled);

// The sections (the first at the trajectory's start, the others where they stand along it) swept along the
// trajectory wire into a sheet, or a solid when they are closed. It takes the first section's place; 3164 when no
// section stands at the trajectory's start.
int skinAlongTrajectory(const std::vector<SectionRef>& sections, const SectionRef& trajectory);

// A chain of edges of one body: (edge, vertex) pairs, the vertex where the chain enters each edge.
struct ChainRef {
    int body = 0;
    std::vector<int> pairs;
};

// The chain of a wire shell as it runs; its pairs are empty with the kit's error.
ChainRef chainOfShell(int body, int shell);

// The ruled (straight from each point of the chain) or blend (leaving the chain across the faces beside it, smooth at
// the apex) sheet from the chain to the apex, joined to the sheet the chain bounds (a closed one closes it into a
// solid); a wire the chain uses up goes into it. The new sheet's shell number, 0 with the kit's error (2005 edges of a
// solid, 2009 the apex on the chain's vertices).
int surfaceToApex(const ChainRef& chain, const gp_Pnt& apex, bool blend);

// The ruled (straight between matching points) or blend (leaving each curve across the face beside it, tangent to
// that face) sheet between two chains, joined to the sheets the chains bound; wires that are used up go into it.
// The new sheet's shell number, 0 with the kit's error (3083 or 2438 one chain closed, the other open).
int surfaceBetween(const ChainRef& first, const ChainRef& second, bool blend);

}  // namespace kit
