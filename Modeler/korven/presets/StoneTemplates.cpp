#include "StoneTemplates.h"

#include "Cp932.h"
#include "FileReplace.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitModel.h"
#include "Lib/Id.h"
#include "Lib/KitScopes.h"
#include "PresetProgram.h"
#include "shell/ModelerDoc.h"
#include "stone/DeformTemplate.h"

#include <memory>
#include <optional>

namespace {

struct Direction {
    double x, y, z;
};

constexpr Direction kUp{0, 0, 1};
constexpr Direction kDown{0, 0, -1};
constexpr Direction kRight{1, 0, 0};
constexpr Direction kLeft{-1, 0, 0};

// A stone as the templates stack it: its bottom centre, width (x), depth (y) and height.
struct Stone {
    const char* name;
    double z, width, depth, height;
};

// The body's face loop whose normal is the direction in the model's coordinates; 0 when none is.
int LoopFacing(int body, const Direction& direction)
{
    const ModelCoordinates coordinates;
    int count = 0;
    rbBLoopNumber(body, &count);
    for (int loop = 0; loop <= count; ++loop) {
        if (rbLStatus(body, loop) != 1) continue;
        double normal[3] = {};
        rbLNormal(body, loop, normal);
        if (normal[0] * direction.x + normal[1] * direction.y + normal[2] * direction.z > 0.999) return loop;
    }
    return 0;
}

CId LoopId(int body, const Direction& direction)
{
    return CId(0, 0, body, LoopFacing(body, direction), 0);
}

void AppendShells(CIdArray& shells, int body)
{
    int count = 0;
    int* list = rbBShell(body, &count);
    for (int i = 0; i < count; ++i) shells.ElementAt(shells.GetSize()) = CId(0, 0, body, list[i], 0);
    db_Free(list);
}

std::unique_ptr<CDeformCommand> Move(const Direction& direction, double magnification)
{
    auto command = std::make_unique<CDeformCommand>();
    command->m_nType = 1;
    command->m_vDirection[0] = direction.x;
    command->m_vDirection[1] = direction.y;
    command->m_vDirection[2] = direction.z;
    command->m_dMagnification = magnification;
    return command;
}

// The height of a stone: its top loop moves up, and the stones above it with it.
std::unique_ptr<CDeformFunction> HeightOf(const char* name, int body, const std::vector<int>& above)
{
    auto function = std::make_unique<CDeformFunction>();
    function->m_strName = name;
    function->m_aDimension.ElementAt(0) = LoopId(body, kDown);
    function->m_aDimension.ElementAt(1) = LoopId(body, kUp);
    function->m_strComment = CString(name) + "を変えます。\r\n";
    auto move = Move(kUp, 1.0);
    move->m_aLoops.ElementAt(0) = LoopId(body, kUp);
    for (int stone : above) AppendShells(move->m_aShells, stone);
    function->m_aCommands.push_back(std::move(move));
    return function;
}

// The width of a stone: its two sides move apart by half the change each.
std::unique_ptr<CDeformFunction> WidthOf(const char* name, int body)
{
    auto function = std::make_unique<CDeformFunction>();
    function->m_strName = name;
    function->m_aDimension.ElementAt(0) = LoopId(body, kLeft);
    function->m_aDimension.ElementAt(1) = LoopId(body, kRight);
    function->m_strComment = CString(name) + "を左右に同じだけ変えます。\r\n";
    for (const Direction& side : {kLeft, kRight}) {
        auto move = Move(side, 0.5);
        move->m_aLoops.ElementAt(0) = LoopId(body, side);
        function->m_aCommands.push_back(std::move(move));
    }
    return function;
}

bool WriteCp932(const CString& path, const std::string& utf8)
{
    const std::string bytes = Cp932FromUtf8(utf8);
    return AfxWriteFileReplacing(path.c_str(), bytes.data(), bytes.size());
}

// The template text of a kind that has no functions.
bool WriteKindOnly(const CDeformTemplate& files, const char* kind)
{
    return WriteCp932(files.m_strStrPath, std::string("@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t") + kind + "\r\n\r\n");
}

CDeformTemplate TemplateFiles(const CString& folder, const char* name, const char* description)
{
    CDeformTemplate files;
    files.SetPaths(folder + name + ".STR");
    files.m_strText = description;
    return files;
}

bool WriteBlankSheet(const CString& folder)
{
    const CDeformTemplate files = TemplateFiles(folder, "白紙", "何もない図面から始めます。");
    return WriteKindOnly(files, "白紙") && files.SaveText();
}

// A site of 2 by 2.5 metres: a slab 100 thick whose first face is its bottom, since File New takes the site's
// outline from a site body's first face. A block lists its faces from its -x side on, so the slab is made
// standing on its -x side and laid down about the y axis.
CString SiteSlabShapes()
{
    return BlockText(-50, 0, -1000, 100, 2500, 2000) + " #d{Line[[0,0,0],[0,1,0]]} #a{90} #m{0} $rotshl $pop;";
}


bool WriteSite(PresetProgram& program, const CString& folder)
{
    const CDeformTemplate files = TemplateFiles(folder, "敷地", "間口 2000、奥行 2500 の敷地から始めます。");
    CModelerDoc* document = program.NewDocument();
    if (!document) return false;
    CString partPath = files.m_strModelPath;
    partPath.Replace(".WJL", ".WJP");
    const std::optional<std::string> file = KernelQuote(partPath.c_str());
    const bool made = file && AddBody(*document, 0, 0, 0, SiteSlabShapes()) != 0 &&
                      RunTexts(*document, {FormatString("$getfrm2 #f{%s} $save1;", file->c_str())}) &&
                      WritePicture(*document, files.m_strBmpPath, 128);
    program.Close(document);
    return made && WriteKindOnly(files, "敷地") && files.SaveText();
}

// A deformed part: the stacked stones saved as the template's model, the functions read off its loops.
bool WriteDeformedPart(PresetProgram& program, const CString& folder, const char* name, const char* description,
                       const std::vector<Stone>& stones, const CString& roundedDie = {}, double dieZ = 0)
{
    CDeformTemplate files = TemplateFiles(folder, name, description);
    CModelerDoc* document = program.NewDocument();
    if (!document) return false;
    std::vector<int> bodies;
    for (const Stone& stone : stones) {
        const int body = AddBlock(*document, 0, 0, stone.z, stone.width, stone.depth, stone.height);
        if (!body) break;
        bodies.push_back(body);
    }
    bool made = bodies.size() == stones.size();
    if (made && !roundedDie.IsEmpty()) {
        const int die = AddBody(*document, 0, 0, dieZ, roundedDie);
        made = die != 0;
        bodies.push_back(die);
    }
    if (made) {
        const int base = bodies.front();
        const std::vector<int> above(bodies.begin() + 1, bodies.end());
        files.m_aFunctions.push_back(HeightOf(FormatString("%sの高さ", stones.front().name).c_str(), base, above));
        files.m_aFunctions.push_back(WidthOf(FormatString("%sの幅", stones.front().name).c_str(), base));
        if (roundedDie.IsEmpty())
            files.m_aFunctions.push_back(HeightOf(FormatString("%sの高さ", stones.back().name).c_str(),
                                                  bodies.back(), {}));
        made = WritePicture(*document, files.m_strBmpPath, 128) &&
               document->OnSaveDocument(files.m_strModelPath.c_str()) && files.SaveTemplate() && files.SaveText();
    }
    program.Close(document);
    return made;
}

// The 洋型's die: a block cut by a cylinder across its depth, which rounds its top and leaves its sides straight.
// The cylinder is made upright on the die's front and turned down about the front's line to lie along y.
CString RoundedDieShapes(double width, double depth, double height)
{
    const double radius = width * 0.75;
    const double centre = height - radius;
    return BlockText(0, 0, 0, width, depth, height) +
           FormatString(" #c{Coord[0,%f,%f]} #r{%f} #l{%f} #j{1} $Cylind #d{Line[[0,%f,%f],[1,%f,%f]]} #a{-90} #m{0} "
                        "$rotshl $inter3 $pop;",
                        -depth / 2.0, centre, radius, depth, -depth / 2.0, centre, -depth / 2.0, centre);
}

}  // namespace

bool WriteStoneTemplates(PresetProgram& program, const CString& folder)
{
    const std::vector<Stone> threeTier = {
        {"台石", 0, 800, 800, 250}, {"中台", 250, 600, 600, 220}, {"上台", 470, 450, 450, 200}, {"竿石", 670, 270, 270, 800}};
    const std::vector<Stone> westernBase = {{"台石", 0, 900, 500, 250}};
    return WriteBlankSheet(folder) && WriteSite(program, folder) &&
           WriteDeformedPart(program, folder, "和型三段", "台石、中台、上台と竿石を積んだ和型の三段墓です。", threeTier) &&
           WriteDeformedPart(program, folder, "洋型", "台石に上を丸めた竿石を載せた洋型です。", westernBase,
                             RoundedDieShapes(800, 180, 650), 250);
}
