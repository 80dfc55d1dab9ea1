/*
 * Builds a whole QuickTime object movie in memory and returns it as one byte vector. Output goes
 * through a single growing buffer: an atom is opened with a placeholder size, filled, possibly
 * with nested atoms, and closed by patching that size. The frames are written before the movie
 * header, because the sample table needs their positions in the file. The fields carry no tags, so
 * the order of the calls is the file layout.
 */
#include "output/QuickTimeMovie.h"

#include <cmath>
#include <cstring>

namespace lw {

namespace {

// Big-endian atom writing: an atom's size is patched when it closes.
class AtomWriter {
public:
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void U16(uint32_t v)
    {
        U8(uint8_t(v >> 8));
        U8(uint8_t(v));
    }
    void U32(uint32_t v)
    {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    // 16.16 fixed point, negative values in two's complement: 1.5 becomes 0x00018000 and -90
    // becomes 0xFFA60000. The value has to lie between -32768 and 32768 to fit.
    void Fixed(float v) { U32(uint32_t(int32_t(std::lround(double(v) * 65536.0)))); }
    void Type(const char* fourCC) { m_bytes.insert(m_bytes.end(), fourCC, fourCC + 4); }
    void Zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    void Bytes(const std::vector<uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void Bytes(const std::string& text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }
    // The identity transform of movie and track headers.
    void Matrix()
    {
        // The last element is 2.30 fixed point, where 0x40000000 is 1; the other two on the
        // diagonal are 16.16.
        const uint32_t m[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000};
        for (uint32_t v : m)
            U32(v);
    }

    // Returns the atom's start as an index, since growth of the buffer would invalidate a pointer.
    // Inner atoms must be closed before the outer one, or the outer size misses bytes added later.
    size_t Open(const char* fourCC)
    {
        const size_t at = m_bytes.size();
        U32(0);
        Type(fourCC);
        return at;
    }
    void Close(size_t at)
    {
        // The size counts the eight header bytes too: the ctyp atom with its four-byte body gets
        // 12.
        const uint32_t size = uint32_t(m_bytes.size() - at);
        for (int i = 0; i < 4; ++i)
            m_bytes[at + size_t(i)] = uint8_t(size >> (24 - 8 * i));
    }
    size_t Size() const { return m_bytes.size(); }
    std::vector<uint8_t>& Result() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

void TextUserData(AtomWriter& w, const char* fourCC, const std::string& text)
{
    if (text.empty())
        return;
    const size_t atom = w.Open(fourCC);
    // The length counts the text alone: a name of five bytes makes an atom of 8 + 2 + 2 + 5 = 17.
    w.U16(uint32_t(text.size()));
    w.U16(0);   // language
    w.Bytes(text);
    w.Close(atom);
}

// offsets holds each frame's position from the start of the file, in the order of movie.frames;
// the size and offset tables pair up by index.
void SampleTable(AtomWriter& w, const ObjectMovie& movie, const std::vector<uint32_t>& offsets)
{
    const size_t stbl = w.Open("stbl");
    const size_t stsd = w.Open("stsd");
    w.U32(0);
    w.U32(1);
    const size_t jpeg = w.Open("jpeg");
    w.Zeros(6);
    w.U16(1);            // data reference
    w.U16(0);            // version
    w.U16(0);            // revision
    w.Type("appl");
    w.U32(0);            // temporal quality
    w.U32(1023);         // spatial quality
    w.U16(uint32_t(movie.width));
    w.U16(uint32_t(movie.height));
    w.U32(0x00480000);   // 72 dpi
    w.U32(0x00480000);
    w.U32(0);
    w.U16(1);            // frames a sample
    const std::string compressor = "Photo - JPEG";
    w.U8(uint8_t(compressor.size()));
    w.Bytes(compressor);
    // The name fills a fixed 32-byte field: here one length byte, 12 characters and 19 zeros. A
    // name over 31 characters would make this count wrap round.
    w.Zeros(31 - compressor.size());
    w.U16(24);           // depth
    w.U16(0xFFFF);       // no colour table
    w.Close(jpeg);
    w.Close(stsd);

    const uint32_t count = uint32_t(movie.frames.size());
    const size_t stts = w.Open("stts");
    w.U32(0);
    w.U32(1);
    w.U32(count);
    w.U32(kFrameDuration);
    w.Close(stts);
    const size_t stsc = w.Open("stsc");
    w.U32(0);
    w.U32(1);
    w.U32(1);   // from the first chunk on
    w.U32(1);   // one sample a chunk
    w.U32(1);
    w.Close(stsc);
    const size_t stsz = w.Open("stsz");
    w.U32(0);
    // A common sample size of 0 announces that a table with a size for each frame follows.
    w.U32(0);
    w.U32(count);
    for (const auto& frame : movie.frames)
        w.U32(uint32_t(frame.size()));
    w.Close(stsz);
    const size_t stco = w.Open("stco");
    w.U32(0);
    w.U32(count);
    for (uint32_t offset : offsets)
        w.U32(offset);
    w.Close(stco);
    w.Close(stbl);
}

}  // namespace

std::vector<uint8_t> WriteObjectMovie(const ObjectMovie& movie)
{
    AtomWriter w;
    const size_t ftyp = w.Open("ftyp");
    w.Type("qt  ");
    w.U32(0x20050300);
    w.Type("qt  ");
    w.Close(ftyp);

    // The frames, one after another; each is one sample and one chunk.
    std::vector<uint32_t> offsets;
    const size_t mdat = w.Open("mdat");
    for (const auto& frame : movie.frames) {
        // Taken before the frame's bytes go in. The ftyp atom takes 20 bytes and the mdat header
        // 8, so the first frame starts at 28.
        offsets.push_back(uint32_t(w.Size()));
        w.Bytes(frame);
    }
    w.Close(mdat);

    // 24 frames last 24 x 60 = 1440 units, which is 2.4 seconds at 600 units a second.
    const uint32_t duration = uint32_t(movie.frames.size()) * kFrameDuration;
    const uint32_t posterTime = uint32_t(movie.posterFrame) * kFrameDuration;
    const size_t moov = w.Open("moov");
    const size_t mvhd = w.Open("mvhd");
    w.U32(0);
    w.U32(0);   // created
    w.U32(0);   // modified
    w.U32(kMovieTimeScale);
    w.U32(duration);
    w.U32(0x00010000);   // rate
    w.U16(0x0100);       // volume
    w.Zeros(10);
    w.Matrix();
    w.U32(0);   // preview time
    w.U32(0);   // preview duration
    w.U32(posterTime);
    w.U32(0);   // selection
    w.U32(0);
    w.U32(posterTime);   // current time
    w.U32(2);            // next track
    w.Close(mvhd);

    const size_t trak = w.Open("trak");
    const size_t tkhd = w.Open("tkhd");
    w.U32(0x0000000F);   // enabled, in movie, preview and poster
    w.U32(0);
    w.U32(0);
    w.U32(1);   // track
    w.U32(0);
    w.U32(duration);
    w.Zeros(8);
    w.U16(0);   // layer
    w.U16(0);   // alternate group
    w.U16(0);   // volume
    w.U16(0);
    w.Matrix();
    w.U32(uint32_t(movie.width) << 16);
    w.U32(uint32_t(movie.height) << 16);
    w.Close(tkhd);
    const size_t mdia = w.Open("mdia");
    const size_t mdhd = w.Open("mdhd");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(kMovieTimeScale);
    w.U32(duration);
    w.U16(0);   // language
    w.U16(0);   // quality
    w.Close(mdhd);
    const size_t hdlr = w.Open("hdlr");
    w.U32(0);
    w.Type("mhlr");
    w.Type("vide");
    w.Type("appl");
    w.U32(0);
    w.U32(0);
    w.U8(0);    // name
    w.Close(hdlr);
    const size_t minf = w.Open("minf");
    const size_t vmhd = w.Open("vmhd");
    w.U32(1);
    w.U16(0x40);   // dither copy
    w.U16(0x8000);
    w.U16(0x8000);
    w.U16(0x8000);
    w.Close(vmhd);
    const size_t dataHandler = w.Open("hdlr");
    w.U32(0);
    w.Type("dhlr");
    w.Type("alis");
    w.Type("appl");
    w.U32(0);
    w.U32(0);
    w.U8(0);
    w.Close(dataHandler);
    const size_t dinf = w.Open("dinf");
    const size_t dref = w.Open("dref");
    w.U32(0);
    w.U32(1);
    const size_t alis = w.Open("alis");
    w.U32(1);   // the data is in this file
    w.Close(alis);
    w.Close(dref);
    w.Close(dinf);
    SampleTable(w, movie, offsets);
    w.Close(minf);
    w.Close(mdia);
    w.Close(trak);

    const size_t udta = w.Open("udta");
    const size_t navg = w.Open("NAVG");
    w.U16(1);   // version
    w.U16(uint32_t(movie.columns));
    w.U16(uint32_t(movie.rows));
    w.U16(0);
    w.U16(1);   // frames at each position
    w.U16(kFrameDuration);
    w.U16(1);   // a standard object
    w.U16(0);
    w.Fixed(180.0f);
    w.Fixed(movie.panStart);
    w.Fixed(movie.panEnd);
    w.Fixed(movie.tiltLast);
    w.Fixed(movie.tiltFirst);
    w.Fixed(movie.panInitial);
    w.Fixed(movie.tiltInitial);
    w.U32(0);
    w.Close(navg);
    const size_t ctyp = w.Open("ctyp");
    w.Type("stna");
    w.Close(ctyp);
    TextUserData(w, "\xA9nam", movie.name);
    // The literal is split because c is a hexadecimal digit: unsplit, the escape would run on and
    // swallow it.
    TextUserData(w, "\xA9" "cpy", movie.notice);
    w.U32(0);   // the user data list ends with a zero word
    w.Close(udta);
    w.Close(moov);
    // Result returns a reference, so the move is needed to hand the buffer over without copying
    // it.
    return std::move(w.Result());
}

}  // namespace lw
