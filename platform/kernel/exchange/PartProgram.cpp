/*
 * Packs one body with the frames it owns into a line of command text, and unpacks such text into
 * the current model. Writing strips a copy of the current model down to that body, serialises it
 * and encodes the bytes as base64. Reading decodes them, insists on a single live body that owns
 * the record's current frame, copies that body and moves it from the saved frame to the present
 * one. A separate reader takes bare shape sets and adds their shells to the current body.
 */
#include "PartProgram.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <memory>

#include <BRepBuilderAPI_Transform.hxx>
#include <TopoDS_Iterator.hxx>

#include "BodyPlacement.h"
#include "Coordinates.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelFile.h"
#include "ModelTransfer.h"
#include "Numbering.h"
#include "ShapeSetBytes.h"
#include "ShellShapes.h"

namespace kit {

namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(std::string_view bytes)
{
    std::string out;
    // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0);
        // A group of n bytes needs n + 1 digits and is filled up with "=". The single byte "M"
        // (0x4D) splits into 19 and 16, which gives "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// False for anything but padded base64.
bool fromBase64(std::string_view text, std::string& out)
{
    if (text.size() % 4 != 0)
        return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // strchr also finds the terminating zero of kDigits, so a zero character in the text
            // must be kept away from it or it would pass as digit 64.
            const char* digit = c ? std::strchr(kDigits, c) : nullptr;
            // Padding is allowed only in the last two places of the last group. The test below
            // also refuses a digit after padding, as in "TQ=A".
            const bool pad = c == '=' && i + 4 == text.size() && k >= 2;
            if (!digit && !pad)
                return false;
            if (pad)
                ++padding;
            else if (padding)
                return false;
            group = group << 6 | (digit ? static_cast<std::uint32_t>(digit - kDigits) : 0);
        }
        // Each padding character stands for one byte less: "TQ==" has two and yields one byte.
        for (int k = 0; k < 3 - padding; ++k)
            out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
    return true;
}

}  // namespace

std::string partProgram(int frameNumber)
{
    const Frame* frame = liveFrame(frameNumber);
    if (!frame)
        return {};
    const Model& model = *currentModel();
    if (!frame->owner || !bodyIfLive(&model, frame->owner)) {
        raiseError(kErrNoBody);
        return {};
    }
    // The model with that body and the frames it owns alone, the saved frame current; the model's own attributes
    // and colour table stay behind.
    Model part;
    part.live = true;
    // The edits below work on this copy, so the current model keeps its bodies and frames.
    part.content = model.content;
    part.content.attrs = {};
    part.content.colours = {};
    // Other bodies are blanked, not removed, because frames name their owner by position: body 3
    // has to stay at index 2.
    const auto none = std::make_shared<const Body>();
    for (std::size_t i = 0; i < part.content.bodies.size(); ++i)
        if (static_cast<int>(i) + 1 != frame->owner)
            part.content.bodies.set(i, none);
    // Starts at index 1, so the first frame is kept whoever owns it.
    for (std::size_t i = 1; i < part.content.frames.size(); ++i)
        if (part.content.frames[i].live && part.content.frames[i].owner != frame->owner)
            part.content.frames.edit(i).live = false;
    // addBodyRecord reads this frame back as the place from which the body is moved.
    part.content.currentFrame = frameNumber;
    const std::vector<std::uint8_t> bytes = writeModelBytes(part, false);
    if (bytes.empty())
        return {};
    // The base64 alphabet has no quotation mark or backslash, so the text can stand between quotes
    // as it is.
    return "#U{\"" + toBase64({reinterpret_cast<const char*>(bytes.data()), bytes.size()}) + "\"} $bodyrec1 $pop;\n";
}

int addBodyRecord(std::string_view base64)
{
    Model* model = requireCurrentModel();
    if (!model)
        return 0;
    std::string bytes;
    ModelContent content;
    if (!fromBase64(base64, bytes)) {
        raiseError(kErrFileNotKit);
        return 0;
    }
    if (!readModelContent(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), content))
        return 0;
    int body = 0;
    // Exactly one live body is accepted: a second one breaks off here, and none at all is caught
    // by the next check.
    for (std::size_t i = 0; i < content.bodies.size(); ++i) {
        if (!content.bodies[i]->live)
            continue;
        if (body) {
            raiseError(kErrFileBroken);
            return 0;
        }
        body = static_cast<int>(i) + 1;
    }
    const int saved = content.currentFrame;
    if (!body || saved < 1 || saved > static_cast<int>(content.frames.size()) || !content.frames[saved - 1].live ||
        content.frames[saved - 1].owner != body) {
        raiseError(kErrFileBroken);
        return 0;
    }
    // The right factor acts first: the inverse takes the body from the model into the saved frame,
    // then the current frame places it. With the saved origin at x = 10 and the current one at x =
    // 50, the body moves by 40. It must be worked out before `content` is moved into `part`.
    const gp_Trsf move = frameToModel(currentFrame(*model)) * frameToModel(content.frames[saved - 1]).Inverted();
    Model part;
    part.live = true;
    part.content = std::move(content);
    // A move that fails leaves the copy where it was read; the failed word takes the whole command back.
    const int copy = copyBodyInto(part, body, *model);
    return moveBody(*model, copy, move) ? copy : 0;
}

std::vector<int> addShellSet(std::string_view base64)
{
    Model* model = requireCurrentModel();
    const int body = model ? liveCurrentBody(*model) : 0;
    if (!body)
        return {};
    std::string bytes;
    const TopoDS_Shape set = fromBase64(base64, bytes) ? readShapeSet(bytes) : TopoDS_Shape();
    if (set.IsNull()) {
        raiseError(kErrFileShapes);
        return {};
    }
    const gp_Trsf toModel = frameToModel(currentFrame(*model));
    std::vector<TopoDS_Shape> added;
    // The transform copies the geometry, so the added shells share none with the decoded set.
    for (TopoDS_Iterator it(set); it.More(); it.Next())
        for (const TopoDS_Shape& shell : shellsOf(it.Value()))
            added.push_back(BRepBuilderAPI_Transform(shell, toModel, Standard_True).Shape());

    // replaceShells gets the body's complete list, so the present shells go first and the new ones
    // behind them. With 2 shells present and 3 added, the last 3 of the 5 numbers are returned.
    std::vector<TopoDS_Shape> shapes = shellShapes(*model->content.bodies[body - 1]);
    const std::size_t first = shapes.size();
    shapes.insert(shapes.end(), added.begin(), added.end());
    const std::vector<int> numbers = replaceShells(*model, body, shapes, nullptr);
    return {numbers.begin() + static_cast<long>(first), numbers.end()};
}

}  // namespace kit
