#pragma once

#include "app/db/DBBase.h"
#include "games/word/WordItemInfo.h"

namespace pintu {

/// The shipped character dictionary. Its working file is a copy of the packaged one, taken anew in every run.
class DBWord : public DBBase {
public:
    using Items = std::vector<WordItemInfoPtr>;

    static DBWord& main();
    /// The dictionary of word groups, in "WordZuci.db".
    static DBWord& mainZuci();

    explicit DBWord(std::string fileName = "Word.db");

    void AddItem(const DBWordItemInfo& info) override;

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
