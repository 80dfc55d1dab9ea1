#include "words/features/FeatureWords.h"

#include "KitError.h"
#include "Model.h"
#include "words/ModelWordSupport.h"

namespace kit::lang {

void registerFeatureWords(Interpreter& interpreter)
{
    registerSheetWords(interpreter);
    registerSweepWords(interpreter);
    registerSkinWords(interpreter);
    registerGlueWords(interpreter);
    registerWallWords(interpreter);
    registerRoundWords(interpreter);
    registerDivisionWords(interpreter);
}

std::vector<int> faceSetLoops(const Value& set, int& body)
{
    std::vector<int> loops;
    body = 0;
    for (const Value& item : set.items) {
        body = item.element.body;
        loops.push_back(item.element.entity);
    }
    return loops;
}

std::vector<int> chainPairs(const Value& chain, int& body)
{
    std::vector<int> pairs;
    body = 0;
    for (const Value& item : chain.items) {
        body = item.element.body;
        pairs.push_back(item.element.entity);
        pairs.push_back(item.element.sub);
    }
    return pairs;
}

gp_Vec modelVector(const Value& v)
{
    return inputVector(v.geometry.data());
}

bool sizeLawOf(const Value& law, SizeLaw& out)
{
    if (SizeLaw::linear(law.law.parameters, law.law.values, out))
        return true;
    raiseError(kErrOutOfRange);
    return false;
}

Value loopValue(int body, int loop)
{
    return currentElement(Kind::Loop, body, loop);
}

}  // namespace kit::lang
