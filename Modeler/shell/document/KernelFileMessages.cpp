/*
 * Looks up what the user is told for a kit error number. Reading and writing have separate tables
 * because one number can be worded differently in each, as 3800 is.
 */
#include "KernelFileMessages.h"

#include <iterator>

namespace {

// A last field of true, as for 3809, 3810 and 3812, goes with a text about a part left out of a
// model that still opened.
constexpr KernelFileMessage kReadMessages[] = {
    {3800, "形状データ、属性データが壊れています。", false},
    {3806, "形状データ、属性データが壊れています。", false},
    {3802, "ROVODOZOZIのデータファイルではありません。", false},
    {3803, "ROVODOZOZIのバーションが違います。", false},
    {3808, "ファイルがオープン出来ません。", false},
    {3809, "多角形情報が壊れているため、多角形情報を読み込めません。", true},
    {3810, "履歴情報が壊れているため、履歴情報を読み込めません。", true},
    {3812, "形状を作成したROVODOZOZIが古いため履歴情報は読み込めません。", true},
};

constexpr KernelFileMessage kWriteMessages[] = {
    {3800, "形状データ、属性データが壊れている。", false},
    {3804, "ERR_UT_ILLARG", false},
    {3805, "指定したモデルはインスタンスモデルです。", false},
    {3807, "ファイルの書き込を行えません。", false},
    {3808, "ファイルがオープン出来ません。", false},
    {3811, "モデルに対する処理が終了していません。", false},
};

// The search is linear, so rows need no order. The result points into a constant table and is not
// to be freed.
const KernelFileMessage* FindMessage(const KernelFileMessage* begin, const KernelFileMessage* end, int number)
{
    for (const KernelFileMessage* message = begin; message != end; ++message)
        if (message->number == number) return message;
    return nullptr;
}

}  // namespace

const KernelFileMessage* FindKernelReadMessage(int number)
{
    return FindMessage(std::begin(kReadMessages), std::end(kReadMessages), number);
}

const KernelFileMessage* FindKernelWriteMessage(int number)
{
    return FindMessage(std::begin(kWriteMessages), std::end(kWriteMessages), number);
}
