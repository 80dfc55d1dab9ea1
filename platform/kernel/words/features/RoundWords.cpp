// Roundings: round data on edges, chains and vertices ($spedrd2-$spedrd9, $spvtrd4), its removal ($canlrd1,
// $canlrd2), chains rounded or bevelled at once ($lround1-$lround4, $lround9-$lround12 and the $lbevel words),
// and $spover.
#include <optional>
#include <vector>

#include "KitError.h"
#include "Model.h"
#include "operations/rounds/Rounding.h"
#include "words/ModelWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

// What a round word's value slots give: one size or two, constant or laws.
enum class Sizes { One, OneLaw, Two, TwoLaws };

// The round data of the inputs from slot first on: the mode, then the sizes.
bool roundDataOf(const WordCall& call, std::size_t first, Sizes sizes, RoundData& data)
{
    data.mode = call.input(first).integer;
    const Value& a = call.input(first + 1);
    switch (sizes) {
    case Sizes::One:
        data.left = SizeLaw::constant(a.real);
        data.right = data.left;
        return true;
    case Sizes::OneLaw:
        if (!sizeLawOf(a, data.left))
            return false;
        data.right = data.left;
        return true;
    case Sizes::Two:
        data.mode = 3;
        data.left = SizeLaw::constant(a.real);
        data.right = SizeLaw::constant(call.input(first + 2).real);
        return true;
    case Sizes::TwoLaws:
        data.mode = 3;
        return sizeLawOf(a, data.left) && sizeLawOf(call.input(first + 2), data.right);
    }
    return false;
}

// edgevertex mode size(s) ->
Outcome edgeData(WordCall& call, Sizes sizes)
{
    const dbElemId& pair = call.input(0).element;
    RoundData data;
    if (!roundDataOf(call, 1, sizes, data))
        return Outcome::Failed;
    storeRoundData(pair.body, pair.entity, pair.sub, data);
    return kitOutcome();
}

// edgeseq mode size(s) ->
Outcome chainData(WordCall& call, Sizes sizes)
{
    int body = 0;
    const std::vector<int> pairs = chainPairs(call.input(0), body);
    RoundData data;
    if (!roundDataOf(call, 1, sizes, data))
        return Outcome::Failed;
    storeChainRoundData(body, pairs, data);
    return kitOutcome();
}

// edgeseq [line] mode size(s) mode ->: the chain rounded or bevelled at once.
Outcome chainRound(WordCall& call, Sizes sizes, RoundKind kind, bool controlled)
{
    int body = 0;
    const std::vector<int> pairs = chainPairs(call.input(0), body);
    std::optional<gp_Dir> control;
    std::size_t first = 1;
    if (controlled) {
        const Value& line = call.input(1);
        const gp_Vec along(inputPoint(&line.geometry[0]), inputPoint(&line.geometry[3]));
        if (along.Magnitude() <= dbEps) {
            raiseError(kErrDegenerate);
            return Outcome::Failed;
        }
        control = gp_Dir(along);
        first = 2;
    }
    RoundData data;
    if (!roundDataOf(call, first, sizes, data))
        return Outcome::Failed;
    roundChain(body, pairs, data, control, kind);
    return kitOutcome();
}

void defineChainRounds(Interpreter& interpreter, const char* round, const char* bevel, const char* values,
                       Sizes sizes, bool controlled)
{
    const std::string line = controlled ? " <line>" : "";
    const std::string signature = std::string(" <edgeseq>") + line + " <mode> " + values + " <mode>";
    interpreter.define(round + signature,
                       [=](WordCall& call) { return chainRound(call, sizes, RoundKind::Fillet, controlled); });
    interpreter.define(bevel + signature,
                       [=](WordCall& call) { return chainRound(call, sizes, RoundKind::Chamfer, controlled); });
}

}  // namespace

void registerRoundWords(Interpreter& interpreter)
{
    interpreter.define("$spedrd6 <edgevertex> <mode[moderange=0_4]> <radius>",
                       [](WordCall& call) { return edgeData(call, Sizes::One); });
    interpreter.define("$spedrd2 <edgeseq> <mode[moderange=0_4]> <radius>",
                       [](WordCall& call) { return chainData(call, Sizes::One); });
    interpreter.define("$spedrd8 <edgevertex> <mode[moderange=2_4]> <law>",
                       [](WordCall& call) { return edgeData(call, Sizes::OneLaw); });
    interpreter.define("$spedrd4 <edgeseq> <mode[moderange=2_4]> <law>",
                       [](WordCall& call) { return chainData(call, Sizes::OneLaw); });
    interpreter.define("$spedrd7 <edgevertex> <mode[moderange=3_3]> <radius> <radius>",
                       [](WordCall& call) { return edgeData(call, Sizes::Two); });
    interpreter.define("$spedrd3 <edgeseq> <mode[moderange=3_3]> <radius> <radius>",
                       [](WordCall& call) { return chainData(call, Sizes::Two); });
    interpreter.define("$spedrd9 <edgevertex> <mode[moderange=3_3]> <law> <law>",
                       [](WordCall& call) { return edgeData(call, Sizes::TwoLaws); });
    interpreter.define("$spedrd5 <edgeseq> <mode[moderange=3_3]> <law> <law>",
                       [](WordCall& call) { return chainData(call, Sizes::TwoLaws); });
    interpreter.define("$spvtrd4 <vertex> <mode[moderange=1_4]>", [](WordCall& call) {
        storeVertexRoundData(call.input(0).element.body, call.input(0).element.entity, call.input(1).integer);
        return kitOutcome();
    });
    interpreter.define("$canlrd1 <body>", [](WordCall& call) {
        cancelRoundData(call.input(0).element.body);
        return kitOutcome();
    });
    interpreter.define("$canlrd2 <loop>", [](WordCall& call) {
        cancelRoundData(call.input(0).element.body, call.input(0).element.entity);
        return kitOutcome();
    });
    // The overflow mode of the roundings that follow is accepted; the roundings do not depend on it.
    interpreter.define("$spover <mode>", [](WordCall&) { return Outcome::Done; });

    for (bool controlled : {false, true}) {
        defineChainRounds(interpreter, controlled ? "$lround9" : "$lround1", controlled ? "$lbevel9" : "$lbevel1",
                          "<radius>", Sizes::One, controlled);
        defineChainRounds(interpreter, controlled ? "$lround11" : "$lround3", controlled ? "$lbevel11" : "$lbevel3",
                          "<law>", Sizes::OneLaw, controlled);
        defineChainRounds(interpreter, controlled ? "$lround10" : "$lround2", controlled ? "$lbevel10" : "$lbevel2",
                          "<radius> <radius>", Sizes::Two, controlled);
        defineChainRounds(interpreter, controlled ? "$lround12" : "$lround4", controlled ? "$lbevel12" : "$lbevel4",
                          "<law> <law>", Sizes::TwoLaws, controlled);
    }
}

}  // namespace kit::lang
