// The picture of a model file: which records lead to it, where the search ends, and headers whose
// sizes do not fit their bytes.
#include "CompoundFile.h"
#include "ModelPictureReader.h"
#include "ShelfbookFixture.h"

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// size bytes, the lowest first; bytes past the value's eight are zero.
void PutLE(Bytes& out, unsigned long long value, int size)
{
    // The test on i keeps the shift below the 64 bits of the value, as a wider shift is undefined;
    // the 16 zero bytes in Picture rely on it. 0x700 in two bytes comes out as 00 07.
    for (int i = 0; i < size; ++i) out.push_back(i < 8 ? BYTE(value >> (8 * i)) : BYTE(0));
}

// A record is a type of two bytes, a body length of four and the body, so an empty body still
// takes six bytes.
Bytes Record(WORD type, const Bytes& body)
{
    Bytes out;
    PutLE(out, type, 2);
    PutLE(out, body.size(), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A bitmap file header, an information header and the pixels of a 24-bit picture.
Bytes Picture(int width, int height, DWORD imageSize, size_t pixelBytes)
{
    // imageSize goes only into the headers and pixelBytes decides how many bytes follow, so a
    // picture can claim more than it holds.
    Bytes out = {'B', 'M'};
    // The two headers take 14 + 40 = 54 bytes. Only the low four bytes are written, so an image
    // size of 0xFFFFFFFF gives a file size of 53.
    PutLE(out, 54 + imageSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, 54, 4);
    PutLE(out, 40, 4);
    PutLE(out, DWORD(width), 4);
    PutLE(out, DWORD(height), 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);
    PutLE(out, imageSize, 4);
    PutLE(out, 0, 16);
    // Changing bytes instead of a constant fill, so a picture read from the wrong position does
    // not compare equal.
    for (size_t i = 0; i < pixelBytes; ++i) out.push_back(BYTE(i * 7));
    return out;
}

// The magic goes in without its closing zero, followed by three words of two bytes, the version
// first, and then the records back to back.
Bytes Stream(const char* magic, WORD version, std::initializer_list<Bytes> records)
{
    Bytes out(magic, magic + std::strlen(magic));
    PutLE(out, version, 2);
    PutLE(out, 0, 2);
    PutLE(out, 2048, 2);
    for (const Bytes& record : records) out.insert(out.end(), record.begin(), record.end());
    return out;
}

class ModelPictureTest : public ShelfbookTest {
protected:
    CString WriteModel(const Bytes& contents)
    {
        // The counter gives each model its own file within a test, so no case reads what an
        // earlier one left.
        const std::string path = (m_folder / ("model" + std::to_string(m_count++) + ".wjl")).string();
        auto storage = CCompoundStorage::Create(path.c_str());
        COleStreamFile stream;
        EXPECT_TRUE(stream.CreateStream(storage.get(), "Contents"));
        // For empty contents the stream is still created, with no bytes in it; that is a case of
        // its own, apart from a missing file.
        if (!contents.empty()) stream.Write(contents.data(), UINT(contents.size()));
        stream.Close();
        // Comes after the stream's last write and close, so the contents are in the storage before
        // the reader opens the file by its path.
        storage->Commit();
        return path.c_str();
    }

    int m_count = 0;
};

// Two pixels of three bytes make 6, filled up to 8 because bitmap rows end on a multiple of four.
// Two rows give the image size of 16, and the whole picture is 70 bytes.
const Bytes kPicture = Picture(2, 2, 16, 16);
const Bytes kOther = {1, 2, 3, 4};

TEST_F(ModelPictureTest, SearchFindsThePictureOrEnds)
{
    // Each row changes one condition on the way to record 4. A record of type 3 ends the search
    // when it has a body and is passed when empty; type 9 ends it at version 0x410 and is passed
    // at 0x421. The kind selects the magic that is accepted: "Q3D.VANTREL" for 0, "WJL.VANTREL"
    // for 1.
    const struct {
        const char* name;
        Bytes contents;
        int kind;
        bool found;
    } cases[] = {
        {"records 1, 5, 4", Stream("Q3D.VANTREL", 0x700, {Record(1, kOther), Record(5, kOther), Record(4, kPicture)}), 0, true},
        {"records 2 and 6 passed", Stream("Q3D.VANTREL", 0x400, {Record(2, kOther), Record(6, kOther), Record(4, kPicture)}), 0, true},
        {"type 9 up to 0x420", Stream("Q3D.VANTREL", 0x410, {Record(9, kOther), Record(4, kPicture)}), 0, false},
        {"type 9 above 0x420", Stream("Q3D.VANTREL", 0x421, {Record(9, kOther), Record(4, kPicture)}), 0, true},
        {"empty 4 and 3 passed", Stream("Q3D.VANTREL", 0x700, {Record(4, {}), Record(3, {}), Record(4, kPicture)}), 0, true},
        {"type 3 ends", Stream("Q3D.VANTREL", 0x700, {Record(3, kOther), Record(4, kPicture)}), 0, false},
        {"end record ends", Stream("Q3D.VANTREL", 0x700, {Record(0xFFFF, {}), Record(4, kPicture)}), 0, false},
        {"version below 0x400", Stream("Q3D.VANTREL", 0x3FF, {Record(4, kPicture)}), 0, false},
        {"other magic", Stream("WJL.VANTREL", 0x700, {Record(4, kPicture)}), 0, false},
        {"kind 1 of its magic", Stream("WJL.VANTREL", 0x700, {Record(4, kPicture)}), 1, true},
        {"stream ends after the words", Stream("Q3D.VANTREL", 0x700, {}), 0, false},
        {"stream shorter than the magic", Bytes{'Q', '3', 'D'}, 0, false},
        {"empty stream", Bytes{}, 0, false},
    };
    for (const auto& c : cases) {
        const std::vector<BYTE> block = CModelPictureReader(WriteModel(c.contents)).ReadPicture(c.kind);
        // A found picture is the whole body of the record, file header included; every other end
        // of the search gives an empty block.
        if (c.found)
            EXPECT_EQ(block, kPicture) << c.name;
        else
            EXPECT_TRUE(block.empty()) << c.name;
    }
}

TEST_F(ModelPictureTest, MissingAndForeignFilesGiveNoPicture)
{
    const fs::path flat = m_folder / "flat.wjl";
    // Begins with the right magic but is a plain file, so it must be turned down before any stream
    // is looked for.
    WriteFile(flat, "Q3D.VANTREL not a compound file");
    for (const fs::path& path : {m_folder / "missing.wjl", flat})
        EXPECT_TRUE(CModelPictureReader(path.string().c_str()).ReadPicture(0).empty()) << path;
}

TEST_F(ModelPictureTest, ImageSizeMustFitItsBytes)
{
    // A row of 96 pixels takes 288 bytes with no filling, so 96 rows hold exactly the size
    // claimed. In the refused rows the size exceeds what the picture's rows can hold (17 against 2
    // x 8 = 16) or what the record has left (4000 against 16 bytes), or the body ends inside the
    // 54 bytes of headers.
    const struct {
        const char* name;
        Bytes body;
        bool found;
    } cases[] = {
        {"96 x 96 at 24 bits", Picture(96, 96, 96 * 288, 96 * 288), true},
        {"4 GB image size", Picture(96, 96, 0xFFFFFFFF, 16), false},
        {"more than the rows hold", Picture(2, 2, 17, 17), false},
        {"more than the record holds", Picture(65535, 65535, 4000, 16), false},
        {"headers cut short", Bytes(kPicture.begin(), kPicture.begin() + 40), false},
    };
    for (const auto& c : cases) {
        const std::vector<BYTE> block =
            CModelPictureReader(WriteModel(Stream("Q3D.VANTREL", 0x700, {Record(4, c.body)}))).ReadPicture(0);
        if (c.found) {
            ASSERT_EQ(block.size(), 54u + 96 * 288) << c.name;
            EXPECT_EQ(block, c.body) << c.name;
        } else {
            EXPECT_TRUE(block.empty()) << c.name;
        }
    }
}

}  // namespace
