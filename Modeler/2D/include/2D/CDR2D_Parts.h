// CDR2D_Parts: a 2D part, a piece of drawing saved on its own so that it can be placed into other drawings: a
// drawing store holding entities relative to a base point, the layers they use and a thumbnail, with a few
// fields of its own. It is filled from a selection of a drawing and written to a parts file, or read from one.
//
// The parts file is a plain file: the 11-byte magic "QDP.VANTREL", then the record stream of the drawing file
// with a version record of its own (shorts 1288, 8, 1540, 0) and the parts information (record 7) in place of
// records 2 and 3: records 1, 7, 5 (entities), 6 (a 320 × 240 thumbnail), 4 (layers) and the end record.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/DrawingFile.h"

#include <memory>
#include <vector>

class CBitmap;
class CDR2D_DisplayPrim;

const char* GetQdpMagic();
int GetQdpMagicLength();

class CDR2D_Parts : public CDR2D_Kernel {
    DECLARE_SERIAL(CDR2D_Parts)

public:
    // Scale 1 : 1, paper 0 × 0, both dates and the creation date today; opens the first history step.
    CDR2D_Parts();
    // Closes the current history step.
    ~CDR2D_Parts() override;

    // Fills the part with deep copies of the selected entities (those whose group is not selected too)
    // moved by the negative base point; the sheet becomes the selection's box with a margin of 15% on each
    // side, and the base point its place relative to the sheet's lower left corner.
    void SetEntities(const std::vector<CDR2D_DisplayPrim*>& selection, Geo2dPoint basePoint);
    // Writes the parts file to the store's path name, replacing the file only once it is complete; the
    // renderer draws the thumbnail. The message names the file and what was left out (as in the drawing
    // file) or what went wrong.
    QdwWriteResult Save(const QdwThumbnailRenderer& renderThumbnail, CString& message);
    // Reads the parts file named by the store's path name into the empty part: its layers (draw and guide
    // layers to their lists), the parts information and the entities. FALSE with a message naming the file
    // when it cannot be opened, is no parts file or is damaged; the part is then unchanged. The path name
    // stored in the file is read and not used: the part keeps the path it was read from.
    BOOL Load(CString& error);
    // The thumbnail of the parts file named by the store's path name, fitted into width × height with white
    // as the key colour; null when the file cannot be opened, is no parts file or has no thumbnail. The parts
    // information is read into the part on the way; the archive's exceptions pass to the caller.
    std::unique_ptr<CBitmap> ReadPreview(int width, int height);

    CString m_strFirstText;
    CString m_strSecondText;
    CString m_strThirdText;
    int m_nPartPaperCode = 32;   // stored without the mapping of the drawing file
    int m_nPartOrientation = 0;
    int m_creationDate[3] = {0, 0, 0};
    Geo2dPoint m_basePoint;      // relative to the lower left corner of the part's sheet

private:
    // The fields of record 7.
    struct Info {
        CString texts[3];
        int numerator = 1;
        int denominator = 1;
        int paperCode = 32;
        int orientation = 0;
        double paperWidth = 0.0;
        double paperHeight = 0.0;
        int dates[3][3] = {};   // first, second, creation
    };

    BOOL ReadParts(CArchive& ar);
    void WriteInfo(CArchive& ar);
    // The record's fields, the stored path name read and passed over.
    static Info ReadInfo(CArchive& ar, const Info& initial);
    Info CurrentInfo() const;
    void ApplyInfo(const Info& info);
};
