// What the command front end tells the user about a kit error, and Formcore's string table (resource set
// "Formcore", registered while the library is loaded).
#pragma once

#include "AfxTypes.h"

// Message ids of the front end.
constexpr UINT IDS_COMMAND_ERROR = 20;        // "ｺﾏﾝﾄﾞ実行ｴﾗｰ"
constexpr UINT IDS_UNDEFINED_ERROR = 27;      // "未定義のｴﾗｰが発生しました"
constexpr UINT IDS_INTERPRETER_ERROR = 28;    // "ｺﾏﾝﾄﾞｲﾝﾀﾌﾟﾘﾀｴﾗｰ"
// The texts of the kit's own error numbers 2001 ... 2017, in number order.
constexpr UINT IDS_FIRST_KIT_ERROR = 30;

// The resource set that holds Formcore's texts.
constexpr const char* kFormcoreResourceSet = "Formcore";

// How one kit error number is reported (the number is bits 10-21 of the kit error word).
struct KitErrorReport {
    bool silent = false;        // nothing is shown and nothing is sent
    bool clearStack = false;    // ";!" goes to the interpreter before the message
    UINT messageId = 0;
    const char* detail = nullptr;   // shown as "text : [ detail ]" when set
};

KitErrorReport KitErrorReportFor(int number);

// The error number of a kit error word.
constexpr int KitErrorNumber(int code)
{
    return (code >> 10) & 0xfff;
}
