// What the profile commands check of a picked profile before they ask for more.
#pragma once

// Every vertex of the shell with fewer than two edges is marked through the kit's temporary drawing
// (channel 768); false when there is one. A shell without vertices passes.
bool IsProfileClosed(int body, int shell);

// False when two faces of the surface shell that both have surfaces meet at an edge that is not smooth.
bool IsSurfaceSmooth(int body, int shell);
