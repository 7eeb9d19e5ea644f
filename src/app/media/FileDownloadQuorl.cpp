#include "app/media/FileDownloadQuorl.h"

#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/net/Fetch.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace pintu {

PINTU_COMPONENT(FileDownloadQuorl, Component);

namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

uint64_t LengthOf(const files::Path& path) {
    std::error_code error;
    const uintmax_t length = std::filesystem::file_size(path, error);
    return error ? 0 : length;
}

/// Why an answer is not the one asked for.
std::string ReasonOf(const HttpResponse& response) {
    return response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
}

/// Puts the body of one request into the file, provided that it is the part of the file which belongs there.
class BodyWriter : public Tracked {
public:
    BodyWriter(files::Path path, uint64_t resumePoint, uint64_t quota, uint64_t ceiling)
        : start(resumePoint), path_(std::move(path)), quota_(quota), ceiling_(ceiling) {}

    bool Write(const HttpResponse& head, std::string_view piece) {
        if (!head.ok() || (!file_.is_open() && !Open(head))) return false;
        // Checked before writing, so that the file never grows beyond the ceiling, whatever the server says.
        if (start + received + piece.size() > ceiling_) {
            isTooLarge = true;
            return false;
        }
        if (!file_.write(piece.data(), static_cast<std::streamsize>(piece.size())).flush()) {
            error_ = "Cannot write " + path_.filename().string();
            return false;
        }
        received += piece.size();
        // Only a server that honours ranges can go on in a fresh request.
        hasReachedQuota = head.status == kPartialContent && received >= quota_;
        return !hasReachedQuota;
    }

    /// Ends the request at once, and keeps what it wrote.
    void Stop() {
        Expire();
        file_.close();
    }

    /// Why the finished request failed; empty when it did not.
    std::string error() const {
        if (hasReachedQuota) return "Request aborted";
        if (isTooLarge) return fmt::format("The file is larger than {} bytes", ceiling_);
        if (!error_.empty()) return error_;
        return response->status >= 300 ? fmt::format("HTTP {}", response->status) : response->error;
    }

    uint64_t start;
    uint64_t received = 0;
    /// The status of the answer whose body is being written; 0 before its first byte.
    int status = 0;
    bool hasReachedQuota = false;
    bool isTooLarge = false;
    std::optional<HttpResponse> response;

private:
    bool Open(const HttpResponse& head) {
        const int64_t offered = head.status == kPartialContent ? head.rangeStart.value_or(-1) : 0;
        if (offered != 0 && std::cmp_not_equal(offered, start)) {
            error_ = "The server sent another range";
            files::Remove(path_);  // The next attempt then needs no range.
            return false;
        }
        start = static_cast<uint64_t>(offered);
        status = head.status;
        // A file that is cut short and then written again is flushed to the disk by some file systems when it is
        // closed, which holds up a frame for as long as that takes. A new file is not.
        if (start == 0) files::Remove(path_);
        file_.open(path_, std::ios::binary | (start == 0 ? std::ios::trunc : std::ios::app));
        return true;
    }

    files::Path path_;
    uint64_t quota_;
    uint64_t ceiling_;
    std::ofstream file_;
    std::string error_;
};

}  // namespace

void FileDownloadQuorl::Download(std::string url, files::Path filePath) {
    if (routine_) routine_->Stop();
    routine_ = StartRoutine(*this, Run(std::move(url), std::move(filePath)));
}

Task<> FileDownloadQuorl::Run(std::string url, files::Path filePath) {
    for (bool isUnfinished = true; isUnfinished;) isUnfinished = co_await Attempt(url, filePath);
}

