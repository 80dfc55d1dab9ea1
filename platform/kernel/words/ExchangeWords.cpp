// Exchange and file words: STL and IGES out, IGES in, the model file of the whole model, variable-part programs.
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "CollectedShapes.h"
#include "Coordinates.h"
#include "KitError.h"
#include "KitModel.h"
#include "ModelFile.h"
#include "PartProgram.h"
#include "RegularFile.h"
#include "SectionFiles.h"
#include "WordFamilies.h"
#include "language/Interpreter.h"

namespace kit::lang {

namespace {

// Bodies and shells of the current model as the kit's (body, shell) pairs, shell 0 for a whole body; false for
// anything else.
bool bodiesAndShells(const Value& list, std::vector<int>& bodies, std::vector<int>& shells)
{
    for (const Value& item : list.items) {
        if ((item.kind != Kind::Body && item.kind != Kind::Shell) || item.element.model != rbMCurrent())
            return false;
        bodies.push_back(item.element.body);
        shells.push_back(item.kind == Kind::Shell ? item.element.entity : 0);
    }
    return true;
}

// file element* division mode: by a fixed number of segments a quarter turn (count) or by chord tolerance (length);
// mode 0 ASCII, 1 binary.
Outcome writeStl(WordCall& call, bool bySegments)
{
    std::vector<int> bodies, shells;
    if (!bodiesAndShells(call.input(1), bodies, shells))
        return Outcome::ArgumentError;
    const Value& division = call.input(2);
    utWriteStl(call.input(0).text.c_str(), static_cast<int>(bodies.size()), bodies.data(), shells.data(),
               bySegments ? division.integer : 0, bySegments ? 0.0 : division.real, call.input(3).integer);
    return kitOutcome();
}

// file element* options: the options are the export dialog's; the writer always writes boundary representations.
Outcome writeIges(WordCall& call)
{
    std::vector<int> bodies, shells;
    if (!bodiesAndShells(call.input(1), bodies, shells))
        return Outcome::ArgumentError;
    utWriteIges(call.input(0).text.c_str(), static_cast<int>(bodies.size()), bodies.data(), shells.data());
    return kitOutcome();
}

// folder element* origin interval tolerance: the section files of the elements in planes normal to the current
// frame's Z axis.
Outcome writeSections(WordCall& call)
{
    std::vector<int> bodies, shells;
    if (!bodiesAndShells(call.input(1), bodies, shells))
        return Outcome::ArgumentError;
    TopoDS_Compound shapes;
    if (!collectShapes(static_cast<int>(bodies.size()), bodies.data(), shells.data(), shapes))
        return Outcome::Failed;
    const Model* model = currentModel();
    writeSectionFiles(call.input(0).text.str(), shapes, currentFrame(*model).axes,
                      inputPoint(call.input(2).geometry.data()), call.input(3).real, call.input(4).real);
    return kitOutcome();
}

// file [options] -> model: the file's shapes as the bodies of a new model; the current model stays.
Outcome readIges(WordCall& call)
{
    int model = 0;
    utReadIges(call.input(0).text.c_str(), &model);
    if (kitFailed())
        return Outcome::Failed;
    call.result(Value::ofElement(Kind::Model, model, 0));
    return Outcome::Done;
}

// file model: the model file without history, as utReadModel reads it back.
Outcome writeModel(WordCall& call)
{
    utWriteModel(call.input(0).text.c_str(), call.input(1).element.model, 0);
    return kitOutcome();
}

// Part programs are command text of one body's record or a few shape sets; anything larger is not one.
constexpr std::uintmax_t kMaxProgramBytes = 64u << 20;

// frame file: the program that rebuilds the frame's body on the frame a later $call1 names.
Outcome savePartProgram(WordCall& call)
{
    const std::string program = partProgram(call.input(0).element.body);
    if (program.empty())
        return Outcome::Failed;
    if (const int error = replaceFile(call.input(1).text.c_str(), {program.begin(), program.end()}))
        raiseError(error);
    return kitOutcome();
}

bool readProgram(const std::string& path, std::string& text)
{
    const int error = AfxReadRegularFile(path.c_str(), text, kMaxProgramBytes);
    if (error == EFBIG)
        raiseError(kErrOutOfRange);
    else if (error != 0)
        raiseError(kErrFileOpen);
    return error == 0;
}

// frame file mode: runs the program restricted, in the coordinates of the frame; the frame and coordinate mode
// that were current are current again afterwards.
Outcome callPartProgram(WordCall& call)
{
    std::string text;
    if (!readProgram(call.input(1).text, text))
        return Outcome::Failed;
    const int previous = gmChgFrame(call.input(0).element.body);
    if (kitFailed())
        return Outcome::Failed;
    const int mode = rbSetMcMode(0);
    const Outcome outcome = call.interpreter().runProgram(text);
    rbSetMcMode(mode);
    if (rbFInStatus(previous))
        gmChgFrame(previous);
    return outcome;
}

// message -> body: the body of a part program's model record, put on the current frame.
Outcome addBodyRecordWord(WordCall& call)
{
    const int body = addBodyRecord(call.input(0).text.str());
    if (!body || kitFailed())
        return Outcome::Failed;
    call.result(Value::ofElement(Kind::Body, rbMCurrent(), body));
    return Outcome::Done;
}

// message -> shell*: the shells of a part program's shape set, added to the current body.
Outcome addShellSetWord(WordCall& call)
{
    const std::vector<int> added = addShellSet(call.input(0).text.str());
    if (kitFailed())
        return Outcome::Failed;
    std::vector<Value> shells;
    for (int shell : added)
        shells.push_back(Value::ofElement(Kind::Shell, rbMCurrent(), rbBCurrent(), shell));
    call.result(Value::ofList(std::move(shells)));
    return Outcome::Done;
}

}  // namespace

void registerExchangeWords(Interpreter& interpreter)
{
    const unsigned files = kRefusedInPartPrograms;
    interpreter.define("$wrstl1 <file> <any*> <count> <mode[moderange=0_1]>",
                       [](WordCall& call) { return writeStl(call, true); }, files);
    interpreter.define("$wrstl2 <file> <any*> <length> <mode[moderange=0_1]>",
                       [](WordCall& call) { return writeStl(call, false); }, files);
    interpreter.define("$wriges1 <file> <any*> <mode> <mode> <mode> <mode> <count>", writeIges, files);
    interpreter.define("$wriges8 <file> <any*> <mode*>", writeIges, files);
    interpreter.define("$wriges9 <file> <any*> <mode*>", writeIges, files);
    interpreter.define("$rdiges1 <file> <&model>", readIges, files);
    interpreter.define("$rdiges4 <file> <mode*> <tolerance*> <tolerance*> <&model>", readIges, files);
    interpreter.define("$wrscs1 <folder> <any*> <coord> <length> <length>", writeSections, files);
    interpreter.define("$write1 <file> <model>", writeModel, files);
    interpreter.define("$save1 <frame> <file>", savePartProgram, files);
    interpreter.define("$call1 <frame> <file> <mode[moderange=0_0]>", callPartProgram, files);
    interpreter.define("$bodyrec1 <message> <&body>", addBodyRecordWord);
    interpreter.define("$shlset1 <message> <&shell*>", addShellSetWord);
}

}  // namespace kit::lang
