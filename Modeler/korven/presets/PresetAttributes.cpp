/*
 * Fills a new attribute format with fixed name lists on each call and returns it by value;
 * make-presets writes it out before it starts the program.
 */
#include "PresetAttributes.h"

CAttributeFormat PresetAttributeFormat()
{
    CAttributeFormat format;
    format.m_bodyNames = {"和型墓石", "洋型墓石", "外柵", "墓誌", "灯籠", "付属品"};
    format.m_materials = {"庵治石", "大島石", "稲田石", "万成石", "本小松石", "浮金石", "真壁石", "天山石",
                          "G603", "G623", "G654", "G614", "インド黒", "インドマハマ", "アーバングレー"};
    format.m_partNames = {"竿石", "上台", "中台", "台石", "芝台", "花立", "水鉢", "香炉", "塔婆立", "墓誌",
                          "灯籠", "外柵", "物置台", "拝石", "地覆石"};
    format.m_finishes = {"本磨き", "水磨き", "小叩き", "ビシャン", "ジェットバーナー", "割肌"};
    return format;
}