Task<bool> FileDownloadQuorl::Attempt(std::string url, files::Path filePath) {
    isTooLarge = false;
    isTooSlow = false;
    HttpCall call;
    call.url = url;
    call.method = HttpCall::Method::Head;
    const HttpResponse head = co_await Fetch(call);
    if (!head.ok()) {
        // The words before the colon are the ones that developers search the log for.
        Fail(fmt::format("获取不到资源文件: {} at {}", ReasonOf(head), UrlForLog(url)));
        co_return false;
    }
    const double startTime = Clock::main().now();
    lengthByte = static_cast<uint64_t>(head.contentLength.value_or(0));
    LOG_DEBUG("获取大小{}", lengthByte);
    isTooLarge = lengthByte > mostBytes;
    if (isTooLarge) {
        files::Remove(filePath);
        Fail(fmt::format("下载失败The file of {} bytes is larger than {}", lengthByte, mostBytes));
        co_return false;
    }

    // Without a length the rest is asked for too: a server that honours the range goes on from the bytes on disk, one
    // that does not sends the whole file again, and one that finds nothing after them has sent all of it before,
    // which is then fetched anew.
    if (!std::ofstream(filePath, std::ios::app)) {
        Fail("下载失败Cannot write " + filePath.filename().string());
        co_return false;
    }

    BodyWriter writer(filePath, LengthOf(filePath), loadedBytes, mostBytes);
    if (lengthByte == 0 || writer.start < lengthByte) {
        call.method = HttpCall::Method::Get;
        call.headers.push_back(fmt::format("Range: bytes={}-", writer.start));
        // The writer keeps an unmeasured file within the ceiling.
        call.largestBody = lengthByte > 0 ? lengthByte : std::numeric_limits<size_t>::max();
        call.onData = std::bind_front(&BodyWriter::Write, &writer);
        HttpClient::main().Send(writer, call, [&writer](HttpResponse response) { writer.response = response; });

        while (!writer.response) {
            co_await NextFrame();
            const double elapsed = Clock::main().now() - startTime;
            LOG_DEBUG("ticktime = {} tickDownloadStart={}", elapsed, std::lround(startTime * 1000));
            downloadByte = writer.received;
            downloadPercent = lengthByte > 0 ? static_cast<int>((writer.start + downloadByte) * 100 / lengthByte) : 0;
            downloadSpeed = elapsed > 0 ? static_cast<float>(static_cast<double>(downloadByte) / elapsed) : 0;
            onProgress(*this);
            if (IsTooSlow(elapsed, writer.start + writer.received)) {
                isTooSlow = true;
                break;
            }
        }

        if (isTooSlow) {
            writer.Stop();
            // A server that ignored the range would send these bytes again.
            if (writer.status == kOk) files::Remove(filePath);
            Fail(fmt::format("下载失败Stopped after {:.0f} s at {:.0f} bytes a second, with {} bytes of {} on disk",
                             Clock::main().now() - startTime, downloadSpeed, writer.start + writer.received,
                             lengthByte > 0 ? std::to_string(lengthByte) : "an unknown length"));
            co_return false;
        }

        std::string error = writer.error();
        if (error.empty() && lengthByte > 0 && LengthOf(filePath) != lengthByte) {
            error = "The file has not the announced length";
            files::Remove(filePath);
        }
        if (!error.empty()) {
            // Bytes that no request can go on from are of no use: without a length they cannot be told from a whole
            // file, and a server that ignored the range sends everything again.
            isTooLarge = writer.isTooLarge;
            const int status = writer.response->status;
            if (isTooLarge || status == kOk || status == kRangeNotSatisfiable) files::Remove(filePath);
            Fail((writer.hasReachedQuota ? "下载失败2" : "下载失败") + error);
            co_return writer.hasReachedQuota;
        }
    }
    LOG_DEBUG("下载成功{}", filePath.string());
    onFinish(*this);
    co_return false;
}

bool FileDownloadQuorl::IsTooSlow(double elapsed, uint64_t onDisk) const {
    if (mostSeconds <= 0 || elapsed < judgeAfterSeconds) return false;
    if (elapsed >= mostSeconds) return true;
    // Without a length there is nothing to go by but the time.
    if (lengthByte == 0 || onDisk >= lengthByte) return false;
    const double pace = static_cast<double>(downloadByte) / elapsed;
    return pace <= 0 || elapsed + static_cast<double>(lengthByte - onDisk) / pace > mostSeconds;
}

void FileDownloadQuorl::Fail(const std::string& error) {
    LOG_ERROR("{}", error);
    onFail(*this, error);
}

}  // namespace pintu
