#pragma once

#include "app/db/DBBase.h"
#include "games/word/WordItemInfo.h"

namespace pintu {

/// The shipped character dictionary. Its working file is a copy of the packaged one, taken anew in every run.
class DBWord : public DBBase {
public:
    using Items = std::vector<WordItemInfoPtr>;

    // The dictionary's own columns.
    static constexpr char KEY_pinyin[] = "pinyin";
    static constexpr char KEY_zuci[] = "zuci";
    static constexpr char KEY_bushou[] = "bushou";
    static constexpr char KEY_bihuaCount[] = "bihuaCount";
    static constexpr char KEY_bihuaName[] = "bihuaName";
    static constexpr char KEY_bihuaOrder[] = "bihuaOrder";
    static constexpr char KEY_audio[] = "audio";
    static constexpr char KEY_gif[] = "gif";
    static constexpr char KEY_meanBasic[] = "meanBasic";
    static constexpr char KEY_meanDetail[] = "meanDetail";
    static constexpr char KEY_antonym[] = "antonym";
    static constexpr char KEY_homoionym[] = "homoionym";
    static constexpr char KEY_wubi[] = "wubi";
    static constexpr char KEY_fanti[] = "fanti";

    static DBWord& main();
    /// The dictionary of word groups, in "WordZuci.db".
    static DBWord& mainZuci();

    explicit DBWord(std::string fileName = "Word.db");

    bool AddItem(const DBWordItemInfo& info) override;

    // All of these list the newest first.

    /// Each character once, in items that hold nothing else.
    Items GetAllWord();
    /// Each day once, in items that hold nothing else.
    Items GetAllDate();
    Items GetItemsOfDate(const std::string& date);
    Items GetItemsOfWord(const std::string& word);

    /// The rows whose title or id contains the text, letter for letter. A blank text finds nothing.
    Rows Search(const std::string& word);

protected:
    void ReadInfo(DBWordItemInfo& info, const SqlInfo& infosql) override;
};

}  // namespace pintu
