/*
 * Checks the record stream's byte layout and its reading rules by running small archives over
 * memory. Write tests compare the bytes that Stored returns with bytes spelled out by hand; they
 * need neither read buffer nor read mode, so they use plain TEST. Read tests build a stream from
 * the recbytes helpers, walk it inside Load with paired RecBeginRead and RecFinishRead calls, and
 * usually read a following record to prove where the first one ended. LoadFailure takes that place
 * where the read is expected to throw. Read mode, buffer and open records are state shared by the
 * calls, so a test starts the stream again whenever it changes mode or abandons a read.
 */
#include "RecordStream.h"

#include "testing/RecordBytes.h"

#include <gtest/gtest.h>

#include <string>

using namespace recbytes;

namespace {

// Sets the read mode and allocates the buffer, as every stream reader does at its start.
void StartStream(int mode)
{
    RecSetReadMode(mode);
    // ASSERT_TRUE returns from the enclosing function when it fails, so this helper has to stay
    // void.
    ASSERT_TRUE(RecBufferAlloc());
}

// Gives each read test seeking mode and an allocated buffer. Tests about buffering call
// StartStream again with the other mode, so RecBufferAlloc also has to work while a buffer is
// already allocated.
class RecordStreamTest : public ::testing::Test {
protected:
    void SetUp() override { StartStream(RecReadSeeking); }
    // Frees the buffer even after a failed assertion. One test has already freed it by then, so a
    // second RecBufferFree must be harmless.
    void TearDown() override { RecBufferFree(); }
};

// ---- writing

TEST(RecordStreamWrite, FieldsAreLittleEndianAndStringsCountedCp932)
{
    struct Case {
        const char* name;
        Action write;
        Bytes bytes;
    };
    // The values are chosen so that a wrong width or byte order shows: 0x12345 loses its top digit
    // and is stored as 45 23, and 1.0 has the bits 0x3FF0000000000000, so F0 3F come last. String
    // counts are in CP932 bytes, not characters: three double-byte characters and "1" make 7
    // bytes, and the closing zero makes the count 8. The version record's body is four shorts,
    // 0x0500, 5, 300 (0x012C) and 0, hence its length of 8.
    const Case cases[] = {
        {"byte keeps the low byte", [](CArchive& ar) { RecWriteByte(ar, 0x1AB); }, B({0xAB})},
        {"short keeps the low 16 bits", [](CArchive& ar) { RecWriteShort(ar, 0x12345); }, B({0x45, 0x23})},
        {"negative short", [](CArchive& ar) { RecWriteShort(ar, -1); }, B({0xFF, 0xFF})},
        {"long", [](CArchive& ar) { RecWriteLong(ar, -2); }, B({0xFE, 0xFF, 0xFF, 0xFF})},
        {"double", [](CArchive& ar) { RecWriteDouble(ar, 1.0); }, B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"raw bytes", [](CArchive& ar) { RecWriteBytes(ar, "QDW", 3); }, B({0x51, 0x44, 0x57})},
        {"string abc", [](CArchive& ar) { RecWriteString(ar, "abc"); }, B({0x04, 0, 0, 0, 0x61, 0x62, 0x63, 0x00})},
        {"empty string", [](CArchive& ar) { RecWriteString(ar, ""); }, B({0x01, 0, 0, 0, 0x00})},
        {"Japanese string in CP932", [](CArchive& ar) { RecWriteString(ar, "補助線1"); },
         B({0x08, 0, 0, 0, 0x95, 0xE2, 0x8F, 0x95, 0x90, 0xFC, 0x31, 0x00})},
        {"half-width katakana", [](CArchive& ar) { RecWriteString(ar, "ﾌｧｲﾙ"); },
         B({0x05, 0, 0, 0, 0xCC, 0xA7, 0xB2, 0xD9, 0x00})},
        {"header", [](CArchive& ar) { RecWriteHeader(ar, 0x0102, 0x03040506); },
         B({0x02, 0x01, 0x06, 0x05, 0x04, 0x03})},
        {"version record", [](CArchive& ar) { RecWriteVersionRecord(ar); },
         B({0x01, 0x00, 0x08, 0, 0, 0, 0x00, 0x05, 0x05, 0x00, 0x2C, 0x01, 0x00, 0x00})},
        {"end record", [](CArchive& ar) { RecWriteEndRecord(ar); }, B({0xFF, 0xFF, 0, 0, 0, 0})},
        {"empty thumbnail", [](CArchive& ar) { RecWriteEmptyThumbnail(ar); }, B({0x06, 0x00, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) EXPECT_EQ(Stored(c.write), c.bytes) << c.name;
}

TEST(RecordStreamWrite, PatchesTheLengthsOfNestedRecordsAndContinuesAtTheEnd)
{
    const Bytes stored = Stored([](CArchive& ar) {
        // RecBeginWrite cannot know the length yet, so the frame it returns must reach
        // RecFinishWrite once the body is written. Frames close innermost first: the sub-record
        // adds its 6-byte header and 1-byte body to the outer record, giving 4 + 7 + 2 = 13
        // (0x0D).
        const RecWriteFrame outer = RecBeginWrite(ar, 4);
        RecWriteLong(ar, 1);
        const RecWriteFrame inner = RecBeginWrite(ar, 17);
        RecWriteByte(ar, 7);
        RecFinishWrite(ar, inner);
        RecWriteShort(ar, 0x2211);
        RecFinishWrite(ar, outer);
        // Shows that the write position is back at the end after both lengths were patched;
        // otherwise this byte would overwrite earlier data.
        RecWriteByte(ar, 0xEE);
    });
    const Bytes expected = B({
        0x04, 0x00, 0x0D, 0x00, 0x00, 0x00,   // record 4, body 4 + 7 + 2 bytes
        0x01, 0x00, 0x00, 0x00,               // long 1
        0x11, 0x00, 0x01, 0x00, 0x00, 0x00,   // sub-record 17, body 1 byte
        0x07,                                 //
        0x11, 0x22,                           // short after the sub-record
        0xEE,                                 // written after the record is closed
    });
    EXPECT_EQ(stored, expected);
}

TEST(RecordStreamWrite, EmptyRecordHasLengthZero)
{
    const Bytes stored = Stored([](CArchive& ar) { RecFinishWrite(ar, RecBeginWrite(ar, 6)); });
    EXPECT_EQ(stored, Header(6, 0));
}

// ---- reading primitives

TEST_F(RecordStreamTest, PrimitivesReadWhatTheLayoutHolds)
{
    // One item for each read below, in the same order, with no record around them. The repeated FF
    // FF separates the two short readers: widened to int it is 65535, read as a short it is -1.
    // The second string has a zero byte inside its 6 counted bytes; the reader must still consume
    // all of them, or the empty string after it would be read from the wrong place.
    const Bytes data = Cat({B({0xFF}), B({0xFF, 0xFF}), B({0xFF, 0xFF}), B({0xFE, 0xFF, 0xFF, 0xFF}),
                            B({0xFE, 0xFF, 0xFF, 0xFF}), LeDouble(-2.5), B({0xAB}),
                            B({0x08, 0, 0, 0, 0x95, 0xE2, 0x8F, 0x95, 0x90, 0xFC, 0x31, 0x00}),
                            B({0x06, 0, 0, 0, 0x61, 0x62, 0x00, 0x63, 0x64, 0x00}), B({0x01, 0, 0, 0, 0x00})});
    Load(data, [](CArchive& ar) {
        int byteToInt = 0, shortToInt = 0, longToInt = 0;
        short narrow = 0;
        LONG word = 0;
        double number = 0;
        BYTE byte = 0;
        // The last string starts as "old" to show that a count of 1 empties the target, unlike a
        // short read, which leaves it alone.
        CString japanese, cut, empty = "old";
        EXPECT_EQ(RecReadByteToInt(ar, byteToInt), 1u);
        EXPECT_EQ(byteToInt, 255);
        EXPECT_EQ(RecReadShortToInt(ar, shortToInt), 2u);
        EXPECT_EQ(shortToInt, 65535);
        EXPECT_EQ(RecReadShort(ar, narrow), 2u);
        EXPECT_EQ(narrow, -1);
        EXPECT_EQ(RecReadLong(ar, word), 4u);
        EXPECT_EQ(word, -2);
        EXPECT_EQ(RecReadLongToInt(ar, longToInt), 4u);
        EXPECT_EQ(longToInt, -2);
        EXPECT_EQ(RecReadDouble(ar, number), 8u);
        EXPECT_EQ(number, -2.5);
        EXPECT_EQ(RecReadByte(ar, byte), 1u);
        EXPECT_EQ(byte, 0xAB);
        EXPECT_EQ(RecReadString(ar, japanese), 12u);
        EXPECT_EQ(japanese, "補助線1");
        EXPECT_EQ(RecReadString(ar, cut), 10u) << "count + 4";
        EXPECT_EQ(cut, "ab") << "up to the first zero byte";
        EXPECT_EQ(RecReadString(ar, empty), 5u);
        EXPECT_EQ(empty, "");
    });
}

TEST_F(RecordStreamTest, ShortReadsLeaveTheirTargets)
{
    struct Case {
        const char* name;
        Bytes data;
        std::function<UINT(CArchive&)> read;   // answers the count and checks the target kept its value
        UINT expected;
    };
    // Each item is cut off inside its fixed-size part: 3 of 6 header bytes, 2 of 4, 7 of 8, and 2
    // of the string's 4 count bytes. The reader answers the number of bytes it got and does not
    // throw. The start values differ from anything the partial bytes would give, so a half-filled
    // target is noticed.
    const Case cases[] = {
        {"header of 3 bytes", B({0x02, 0x00, 0x05}),
         [](CArchive& ar) {
             WORD type = 77;
             DWORD length = 88;
             const UINT got = RecReadHeader(ar, type, length);
             EXPECT_EQ(type, 77);
             EXPECT_EQ(length, 88u);
             return got;
         },
         3},
        {"long of 2 bytes", B({0x01, 0x02}),
         [](CArchive& ar) {
             int value = 5;
             const UINT got = RecReadLongToInt(ar, value);
             EXPECT_EQ(value, 5);
             return got;
         },
         2},
        {"double of 7 bytes", B({1, 2, 3, 4, 5, 6, 7}),
         [](CArchive& ar) {
             double value = 0.5;
             const UINT got = RecReadDouble(ar, value);
             EXPECT_EQ(value, 0.5);
             return got;
         },
         7},
        {"string count cut short", B({0x04, 0x00}),
         [](CArchive& ar) {
             CString text = "kept";
             const UINT got = RecReadString(ar, text);
             EXPECT_EQ(text, "kept");
             return got;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.data, [&](CArchive& ar) { EXPECT_EQ(c.read(ar), c.expected); });
    }
}

TEST_F(RecordStreamTest, StringWhoseBytesAreNotThereIsRefusedAndLeavesTheTarget)
{
    // Declared outside the lambdas so that it outlives the exception and can be checked
    // afterwards. Here the count itself is complete, which is what turns a short read into a
    // thrown endOfFile.
    CString text = "kept";
    // "abc" announced, two of its bytes present.
    EXPECT_EQ(LoadFailure(B({0x04, 0, 0, 0, 0x61, 0x62}), [&](CArchive& ar) { RecReadString(ar, text); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(text, "kept");
    // A count of 4 GB must not be believed.
    EXPECT_EQ(LoadFailure(B({0xFF, 0xFF, 0xFF, 0xFF, 0x61}), [&](CArchive& ar) { RecReadString(ar, text); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(text, "kept");
}

// ---- records

TEST_F(RecordStreamTest, VersionRecordChoosesTheReadMode)
{
    struct Case {
        int first;
        int mode;
    };
    // 1280 is 0x500. The cases fix 1280 and 1288 as buffered and 1024 and below as seeking; they
    // do not pin the limit between 1024 and 1280.
    const Case cases[] = {
        {1280, RecReadBuffered}, {0x500, RecReadBuffered}, {1288, RecReadBuffered},
        {1024, RecReadSeeking},  {0x100, RecReadSeeking},  {0, RecReadSeeking},
    };
    for (const Case& c : cases) {
        // Back to seeking for each case, so that a mode chosen by the case before cannot make this
        // one pass.
        StartStream(RecReadSeeking);
        Load(Record(1, Cat({Le16(unsigned(c.first)), Le16(5), Le16(300), Le16(0)})), [&](CArchive& ar) {
            RecReadFrame frame;
            RecBeginRead(ar, frame);
            // None of the expected numbers is -1, so an entry the reader skips shows up.
            int version[4] = {-1, -1, -1, -1};
            RecReadVersionBody(ar, version);
            RecFinishRead(ar, frame);
            EXPECT_EQ(version[0], c.first);
            EXPECT_EQ(version[1], 5);
            EXPECT_EQ(version[2], 300);
            EXPECT_EQ(version[3], 0);
        });
        // Read only after the version record is closed, since reading that record is what selects
        // the mode for the records behind it.
        EXPECT_EQ(RecGetReadMode(), c.mode) << c.first;
    }
}

// Record 4 holds a long, an unknown sub-record (itself holding a nested record) and a known one;
// record 3 follows. Skipping the unknown one must land exactly on the known one, in either mode.
TEST_F(RecordStreamTest, SkipsAnUnknownNestedRecordExactly)
{
    const Bytes unknown = Record(99, Cat({Le32(0xDEAD), Record(98, Str("xyz")), LeDouble(3.0)}));
    const Bytes data = Cat({Record(4, Cat({Le32(2), unknown, Record(17, Le32(42))})), Record(3, Str("next")),
                            Header(0xFFFF, 0)});
    // The same bytes must give the same walk whether record 4 is read from the archive or from the
    // buffer.
    for (int mode : {RecReadSeeking, RecReadBuffered}) {
        SCOPED_TRACE(mode == RecReadSeeking ? "seeking" : "buffered");
        StartStream(mode);
        Load(data, [](CArchive& ar) {
            RecReadFrame table;
            RecBeginRead(ar, table);
            EXPECT_EQ(table.type, 4);
            int count = 0;
            RecReadLongToInt(ar, count);
            EXPECT_EQ(count, 2);
            RecReadFrame skipped;
            RecBeginRead(ar, skipped);
            EXPECT_EQ(skipped.type, 99);
            // The long takes 4 bytes, the nested header 6, the string "xyz" 4 + 3 + 1 = 8 and the
            // double 8, together 26. A record's length covers its nested records with their
            // headers, but not its own header.
            EXPECT_EQ(skipped.length, unsigned(4 + 6 + 8 + 8));
            // Closed without reading a field or opening record 98 inside it: the length alone has
            // to carry the reader over all 26 bytes.
            RecFinishRead(ar, skipped);
            RecReadFrame known;
            RecBeginRead(ar, known);
            EXPECT_EQ(known.type, 17);
            int value = 0;
            RecReadLongToInt(ar, value);
            EXPECT_EQ(value, 42);
            RecFinishRead(ar, known);
            RecFinishRead(ar, table);

            RecReadFrame next;
            RecBeginRead(ar, next);
            EXPECT_EQ(next.type, 3);
            CString text;
            RecReadString(ar, text);
            EXPECT_EQ(text, "next");
            RecFinishRead(ar, next);
            RecReadFrame end;
            RecBeginRead(ar, end);
            EXPECT_EQ(end.type, 0xFFFF);
            EXPECT_EQ(end.length, 0u);
        });
    }
}

TEST_F(RecordStreamTest, ReaderThatTakesTooFewOrTooManyFieldsContinuesAtTheNextRecord)
{
    // The first body holds three longs. Reading one leaves 8 bytes for RecFinishRead to pass over;
    // asking for four goes beyond the record, and the extra read must not eat into the header of
    // record 3.
    const Bytes data = Cat({Record(2, Cat({Le32(1), Le32(2), Le32(3)})), Record(3, Le32(9))});
    for (int mode : {RecReadSeeking, RecReadBuffered}) {
        for (int fields : {1, 4}) {
            SCOPED_TRACE(std::to_string(mode) + " mode, fields " + std::to_string(fields));
            StartStream(mode);
            Load(data, [&](CArchive& ar) {
                RecReadFrame first;
                RecBeginRead(ar, first);
                int value = -1;
                for (int i = 0; i < fields; ++i) RecReadLongToInt(ar, value);
                if (fields == 4) {
                    EXPECT_EQ(value, 3) << "the fourth field is not there and keeps the third's value";
                    // Asking again past the end still gives 0 bytes and does not throw, so an
                    // older, shorter record can be read with defaults left in place.
                    EXPECT_EQ(RecReadLongToInt(ar, value), 0u);
                }
                RecFinishRead(ar, first);
                RecReadFrame second;
                RecBeginRead(ar, second);
                EXPECT_EQ(second.type, 3);
                RecReadLongToInt(ar, value);
                EXPECT_EQ(value, 9);
            });
        }
    }
}

TEST_F(RecordStreamTest, EmptyRecordReadsNoFields)
{
    Load(Cat({Header(7, 0), Record(3, Le32(9))}), [](CArchive& ar) {
        RecReadFrame empty;
        RecBeginRead(ar, empty);
        EXPECT_EQ(empty.type, 7);
        EXPECT_FALSE(empty.buffered);
        int value = 5;
        // The record's end must stop this read although more bytes follow in the archive. Without
        // that limit the long would come from the next header, 03 00 04 00, and value would become
        // 0x00040003.
        EXPECT_EQ(RecReadLongToInt(ar, value), 0u);
        EXPECT_EQ(value, 5);
        RecFinishRead(ar, empty);
        RecReadFrame next;
        RecBeginRead(ar, next);
        RecReadLongToInt(ar, value);
        EXPECT_EQ(value, 9);
    });
}

TEST_F(RecordStreamTest, OnlyRecordsShorterThanTheBufferAndNotOfTypes5And270AreBuffered)
{
    struct Case {
        const char* name;
        WORD type;
        DWORD length;
        int mode;
        bool buffered;
    };
    // The first two cases sit on either side of the limit: 32767 bytes are buffered, 32768 are
    // not. Types 5 and 270 stay unbuffered even at 100 bytes, and seeking mode buffers nothing.
    const Case cases[] = {
        {"32767 bytes", 2, 32767, RecReadBuffered, true},
        {"32768 bytes", 2, 32768, RecReadBuffered, false},
        {"one byte", 2, 1, RecReadBuffered, true},
        {"entity block", 5, 100, RecReadBuffered, false},
        {"type 270", 270, 100, RecReadBuffered, false},
        {"seeking mode", 2, 100, RecReadSeeking, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes body(c.length);
        // Multiplying by 7 gives a pattern that repeats only after 256 bytes, so a dropped or
        // shifted byte makes the comparison below fail.
        for (std::size_t i = 0; i < body.size(); ++i) body[i] = BYTE(i * 7);
        StartStream(c.mode);
        Load(Cat({Record(c.type, body), Record(3, Le32(9))}), [&](CArchive& ar) {
            RecReadFrame frame;
            RecBeginRead(ar, frame);
            EXPECT_EQ(frame.buffered, c.buffered);
            // The bytes left are counted the same way whether the body lies in the buffer or still
            // in the archive.
            EXPECT_EQ(RecBytesLeft(ar), c.length);
            Bytes read(c.length);
            EXPECT_EQ(RecReadBytes(ar, read.data(), c.length), c.length);
            EXPECT_EQ(read, body);
            RecFinishRead(ar, frame);
            RecReadFrame next;
            RecBeginRead(ar, next);
            int value = 0;
            RecReadLongToInt(ar, value);
            EXPECT_EQ(value, 9);
        });
    }
}

TEST_F(RecordStreamTest, NothingIsBufferedWithoutTheBuffer)
{
    RecBufferFree();
    // Sets the mode alone, because StartStream would allocate the buffer again. The record is
    // small enough to be buffered, so only the absent buffer can explain the direct read.
    RecSetReadMode(RecReadBuffered);
    Load(Record(2, Le32(4)), [](CArchive& ar) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        EXPECT_FALSE(frame.buffered);
        int value = 0;
        RecReadLongToInt(ar, value);
        EXPECT_EQ(value, 4);
    });
}

// The sub-records of a buffered record come from the buffer as part of it and do not hold it: the
// parent's remaining fields still read, and the next record is buffered again.
TEST_F(RecordStreamTest, SubRecordOfABufferedRecordIsReadFromTheSameBuffer)
{
    const Bytes data = Cat({Record(4, Cat({Record(17, Le32(1)), Le32(2)})), Record(2, Le32(3))});
    StartStream(RecReadBuffered);
    Load(data, [](CArchive& ar) {
        RecReadFrame parent;
        RecBeginRead(ar, parent);
        EXPECT_TRUE(parent.buffered);
        RecReadFrame child;
        RecBeginRead(ar, child);
        // The flag marks the frame that took the buffer, not where the bytes come from. If the
        // child counted as the holder, closing it would release the buffer while the parent still
        // has a long to read.
        EXPECT_FALSE(child.buffered);
        int value = 0;
        RecReadLongToInt(ar, value);
        EXPECT_EQ(value, 1);
        RecFinishRead(ar, child);
        RecReadLongToInt(ar, value);
        EXPECT_EQ(value, 2);
        RecFinishRead(ar, parent);
        RecReadFrame next;
        RecBeginRead(ar, next);
        // True only because closing the parent released the buffer.
        EXPECT_TRUE(next.buffered);
        RecReadLongToInt(ar, value);
        EXPECT_EQ(value, 3);
    });
}

// A record too large for the buffer is read from the archive; its small sub-records are buffered
// one at a time.
TEST_F(RecordStreamTest, LargeRecordBuffersItsSubRecordsOneAtATime)
{
    // 40000 bytes put the parent over the buffering limit: its body is 10 + 10 + 40000 + 4 = 40024
    // bytes.
    const Bytes filler(40000, 0x5A);
    const Bytes data = Record(2, Cat({Record(17, Le32(11)), Record(17, Le32(22)), filler, Le32(33)}));
    StartStream(RecReadBuffered);
    Load(data, [&](CArchive& ar) {
        RecReadFrame parent;
        RecBeginRead(ar, parent);
        EXPECT_FALSE(parent.buffered);
        for (int expected : {11, 22}) {
            RecReadFrame child;
            RecBeginRead(ar, child);
            // The second child can be buffered only if RecFinishRead released the buffer after the
            // first.
            EXPECT_TRUE(child.buffered);
            int value = 0;
            RecReadLongToInt(ar, value);
            EXPECT_EQ(value, expected);
            RecFinishRead(ar, child);
        }
        Bytes skipped(filler.size());
        // After the buffered children, the parent's own bytes must continue in the archive
        // directly behind the second child.
        EXPECT_EQ(RecReadBytes(ar, skipped.data(), UINT(skipped.size())), skipped.size());
        int last = 0;
        RecReadLongToInt(ar, last);
        EXPECT_EQ(last, 33);
        // Bytes that the children took through the buffer count against the parent too, so nothing
        // is left after the last long.
        EXPECT_EQ(RecBytesLeft(ar), 0u);
    });
}

// ---- damaged streams

TEST_F(RecordStreamTest, DamagedRecordsAreRefused)
{
    struct Case {
        const char* name;
        Bytes data;
        int mode;
        int cause;
    };
    // The child announces 9 bytes where its parent has only 4 left. The cases below put 8 more
    // bytes behind the parent, so the file itself could supply all 9 and the refusal must come
    // from the parent's end. The string cases work alike: 1 byte left in the record plus 8 behind
    // it would satisfy a count of 9.
    const Bytes tooLongChild = Record(4, Cat({Header(17, 9), Le32(1)}));
    const Case cases[] = {
        {"header cut short", B({0x02, 0x00, 0x05}), RecReadSeeking, CArchiveException::endOfFile},
        {"body past the end of the file", Cat({Header(2, 10), Le32(1)}), RecReadSeeking,
         CArchiveException::endOfFile},
        {"body past the end of the file, buffered", Cat({Header(2, 10), Le32(1)}), RecReadBuffered,
         CArchiveException::endOfFile},
        {"sub-record past the end of its parent", Cat({tooLongChild, Le32(0), Le32(0)}), RecReadSeeking,
         CArchiveException::endOfFile},
        {"sub-record past the end of its buffered parent", Cat({tooLongChild, Le32(0), Le32(0)}),
         RecReadBuffered, CArchiveException::endOfFile},
        {"string past the end of its record", Cat({Record(2, B({0x09, 0, 0, 0, 0x61})), Le32(0), Le32(0)}),
         RecReadSeeking, CArchiveException::endOfFile},
        {"string past the end of its buffered record",
         Cat({Record(2, B({0x09, 0, 0, 0, 0x61})), Le32(0), Le32(0)}), RecReadBuffered,
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case, not once: the exception of the case before skipped its
        // RecFinishRead calls and left records open.
        StartStream(c.mode);
        // Opens every record, descending into the first sub-record and reading a string from it.
        const int cause = LoadFailure(c.data, [](CArchive& ar) {
            RecReadFrame outer;
            RecBeginRead(ar, outer);
            if (outer.type == 4) {
                int count;
                RecReadFrame inner;
                RecBeginRead(ar, inner);
                RecReadLongToInt(ar, count);
                RecFinishRead(ar, inner);
            } else {
                CString text;
                RecReadString(ar, text);
            }
            RecFinishRead(ar, outer);
        });
        EXPECT_EQ(cause, c.cause);
    }
}

TEST_F(RecordStreamTest, NestingDeeperThanTheLimitIsRefused)
{
    // Each record holds the next one; the innermost is empty.
    auto nested = [](int depth) {
        // Depth counts the records: nested(1) is the empty record alone, and each turn of the loop
        // wraps one more 6-byte header around the data, so nested(3) is 18 bytes long.
        Bytes data = Header(2, 0);
        for (int i = 1; i < depth; ++i) data = Record(2, data);
        return data;
    };
    auto openAll = [](CArchive& ar) {
        // One frame object serves every level because none of the records is closed; only its
        // length is needed, and the innermost record's 0 ends the loop.
        RecReadFrame frame;
        do RecBeginRead(ar, frame);
        while (frame.length > 0);
    };
    // -1 is what LoadFailure answers when nothing was thrown: exactly kRecMaxDepth open records
    // are still accepted.
    EXPECT_EQ(LoadFailure(nested(kRecMaxDepth), openAll), -1);
    // The run above leaves all its records open. Allocating again forgets them, so that the next
    // run counts its depth from the start and fails only at its last record.
    ASSERT_TRUE(RecBufferAlloc());
    EXPECT_EQ(LoadFailure(nested(kRecMaxDepth + 1), openAll), CArchiveException::genericException);
}

TEST_F(RecordStreamTest, BufferAllocForgetsARecordLeftOpenByAnAbandonedRead)
{
    StartStream(RecReadBuffered);
    Load(Record(2, Le32(1)), [](CArchive& ar) {
        RecReadFrame frame;
        // Deliberately has no matching RecFinishRead, as when a load is abandoned halfway, so the
        // record still holds the buffer when Load returns.
        RecBeginRead(ar, frame);
        EXPECT_TRUE(frame.buffered);
    });
    // Called without RecBufferFree before it: allocation by itself must drop the open record. If
    // it did not, the next record would find the buffer taken and be read unbuffered.
    ASSERT_TRUE(RecBufferAlloc());
    Load(Record(2, Le32(7)), [](CArchive& ar) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        EXPECT_TRUE(frame.buffered) << "the buffer is free again";
        int value = 0;
        RecReadLongToInt(ar, value);
        EXPECT_EQ(value, 7);
    });
}

}  // namespace

TEST(RecordStreamWrite, FramesTheOverlayBodiesInTheirRecords)
{
    // An overlay whose bodies are one byte each; the layer body says whether the defaults came first.
    struct Overlay : RecOverlayBodies {
        // Set by EnsureDefaultLayers and read by WriteLayersBody, so the layer byte records the
        // call order: 0x44 if the defaults were ensured first, 0x40 if not.
        bool defaults = false;
        void WriteInfoBody(CArchive& ar) override { RecWriteByte(ar, 0x22); }
        void EnsureDefaultLayers() override { defaults = true; }
        void WriteLayersBody(CArchive& ar) override { RecWriteByte(ar, defaults ? 0x44 : 0x40); }
        // Two bytes, so this record's length differs from the other two and a fixed length of 1
        // would be noticed.
        void WriteEntitiesBody(CArchive& ar) override { RecWriteShort(ar, 0x5555); }
    } overlay;
    // The overrides write bare bodies; the RecWriteOverlay functions have to add the type and the
    // length around them, giving records 2, 4 and 5 in the order of the calls.
    const Bytes stored = Stored([&](CArchive& ar) {
        RecWriteOverlayInfo(ar, overlay);
        RecWriteOverlayLayers(ar, overlay);
        RecWriteOverlayEntities(ar, overlay);
        RecWriteEmptyThumbnail(ar);
    });
    const Bytes expected = B({
        0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x22,         // drawing information
        0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x44,         // layer table, after the default layers
        0x05, 0x00, 0x02, 0x00, 0x00, 0x00, 0x55, 0x55,   // entity block
        0x06, 0x00, 0x00, 0x00, 0x00, 0x00,               // empty thumbnail
    });
    EXPECT_EQ(stored, expected);
}
