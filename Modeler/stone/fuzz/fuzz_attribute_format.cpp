// Reads the fuzzer's bytes as the attribute format file, writes the lists read and reads them again. Any
// text reads, its format errors each told by a message box; what is written once must read back into the
// same lists without a message, and write the same bytes again.
#include "MessageService.h"
#include "stone/StoneAttr.h"
#include "testing/InputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameLists(const CAttributeFormat& a, const CAttributeFormat& b)
{
    return a.m_bodyNames == b.m_bodyNames && a.m_materials == b.m_materials && a.m_bodyUser1 == b.m_bodyUser1 &&
           a.m_bodyUser2 == b.m_bodyUser2 && a.m_partNames == b.m_partNames && a.m_finishes == b.m_finishes &&
           a.m_partUser1 == b.m_partUser1 && a.m_partUser2 == b.m_partUser2 &&
           a.m_strBodyUser1Caption == b.m_strBodyUser1Caption && a.m_strBodyUser2Caption == b.m_strBodyUser2Caption &&
           a.m_strPartUser1Caption == b.m_strPartUser1Caption && a.m_strPartUser2Caption == b.m_strPartUser2Caption;
}

void Read(CAttributeFormat& format, const std::string& path)
{
    if (format.ReadAttrFormat(path.c_str()) != 1)
        std::abort();
}

void Write(const CAttributeFormat& format, const std::string& path)
{
    if (format.WriteAttrFormat(path.c_str()) != 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CInputFile input("read.atr");
    static const std::string first = (input.Folder() / "first.atr").string();
    static const std::string second = (input.Folder() / "second.atr").string();
    input.Write(data, size);
    CMessageRecorder messages;

    CAttributeFormat read;
    Read(read, input.Path());
    Write(read, first);
    messages.Clear();

    CAttributeFormat again;
    Read(again, first);
    if (!messages.Messages().empty() || !SameLists(read, again))
        std::abort();
    Write(again, second);
    if (FileBytes(first) != FileBytes(second))
        std::abort();
    return 0;
}
