// What the profile commands check of a picked profile before they ask for more.
#pragma once

// Every vertex of the shell with fewer than two edges is marked through the kit's temporary drawing
// (channel 768); false when there is one. A shell without vertices passes.
bool IsProfileClosed(int body, int shell);

// Whether the wire shell is one simple chain: it has loops, and each of its vertices has one or two edges.
bool IsSimpleChain(int body, int shell);

// False when two faces of the surface shell that both have surfaces meet at an edge that is not smooth.
bool IsSurfaceSmooth(int body, int shell);

// The front and back loops of a profile shell and the front loop's normal, turned to the reference side: the
// kit's normal of the shell's own loop, oriented by the Z, X and Y axes. Loops facing away from it are the back
// loop, the first of the others the front. A closed wire has one loop, lying on both sides: it is front and back
// at once. found is false for a shell without loops or without a loop facing the reference side.
struct ProfileLoops {
    bool found = false;
    int front = 0;
    int back = 0;
    double normal[3] = {};
};
ProfileLoops FindProfileLoops(int body, int shell);
