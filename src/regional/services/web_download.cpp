#include "regional/services/web_download.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/math/text.h"
#include "platform/net/http_request.h"
#include "platform/sdk/regional_sdk.h"

namespace zeppit {
namespace {

/// An address as a log may show it: its query may hold an access key.
std::string Loggable(const std::string& url) { return url.substr(0, url.find('?')); }

std::optional<std::int64_t> LengthOf(const HttpRequest& head) {
  if (head.isNetworkError() || head.isHttpError()) return std::nullopt;
  const std::optional<std::string> header = head.ResponseHeader("Content-Length");
  std::int64_t length = 0;
  if (!header) return std::nullopt;
  const auto [end, failure] = std::from_chars(header->data(), header->data() + header->size(), length);
  if (failure != std::errc{} || end != header->data() + header->size() || length < 0) return std::nullopt;
  return length;
}

/// Opens the file unbuffered, so that each write reaches the disk whole or fails there and then: a buffer that failed
/// to go out would go out again at the close, after the bytes the disk did take.
void OpenUnbuffered(std::fstream& file, const std::filesystem::path& path, std::ios::openmode mode) {
  file.rdbuf()->pubsetbuf(nullptr, 0);
  file.open(path, std::ios::binary | std::ios::out | mode);
}

/// Appends an answer's new bytes to the file as they arrive. A server that ignores the range sends the whole file,
/// which then starts again from its first byte; an error page is never written.
class Appender {
 public:
  Appender(WebDownload::Downloader& download, std::fstream& file, std::int64_t length)
      : download_(download), file_(file), length_(length), offset_(length) {}

  std::int64_t length() const { return length_; }
  /// Why the file took no more, as on a full disk; empty while it takes them. The file then ends with the bytes that
  /// did go in, and a later download goes on from there.
  const std::string& failure() const { return failure_; }

  void Take(const HttpRequest& request) {
    if (!failure_.empty() || request.status() == 0 || request.isHttpError()) return;
    if (!placed_) Place(request);
    const std::string& body = request.body();
    if (ignored_ || body.size() <= written_) return;
    errno = 0;
    if (!file_.write(body.data() + written_, static_cast<std::streamsize>(body.size() - written_))) {
      const int error = errno;
      failure_ = error == 0 ? "cannot write the file"
                            : fmt::format("cannot write the file: {}", std::generic_category().message(error));
      return;
    }
    length_ += static_cast<std::int64_t>(body.size() - written_);
    written_ = body.size();
    download_.progress = length_ < download_.totalLength
                             ? static_cast<float>(static_cast<double>(length_) / download_.totalLength)
                             : 1.0f;
  }

 private:
  /// Learns where the answer's bytes belong, from its "Content-Range".
  void Place(const HttpRequest& request) {
    placed_ = true;
    const std::optional<std::string> range = request.ResponseHeader("Content-Range");
    if (request.status() == 206 && range && range->starts_with(fmt::format("bytes {}-", offset_))) return;
    if (request.status() == 206) {
      // A part that does not say where it starts, or starts elsewhere, would garble the file.
      Log::Error("The download of {} got bytes it did not ask for: {}", download_.savePath, range.value_or("?"));
      ignored_ = true;
    } else if (offset_ > 0) {
      Restart();
    }
  }
  void Restart() {
    file_.close();
    OpenUnbuffered(file_, download_.savePath, std::ios::trunc);
    length_ = offset_ = 0;
  }

  WebDownload::Downloader& download_;
  std::fstream& file_;
  std::int64_t length_;
  std::int64_t offset_;
  size_t written_ = 0;
  bool placed_ = false;
  bool ignored_ = false;
  std::string failure_;
};

}  // namespace

REGISTER_TYPE(WebDownload);

void WebDownload::Download(const std::string& url, const std::string& savePath, Callback<> callBack) {
  if (IsBlank(url) || IsBlank(savePath)) return Log::Error("ERROR: 无效的地址：{} from {}", savePath, Loggable(url));
  const Ref<WebDownload> service = inst();
  if (GetDownloader(savePath)) return Log::Warning("WARN: 正在下载文件：{} from {}", savePath, Loggable(url));
  auto download = std::make_shared<Downloader>(Downloader{.savePath = savePath, .url = url, .callBack = callBack});
  service->downList.push_back(download);
  service->StartRoutine(service->Run(download));
}

void WebDownload::Stop(const std::string& savePath) {
  if (const DownloaderPtr download = GetDownloader(savePath)) download->isStop = true;
}

WebDownload::DownloaderPtr WebDownload::GetDownloader(const std::string& savePath) {
  const Ref<WebDownload> service = existing();
  if (!service) return nullptr;
  for (const DownloaderPtr& download : service->downList) {
    if (download->savePath == savePath) return download;
  }
  return nullptr;
}

Routine WebDownload::Run(DownloaderPtr download) {
  const Finally leave([this, download] { std::erase(downList, download); });
  HttpRequest head = HttpRequest::Head(download->url);
  head.Send();
  do co_await NextFrame();
  while (!head.isDone());
  const std::optional<std::int64_t> total = LengthOf(head);
  if (!total) {
    Log::Error("The download of {} learnt no length: {}", download->savePath, head.error());
    co_return;
  }
  download->totalLength = *total;

  const std::filesystem::path path(download->savePath);
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  std::fstream file;
  OpenUnbuffered(file, path, std::ios::app);
  if (!file) {
    Log::Error("The download cannot write {}", download->savePath);
    co_return;
  }
  const std::int64_t length = static_cast<std::int64_t>(std::filesystem::file_size(path, ignored));
  if (length >= download->totalLength) {
    download->progress = 1.0f;
  } else {
    HttpRequest get = HttpRequest::Get(download->url);
    get.SetHeader("Range", fmt::format("bytes={}-{}", length, download->totalLength));
    get.Send();
    Appender appender(*download, file, length);
    while (!get.isDone() && !download->isStop && appender.failure().empty()) {
      co_await NextFrame();
      appender.Take(get);
    }
    if (get.isDone()) appender.Take(get);
    const std::string& failure = appender.failure().empty() ? get.error() : appender.failure();
    if (!failure.empty()) Log::Error("The download of {} failed: {}", download->savePath, failure);
  }
  file.close();
  if (download->progress >= 1.0f) {
    download->isDone = true;
    download->callBack();
  }
}

void VersionUpdate::CheckVersionUpdate() {
  if (isChecking) return;
  isChecking = true;
  currVersion = CoreManager::Instance()->GetVerName();
  const UpdateInfo info = CoreManager::Instance()->GetUpdateInfo();
  Log::Info("GetUpdateInfo:  " + ToJson(info));
  haveNewVersion = info.CanUpdate();
  if (haveNewVersion) {
    newVersion = info.version;
    newVersionDesc = IsBlank(info.tips) ? DefVersionDesc : info.tips;
    newVersionUrl = info.downurl;
    forceUpdate = info.UpdateFlag() == 1;
  }
  isChecking = false;
  onVersionChecked.Raise();
}

}  // namespace zeppit
