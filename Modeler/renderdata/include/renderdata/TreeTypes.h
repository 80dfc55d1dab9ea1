// The tree types of the renderer: a tree template's name registered with the picture the renderer stands
// upright in the scene. A type stays registered while the program runs.
#pragma once

#include "AfxString.h"
#include "lw/li.h"

// Registers the name with the picture through the image driver its ending names; 0 for another ending or a
// driver the renderer does not have. The driver used goes to driver when given.
int RegisterTreeType(const CString& name, const CString& picture, LtDriver* driver = nullptr);
// Registers the name unless it is registered already; the renderer's current driver is kept.
int EnsureTreeType(const CString& name, const CString& picture);
// Registers the name when needed and points the renderer's tree search at the picture.
int PrepareTreePreview(const CString& name, const CString& picture);
// The folder the renderer looks in for a tree picture that moved. 1.
int SetTreeTexturePath(const CString& path);
