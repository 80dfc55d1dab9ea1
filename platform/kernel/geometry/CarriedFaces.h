// Faces carried by surface records. A record the kit makes from a model face (raLSurfSet, rbLSurface) keeps that
// face through its kit words, so that tessellation meshes the face itself instead of rebuilding it from the record.
// Word 0 holds the number of an entry in a table of the kit's (0: none), word 1 its complement. The entry remembers
// what the record described when the face was attached (kind, orientation, data and boundary); a record whose
// description has changed since, by its caller's edits or by a copy without boundary, no longer uses the face.
#pragma once

#include <cstddef>

#include <TopoDS_Face.hxx>

#include "KitGeometry.h"

namespace kit {

// Attaches face, the face s was made from, to s (any face s carried before is dropped).
void carryFace(dbSurface* s, const TopoDS_Face& face);
// The face s carries, or a null face when it carries none or no longer describes it.
TopoDS_Face carriedFace(const dbSurface* s);
// Gives dst an entry of its own for the face src carries, or none when src carries none; dst's kit words are
// overwritten, not dropped.
void copyCarriedFace(const dbSurface* src, dbSurface* dst);
// Drops the face s carries and clears its kit words.
void dropCarriedFace(dbSurface* s);
// The number of faces carried by records not yet freed.
size_t carriedFaceCount();

}  // namespace kit
