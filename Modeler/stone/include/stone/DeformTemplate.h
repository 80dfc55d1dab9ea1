// The deformed-part template: named dimensions between two loops of the template model, each with the
// moves of shells and loops that change it, read from the template text (".STR", CP932) beside the
// template's model (".WJL"), description (".TXT") and picture (".BMP").
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Lib/IdArray.h"

#include <memory>
#include <vector>

// One move of a function: the shells and loops moved along the direction by the magnification times the
// change of the dimension. Type 1 is a move ("移動"); another word reads as 0.
class CDeformCommand {
public:
    // Type, references in order, direction and magnification within dbEps.
    bool IsEqual(const CDeformCommand& other) const;

    int m_nType = 0;
    CIdArray m_aShells;
    CIdArray m_aLoops;
    double m_vDirection[3] = {0.0, 0.0, 0.0};
    double m_dMagnification = 0.0;
};

// A named dimension: the two loops it is measured between, its comment (lines ended by CR LF) and its moves.
class CDeformFunction {
public:
    CDeformFunction() = default;
    // A deep copy: every command copied.
    CDeformFunction(const CDeformFunction& other);
    CDeformFunction& operator=(const CDeformFunction& other);
    // Name and comment byte for byte, the dimension references and the commands in order.
    bool IsEqual(const CDeformFunction& other) const;

    CString m_strName;
    CIdArray m_aDimension;
    CString m_strComment;
    std::vector<std::unique_ptr<CDeformCommand>> m_aCommands;
};

class CDeformTemplate {
public:
    // Empties the title, the paths and the functions.
    void Clear();
    // The title and the four paths from the path of any of the four files.
    void SetPaths(const CString& path);
    // Appends the functions of the ".STR" file; 0 when the path is empty or the file cannot be opened (a path
    // that names no regular file is not opened).
    int LoadTemplate();
    // Each replaces its file (CP932, CR LF); 1, or 0 when the path is empty or the file cannot be made.
    // The ".STR" holds the functions and their move commands; other commands are left out.
    int SaveTemplate() const;
    // The ".TXT": the description's lines, trailing blanks taken off.
    int SaveText() const;
    // The description from the ".TXT", each line followed by CR LF; 0 as LoadTemplate gives it.
    int LoadText();
    // The picture block: the BMP file and information headers at 0 and 14, the rows from byte 58, as
    // many as the information header names. The ".BMP" is the headers (pixel offset 54) and those rows,
    // cut at the block's end; 0 also without a block.
    void SetBitmap(std::vector<BYTE> block) { m_aBitmap = std::move(block); }
    int SaveBitmap() const;

    CString m_strTitle;
    CString m_strStrPath;
    CString m_strTxtPath;
    CString m_strBmpPath;
    CString m_strModelPath;
    std::vector<std::unique_ptr<CDeformFunction>> m_aFunctions;
    // The description, lines separated by CR LF.
    CString m_strText;
    std::vector<BYTE> m_aBitmap;
};

// A reference line as the template writes it ("ループ12-3", "シェル12-3"): the body is the number that starts
// at the line's first digit, the entity the number after the first "-"; the word in front is not read.
CId ReadTemplateReference(const CString& line);
