/*
 * Finds a resource by trying the known extensions on disk below the root; nothing is remembered,
 * so each call looks again.
 */
#include "engine/storage/Resources.h"

#include "engine/core/RunLocal.h"

namespace pintu {
namespace {

using Kind = Resources::Kind;

// The order decides between files that share a name: with both a.json and a.csv there, Text and
// Any give a.json.
constexpr std::pair<Kind, const char*> kExtensions[] = {
    {Kind::Text, ".json"},  {Kind::Text, ".csv"},        {Kind::Text, ".txt"},    {Kind::Text, ".xml"},
    {Kind::Text, ".plist"}, {Kind::Picture, ".png"},     {Kind::Picture, ".jpg"}, {Kind::Sound, ".wav"},
    {Kind::Sound, ".ogg"},  {Kind::Template, ".prefab"}, {Kind::Font, ".ttf"},    {Kind::Shader, ".frag"},
};

}  // namespace

Resources& Resources::main() {
    return RunLocal<Resources>();
}

std::optional<files::Path> Resources::Find(std::string_view path, Kind kind) const {
    const auto base = files::Inside(root_, path);
    if (!base) return std::nullopt;
    for (const auto& [extensionKind, extension] : kExtensions) {
        if (kind != Kind::Any && kind != extensionKind) continue;
        // Appended rather than replaced, so that a dot in the name survives: "v1.2" becomes
        // "v1.2.png".
        files::Path file = base->string() + extension;
        if (files::IsFile(file)) return file;
    }
    return std::nullopt;
}

std::optional<Bytes> Resources::Read(std::string_view path, Kind kind) const {
    const auto file = Find(path, kind);
    // None, too, when the file was found but its reading failed.
    return file ? files::Read(*file) : std::nullopt;
}

}  // namespace pintu
