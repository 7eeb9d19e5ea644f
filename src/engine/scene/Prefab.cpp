/*
 * Loads templates by path, shares those still in use and makes instances of them. Load reads the
 * text and Parse turns it into nodes, from which the constructor builds a sample tree. That build
 * is also the check: a TemplateError from it ends in Parse as a logged error and a null result.
 */
#include "engine/scene/Prefab.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/PrefabBuilder.h"
#include "engine/scene/PrefabReader.h"
#include "engine/storage/Resources.h"

namespace pintu {
namespace {

/// Templates that fields point to are asked for with every instance, so those still in use are shared.
struct LoadedPrefabs {
    // Weak, so the table keeps no template alive; an expired or failed entry is read afresh at the
    // next Load.
    std::map<std::string, std::weak_ptr<const Prefab>> inUse;
    // Paths whose parsing has not finished, which stops templates that refer to each other from
    // loading without end.
    std::set<std::string> loading;
};

}  // namespace

PrefabPtr Prefab::Load(const std::string& path) {
    auto& loaded = RunLocal<LoadedPrefabs>();
    if (PrefabPtr shared = loaded.inUse[path].lock()) return shared;
    const auto text = Resources::main().Read(path, Resources::Kind::Template);
    if (!text || !loaded.loading.insert(path).second) return nullptr;  // The second: it points back to itself.
    PrefabPtr prefab = Parse(*text, path);
    loaded.loading.erase(path);
    loaded.inUse[path] = prefab;
    return prefab;
}

PrefabPtr Prefab::Parse(std::string_view text, const std::string& path) {
    try {
        return std::make_shared<const Prefab>(path, PrefabReader().Read(Json::Parse(text, path + ".prefab")));
    } catch (const TemplateError& error) {
        LOG_ERROR("{}.prefab is faulty: {}", path, error.what());
        return nullptr;
    }
}

Prefab::Prefab(std::string path, PrefabNode root)
    : path_(std::move(path)),
      nodes_(std::make_unique<PrefabNode>(std::move(root))),
      sample_(PrefabBuilder().Build(*nodes_)) {}

Prefab::~Prefab() = default;

Object& Prefab::Instantiate(Object* parent) const {
    return PrefabBuilder::BringToLife(PrefabBuilder().Build(*nodes_), parent);
}

}  // namespace pintu
