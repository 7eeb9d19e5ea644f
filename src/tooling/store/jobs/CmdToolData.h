#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// The one job that the store tool was started for; docs/store.md describes the file.
class CmdToolData {
public:
    static constexpr const char* TypeAdHome = "adhome";
    static constexpr const char* TypeIcon = "icon";
    static constexpr const char* TypeHuaweiCopyRight = "copyrighthuawei";
    static constexpr const char* TypeIconRound = "iconround";

    static CmdToolData& main() { return RunLocal<CmdToolData>(); }

    /// Throws a std::runtime_error that names the file and says what is wrong with it.
    void ParseData(const std::string& jobFile);
    bool IsCmdMode() const { return !type.empty(); }

    /// Writes the screen to the output at the job's size. When that fails, it ends the app as failed.
    void SaveScreen() const;

    std::string type;
    std::string appid;
    std::string apptitle;
    std::string picBg;
    std::string picOutPut;
    /// Of the picture to make, in pixels.
    int width = 0, height = 0;
    bool isHd = false;

    // The rounding job.
    std::string src, dst;
    int radius = 0;

    // The banner's title, in canvas units.
    int x = 0, y = 0;
    int widthText = 0, heightText = 0;
    int fontSize = 64;
    Color color = Color::Black();

private:
    void Check() const;
};

}  // namespace pintu
