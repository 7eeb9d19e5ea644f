/*
 * Reads a job file into the fields that the job's page and the screen capture work from, and later
 * writes the captured screen to the job's output. The helpers throw a Flaw that knows nothing of
 * the file, and ParseData turns it into one runtime_error that names the file. Fields are filled
 * one after another and checked last, so they can be relied on only when ParseData has returned
 * normally.
 */
#include "tooling/store/jobs/CmdToolData.h"

#include <stdexcept>

#include "app/Common.h"
#include "app/media/TextureUtil.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "tooling/store/StoreOutput.h"

namespace pintu {
namespace {

constexpr PixelSize kCopyRightSize{750, 1334};

/// What is wrong with a job, without the file's name.
struct Flaw : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json ReadJob(const std::string& jobFile) {
    const auto bytes = files::Read(jobFile);
    if (!bytes) throw Flaw("it cannot be read");
    Json job = Json::Parse(*bytes, jobFile);
    if (!job.isObject()) throw Flaw("it is no JSON object");
    return job;
}

// A missing key gives the fallback, but a key that holds something other than a text is refused.
// So "radius": 20 without quotes stops the job instead of passing as 0.
std::string TextOf(const Json& job, const char* key, const char* fallback = "") {
    if (job.Has(key) && !job[key].AsString()) throw Flaw(fmt::format("\"{}\" must be a text in quotes", key));
    return job[key].String(fallback);
}

int NumberOf(const Json& job, const char* key, const char* fallback = "0") {
    return Common::String2Int(TextOf(job, key, fallback));
}

}  // namespace

void CmdToolData::ParseData(const std::string& jobFile) try {
    const Json job = ReadJob(jobFile);
    type = TextOf(job, "type");
    appid = TextOf(job, "appid");
    apptitle = TextOf(job, "apptitle");
    picBg = TextOf(job, "picBg");
    picOutPut = TextOf(job, "output");
    width = type == TypeHuaweiCopyRight ? kCopyRightSize.x : NumberOf(job, "width");
    height = type == TypeHuaweiCopyRight ? kCopyRightSize.y : NumberOf(job, "height");
    x = NumberOf(job, "x");
    y = NumberOf(job, "y");
    if (job.Has("isHd") && !job["isHd"].AsBool()) throw Flaw("\"isHd\" must be true or false, without quotes");
    isHd = job["isHd"].Bool();
    src = TextOf(job, "src");
    dst = TextOf(job, "dst");
    radius = NumberOf(job, "radius");
    fontSize = NumberOf(job, "fontSize", "64");
    widthText = NumberOf(job, "widthText");
    heightText = NumberOf(job, "heightText");
    const std::string parts = TextOf(job, "color");
    // Fewer than three parts give black, and so does a missing colour: "255,0" has two parts,
    // while "255,0,0" has three and is converted.
    color = Split(parts, ',').size() >= 3 ? Common::RGBString2ColorA(parts) : Color::Black();
    Check();
} catch (const Flaw& flaw) {
    throw std::runtime_error(fmt::format("the job {} cannot be run: {}", jobFile, flaw.what()));
}

// The rounding job needs only its two paths, so it passes with a width and height of 0. The type
// is tested before the size, so an unknown type is reported first when both are wrong.
void CmdToolData::Check() const {
    if (type == TypeIconRound) {
        if (Common::isBlankString(src) || Common::isBlankString(dst)) throw Flaw("it needs both \"src\" and \"dst\"");
    } else if (type != TypeAdHome && type != TypeIcon && type != TypeHuaweiCopyRight) {
        throw Flaw(fmt::format("its \"type\" is \"{}\", and none of {}, {}, {} and {}", type, TypeAdHome, TypeIcon,
                               TypeHuaweiCopyRight, TypeIconRound));
    } else if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLargestSide) {
        throw Flaw(fmt::format("\"width\" and \"height\" must be from 1 to {}", Bitmap::kLargestSide));
    }
}

void CmdToolData::SaveScreen() const {
    if (Common::isBlankString(picOutPut)) return LOG_WARNING("the job names no \"output\", so nothing is written");
    if (!TextureUtil::SaveTextureToFile(StoreOutput::Capture(width, height), picOutPut)) Engine::main().Quit(1);
}

}  // namespace pintu
