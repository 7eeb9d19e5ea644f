/*
 * Gives one spelling to the keys that screens use for language texts and for stored preferences.
 * What reaches a table or the preferences is the string, not the identifier. A changed language
 * key therefore has to change in the language tables too, and a changed preference key no longer
 * finds what was stored under the old one.
 */
#pragma once

namespace pintu {

/// Keys of the language tables and of the preferences.
struct AppString {
    // A font's name, not a key of either kind.
    static constexpr const char* STR_FONT_NAME = "Arial";

    // Language keys.
    static constexpr const char* APP_NAME = "APP_NAME";
    // For the language keys the identifier and the string are equal, so a key seen in a language
    // table can be searched for in the code as it stands.
    static constexpr const char* APP_NAME_HD = "APP_NAME_HD";
    static constexpr const char* STR_SETTING = "STR_SETTING";
    static constexpr const char* STR_MORE = "STR_MORE";
    static constexpr const char* STR_APPCENTER = "STR_APPCENTER";
    static constexpr const char* STR_LANGUAGE = "STR_LANGUAGE";
    static constexpr const char* STR_SHOP = "STR_SHOP";
    static constexpr const char* STR_PLACE = "STR_PLACE";
    static constexpr const char* STR_SETTING_COMMENT = "STR_SETTING_COMMENT";
    static constexpr const char* STR_SETTING_VERSION = "STR_SETTING_VERSION";
    static constexpr const char* STR_SETTING_LANGUAGE = "STR_SETTING_LANGUAGE";
    static constexpr const char* STR_SETTING_BACKGROUND_MUSIC = "STR_SETTING_BACKGROUND_MUSIC";
    // The keys without a suffix belong to no single dialog; those that end in USERCOMMENT,
    // USER_GUIDE, GAME_FINISH or NOT_ENOUGH_GOLD belong to one.
    static constexpr const char* STR_UIVIEWALERT_YES = "STR_UIVIEWALERT_YES";
    static constexpr const char* STR_UIVIEWALERT_NO = "STR_UIVIEWALERT_NO";
    static constexpr const char* STR_UIVIEWALERT_TITLE_UPDATE_VERSION = "STR_UIVIEWALERT_TITLE_UPDATE_VERSION";
    static constexpr const char* STR_UIVIEWALERT_TITLE_APP_EXIT = "STR_UIVIEWALERT_TITLE_APP_EXIT";
    static constexpr const char* STR_UIVIEWALERT_MSG_APP_EXIT = "STR_UIVIEWALERT_MSG_APP_EXIT";
    static constexpr const char* STR_UIVIEWALERT_MSG_NEWEST_VERSION = "STR_UIVIEWALERT_MSG_NEWEST_VERSION";
    static constexpr const char* STR_UIVIEWALERT_TITLE_VERSION = "STR_UIVIEWALERT_TITLE_VERSION";
    static constexpr const char* STR_UIVIEWALERT_MSG_VERSION_UNCHECKED = "STR_UIVIEWALERT_MSG_VERSION_UNCHECKED";
    static constexpr const char* STR_UIVIEWALERT_TITLE_USERCOMMENT = "STR_UIVIEWALERT_TITLE_USERCOMMENT";
    static constexpr const char* STR_UIVIEWALERT_MSG_USERCOMMENT = "STR_UIVIEWALERT_MSG_USERCOMMENT";
    static constexpr const char* STR_UIVIEWALERT_YES_USERCOMMENT = "STR_UIVIEWALERT_YES_USERCOMMENT";
    static constexpr const char* STR_UIVIEWALERT_NO_USERCOMMENT = "STR_UIVIEWALERT_NO_USERCOMMENT";
    // This group has no key for a "no" button, unlike the three others with a suffix for their
    // buttons.
    static constexpr const char* STR_UIVIEWALERT_TITLE_USER_GUIDE = "STR_UIVIEWALERT_TITLE_USER_GUIDE";
    static constexpr const char* STR_UIVIEWALERT_MSG_USER_GUIDE = "STR_UIVIEWALERT_MSG_USER_GUIDE";
    static constexpr const char* STR_UIVIEWALERT_YES_USER_GUIDE = "STR_UIVIEWALERT_YES_USER_GUIDE";
    static constexpr const char* STR_UIVIEWALERT_TITLE_GAME_FINISH = "STR_UIVIEWALERT_TITLE_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_MSG_GAME_FINISH = "STR_UIVIEWALERT_MSG_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_YES_GAME_FINISH = "STR_UIVIEWALERT_YES_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_NO_GAME_FINISH = "STR_UIVIEWALERT_NO_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_TITLE_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_TITLE_NOT_ENOUGH_GOLD";
    static constexpr const char* STR_UIVIEWALERT_MSG_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_MSG_NOT_ENOUGH_GOLD";
    static constexpr const char* STR_UIVIEWALERT_YES_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_YES_NOT_ENOUGH_GOLD";
    static constexpr const char* STR_UIVIEWALERT_NO_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_NO_NOT_ENOUGH_GOLD";

    // Preference keys.
    static constexpr const char* STR_KEY_NOT_FIRST_RUN = "STR_KEY_NOT_FIRST_RUN";
    // The string lacks the identifier's STR_ prefix. AudioPlay does not read this key, so it has
    // no effect on sound effects.
    static constexpr const char* STR_KEY_BACKGROUND_MUSIC = "KEY_BACKGROUND_MUSIC";
    // Read and written by AudioPlay. Its read gives no default, so a missing entry counts as false
    // and sounds stay off until true is stored.
    static constexpr const char* KEY_ENABLE_PLAYSOUND = "KEY_ENABLE_PLAYSOUND";
    // A preference; STR_LANGUAGE, despite the similar name, is a language key.
    static constexpr const char* STR_KEY_LANGUAGE = "STR_KEY_LANGUAGE";
    // Also the beginning of the next key: appending "last_time" to this one would produce that
    // very key, so such a suffix must not be used.
    static constexpr const char* STR_KEY_COMMENT_VERSION = "key_comment_";
    static constexpr const char* STR_KEY_COMMENT_LAST_TIME = "key_comment_last_time";
};

}  // namespace pintu
