#pragma once

#include <initializer_list>

#include "games/word/DBLoveWord.h"
#include "screens/home/UIHomeCenterBar.h"
#include "support/Driver.h"

/// Ways to fill and open the favourites, for tests.
namespace pintu::favourites {

/// Stores the characters as favourites, each a moment after the one before, so that the list shows them newest first,
/// and opens the list from the home screen, which hides its way to them.
inline void Open(Driver& game, std::initializer_list<const char*> characters) {
    for (const char* character : characters) {
        DBWordItemInfo row;
        row.id = character;
        DBLoveWord::main().AddItem(row);
        game.Wait(0.1);
    }
    Driver::Find<UIHomeCenterBar>()->OnClickBtnAddLove();
    game.Wait(1);
}

}  // namespace pintu::favourites
