/*
 * Gives each outside name one spelling, shared by the code that stores it and the code that
 * compares it. StoreBuild.cpp, for one, checks the channel against some of these, and Settings.h
 * takes its default store account from here. They are plain character pointers, so == between two
 * of them compares addresses; one side has to be a std::string or std::string_view for the text to
 * count.
 */
#pragma once

namespace pintu {

/// The names of channels, stores, share platforms and ad networks, and two language codes.
struct Source {
    static constexpr const char* WEIXIN = "weixin";
    static constexpr const char* WEIXINFRIEND = "weixinfriend";
    static constexpr const char* QQ = "qq";
    static constexpr const char* QQZONE = "qqzone";
    static constexpr const char* WEIBO = "weibo";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* SMS = "sms";
    static constexpr const char* UMENG = "umeng";
    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* WIN = "win";
    static constexpr const char* APPSTORE = "appstore";
    static constexpr const char* XIAOMI = "xiaomi";
    static constexpr const char* TAPTAP = "taptap";
    static constexpr const char* HUAWEI = "huawei";
    static constexpr const char* GP = "gp";
    static constexpr const char* oppo = "oppo";
    static constexpr const char* vivo = "vivo";
    // The value is digits alone, and a C++ name cannot begin with a digit.
    static constexpr const char* game4399 = "4399";
    static constexpr const char* QIHU_360 = "360";
    // The value has a final "i" that the name lacks.
    static constexpr const char* INMOB = "inmobi";
    static constexpr const char* ADMOB = "admob";
    static constexpr const char* GDT = "gdt";
    static constexpr const char* QUORL = "quorl";
    static constexpr const char* MICROSOFT = "microsoft";
    static constexpr const char* MOBVISTA = "mobvista";
    static constexpr const char* VUNGLE = "vungle";
    static constexpr const char* TALVEX = "talvex";
    // Locale names begin with "zh" instead, which is what SystemLanguage.cpp matches.
    static constexpr const char* Language_cn = "cn";
    static constexpr const char* Language_en = "en";
};

}  // namespace pintu
