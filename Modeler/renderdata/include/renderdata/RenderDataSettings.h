// What the render data reads of the application's settings: the user data folder (g_strDataFolder) under
// which the render catalogue lies and against which item, tree and image paths are kept relative, the names
// of the material and texture folders below it, the two values of the render options that backgrounds use,
// and the anti-aliasing values the render bridge copies. The application keeps them in step with its
// settings; the values below stand until it does.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

// The user data folder; paths are joined to it with "/" whether or not it ends with one.
extern CString g_strDataFolder;

struct CRenderDataSettings {
    CString materialFolder = "Material";   // old documents' materials
    CString textureFolder = "Texture";     // old documents' texture images
    COLORREF backgroundColour = 0;         // the plain colour of backgrounds of type NONE
    int fixedReflection = 0;               // 1: every background reflects the grey gradient
    int antialias = 0;                     // renders take several samples a pixel
    int antialiasSamples = 3;              // the samples a pixel when they do
};

extern CRenderDataSettings g_renderDataSettings;

// Catalogue kind folders.
inline constexpr const char* kCatalogColour = "模様・色";
inline constexpr const char* kCatalogReflectance = "反射";
inline constexpr const char* kCatalogTextureSpace = "ﾏｯﾋﾟﾝｸﾞ方法";
inline constexpr const char* kCatalogBump = "凹凸";
inline constexpr const char* kCatalogTransparency = "透過";
inline constexpr const char* kCatalogDecal = "ﾃﾞｶｰﾙ";
inline constexpr const char* kCatalogEnvironment = "環境";
inline constexpr const char* kCatalogBackground = "背景";
inline constexpr const char* kCatalogForeground = "前景";
inline constexpr const char* kCatalogLight = "光源";
inline constexpr const char* kCatalogLightSet = "光源セット";
inline constexpr const char* kCatalogTree = "樹木";
inline constexpr const char* kCatalogMaterial = "質感";

// folder + "/" + name, with one separator between them; an empty folder gives the name.
CString JoinPath(const CString& folder, const CString& name);
// The data folder's "Catalog" folder with the kind folder below it.
CString CatalogKindFolder(const char* kind);
// Separators of a stored path as this system writes them: every "\" becomes "/".
CString StoredPath(const CString& path);
