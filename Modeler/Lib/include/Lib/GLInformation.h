// The information list of a viewport's rendering context: what its driver reports and the buffers the
// context has, one line each.
#pragma once

#include "AfxString.h"

#include <vector>

class CGLViewport;

// With the viewport's context made current for the query and released afterwards: "OpenGL Information",
// the vendor, renderer, version and extensions, the aux buffer, depth and stencil bit counts, the
// accumulation bits when the context has any, and an empty line. Only the heading when the context
// cannot be made current.
std::vector<CString> DescribeGLContext(CGLViewport& view);
