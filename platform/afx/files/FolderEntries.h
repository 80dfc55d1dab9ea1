// Folder work as the catalogue and the part commands need it on Linux: a folder's entries in name
// order without regard to case (the system returns them in no order), files copied over existing
// ones, moves that cross file systems done as a copy and a delete, and symbolic links told apart
// from what they point at. Paths take "/" and "\" as separators.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <functional>
#include <vector>

struct FolderEntry {
    CString name;
    bool folder = false;   // a folder itself, never a link to one
    bool link = false;     // a symbolic link, whatever it points at
};

// The path with every "\" turned into "/".
CString ToSlashPath(const char* path);

// The entries of the folder (neither "." nor ".."), hidden ones left out, ordered by name with ASCII
// letters compared without case (an exact comparison breaks ties); empty when it cannot be read. With wanted,
// only the entries whose names it takes, the others never looked at.
std::vector<FolderEntry> ListFolder(const char* folder, const std::function<bool(const CString& name)>& wanted = {});
// The folders among those entries (links to folders left out), in the same order; the other entries are never
// looked at.
std::vector<FolderEntry> ListSubfolders(const char* folder);

// Whether something (a link too, even a dangling one) lies at the path.
BOOL PathExists(const char* path);
// Whether a file or folder lies at the path once its links are followed: a dangling link leads nowhere.
BOOL PathLeadsToEntry(const char* path);
BOOL IsFolderPath(const char* path);   // a folder, not a link to one

// Copies a file, replacing a target file. FALSE when the source is no file or the copy fails.
BOOL CopyFileOver(const char* from, const char* to);
// Moves a file or folder to a path where nothing lies yet; across file systems the tree is copied
// and the source removed. FALSE when the target exists or the move fails (a failed copy across file
// systems removes what it made).
BOOL MoveFileOrFolder(const char* from, const char* to);
// Removes a file or a symbolic link (never what the link points at), or an empty folder.
BOOL RemovePath(const char* path);
// Creates the folder and its missing parents; TRUE when it exists afterwards.
BOOL CreateFolder(const char* path);
