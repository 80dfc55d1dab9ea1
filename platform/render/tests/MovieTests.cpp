// QuickTime VR object movies: the frames, their order and the object description, and a movie ended by
// the window driver's interrupt poll.
#include "KitFixture.h"

#include "ImageCodecs.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

using namespace kittest;

namespace {

using Bytes = std::vector<uint8_t>;

// Movie files store numbers with the high byte first. Each byte is widened to unsigned before
// shifting, since a byte of 128 or more shifted by 24 would not fit a signed int. The caller makes
// sure that four bytes follow.
uint32_t Be32(const Bytes& b, size_t at) { return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]; }
uint32_t Be16(const Bytes& b, size_t at) { return uint32_t(b[at]) << 8 | b[at + 1]; }
// 16.16 fixed point: 0x01680000 is 360 * 65536 and gives 360. The signed cast keeps negative
// angles negative.
float Fixed(const Bytes& b, size_t at) { return float(int32_t(Be32(b, at))) / 65536.0f; }

// Atoms by path ("moov/trak/mdia"), each its body's offset and length; containers are walked.
std::map<std::string, std::pair<size_t, size_t>> Atoms(const Bytes& file)
{
    static const std::vector<std::string> containers {"moov", "trak", "mdia", "minf", "stbl", "udta", "dinf"};
    std::map<std::string, std::pair<size_t, size_t>> atoms;
    // Ranges still to be walked, each with the path of its container. The whole file comes first,
    // with an empty prefix.
    std::vector<std::tuple<size_t, size_t, std::string>> open {{0, file.size(), ""}};
    while (!open.empty()) {
        auto [at, end, prefix] = open.back();
        open.pop_back();
        while (at + 8 <= end) {
            const uint32_t size = Be32(file, at);
            // The size includes the 8-byte header, so a smaller value could stall the walk, and
            // one past the end would read outside the container. Either ends this range only; the
            // other open ranges are still walked.
            if (size < 8 || at + size > end)
                break;
            const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
            const std::string path = prefix.empty() ? type : prefix + "/" + type;
            // An atom of size 20 at 100 gets a body at 108 of length 12, and the next starts at
            // 120. A path met twice keeps the atom visited last.
            atoms[path] = {at + 8, size - 8};
            if (std::find(containers.begin(), containers.end(), type) != containers.end())
                open.emplace_back(at + 8, at + size, path);
            at += size;
        }
    }
    return atoms;
}

