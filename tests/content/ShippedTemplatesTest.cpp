/*
 * Loads the templates that ship with an edition, in the languages of its text table, and looks up
 * the pictures, colours and texts that they name. The test gathers the files and languages from
 * the resource folder, so new ones are covered without a change here. For each pair it loads the
 * template as the game does, then parses the same file again as JSON to collect its keys and check
 * them one by one.
 */
#include "app/ColorConfig.h"
#include "app/FileUtil.h"
#include "app/ImageRes.h"
#include "app/LTLocalization.h"
#include "app/Language.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using Keys = std::multimap<std::string, std::string>;

/// Every "key..." field of a template file, with its value.
void CollectKeys(const Json& node, Keys& keys) {
    // Goes through arrays and objects at every depth. The same field may occur in many nodes,
    // hence a multimap.
    for (const Json& item : node.items()) CollectKeys(item, keys);
    for (const auto& [field, value] : node.members()) {
        if (field.starts_with("key") && !value.String().empty()) keys.emplace(field, value.String());
        CollectKeys(value, keys);
    }
}

// The field's name decides where its key is looked up. A field of another kind counts as known, so
// it is not checked at all.
bool IsKnown(const std::string& field, const std::string& key) {
    if (field.starts_with("keyImage") || field == "keyIcon")
        return FileUtil::FileIsExist(ImageRes::main().GetImage(key));
    // The fallback Color{-1} stands for "not found", so a key whose colour equals it would be
    // reported as missing.
    if (field.starts_with("keyColor")) return ColorConfig::main().GetColor(key, Color{-1}) != Color{-1};
    if (field.starts_with("keyText") || field == "keyTitle") {
        const std::string text = Language::main().GetString(key);
        return !text.empty() && text != "0";
    }
    return true;
}

class ShippedTemplates : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShippedTemplates, LoadAndNameOnlyPicturesColoursAndTextsThatExist) {
    // The edition is set before the start, which reads the options.
    options.edition = GetParam();
    StartBare();
    const files::Path root = Resources::main().root();
    std::vector<files::Path> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".prefab") templates.push_back(entry.path());
    }
    // Guards against a walk that finds nothing, with which the loops below would pass without a
    // check.
    ASSERT_THAT(templates, testing::Contains(root / "Scenes/AppScene.prefab"));

    // Each language that the texts have a column for, so that a language added to them is checked without a word here.
    const std::string table = files::Read(root / "ConfigDataCommon/language/language.csv").value();
    std::vector<SystemLanguage> languages;
    for (const std::string& column : Split(table.substr(0, table.find('\n')), ',')) {
        using enum SystemLanguage;
        for (const SystemLanguage language :
             {Chinese, English, French, German, Italian, Japanese, Korean, Russian, Spanish}) {
            // A column that matches no language code is passed over.
            if (LTLocalization::GetLanguageAB(language) == column) languages.push_back(language);
        }
    }
    ASSERT_GE(languages.size(), 2u) << table.substr(0, table.find('\n'));
    for (const SystemLanguage language : languages) {
        Language::main().SetLanguage(language);
        for (const files::Path& file : templates) {
            // Loading takes a path below the root without its extension: Scenes/AppScene for
            // Scenes/AppScene.prefab.
            const std::string path = file.lexically_relative(root).replace_extension();
            // A new capture for each file, so that a failure prints only that template's log.
            const LogCapture log;
            EXPECT_TRUE(Prefab::Load(path)) << log.text();
            Keys keys;
            CollectKeys(Json::Parse(*files::Read(file), path), keys);
            for (const auto& [field, key] : keys) {
                // Expects rather than asserts, so that one run lists all the missing keys.
                EXPECT_TRUE(IsKnown(field, key)) << path << ": " << field << " " << key << " in " << ToString(language);
            }
        }
    }
}

// Names the runs after their edition, instead of by number.
INSTANTIATE_TEST_SUITE_P(Editions, ShippedTemplates, testing::Values("picture", "word"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace pintu
