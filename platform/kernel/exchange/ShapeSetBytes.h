// Shapes as the bytes of an Open CASCADE binary shape set (format 4, without triangulations; format 3 is read too).
//
// The shape set reader trusts its input: it allocates arrays of the sizes it reads, follows nested curves and
// locations without limit and reads header words into fixed buffers. So bytes are checked before they reach it:
// every section, count, index and nesting must be what the writer can make and fit the bytes there are.
#pragma once

#include <string>
#include <string_view>

#include <TopoDS_Shape.hxx>

namespace kit {

// The shape set of the shape and its sub-shapes; the shape is the set's last entry. Throws Standard_Failure for
// geometry the set cannot write.
std::string writeShapeSet(const TopoDS_Shape& shape);

// Whether the bytes are a shape set as writeShapeSet makes them, with a compound as the last entry and no more
// sub-shape occurrences under it than its size allows.
bool checkShapeSet(std::string_view bytes);

// The last entry of checked shape set bytes; a null shape when the bytes fail the check or the reader.
TopoDS_Shape readShapeSet(std::string_view bytes);

}  // namespace kit
