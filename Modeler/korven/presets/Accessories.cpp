#include "Accessories.h"

#include "Helper.h"
#include "KernelText.h"
#include "PresetProgram.h"
#include "shell/ModelerDoc.h"
#include "shell/PartFileSave.h"

#include <optional>

namespace {

struct Accessory {
    const char* name;
    CString shapes;   // kernel text of the part's shells on its frame
};

// A block with a hollow cut from it: the hollow made by the second text, taken away from the block.
CString Cut(const CString& block, const CString& hollow)
{
    return block + " " + hollow + " $differ4 $pop;";
}

// A round hole of the radius down from the top at the point, the top at the height.
CString HoleText(double x, double y, double top, double radius, double depth)
{
    return FormatString("#c{Coord[%f,%f,%f]} #r{%f} #l{%f} #j{1} $Cylind", x, y, top - depth, radius, depth + 10.0);
}

// Each vase of the pair: 150 square, 450 high, with its hole for the flowers.
CString VasePair()
{
    CString text;
    for (const double x : {-300.0, 300.0})
        text += Cut(BlockText(x, 0, 0, 150, 150, 450), HoleText(x, 0, 450, 40, 150)) + " ";
    return text;
}

// The part saved as the variable part command saves it: the thumbnail made ready first, then the kernel's part
// program of the current frame written to a working file that replaces the target.
bool SavePart(CModelerDoc& document, const CString& target, const CString& working)
{
    CPartFileSave save(target);
    const std::optional<std::string> file = KernelQuote(working.c_str());
    return file && save.PrepareThumbnail(document.RenderPreviewImage(96, 96)) &&
           RunTexts(document, {FormatString("$getfrm2 #f{%s} $save1;", file->c_str())}) && save.Finish(working);
}

}  // namespace

bool WriteAccessories(PresetProgram& program, const CString& folder)
{
    const Accessory accessories[] = {
        {"花立（対）", VasePair()},
        {"水鉢", Cut(BlockText(0, 0, 0, 450, 300, 250), HoleText(0, 0, 250, 110, 80))},
        {"香炉", Cut(BlockText(0, 0, 0, 450, 300, 300), BlockText(0, 0, 200, 350, 200, 110))},
        {"塔婆立", Cut(BlockText(0, 0, 0, 900, 150, 600), BlockText(0, 0, 450, 800, 40, 160))},
        {"墓誌", BlockText(0, 0, 0, 900, 150, 800) + ";"},
        {"外柵", BlockText(0, 0, 0, 1800, 150, 250) + ";"},
    };
    const CString working = (program.Folder() / "part.wjp").string();
    for (const Accessory& accessory : accessories) {
        CModelerDoc* document = program.NewDocument();
        if (!document) return false;
        const bool saved = AddBody(*document, 0, 0, 0, accessory.shapes) != 0 &&
                           SavePart(*document, folder + accessory.name + ".wjp", working);
        program.Close(document);
        if (!saved) return false;
    }
    return true;
}
