// Lexes the fuzzer's bytes as command text and reads every literal token, in a started kit whose current body holds
// one block, so nested element literals reach the kit's queries. Started on an empty corpus folder, the fuzzer
// first puts a composed text of its own there.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "FuzzCorpus.h"
#include "KitModel.h"
#include "language/Lexer.h"
#include "language/Literals.h"

namespace {

constexpr std::string_view kSeedText =
    "#m{0} #K{-1} #j{4} #l{1.5} #r{2} #a{180} #k{0.01} #W{1e3} #q{0.000001} #c{Coord[1,2,3]} "
    "#v{Coord[0,0,0]} #u{Coord[0,5,0]} #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} #d{Line[[0,0,0],[0,0,100]]} "
    "#t{XY[[1,2],A,EID[1,1,3]]} #M{MID[1]} #F{FID[1]} #B{BID[1,1]} #S{SH[1,1]} #L{LID[1,1,2]} #E{EID[1,3]} "
    "#V{VID[1,1]} #G{SID[1,1]} #P{PID[1,1]} #J{JID[1,3,2]} #Q{QID[1,1,2,1]} #D{DID[1,1,1]} #A{AID[1,1]} "
    "#R{RID[1,1]} #N{NID[0,1]} #C{CTS[3,0,0]} #U{\"a\\\"} $x\"} #f{\"C:\\\\dir\"} #i{\"\"} #{FID[1]} "
    "#h{#L{LID[1,1]}} #h{#J{JID[1,1,1]}} #d{#E{EID[1,1]}} #d{#F{FID[1]}} #d{} "
    "[ $L2fs ]$J2es{ $map };label $x;!";

void seedEmptyCorpus(int argc, char** argv)
{
    seedEmptyCorpusFolders(argc, argv, [](const std::filesystem::path& folder) {
        std::ofstream(folder / "seed-text", std::ios::binary)
            .write(kSeedText.data(), static_cast<std::streamsize>(kSeedText.size()));
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    coInit(1);
    startBodyOnOriginFrame();
    double origin[3] = {0, 0, 0};
    gmGenBlock(origin, 10, 10, 10);
    seedEmptyCorpus(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kit::lang::LexResult result = kit::lang::lex(text);
    for (const kit::lang::Token& token : result.tokens) {
        if (token.type != kit::lang::TokenType::Literal)
            continue;
        kit::lang::Value value;
        kit::lang::readLiteral(token.letter, token.text, value);
    }
    dbErrCode = 0;
    return 0;
}
