// The drawing file: the 11-byte magic "QDW.VANTREL" followed by a record stream holding the
// version (1), the drawing information (2), the revision and attribute text (3), a thumbnail (6),
// the layer table (4), the entity block (5) and the end record. The 2D document keeps it in the
// stream "Contents" of a compound file (followed there by the framework's OLE item list, a 32-bit
// count 0 for an ordinary drawing) or as a plain file; both forms are read.
//
// Reading never half-loads: the file is read into a fresh store, and only a complete stream is
// carried over into the drawing (in insert mode only its entities, onto the drawing's draw layer 0;
// the drawing keeps its information, layers, revisions and attributes). A damaged stream throws the framework's archive
// exception and leaves the drawing as it was.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "2D/CDR2D_Entity.h"

#include <functional>
#include <memory>
#include <vector>

class CArchive;
class CDR2D_Group;
class CDR2D_Kernel;
class CDR2D_Layer;
class CFile;

const char* GetQdwMagic();
int GetQdwMagicLength();

// Renders the drawing into a 24-bit picture of width x height pixels: rows bottom-up, 3 bytes a
// pixel, width x height x 3 bytes in all; a portrait request (width below height) comes turned a
// quarter turn clockwise, height wide and width high. Empty when it cannot (no 2D view), and the
// thumbnail record is then written empty.
using QdwThumbnailRenderer = std::function<std::vector<BYTE>(int width, int height)>;

// Writes the drawing (storing archive) as far as the file can hold it (EntitiesLeftOutOfQdw lists what it
// leaves out), or reads one (loading archive). Loading answers FALSE
// and changes nothing when the file does not begin with the magic; it throws CArchiveException
// (or the file's CFileException) for a damaged stream. The archive must lie on a seekable file
// whose drawing data begin at its start.
BOOL SerializeQdw(CDR2D_Kernel& kernel, CArchive& ar, const QdwThumbnailRenderer& renderThumbnail = {});

// Today's local date: year, month, day.
void GetLocalDate(int date[3]);

// The entities of the store that a write leaves out: points, which the file holds nowhere; solids and dots
// outside the annotations (dimensions, leaders, balloons), which write them as their own marks; dimensions
// whose record cannot carry them (chains without linear members that all have texts), and the members of
// such composites; and entities on a layer the store does not hold, which a read would drop.
CDR2D_EntityList EntitiesLeftOutOfQdw(const CDR2D_Kernel& kernel);
// The kinds of the entities with their counts, in order of first appearance: "グループ 1、線分 2".
CString DescribeEntityKinds(const CDR2D_EntityList& entities);

// ---- parts of the writer, shared with the parts file

// Records 2 (drawing information, with today's local date as the save date) and 3.
void WriteDrawingInfo(CDR2D_Kernel& kernel, CArchive& ar);
// "改訂=" and the revisions numbered "%02d", separated by CR and ended by LF; then "key=value" LF
// for each attribute.
CString BuildInfoText(CDR2D_Kernel& kernel);
// Record 6: a 320 x 240 picture after a 40-byte bitmap info header, the sheet drawn 240 x 320 and
// turned clockwise for paper taller than wide.
void WriteThumbnail(CDR2D_Kernel& kernel, CArchive& ar, const QdwThumbnailRenderer& renderThumbnail);
// Record 6 of the picture rendered at the size given (stored turned when portrait).
void WriteThumbnailOfSize(CArchive& ar, const QdwThumbnailRenderer& renderThumbnail, int width, int height);
// Record 4: the layer count, then a sub-record 17 for each draw layer and then each guide layer.
void WriteLayers(CDR2D_Kernel& kernel, CArchive& ar);
// Record 5: the top-level entity records, then the total number of entities in the store.
void WriteEntityBlock(CDR2D_Kernel& kernel, CArchive& ar);
// The count of the entities of the list whose owner group is pOwner and whose kind has a record
// type, then their records in list order.
void WriteEntityRecords(CDR2D_Kernel& kernel, CArchive& ar, const CDR2D_EntityList& entities,
                        const CDR2D_Group* pOwner);

// ---- parts of the readers, shared with the parts file and the previews

// The shared read buffer of the record stream in seeking mode, for the length of one stream read.
class RecordReadBuffer {
public:
    RecordReadBuffer();
    ~RecordReadBuffer();
    RecordReadBuffer(const RecordReadBuffer&) = delete;
    RecordReadBuffer& operator=(const RecordReadBuffer&) = delete;
};

// Whether the archive's file begins with the magic; the file is left at its start.
BOOL ArchiveBeginsWith(CArchive& ar, const char* magic, int length);
// The body of record 2 into the store's title, scale, paper and dates.
void ReadDrawingInfo(CArchive& ar, CDR2D_Kernel& kernel);
// The body of record 4: new layers, each taking the store's scale when it has none of its own.
std::vector<std::unique_ptr<CDR2D_Layer>> ReadLayerRecords(CArchive& ar, CDR2D_Kernel& kernel);

// Reads a count and that many entity records, keeping the entities that resolve and attaching
// them to pOwner (when given) and to the store.
void ReadEntityRecords(CDR2D_Kernel& kernel, CArchive& ar, CDR2D_Group* pOwner);
// Appends the revisions and attributes of a text made by BuildInfoText to the store's.
void ParseInfoText(CDR2D_Kernel& kernel, const CString& text);

// ---- files

enum class QdwFileForm { compound, plain };

enum class QdwWriteResult {
    written,
    writtenLeavingOut,   // written without the entities of EntitiesLeftOutOfQdw
    failed,              // nothing written; an existing file is left as it was
};

// The result of a write of the store's file that succeeded: written, or written leaving out the entities of
// EntitiesLeftOutOfQdw, which the message then names with the file (kind as StoredFiles.h names it).
QdwWriteResult LeftOutResult(const char* kind, const char* path, const CDR2D_Kernel& kernel, CString& message);

// Writes the drawing to path, replacing the file only once it is complete. When the write left entities
// out, or failed, message names the file and what was left out or what went wrong.
QdwWriteResult WriteQdwFile(const char* path, CDR2D_Kernel& kernel, QdwFileForm form,
                            const QdwThumbnailRenderer& renderThumbnail, CString& message);
// Reads a drawing file of either form into the store. FALSE with a message naming the file in
// error when it cannot be opened, is no drawing file or is damaged; the store is then unchanged.
BOOL ReadQdwFile(const char* path, CDR2D_Kernel& kernel, CString& error);
// The same for the drawing stream of an open file (a plain file, a "Contents" stream or memory);
// name is the file named in the message.
BOOL ReadQdwStream(CFile& file, const char* name, CDR2D_Kernel& kernel, CString& error);
