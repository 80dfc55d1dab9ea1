/*
 * Writes and reads the leader polyline and the text that are nested as sub-records inside an
 * annotation's record. Each reader takes the fields in the order its writer puts them, so the two
 * must be changed together. A sub-record that is absent, empty or of another type gives an empty
 * result instead of an error.
 */
#include "AnnotationRecords.h"

#include "Archive.h"
#include "2D/CDR2D_Text.h"
#include "EntityStorage.h"
#include "RecordStream.h"

namespace {

constexpr WORD kRecText = 262;
constexpr WORD kRecPolyLine = 263;

// More points than a leader polyline holds.
constexpr int kMaxLeaderPoints = 1000000;

// Whether a sub-record's header still fits in the record being read: a record may end before an optional one.
bool SubRecordFollows(CArchive& ar)
{
    return RecBytesLeft(ar) >= kRecHeaderSize;
}

}  // namespace

void WriteLeaderPolyline(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel, const LeaderMark& start,
                         const std::vector<Geo2dPoint>& points)
{
    const RecWriteFrame frame = RecBeginWrite(ar, kRecPolyLine);
    // The qualified call bypasses any override in the owner's class, so only the common entity
    // part is written here.
    owner.CDR2D_Entity::SerializeQdw(ar, pKernel);
    Dr2dWriteCurveHeader(ar, owner.GetLayerColor());
    RecWriteByte(ar, 0);
    if (start.kind == 0)
        Dr2dWriteEmptyMark(ar, owner, pKernel);
    else
        Dr2dWriteMark(ar, owner, pKernel, start.kind, start.at.x, start.at.y, start.direction, start.size);
    // The end of the line has no mark, but its place is still filled, because the reader skips one
    // sub-record there.
    Dr2dWriteEmptyMark(ar, owner, pKernel);
    RecWriteLong(ar, int(points.size()));
    for (const Geo2dPoint& point : points) {
        RecWriteDouble(ar, point.x);
        RecWriteDouble(ar, point.y);
    }
    RecFinishWrite(ar, frame);
}

LeaderPolyline ReadLeaderPolyline(CArchive& ar, CDR2D_Entity& owner, CDR2D_Kernel* pKernel, int nPointsWanted)
{
    LeaderPolyline polyline;
    if (!SubRecordFollows(ar)) return polyline;
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    if (frame.type == kRecPolyLine && frame.length != 0) {
        polyline.bPresent = true;
        owner.CDR2D_Entity::SerializeQdw(ar, pKernel);
        Dr2dSkipSubRecord(ar);
        int nMode = 0;
        RecReadByteToInt(ar, nMode);

        RecReadFrame mark;
        RecBeginRead(ar, mark);
        // If the mark is missing or empty, bMarkRead stays false and the start mark keeps its
        // defaults.
        if (mark.type == DR2D_RECORD_MARK && mark.length != 0) {
            owner.CDR2D_Entity::SerializeQdw(ar, pKernel);
            double values[4] = {0.0, 0.0, 0.0, 0.0};
            RecReadByteToInt(ar, polyline.start.kind);
            for (double& value : values) RecReadDouble(ar, value);
            Dr2dRequireFinite(ar, {values[0], values[1], values[2], values[3]});
            polyline.bMarkRead = true;
            polyline.start.at = Geo2dPoint {values[0], values[1], 0.0};
            polyline.start.direction = values[2];
            polyline.start.size = values[3];
        }
        RecFinishRead(ar, mark);
        Dr2dSkipSubRecord(ar);

        RecReadLongToInt(ar, polyline.nCount);
        // Checked before the loop relies on it; 16 is the size of one point, two doubles of 8
        // bytes.
        Dr2dCheckRecordCount(ar, polyline.nCount, kMaxLeaderPoints, 16);
        for (int i = 0; i < polyline.nCount; ++i) {
            Geo2dPoint point;
            RecReadDouble(ar, point.x);
            RecReadDouble(ar, point.y);
            Dr2dRequireFinite(ar, {point.x, point.y});
            // Points are read even when they are not kept, so that the stream moves on. With 3
            // wanted and 4 stored, points stays empty while nCount reports 4.
            if (polyline.nCount == nPointsWanted) polyline.points.push_back(point);
        }
    }
    // Reached for a record of another type too, so the frame that was begun is also finished.
    RecFinishRead(ar, frame);
    return polyline;
}

void WriteTextSubRecord(CArchive& ar, CDR2D_Text& text, CDR2D_Kernel* pKernel)
{
    const RecWriteFrame frame = RecBeginWrite(ar, kRecText);
    // Called without qualification, unlike for the polyline's owner, so the text writes its own
    // full data.
    text.SerializeQdw(ar, pKernel);
    RecFinishWrite(ar, frame);
}

std::unique_ptr<CDR2D_Text> ReadTextSubRecord(CArchive& ar, CDR2D_Kernel* pKernel)
{
    std::unique_ptr<CDR2D_Text> text;
    if (!SubRecordFollows(ar)) return text;
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    if (frame.type == kRecText && frame.length != 0) {
        text = std::make_unique<CDR2D_Text>();
        text->SerializeQdw(ar, pKernel);
    }
    RecFinishRead(ar, frame);
    return text;
}
