/*
 * Gathers the fixed strings by which code refers to game content: game ids, game types, resource
 * paths and colour keys. It has no state and is used without an instance.
 */
#pragma once

namespace pintu {

/// Names that the games' content uses.
struct GameRes {
    // As static constexpr members these are implicitly inline and need no definition in a source
    // file.
    static constexpr char GAME_WORDCONNECT[] = "WordCollect";
    static constexpr char GAME_IDIOM[] = "Idiom";
    // GameLevelParse compares this with a place's gameId exactly, so "word" would get the other
    // reader.
    static constexpr char GAME_Word[] = "Word";
    static constexpr char GAME_TYPE_WORDLIST[] = "WordList";
    static constexpr char GAME_TYPE_IMAGE[] = "Image";
    static constexpr char GAME_TYPE_TEXT[] = "Text";
    static constexpr char GAME_TYPE_IMAGE_TEXT[] = "ImageText";

    // Prefab and audio paths go without an extension, while the image paths include theirs.
    static constexpr char PREFAB_LETTER_ITEM[] = "AppCommon/Prefab/Game/UILetterItem";
    static constexpr char Audio_LetterItemSel[] = "AppCommon/Audio/Game/LetterItemSel";
    static constexpr char Audio_WordDuplicate[] = "AppCommon/Audio/Game/WordDuplicate";
    static constexpr char Audio_WordError[] = "AppCommon/Audio/Game/WordError";
    static constexpr char Audio_WordRight[] = "AppCommon/Audio/Game/WordRight";
    static constexpr char Image_GameDotBg[] = "App/UI/Game/Draw/DotBg.png";
    static constexpr char Image_GameDot[] = "App/UI/Game/Draw/Dot.png";

    static constexpr char KEY_COLOR_TITLE[] = "title";
    static constexpr char KEY_COLOR_PlaceItemTitle[] = "PlaceItemTitle";
    static constexpr char KEY_COLOR_BoardTitle[] = "BoardTitle";
    static constexpr char KEY_COLOR_GameText[] = "GameText";
    static constexpr char KEY_COLOR_GameWinTitle[] = "GameWinTitle";
    static constexpr char KEY_COLOR_GameWinTextView[] = "GameWinTextView";
    static constexpr char KEY_COLOR_LevelTitle[] = "LevelTitle";
    static constexpr char KEY_COLOR_HomeName[] = "HomeName";
};

}  // namespace pintu
