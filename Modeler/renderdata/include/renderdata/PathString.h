// CPathString: the path of an image a render property refers to, kept twice: relative to a base folder
// (the user data folder) and in full. A path inside the base folder is stored relative to it and rebuilt
// from the base folder in force when it is read again, so documents and catalogue items survive a move of
// the data folder; a path outside it is stored and restored in full.
//
// A path lies inside the base folder when it starts with the folder's whole name, compared case-sensitively
// as the file system does: "/d/Data" holds "/d/Data/x" but neither "/d/data/x" nor "/d/DataOld/x". An
// empty base folder holds nothing; an empty path is no path in either form. Stored paths are read with "\" or
// "/" between folders.
#pragma once

#include "AfxString.h"
#include "Object.h"

class CArchive;

class CPathString : public CObject {
    DECLARE_SERIAL(CPathString)
public:
    enum Mode { kRelative = 0, kFull = 1 };

    CPathString() = default;
    CPathString(const CPathString& other) : CObject() { *this = other; }
    CPathString& operator=(const CPathString& other);

    void SetBaseFolder(const CString& folder) { m_baseFolder = folder; }
    // The mode alone, as an item file's "is-fullpath" line gives it before the path.
    void SetMode(int mode) { m_mode = mode; }
    // Mode 0 and the relative path, then BuildFullPath.
    void SetRelativePath(const CString& path);
    // Mode 1 and the full path, then MakeRelative.
    void SetFullPath(const CString& path);
    // In mode 0: the base folder (given a final "/" when it lacks one) joined with the relative path; mode 1.
    int BuildFullPath();
    // In mode 1: the relative form and mode 0 when the full path lies inside the base folder (1); else the
    // relative path emptied and mode 1 kept (0).
    int MakeRelative();

    const CString& GetRelativePath() const { return m_relativePath; }
    const CString& GetFullPath() const { return m_fullPath; }
    const CString& GetBaseFolder() const { return m_baseFolder; }
    int GetMode() const { return m_mode; }
    // The full path's extension with its dot, or empty.
    CString GetExtension() const;

    // The mode, the base folder and both paths equal, byte for byte.
    bool operator==(const CPathString& other) const;
    bool operator!=(const CPathString& other) const { return !(*this == other); }

    // Mode, full path, relative path. Storing makes the path relative first; loading rebuilds the full path
    // from the base folder in force.
    void Serialize(CArchive& ar) override;

private:
    int m_mode = kRelative;
    CString m_baseFolder;
    CString m_relativePath;
    CString m_fullPath;
};
