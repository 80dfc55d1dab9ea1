// Skins and surfaces between curves: $skning1-$skning3 (through sections), $skntrj1-$skntrj3 (along trajectories),
// $rulsf1 $rulsf3 (ruled), $blnsf1 $blnsf3 (blend).
#include <vector>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/sweeps/Skins.h"
#include "words/ModelWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

// The third mode of the skins: 1 ruled between the sections, else smooth through them.
constexpr int kRuledSkin = 1;

// Turns a builder's shell number into the word's result. The builder runs while the arguments are
// evaluated, so the error state read here already includes its failures. A raised kit error gives
// Failed even if a shell number came back; a zero shell without an error gives EvaluationError.
Outcome giveShell(WordCall& call, int body, int shell)
{
    if (kitFailed() || !shell)
        return kitFailed() ? Outcome::Failed : Outcome::EvaluationError;
    call.result(currentElement(Kind::Shell, body, shell));
    return Outcome::Done;
}

// The trailing 0 fills the slot where skinFromVertices puts its vertex, so a section made from a
// shell names no start.
SectionRef sectionOf(const Value& shell)
{
    return {shell.element.body, shell.element.entity, 0};
}

// The modes argument is the slot of the first of three consecutive modes: skinTwo passes 2 and so
// reads slots 2, 3 and 4, while the list words pass 1 and read 1, 2 and 3.
Outcome skin(WordCall& call, const std::vector<SectionRef>& sections, std::size_t modes)
{
    // Only the value 1 in the third mode asks for a ruled skin; 0 and 2 both give a smooth one.
    const int shell = skinSections(sections, call.input(modes).integer, call.input(modes + 1).integer,
                                   call.input(modes + 2).integer == kRuledSkin);
    // The new shell is looked up in the first section's body. An empty list yields body 0, since
    // front() on an empty vector is undefined.
    return giveShell(call, sections.empty() ? 0 : sections.front().body, shell);
}

// shell shell mode mode mode -> shell
Outcome skinTwo(WordCall& call)
{
    return skin(call, {sectionOf(call.input(0)), sectionOf(call.input(1))}, 2);
}

// shell* mode mode mode -> shell
Outcome skinList(WordCall& call)
{
    std::vector<SectionRef> sections;
    for (const Value& item : call.input(0).items)
        sections.push_back(sectionOf(item));
    return skin(call, sections, 1);
}

// vertex* mode mode mode -> shell: each vertex names its wire and where the section starts.
Outcome skinFromVertices(WordCall& call)
{
    std::vector<SectionRef> sections;
    for (const Value& item : call.input(0).items) {
        const Body* body = liveBody(item.element.body);
        // The vertex must be live before its number is used as an index below.
        if (!body || !liveEntry(body->vertices, item.element.entity))
            return Outcome::Failed;
        // Entity numbers start at 1 and vertexShell at 0, so vertex 5 reads slot 4.
        sections.push_back({item.element.body, body->index().vertexShell[item.element.entity - 1],
                            item.element.entity});
    }
    return skin(call, sections, 1);
}

// shell shell mode -> shell: one section along a trajectory.
Outcome skinAlongOne(WordCall& call)
{
    // The first shell becomes a list of one section and the second is the trajectory; the result
    // is looked up in the section's body.
    return giveShell(call, call.input(0).element.body,
                     skinAlongTrajectory({sectionOf(call.input(0))}, sectionOf(call.input(1))));
}

// shell* shell mode -> shell: several sections along one trajectory.
Outcome skinAlongSeveral(WordCall& call)
{
    std::vector<SectionRef> sections;
    for (const Value& item : call.input(0).items)
        sections.push_back(sectionOf(item));
    return giveShell(call, sections.empty() ? 0 : sections.front().body,
                     skinAlongTrajectory(sections, sectionOf(call.input(1))));
}

// shell shell mode -> shell: the surface two trajectories bound, straight across between them.
Outcome skinBetweenRails(WordCall& call)
{
    const dbElemId& a = call.input(0).element;
    const dbElemId& b = call.input(1).element;
    const ChainRef first = chainOfShell(a.body, a.entity);
    // An empty first chain leaves the second empty too, so the single test below catches a failure
    // of either shell.
    const ChainRef second = first.pairs.empty() ? ChainRef{} : chainOfShell(b.body, b.entity);
    if (second.pairs.empty())
        return Outcome::Failed;
    return giveShell(call, a.body, surfaceBetween(first, second, false));
}

ChainRef chainOfPair(const Value& pair)
{
    return {pair.element.body, {pair.element.entity, pair.element.sub}};
}

ChainRef chainOfSequence(const Value& sequence)
{
    ChainRef chain;
    // Nothing else here sets chain.body: chainPairs has to fill it through its second argument.
    chain.pairs = chainPairs(sequence, chain.body);
    return chain;
}

// Both chains go to the same builder, with blend choosing between ruled and blended; the result is
// looked up in the first chain's body.
Outcome between(WordCall& call, const ChainRef& a, const ChainRef& b, bool blend)
{
    return giveShell(call, a.body, surfaceBetween(a, b, blend));
}

}  // namespace

void registerSkinWords(Interpreter& interpreter)
{
    // Shared tail of the three $skning words; its three modes must stay consecutive because skin
    // reads them by slot.
    const char* modes = "<mode[moderange=0_2]> <mode[moderange=0_2]> <mode[moderange=0_2]> <&shell>";
    interpreter.define(std::string("$skning1 <shell> <shell> ") + modes, skinTwo);
    interpreter.define(std::string("$skning2 <shell*> ") + modes, skinList);
    interpreter.define(std::string("$skning3 <vertex*> ") + modes, skinFromVertices);
    interpreter.define("$skntrj1 <shell> <shell> <mode[moderange=0_2]> <&shell>", skinAlongOne);
    // Takes the same inputs as $skntrj1, but here the second shell is the other rail, not a
    // trajectory.
    interpreter.define("$skntrj2 <shell> <shell> <mode[moderange=0_2]> <&shell>", skinBetweenRails);
    interpreter.define("$skntrj3 <shell*> <shell> <mode[moderange=0_2]> <&shell>", skinAlongSeveral);
    interpreter.define("$rulsf1 <edgevertex> <edgevertex> <&shell>", [](WordCall& call) {
        return between(call, chainOfPair(call.input(0)), chainOfPair(call.input(1)), false);
    });
    interpreter.define("$rulsf3 <edgeseq> <edgeseq> <mode> <&shell>", [](WordCall& call) {
        return between(call, chainOfSequence(call.input(0)), chainOfSequence(call.input(1)), false);
    });
    // Differs from $rulsf1 only in the final true, which selects the blend.
    interpreter.define("$blnsf1 <edgevertex> <edgevertex> <&shell>", [](WordCall& call) {
        return between(call, chainOfPair(call.input(0)), chainOfPair(call.input(1)), true);
    });
    interpreter.define("$blnsf3 <edgeseq> <edgeseq> <mode> <&shell>", [](WordCall& call) {
        return between(call, chainOfSequence(call.input(0)), chainOfSequence(call.input(1)), true);
    });
}

}  // namespace kit::lang
