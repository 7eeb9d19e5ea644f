#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
    /// A copy makes its own digest, which points into its own values.
    Material(const Material& other) : shader_(other.shader_), values_(other.values_) {}
    Material& operator=(const Material& other) {
        shader_ = other.shader_;
        values_ = other.values_;
        digest_.reset();
        return *this;
    }

    /// What the renderer makes of the values every frame, kept until they change: a hash of the shader and of all but
    /// the textures, whose pixels may change by themselves, and where the textures are.
    struct Digest {
        uint64_t hash = 0;
        std::vector<std::pair<std::string_view, const TexturePtr*>> textures;
    };

    void SetInt(const std::string& name, int value) { Set(name, value); }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetVector(const std::string& name, Vector4 value) { Set(name, value); }
    void SetColor(const std::string& name, Color value) { Set(name, Vector4(value.r, value.g, value.b, value.a)); }
    void SetTexture(const std::string& name, TexturePtr value) { Set(name, std::move(value)); }

    const std::string& shader() const { return shader_; }
    const Values& values() const { return values_; }
    const std::optional<Digest>& digest() const { return digest_; }
    void KeepDigest(Digest digest) const { digest_ = std::move(digest); }

private:
    void Set(const std::string& name, Value value) {
        values_[name] = std::move(value);
        digest_.reset();
    }

    std::string shader_;
    Values values_;
    mutable std::optional<Digest> digest_;
};

}  // namespace pintu
