/*
 * Gives the entity readers and writers their common checks and small sub-records. Damaged input
 * leaves through Dr2dThrowDamaged, which throws, so code after a check can rely on the value.
 */
#include "EntityStorage.h"

#include "Archive.h"
#include "2D/CDR2D_Entity.h"
#include "RecordStream.h"

#include <cmath>

namespace {

// One counter for all archives; it is back at 0 once the outermost guard has gone.
int g_nGroupDepth = 0;

int CheckCount(CArchive& ar, int nCount, int nLimit, int nItemBytes, ULONGLONG bytesLeft)
{
    // The sign is tested before the cast, which would turn a negative count into a huge one. The
    // product is taken in 64 bits: 5 items of 8 bytes need 40, so 39 bytes left refuse the count.
    if (nCount < 0 || nCount > nLimit || ULONGLONG(nCount) * ULONGLONG(nItemBytes) > bytesLeft) Dr2dThrowDamaged(ar);
    return nCount;
}

}  // namespace

void Dr2dThrowDamaged(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

void Dr2dRequireFinite(CArchive& ar, std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value)) Dr2dThrowDamaged(ar);
}

int Dr2dCheckRecordCount(CArchive& ar, int nCount, int nLimit, int nItemBytes)
{
    return CheckCount(ar, nCount, nLimit, nItemBytes, RecBytesLeft(ar));
}

int Dr2dCheckArchiveCount(CArchive& ar, int nCount, int nLimit, int nItemBytes)
{
    return CheckCount(ar, nCount, nLimit, nItemBytes, ar.BytesLeft());
}

void Dr2dWriteCurveHeader(CArchive& ar, int nWord)
{
    const RecWriteFrame frame = RecBeginWrite(ar, WORD(DR2D_RECORD_CURVE_HEADER));
    RecWriteByte(ar, 0);
    RecWriteLong(ar, nWord);
    for (int i = 0; i < 3; ++i) RecWriteDouble(ar, 0.0);
    RecFinishWrite(ar, frame);
}

void Dr2dWriteMark(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel, int nKind, double x, double y,
                   double dDirection, double dSize)
{
    const RecWriteFrame frame = RecBeginWrite(ar, WORD(DR2D_RECORD_MARK));
    // The qualified call bypasses the owner's override, so just the common prefix is written.
    owner.CDR2D_Entity::SerializeQdw(ar, pKernel);
    RecWriteByte(ar, nKind);
    for (double value : {x, y, dDirection, dSize}) RecWriteDouble(ar, value);
    RecFinishWrite(ar, frame);
}

void Dr2dWriteEmptyMark(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel)
{
    Dr2dWriteMark(ar, owner, pKernel, 0, 0.0, 0.0, 0.0, 50.0);
}

void Dr2dSkipSubRecord(CArchive& ar)
{
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    RecFinishRead(ar, frame);
}

Dr2dGroupDepth::Dr2dGroupDepth(CArchive& ar)
{
    // The test precedes the increment: a constructor that throws gets no destructor call, so
    // counting first would leave the depth one too high.
    if (g_nGroupDepth >= DR2D_MAX_GROUP_DEPTH) Dr2dThrowDamaged(ar);
    ++g_nGroupDepth;
}

Dr2dGroupDepth::~Dr2dGroupDepth()
{
    --g_nGroupDepth;
}
