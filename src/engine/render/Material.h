#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace smudgery {

inline Vec4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }
inline Color ToColor(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

/// One number for all four, a list of up to four with 1 for the rest, or a colour.
Vec4 ReadNumbersOrColor(const DataNode& node);

/// Named values for shaders. A float, a colour and a vector are all kept as four numbers.
class ShaderValues {
public:
    using Value = std::variant<Vec4, TexturePtr, Sprite, std::vector<Vec4>>;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Value* Find(std::string_view name) const;

    // A value that is missing reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = "_Color") const;

    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value)); }
    void SetVector(std::string_view name, const Vec4& value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& color) { Set(name, ToVector(color)); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    void SetVectors(std::string_view name, std::span<const Vec4> values);
    void SetMatrices(std::string_view name, std::span<const Mat4> values);
    /// No texture is sampled as white.
    void SetTexture(std::string_view name, TexturePtr texture) { Set(name, std::move(texture)); }
    void SetTexture(std::string_view name, Sprite sprite) { Set(name, std::move(sprite)); }
    // These two write the property `name`_ST.
    void SetTextureScale(std::string_view name, Vec2 scale);
    void SetTextureOffset(std::string_view name, Vec2 offset);
    /// Scale in xy, offset in zw.
    static constexpr Vec4 kPlainTiling{1, 1, 0, 0};

    bool operator==(const ShaderValues&) const = default;

private:
    void Set(std::string_view name, Value value);
    Vec4 Tiling(const std::string& property) const;

    std::vector<std::pair<std::string, Value>> m_values;
};

/// The run's values for whatever a material does not set itself.
ShaderValues& GlobalShaderValues();

/// A shader with values for its properties. Copies are independent. Authored as a shader's name, or as a map:
/// `{shader: Toon, _Color: sand}`.
class Material : public ShaderValues {
public:
    /// Has no shader and draws nothing.
    Material() = default;
    /// Starts with the shader's defaults. Throws AssetError when `shaders/NAME.yaml` is missing or broken.
    explicit Material(const std::string& shaderName);

    const Shader* GetShader() const { return m_shader; }
    explicit operator bool() const { return m_shader != nullptr; }

    int Queue() const { return m_queue; }
    void SetQueue(int queue) { m_queue = queue; }

    /// Makes an opaque shader blend by alpha, among the transparent things.
    void MakeTransparent();
    bool IsMadeTransparent() const { return m_madeTransparent; }

    bool operator==(const Material&) const = default;

private:
    const Shader* m_shader = nullptr;
    int m_queue = kOpaqueQueue;
    bool m_madeTransparent = false;
};

/// A map without `shader` changes the material as it is.
void Read(const DataNode& node, Material& material, const ReadContext& context);

}  // namespace smudgery