class MovieTest : public KitTest {
protected:
    void Scene()
    {
        // The sphere sits at the target, so it stays in the middle of the frame from each pan and
        // tilt.
        SetView(32, 24, {0, -2700, 0}, {0, 0, 0}, 2, 30);
        AddToScene(LiPrimitiveCreateSphere(std::array<float, 3> {0, 0, 0}.data(), 400),
                   MakeMaterial(PlainColour(1, 0.5f, 0), Matte(1, 1)));
        SetLights({AmbientLight(0.3f), MakeShader(LI_CLASS_LIGHT, "eye", {{"intensity", Real(0.7f)}})});
        // Four pans by two tilts make eight frames. Pans are 90 degrees apart, as 360 repeats 0,
        // so the initial pan of 90 falls exactly on column 1.
        const std::pair<int32_t, LtValue> controls[] = {
            {LI_CONTROL_MOVIE_STYLE, Code(LI_STYLE_PHOTO)}, {LI_CONTROL_PAN_START, Real(0)},
            {LI_CONTROL_PAN_END, Real(360)},                {LI_CONTROL_PAN_INITIAL, Real(90)},
            {LI_CONTROL_PAN_FRAMES, ControlInt(4)},         {LI_CONTROL_TILT_MIN, Real(0)},
            {LI_CONTROL_TILT_MAX, Real(90)},                {LI_CONTROL_TILT_INITIAL, Real(0)},
            {LI_CONTROL_TILT_FRAMES, ControlInt(2)},        {LI_CONTROL_MOVIE_NAME, Text("Kiravel QuickTimeVR output")},
        };
        for (const auto& [id, value] : controls)
            ASSERT_EQ(LiControlSet(id, &value), 0);
    }
    Bytes Movie()
    {
        // Reads from disk, apart from any handle the kit holds. A file that can't be opened gives
        // empty bytes.
        std::ifstream in(Path("movie.mov"), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // The movie's file opened as the system does: created, closed and opened again without truncating.
    LtFile OpenMovie()
    {
        const LtDriver jpeg = LiDriverFindFromName("lidrvjpg");
        const LtFile created = LiFileOpen(Path("movie.mov").c_str(), 2);
        EXPECT_EQ(LiFileClose(created), 0);
        const LtFile file = LiFileOpen(Path("movie.mov").c_str(), 34);
        const LtValue output = Handle(file);
        EXPECT_EQ(LiDriverSetControl(jpeg, LI_DRIVER_FILE, &output), 0);
        // Makes the JPEG driver current with the movie file as its output. The returned file stays
        // open, and the test has to close it.
        EXPECT_EQ(LiDriverSet(jpeg), 0);
        return file;
    }
};

}  // namespace

TEST_F(MovieTest, FramesRowByRowWithTheObjectDescription)
{
    Scene();
    const LtFile file = OpenMovie();
    ASSERT_EQ(LiQuickTimeVRObjectMovie(file), 0);
    ASSERT_EQ(LiFileClose(file), 0);
    const Bytes movie = Movie();
    const auto atoms = Atoms(movie);
    for (const char* needed : {"ftyp", "mdat", "moov/mvhd", "moov/trak/tkhd", "moov/trak/mdia/minf/stbl/stsd",
                               "moov/udta/NAVG", "moov/udta/ctyp"})
        ASSERT_TRUE(atoms.count(needed)) << needed;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&movie[atoms.at("moov/udta/ctyp").first]), 4), "stna");
    // The body starts with version and flags, the entry count and the first entry's size, four
    // bytes each, so the format code is at 12.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&movie[atoms.at("moov/trak/mdia/minf/stbl/stsd").first + 12]), 4),
              "jpeg");

    const size_t navg = atoms.at("moov/udta/NAVG").first;
    EXPECT_EQ(Be16(movie, navg), 1u);
    EXPECT_EQ(Be16(movie, navg + 2), 4u) << "columns";
    EXPECT_EQ(Be16(movie, navg + 4), 2u) << "rows";
    // Whole degrees are exact in 16.16 and in float, so these angles can be compared without a
    // tolerance.
    EXPECT_EQ(Fixed(movie, navg + 20), 0) << "start pan";
    EXPECT_EQ(Fixed(movie, navg + 24), 360) << "end pan";
    EXPECT_EQ(Fixed(movie, navg + 28), 0) << "end tilt: the last row";
    EXPECT_EQ(Fixed(movie, navg + 32), 90) << "start tilt: the first row";
    EXPECT_EQ(Fixed(movie, navg + 36), 90) << "initial pan";

    // Eight JPEG samples of the view's size; the poster is pan 90, tilt 0: row 1, column 1.
    const size_t stsz = atoms.at("moov/trak/mdia/minf/stbl/stsz").first;
    const size_t stco = atoms.at("moov/trak/mdia/minf/stbl/stco").first;
    ASSERT_EQ(Be32(movie, stsz + 8), 8u);
    ASSERT_EQ(Be32(movie, stco + 4), 8u);
    std::vector<DecodedImage> frames;
    for (uint32_t i = 0; i < 8; ++i) {
        // As many chunk offsets as samples means one frame a chunk, so entry i of both tables is
        // the same frame. For frame 3 the offset is read at stco + 20 and the size at stsz + 24.
        // Offsets count from the start of the file and index the bytes directly.
        const uint32_t offset = Be32(movie, stco + 8 + i * 4), size = Be32(movie, stsz + 12 + i * 4);
        DecodedImage frame;
        ASSERT_TRUE(DecodeJpegImage(&movie[offset], size, frame)) << i;
        EXPECT_EQ(frame.width, 32);
        EXPECT_EQ(frame.height, 24);
        frames.push_back(std::move(frame));
    }
    const size_t mvhd = atoms.at("moov/mvhd").first;
    // Row 1 of four columns plus column 1 is frame 5, and each frame lasts 60 time units, so the
    // poster is at 300.
    EXPECT_EQ(Be32(movie, mvhd + 80), 5u * 60) << "poster time: frame 5";
    // Every frame looks at the sphere: its centre is lit.
    for (const DecodedImage& frame : frames)
        EXPECT_GT(frame.pixels[(12 * 32 + 16) * 3], 150);
}

TEST_F(MovieTest, AbortThroughTheWindowDriverLeavesTheWholeRowsMade)
{
    Scene();
    static int polls;
    // The counter is static so that the callback needs no capture and converts to a plain function
    // pointer. Being static, it would keep its count if the test ran again in one process.
    polls = 0;
    const LtDriver window = LiDriverFindFromName("lidrvwin");
    // 24 polls a frame: the 150th falls into the seventh frame, in the second row.
    LiDriverSetCallBack(window, LI_CALLBACK_INTERRUPT, reinterpret_cast<LtCallback>(+[]() { return ++polls == 150 ? LI_ABORT : 0; }));
    const LtFile file = OpenMovie();
    // Comes after OpenMovie, which sets the JPEG driver. The window driver joins it here to supply
    // the interrupt poll.
    ASSERT_EQ(LiDriverEnable(window), 0);
    // An aborted movie still returns 0, so the interruption shows only in the poll count and the
    // frames kept.
    ASSERT_EQ(LiQuickTimeVRObjectMovie(file), 0);
    EXPECT_EQ(polls, 150);
    // Read while the file is still open, so the shortened movie must already be complete on disk
    // when the call returns.
    const Bytes movie = Movie();
    const auto atoms = Atoms(movie);
    const size_t navg = atoms.at("moov/udta/NAVG").first;
    EXPECT_EQ(Be16(movie, navg + 2), 4u);
    EXPECT_EQ(Be16(movie, navg + 4), 1u) << "one whole row";
    // Six frames take 144 polls, so two frames of the second row were finished before the abort.
    // Only the four of the whole row are listed.
    EXPECT_EQ(Be32(movie, atoms.at("moov/trak/mdia/minf/stbl/stsz").first + 8), 4u);
    EXPECT_EQ(LiFileClose(file), 0);
    EXPECT_EQ(Movie(), movie) << "closing writes no picture over the movie";
}
