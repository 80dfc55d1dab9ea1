// A started kit with Formcore's custom words registered, for the tests of the word families: kernel models built
// by command text, and the kit attributes the words leave, read back as the model mirror reads them.
#pragma once

#include "CustomCommand.h"
#include "KitLists.h"
#include "KitModel.h"
#include "KitSession.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CustomWordSession : public KitSession {
protected:
    void SetUp() override
    {
        KitSession::SetUp();
        ASSERT_EQ(RegistCustomCommand(), 0);
    }

    // Runs text that must succeed.
    static void Do(const std::string& text)
    {
        dbErrCode = 0;
        const ioCiStat status = Run(text.c_str());
        ASSERT_EQ(status.status, 0) << text << " gave code " << status.code;
    }

    // Runs text that must fail with the kit error number (bits 10-21 of the error word); the stack is emptied.
    static void Fails(const std::string& text, int number)
    {
        dbErrCode = 0;
        const ioCiStat status = Run(text.c_str());
        EXPECT_EQ(status.status, 2) << text;
        EXPECT_EQ((status.code >> 10) & 0xfff, number) << text;
        Run(";!");
        dbErrCode = 0;
    }

    // A new body on a new current frame in the plane; its number.
    static int BodyOnFrame(const std::string& plane = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}")
    {
        Do(plane + " $deffrm1 $selfrm $pop $defbd $bndfrm;");
        return rbBCurrent();
    }

    // A body holding one 600 x 150 x 900 block on a frame in the plane; its number.
    static int BlockBody(const std::string& plane = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}")
    {
        const int body = BodyOnFrame(plane);
        Do("#c{Coord[0,0,0]} #l{600} #l{150} #l{900} $Block $pop;");
        return body;
    }

    // A block with a round hole from top to bottom, so that its top and bottom faces carry inner loops; its body.
    static int BlockWithHole()
    {
        const int block = BlockBody();
        BodyOnFrame("#h{Plane[[0,0,-100],[0,0,1],[1,0,0]]}");
        Do("#c{Coord[0,0,0]} #r{50} #l{1100} #j{4} $Cylind $pop;");
        Do("#B{BID[" + std::to_string(block) + "]} #B{BID[" + std::to_string(rbBCurrent()) + "]} $differ2 $pop;");
        return block;
    }

    // Calls a word's callback straight, with records the interpreter would refuse (a dead element); its result.
    static int CallWord(const char* word, std::vector<ArgRecord> records)
    {
        for (const CustomWord& entry : CustomWords())
            if (std::strcmp(entry.word, word) == 0)
                return CallbackOf(entry)(int(records.size()), records.data());
        ADD_FAILURE() << word << " is not a custom word";
        return 0;
    }
    static ArgRecord Record(void* value) { return ArgRecord{0, 1, value, 0, 0}; }

    static std::vector<int> Shells(int body) { return BodyShells(body); }

    // The body's volume as the kit measures it.
    static double Volume(int body)
    {
        double result[4] = {};
        raBVolume(body, 5, nullptr, result);
        return result[0];
    }

    // Every loop the kit lists for the shell, inner loops included.
    static std::vector<int> Loops(int body, int shell) { return ShellLoops(body, shell); }

    static bool IsInner(int body, int loop) { return rbLGCType(body, loop) == 1; }

    static std::string Id(const char* letter, const char* name, std::initializer_list<int> numbers)
    {
        std::string text = std::string("#") + letter + "{" + name + "[";
        for (int n : numbers) text += std::to_string(n) + ",";
        text.back() = ']';
        return text + "}";
    }
    static std::string Coord(double x, double y, double z)
    {
        return "#c{Coord[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "]}";
    }
    static std::string BodyId(int body) { return Id("B", "BID", {body}); }
    static std::string ShellId(int body, int shell) { return Id("S", "SH", {body, shell}); }
    static std::string LoopId(int body, int loop) { return Id("L", "LID", {body, loop}); }

    // Attribute reads through the kit (missing: nullopt, and the error word stays clear).
    template <class T>
    static std::optional<T> Read(int number, int entity, int kind, const char* name)
    {
        if (!atIsName(number, entity, kind, name)) return std::nullopt;
        T value{};
        if (atGet(number, entity, kind, name, sizeof value, &value) != int(sizeof value)) return std::nullopt;
        return value;
    }
    static std::optional<int> ReadInt(int number, int entity, int kind, const char* name)
    {
        return Read<int>(number, entity, kind, name);
    }
    static std::optional<double> ReadDouble(int number, int entity, int kind, const char* name)
    {
        return Read<double>(number, entity, kind, name);
    }
    using Matrix = std::array<double, 16>;
    static std::optional<Matrix> ReadMatrix(int number, int entity, int kind)
    {
        return Read<Matrix>(number, entity, kind, "P_MATRIX");
    }
    // A 256-byte text field, up to its terminating zero.
    static std::optional<std::string> ReadText(int number, int entity, int kind, const char* name)
    {
        const auto field = Read<std::array<char, 256>>(number, entity, kind, name);
        if (!field) return std::nullopt;
        return std::string(field->data(), strnlen(field->data(), field->size()));
    }
    static std::optional<int> ReadFlag(int number, int entity, int kind, const char* name)
    {
        if (!atFIsName(number, entity, kind, name)) return std::nullopt;
        int value = 0;
        if (atFGet(number, entity, kind, name, sizeof value, &value) != int(sizeof value)) return std::nullopt;
        return value;
    }
};
