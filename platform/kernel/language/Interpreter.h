// The kit's command interpreter: runs command text on the operand stack, one history node per command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Lexer.h"
#include "Template.h"
#include "Value.h"

namespace kit::lang {

// How a word ended. Failed: the kit error word holds the failure (level >= 2); a Failed word that left no such
// error is reported as an evaluation error.
enum class Outcome {
    Done,
    Failed,
    SyntaxError,      // -1
    EvaluationError,  // -2
    UnknownWord,      // -3
    ArgumentError,    // -4
    StackError,       // -5
    DesignTreeError,  // -6
    OtherError,       // -7
};

// The interpreter code of an outcome (0 for Done and Failed).
int outcomeCode(Outcome outcome);

// The kit error word holds an error (level 2 or 3) now.
bool kitFailed();

// Done, or Failed when the kit raised an error.
inline Outcome kitOutcome()
{
    return kitFailed() ? Outcome::Failed : Outcome::Done;
}

// More entries on the operand stack are a stack error.
constexpr std::size_t kMaxStackEntries = 100000;
// More values in existence, list items counted through their nesting, are a stack error: copies of lists ($dup,
// $copy, $map2) would otherwise grow without bound. The stack is emptied with the error, so the memory comes back.
constexpr std::size_t kMaxValues = 250000;
// More tokens run by one command, blocks' tokens included, are an evaluation error: maps over maps would otherwise
// keep the process busy without end.
constexpr std::size_t kMaxStepsPerCommand = 2000000;
// Lists nested deeper are a stack error: copying and freeing a value recurse through its items.
constexpr int kMaxListDepth = 1000;
// The item would put a list holding it past kMaxListDepth.
bool nestsTooDeep(const Value& item);

// One operand stack entry: a value or an open list mark.
struct Entry {
    bool mark = false;
    Value value;
};

class Interpreter;

// What a template word's handler sees: its inputs in template order and a place for its results.
class WordCall {
public:
    WordCall(Interpreter& interpreter, const Template& signature, std::vector<Value> inputs, std::size_t given);

    // Input slot i (inputs only, in template order). A list slot always holds a Kind::List value: a single value
    // taken for a list slot is wrapped, an absent '+' list is empty.
    const Value& input(std::size_t i) const;
    // Slots filled from the stack.
    std::size_t inputCount() const;
    // Appends a result; results are pushed in the order appended once the handler returns Done.
    void result(Value v);
    // Hands the results over, in the order appended.
    std::vector<Value> takeResults();
    Interpreter& interpreter();
    const Template& signature() const;

private:
    Interpreter& interp_;
    const Template& signature_;
    std::vector<Value> inputs_;
    std::size_t given_;
    std::vector<Value> results_;
};

using WordHandler = std::function<Outcome(WordCall&)>;
// Stack words work on stack positions and declare no template.
using StackHandler = std::function<Outcome(Interpreter&)>;
// A custom word's callback (ioDefineCommand): (inputCount, ArgRecord* records) -> result handle.
using CustomCallback = int (*)(int, void*);

// Words refused while a part program runs ($call1): file access, model switching, history, program words.
constexpr unsigned kRefusedInPartPrograms = 1;

struct WordDef {
    Template signature;     // name and slots; no slots for stack words
    WordHandler handler;    // template words
    StackHandler stackHandler;  // stack words
    CustomCallback callback = nullptr;  // custom words
    unsigned flags = 0;
};

class Interpreter {
public:
    Interpreter();

    // Built-in words. A template as ioDefineCommand takes it, with the extra kinds of the built-ins.
    // False when the template does not parse or the name is taken.
    bool define(std::string_view templ, WordHandler handler, unsigned flags = 0);
    bool defineStackWord(std::string_view name, StackHandler handler, unsigned flags = 0);
    // Custom words (ioDefineCommand): 0 registered, nonzero refused.
    int defineCustom(std::string_view templ, CustomCallback callback);
    // The lookup rule: exact name, then name + "+", then name + "-" for a name ending in neither mark.
    const WordDef* lookup(std::string_view name) const;

    // Runs a whole text (ioInputObject) and fills the status record.
    struct Status {
        short status = 1;  // 0 done, 1 nothing, 2 command error, 3 interpreter error
        short wait = 0;    // -1 when the text ended inside an open command
        int code = 0;      // status 2: the kit error word; status 3: the interpreter code
    };
    Status run(std::string_view text);

    // For words that run code: $map and its kin run a block on the present stack; $call1 runs a part program's
    // text in restricted mode as part of the present command.
    Outcome runBlock(const Block& block);
    Outcome runProgram(std::string_view text);
    bool restricted() const;
    // Runs a command text the design history recorded, as part of the present command, on a stack of its own: ';'
    // empties it, literals remember where they stand in the text. For the replays of the history words.
    Outcome runRecorded(std::string_view text);

    std::vector<Entry>& stack();
    // Pushes a value; StackError when the stack is full.
    Outcome push(Value v);
    // Values above the innermost open list mark (all values when none): what stack words may use.
    std::size_t valuesAboveMark() const;

    // $strdrg ... $enddrg: inside the span element arguments may name any live model. A span still open at ';'
    // fails the command; a failure or ';!' ends it.
    void setTransferSpan(bool open);
    bool transferSpan() const;

    // Changes whenever a command ends, fails or is cleared, so a word can tell whether what it kept belongs to the
    // running command.
    std::uint64_t commandSerial() const;

    // History words ($undo, $goto, $prune, ...) moved the model along its history: the present command adds no
    // node of its own and is not rolled back as a whole on a later failure.
    void noteHistoryMoved();

    // Drops every value, open list and block and the open command (";!", coTerm).
    void clear();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

// The kit's one interpreter, made with every built-in word on first use; coTerm drops its stack.
Interpreter& interpreter();

// Registers every built-in word family (words/WordFamilies.h).
void registerBuiltinWords(Interpreter& interpreter);

// coTerm: drops the interpreter with its stack, custom words and result handles; the next use builds a new one.
void dropInterpreter();

// ioSetErrorFunc: per module, the function that names an error word for the kit's own messages and logs.
using ErrorWordFunction = const char* (*)(int code);
void setErrorWordFunction(int module, ErrorWordFunction function);
ErrorWordFunction errorWordFunction(int module);

}  // namespace kit::lang
