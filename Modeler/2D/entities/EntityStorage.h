// What the entities share for their two stored forms: refusing damaged input, checked counts, and the
// sub-record 514 that circles, ellipses and polylines carry after their common prefix.
#pragma once

#include "AfxTypes.h"

#include <initializer_list>

class CArchive;
class CDR2D_Entity;
class CDR2D_Kernel;

// Record type of the sub-record whose body (a byte, a word and three doubles) follows the common prefix of
// circle, ellipse and polyline records; its content is not used.
constexpr int DR2D_RECORD_CURVE_HEADER = 514;
// Record type of the end-mark sub-record of polyline records (and of dimension marks).
constexpr int DR2D_RECORD_MARK = 266;

// Groups nested deeper than this refuse the drawing.
constexpr int DR2D_MAX_GROUP_DEPTH = 64;

// Throws the framework's archive exception badIndex, naming the archive's file.
[[noreturn]] void Dr2dThrowDamaged(CArchive& ar);
// Refuses (Dr2dThrowDamaged) a value that is not finite.
void Dr2dRequireFinite(CArchive& ar, std::initializer_list<double> values);
// Refuses a count read from a record that is negative, above the limit, or larger than the items of at least
// nItemBytes bytes each that the rest of the record can hold; returns it.
int Dr2dCheckRecordCount(CArchive& ar, int nCount, int nLimit, int nItemBytes);
// The same against the bytes left in a native archive.
int Dr2dCheckArchiveCount(CArchive& ar, int nCount, int nLimit, int nItemBytes);

// Writes sub-record 514 with the body: byte 0, the word, three doubles 0.
void Dr2dWriteCurveHeader(CArchive& ar, int nWord);
// Writes sub-record 266 of a mark: the owner's common record prefix, the kind byte, then x, y, the direction and
// the size. The empty mark is kind 0 with 0, 0, 0 and 50.
void Dr2dWriteMark(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel, int nKind, double x, double y,
                   double dDirection, double dSize);
void Dr2dWriteEmptyMark(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel);
// Reads one sub-record's header and passes over its body.
void Dr2dSkipSubRecord(CArchive& ar);

// Counts how deep groups are being read, and refuses a drawing whose groups nest past DR2D_MAX_GROUP_DEPTH.
class Dr2dGroupDepth {
public:
    explicit Dr2dGroupDepth(CArchive& ar);
    ~Dr2dGroupDepth();
    Dr2dGroupDepth(const Dr2dGroupDepth&) = delete;
    Dr2dGroupDepth& operator=(const Dr2dGroupDepth&) = delete;
};
