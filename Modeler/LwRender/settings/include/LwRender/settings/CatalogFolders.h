// The render catalogue's folders as the browser walks them: below a kind folder every leaf folder is a
// group, named by the titles of the folders down to it joined by "-"; in a group every ".mat" file
// (its extension compared without case) is an item. Entries come in name order ignoring case, links
// are never followed, and names copied from elsewhere in CP932 are read as CP932 (shown in UTF-8,
// opened by their own bytes); names that are neither are skipped.
#pragma once

#include "AfxString.h"

#include <vector>

struct CatalogGroup {
    CString name;     // e.g. "空-晴れ"
    CString folder;   // the leaf's own path, ending in "/"

    // The folder without its trailing separator, and its last part alone.
    CString Folder() const { return folder.Left(int(folder.size()) - 1); }
    CString LeafName() const;
};

struct CatalogItem {
    CString title;    // the file's title as shown
    CString base;     // the folder and the file's title as stored, without the extension
};

// The text after the last dot is no part of a title.
CString CatalogFileTitle(const CString& name);
std::vector<CatalogGroup> ListCatalogGroups(const CString& kindFolder);
std::vector<CatalogItem> ListCatalogItems(const CString& groupFolder);
// The picture kinds an item keeps under their own ending; its picture of any other kind ends in ".bmp".
inline constexpr const char* kCatalogPictureEndings[] = {".jpg", ".png", ".tif"};
// The item's picture: base + the first of those endings whose file exists, else base + ".bmp".
CString CatalogPicturePath(const CString& base);

// Copies the file as a whole: into a temporary file beside the target, then renamed over it, so that
// the target is either the old file or the whole new one. FALSE with errno set when it fails.
bool CopyFileWhole(const CString& from, const CString& to);
