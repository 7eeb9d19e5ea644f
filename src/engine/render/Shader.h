#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace pintu {

/// A compiled program: the plain one that draws a tinted texture, or a material's. docs/rendering.md has the contract.
class Shader {
public:
    /// The plain shader for an empty name, and in place of one that is missing or faulty, which is reported.
    explicit Shader(const std::string& name);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Makes it current with the material's values. The main texture is whatever is bound to unit 0, which stays
    /// active.
    void Use(Vector2 targetSize, const Material* material, const Texture& white) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    bool Link(const std::string& name, const std::string& fragment);
    void FindUniforms();

    unsigned program_ = 0;
    int targetSize_ = -1;
    std::vector<Uniform> uniforms_;
};

}  // namespace pintu
