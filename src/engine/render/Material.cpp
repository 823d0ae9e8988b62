/*
 * Stores the named values that shaders read and builds materials from authored data. A material
 * begins as a copy of its shader's defaults, which are read from the shader's property list once
 * and kept in a service; the entries of its own map then overwrite them. Both steps go through
 * ReadProperty, so a default and its override are parsed alike. The setters end in Set, which
 * keeps one value for each name.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"

namespace smudgery {
namespace {

struct Globals {
    ShaderValues values;
};

/// Each shader's defaults, read once.
struct Defaults {
    std::unordered_map<const Shader*, ShaderValues> byShader;
};

void ReadProperty(const DataNode::Entry& entry, ShaderValues& values) {
    const std::string& name = entry.key.Text();
    // The ending of the name alone picks the type: "_MainTex" is read as a sprite, "_Color" as
    // four numbers.
    if (name.ends_with("Tex")) {
        values.SetTexture(name, ReadAs<Sprite>(entry.value));
    } else {
        values.SetVector(name, ReadNumbersOrColor(entry.value));
    }
}

const ShaderValues& DefaultsOf(const Shader& shader) {
    auto& byShader = Service<Defaults>().byShader;
    if (const auto found = byShader.find(&shader); found != byShader.end()) return found->second;
    ShaderValues values;
    for (const DataNode::Entry& entry : shader.properties.Entries()) ReadProperty(entry, values);
    // The returned reference stays good while other shaders are added, since an unordered_map
    // doesn't move its elements when it grows.
    return byShader[&shader] = std::move(values);
}

Material OfShader(const DataNode& name) {
    if (!Assets::Exists(Shader::kAssetFolder, name.Text())) name.Fail("unknown shader '" + name.Text() + "'");
    return Material(name.Text());
}

}  // namespace

Vec4 ReadNumbersOrColor(const DataNode& node) {
    if (node.IsList()) {
        const std::vector<float> numbers = ReadAs<std::vector<float>>(node);
        if (numbers.empty() || numbers.size() > 4) node.Fail("expected one to four numbers");
        Vec4 vector(1);
        for (size_t i = 0; i < numbers.size(); ++i) vector[static_cast<int>(i)] = numbers[i];
        return vector;
    }
    // A leading digit, sign or point marks a number, which fills all four: 0.5 gives (0.5, 0.5,
    // 0.5, 0.5). Other text, such as sand, is read as a colour.
    const bool isNumber = node.Text().find_first_of("+-.0123456789") == 0;
    return isNumber ? Vec4(ReadAs<float>(node)) : ToVector(ReadAs<Color>(node));
}

const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    for (const auto& [key, value] : m_values) {
        if (key == name) return &value;
    }
    return nullptr;
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    // get_if gives null for a null pointer too, so a missing name and a value of another type both
    // read as zero.
    const Vec4* vector = std::get_if<Vec4>(Find(name));
    return vector ? *vector : Vec4(0);
}

Color ShaderValues::GetColor(std::string_view name) const { return ToColor(GetVector(name)); }

void ShaderValues::SetVectors(std::string_view name, std::span<const Vec4> values) {
    Set(name, std::vector<Vec4>(values.begin(), values.end()));
}

void ShaderValues::SetMatrices(std::string_view name, std::span<const Mat4> values) {
    std::vector<Vec4> columns;
    for (const Mat4& matrix : values) columns.insert(columns.end(), {matrix[0], matrix[1], matrix[2], matrix[3]});
    Set(name, std::move(columns));
}

void ShaderValues::SetTextureScale(std::string_view name, Vec2 scale) {
    const std::string property = std::string(name) + "_ST";
    const Vec4 old = Tiling(property);
    Set(property, Vec4(scale, old.z, old.w));
}

void ShaderValues::SetTextureOffset(std::string_view name, Vec2 offset) {
    const std::string property = std::string(name) + "_ST";
    Set(property, Vec4(Vec2(Tiling(property)), offset));
}

Vec4 ShaderValues::Tiling(const std::string& property) const {
    // GetVector alone would give a missing property a scale of zero.
    return Has(property) ? GetVector(property) : kPlainTiling;
}

void ShaderValues::Set(std::string_view name, Value value) {
    for (auto& [key, held] : m_values) {
        if (key != name) continue;
        // A replaced value keeps its place in the list, and operator== compares the lists in
        // order.
        held = std::move(value);
        return;
    }
    m_values.emplace_back(name, std::move(value));
}

ShaderValues& GlobalShaderValues() { return Service<Globals>().values; }

// A broken shader is reported once as it loads; its materials draw nothing rather than fail wherever they are made.
Material::Material(const std::string& shaderName) : m_shader(&Assets::LoadOrDefault<Shader>(shaderName)) {
    // Copied, so that later setters leave the shared defaults as they are.
    static_cast<ShaderValues&>(*this) = DefaultsOf(*m_shader);
    m_queue = m_shader->queue;
}

void Material::MakeTransparent() {
    m_madeTransparent = true;
    m_queue = std::max(m_queue, kTransparentQueue);
}

void Read(const DataNode& node, Material& material, const ReadContext&) {
    if (!node.IsMap()) {
        material = node.IsNull() ? Material() : OfShader(node);
        return;
    }
    // Comes before the loop because it replaces the whole material, and the checks below need the
    // new shader's properties wherever the key stands in the map.
    if (const DataNode* shader = node.Find("shader")) material = OfShader(*shader);
    if (!material) node.Fail("the material names no shader");
    for (const DataNode::Entry& entry : node.Entries()) {
        const std::string& key = entry.key.Text();
        if (key == "queue") {
            material.SetQueue(ReadAs<int>(entry.value));
        } else if (key == "transparent") {
            // False changes nothing. The entries apply in turn, so a queue of 2500 is raised to
            // 3000 by a later "transparent" but kept after an earlier one.
            if (ReadAs<bool>(entry.value)) material.MakeTransparent();
        } else if (material.Has(key)) {
            ReadProperty(entry, material);
        } else if (key != "shader" && !material.GetShader()->passes.empty()) {
            // A shader that draws nothing, as a broken one does, takes any property.
            entry.key.Fail("the shader has no property '" + key + "'");
        }
    }
}

}  // namespace smudgery
