// Sheets from wires and loops: a closed planar wire filled with a face, loops given surfaces of their own.
#pragma once

namespace kit {

struct Body;

// The closed planar wire of the loop becomes a sheet of one face on the wire's own edges, the wire's loop its free
// boundary; with holes, the body's other closed wires lying inside it in its plane become the face's holes. The face
// is of class 4 with surface, else 3. A face, or the boundary of a sheet of one face, is a sheet already. Returns the
// face's loop, 0 with the kit's error: 2738 a wire out of plane, 2739 an open, branching or crossing wire.
int makeLamina(int body, int loop, bool holes, bool surface);

// Gives the loop a surface of its own and returns the face's loop: a face of class 3 becomes class 4; a closed wire
// is filled with a face (a plane, else a surface through its edges); a free boundary of a sheet is filled with a
// face that joins the sheet, which becomes a solid when it closes. A face with its surface is left as it is. 0 with
// the kit's error.
int addSurface(int body, int loop);

// The loop itself while it lives; for the loop of a closed wire that was filled into a face and is gone since, the
// face made of it when that face lives (the wire's other side); otherwise 0 with the kit's error.
int sideOfWire(int body, int loop);

// Whether the loop is the face of a sheet of one face that a closed wire was filled into.
bool isLamina(const Body& body, int loop);

// Whether the loop is a live face of a solid shell.
bool isFaceOfSolid(int body, int loop);

}  // namespace kit
