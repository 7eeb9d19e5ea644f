#pragma once

#include <memory>
#include <string>

#include "app/ItemInfo.h"

namespace pintu {

class LanguageInternal;

/// Holds the language tables that come with the game content: the places' names, and one place's level names.
class LanguageManager {
public:
    static LanguageManager& main();
    /// The table "language/<name>.csv" of the game content, in the app's language. Empty when there is no such file.
    static std::shared_ptr<LanguageInternal> LoadGameTable(const std::string& name);

    /// Loads the level names of that place.
    void UpdateLanguage(int indexPlace);
    /// Loads the places' names once, and switches them to the app's language.
    void UpdateLanguagePlace();

    std::string LanguageKeyOfPlaceItem(const ItemInfo& info) const;
    /// Without the table of places' names, what the app's tables say.
    std::string LanguageOfPlaceItem(const ItemInfo& info) const;
    /// The level's id until a table was loaded.
    std::string LanguageOfGameItem(const ItemInfo& info) const;
    std::string StringOfGameStatusItem(const ItemInfo& info) const;

    /// None until loaded.
    std::shared_ptr<LanguageInternal> languageGame, languagePlace;
};

}  // namespace pintu
