// Every built-in word family, registered into one interpreter.
#include "WordFamilies.h"
#include "language/Interpreter.h"
#include "words/checks/CheckWords.h"
#include "words/curves/CurveWordSupport.h"
#include "words/edits/EditWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

// Defines no word itself: it hands the same interpreter by reference to one registrar after
// another, and a registrar adds its family's words with define, as registerBooleanWords does for
// the body and shell booleans.
void registerBuiltinWords(Interpreter& interpreter)
{
    registerStackWords(interpreter);
    registerPrimitiveWords(interpreter);
    registerModelWords(interpreter);
    registerBooleanWords(interpreter);
    registerHistoryWords(interpreter);
    registerExchangeWords(interpreter);
    registerFeatureWords(interpreter);
    registerCurveWords(interpreter);
    registerCheckWords(interpreter);
    registerFaceEditWords(interpreter);
}

}  // namespace kit::lang
