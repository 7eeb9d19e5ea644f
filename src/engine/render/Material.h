#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/render/Texture.h"

namespace pintu {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with values for its uniforms. The shader "Custom/Grey" is the built-in resource "Shaders/Custom/Grey", a
/// fragment shader; docs/rendering.md says what it is given. A uniform that the shader lacks is ignored.
class Material {
public:
    using Value = std::variant<int, float, Vector4, TexturePtr>;
    using Values = std::map<std::string, Value, std::less<>>;

    static MaterialPtr Create(std::string shader) { return std::make_shared<Material>(std::move(shader)); }
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    void SetInt(const std::string& name, int value) { values_[name] = value; }
    void SetFloat(const std::string& name, float value) { values_[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { values_[name] = value; }
    void SetColor(const std::string& name, Color value) { values_[name] = Vector4(value.r, value.g, value.b, value.a); }
    void SetTexture(const std::string& name, TexturePtr value) { values_[name] = std::move(value); }

    const std::string& shader() const { return shader_; }
    const Values& values() const { return values_; }

private:
    std::string shader_;
    Values values_;
};

}  // namespace pintu
