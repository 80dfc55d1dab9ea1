// Shaders, shader lists, materials, and the scene's lights, background and foreground.
#include "api/Call.h"

using namespace lw;

extern "C" {

LtShader LiShaderCreate(int32_t classCode, const char* name)
{
    Call call("LiShaderCreate", uint32_t(classCode), name);
    const ShaderSpec* spec = FindShaderSpec(classCode, name);
    if (call.Fails() || !spec)
        return call.Return(LtShader(nullptr));
    auto shader = std::make_shared<ShaderObject>();
    shader->spec = spec;
    // The values are copied in the order of the specification, so an index from ArgumentIndex is
    // good for both arrays. LiShaderSetArg depends on this.
    for (const ArgumentSpec& argument : spec->arguments)
        shader->arguments.push_back(argument.initial);
    return call.Return(TheKit().shaders.Add(std::move(shader)));
}

int LiShaderSetArg(LtShader shader, const char* argumentName, const LtValue* value)
{
    Call call("LiShaderSetArg", shader, argumentName, value);
    ShaderObject* object = TheKit().shaders.Find(shader);
    const int index = object ? object->spec->ArgumentIndex(argumentName) : -1;
    StoredValue stored;
    // The order of the tests matters. An unknown shader gives index -1, which stops the line
    // before object or its arguments are read. The value must have the type of the argument's
    // initial value, as no conversion between types is made.
    if (call.Fails() || index < 0 || !value || value->type != object->spec->arguments[size_t(index)].initial.type ||
        !StoredValue::FromValue(*value, stored))
        return call.Return(1);
    // The value was converted into a local first, so a refused one leaves the argument unchanged.
    object->arguments[size_t(index)] = std::move(stored);
    return call.Return(0);
}

int LiShaderEnquire(LtShader shader, int32_t out[4])
{
    Call call("LiShaderEnquire", shader);
    const ShaderObject* object = TheKit().shaders.Find(shader);
    // The output array is written only on success; otherwise the caller's four numbers stay as
    // they were.
    if (call.Fails() || !object || !out)
        return call.Return(1);
    out[0] = object->spec->classCode;
    out[1] = int32_t(object->spec->arguments.size());
    out[2] = out[3] = 0;
    return call.Return(0);
}

void LiShaderDestroy(LtShader shader)
{
    Call call("LiShaderDestroy", shader);
    Kit& kit = TheKit();
    if (kit.shaders.Remove(shader)) {
        // The kit keeps background and foreground as bare handles, so they are cleared here to
        // stop them naming a shader that is gone. Material slots and shader lists are not searched
        // and keep the handle.
        if (kit.background == shader)
            kit.background = nullptr;
        if (kit.foreground == shader)
            kit.foreground = nullptr;
    }
    call.Done();
}

LtShaderList LiShaderListCreate(int32_t count, const LtShader* shaders)
{
    Call call("LiShaderListCreate", int(count), ArrayOf<LtShader> {shaders, shaders ? count : 0});
    Kit& kit = TheKit();
    if (call.Fails() || count < 0 || (count > 0 && !shaders))
        return call.Return(LtShaderList(nullptr));
    auto list = std::make_shared<ShaderListObject>();
    for (int32_t i = 0; i < count; ++i) {
        // The list stores handles in the order given, repeats included, and does not share
        // ownership of the shaders. One unknown handle fails the whole call before anything is
        // registered.
        if (!kit.shaders.Find(shaders[i]))
            return call.Return(LtShaderList(nullptr));
        list->shaders.push_back(shaders[i]);
    }
    return call.Return(kit.shaderLists.Add(std::move(list)));
}

LtShaderList LiShaderReferenceAppend(LtShaderList listOrNull, LtShaderList more)
{
    Call call("LiShaderReferenceAppend", listOrNull, more);
    Kit& kit = TheKit();
    // A list cannot be appended to itself: its handle is removed below, and the target would
    // vanish with it.
    if (call.Fails() || !kit.shaderLists.Find(more) || listOrNull == more ||
        (listOrNull && !kit.shaderLists.Find(listOrNull)))
        return call.Return(LtShaderList(nullptr));
    const LtShaderList target = listOrNull ? listOrNull : kit.shaderLists.Add(std::make_shared<ShaderListObject>());
    // The local pointer keeps the appended list alive after its handle is gone, until its entries
    // have been copied. The shaders in it keep their own handles.
    const std::shared_ptr<ShaderListObject> appended = kit.shaderLists.Remove(more);
    auto& shaders = kit.shaderLists.Find(target)->shaders;
    shaders.insert(shaders.end(), appended->shaders.begin(), appended->shaders.end());
    return call.Return(target);
}

void LiShaderReferenceDestroy(LtShaderList list, int32_t flags)
{
    Call call("LiShaderReferenceDestroy", list, int(flags));
    // Flags other than 0 would ask for the shaders to go too, which callers never want.
    if (flags == 0)
        TheKit().shaderLists.Remove(list);
    call.Done();
}

LtMaterial LiMaterialCreate(void)
{
    Call call("LiMaterialCreate");
    if (call.Fails())
        return call.Return(LtMaterial(nullptr));
    return call.Return(TheKit().materials.Add(std::make_shared<MaterialObject>()));
}

int LiMaterialSetShader(LtMaterial material, LtShader shaderOrNull)
{
    Call call("LiMaterialSetShader", material, shaderOrNull);
    Kit& kit = TheKit();
    MaterialObject* object = kit.materials.Find(material);
    if (call.Fails() || !object)
        return call.Return(1);
    // The slot is chosen by the shader's class, and null has none. So this is a success that
    // changes nothing, and it does not clear a shader set earlier.
    if (!shaderOrNull)
        return call.Return(0);   // the slot keeps its default
    const ShaderObject* shader = kit.shaders.Find(shaderOrNull);
    if (!shader)
        return call.Return(1);
    switch (shader->spec->classCode) {
    case LI_CLASS_DISPLACEMENT:
        object->slots[MaterialObject::Displacement] = shaderOrNull;
        break;
    case LI_CLASS_REFLECTANCE:
        object->slots[MaterialObject::Reflectance] = shaderOrNull;
        break;
    case LI_CLASS_TRANSPARENCY:
        object->slots[MaterialObject::Transparency] = shaderOrNull;
        break;
    case LI_CLASS_COLOUR:
        object->slots[MaterialObject::Colour] = shaderOrNull;
        break;
    // Lights, backgrounds and other classes without a slot in a material are refused.
    default:
        return call.Return(1);
    }
    return call.Return(0);
}

int LiMaterialSetColour(LtMaterial material, const float rgb[3])
{
    Call call("LiMaterialSetColour", material, Triple {rgb});
    MaterialObject* object = TheKit().materials.Find(material);
    if (call.Fails() || !object || !rgb)
        return call.Return(1);
    object->colour = Vec3(rgb);
    return call.Return(0);
}

LtColour LiMaterialGetAverageColour(LtMaterial material)
{
    Call call("LiMaterialGetAverageColour", material);
    Kit& kit = TheKit();
    const MaterialObject* object = kit.materials.Find(material);
    // An unknown material gives a mid grey, so the caller gets a usable colour in every case and
    // no sign of the error.
    if (!object || call.Fails())
        return call.Return(LtColour {0.75f, 0.75f, 0.75f});
    // Starts from the material's own colour, which stands when the colour slot finds no shader or
    // finds one of a kind not handled below.
    Rgb average(object->colour.x, object->colour.y, object->colour.z);
    if (const ShaderObject* colour = kit.shaders.Find(object->slots[MaterialObject::Colour])) {
        if (colour->spec->kind == ShaderKind::WrappedImage) {
            const auto picture = kit.textures.Load(colour->Argument("file name").s,
                                                   [&kit](const std::string& line) { kit.log.Trace(line); });
            // A picture that cannot be loaded gives grey 0.75, not the material's own colour. One
            // that loads gives its average, whatever LiMaterialSetColour has set.
            average = picture ? picture->Average() : Rgb(0.75f);
        } else if (colour->spec->kind == ShaderKind::PlainColour) {
            const StoredValue& v = colour->Argument("colour");
            average = Rgb(v.v[0], v.v[1], v.v[2]);
        }
    }
    return call.Return(LtColour {average.r, average.g, average.b});
}

void LiMaterialDestroy(LtMaterial material)
{
    Call call("LiMaterialDestroy", material);
    TheKit().materials.Remove(material);
    call.Done();
}

int LiLightListSet(LtShaderList listOrNull)
{
    Call call("LiLightListSet", listOrNull);
    Kit& kit = TheKit();
    std::shared_ptr<ShaderListObject> list = kit.shaderLists.Shared(listOrNull);
    if (call.Fails() || (listOrNull && !list))
        return call.Return(1);
    // The kit shares the list object, so the lights stay set after LiShaderReferenceDestroy, and
    // shaders appended through the live handle join them. Null removes the list.
    kit.lightList = std::move(list);
    return call.Return(0);
}

int LiLightCreateShadow(LtShader light)
{
    Call call("LiLightCreateShadow", light);
    ShaderObject* object = TheKit().shaders.Find(light);
    // The shader must be a light whose specification has an argument named "shadows"; other lights
    // are refused.
    if (call.Fails() || !object || object->spec->classCode != LI_CLASS_LIGHT ||
        object->spec->ArgumentIndex("shadows") < 0)
        return call.Return(1);
    // Sets a flag on the shader and leaves the argument's value alone. No call in this group of
    // functions clears the flag again.
    object->castsShadows = true;
    return call.Return(0);
}

int LiBackgroundSet(LtShader outerOrNull)
{
    Call call("LiBackgroundSet", outerOrNull);
    Kit& kit = TheKit();
    const ShaderObject* shader = kit.shaders.Find(outerOrNull);
    // Null clears the background. The class is read only for a handle that is not null and has
    // been found, so null never reaches the spec.
    if (call.Fails() || (outerOrNull && (!shader || shader->spec->classCode != LI_CLASS_BACKGROUND)))
        return call.Return(1);
    kit.background = outerOrNull;
    return call.Return(0);
}

int LiForegroundSet(LtShader foregroundOrNull)
{
    Call call("LiForegroundSet", foregroundOrNull);
    Kit& kit = TheKit();
    const ShaderObject* shader = kit.shaders.Find(foregroundOrNull);
    // The same rule as for the background, with the foreground class: null clears, and a shader of
    // another class changes nothing.
    if (call.Fails() || (foregroundOrNull && (!shader || shader->spec->classCode != LI_CLASS_FOREGROUND)))
        return call.Return(1);
    kit.foreground = foregroundOrNull;
    return call.Return(0);
}

}  // extern "C"
