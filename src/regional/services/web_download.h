#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "regional/services/singleton_behaviour.h"

namespace zeppit {

/// Downloads a file that resumes where an earlier, interrupted download to it stopped.
class WebDownload : public SingletonBehaviour<WebDownload> {
 public:
  /// One download, known by its file.
  struct Downloader {
    std::string savePath;
    std::string url;
    /// Bytes of the whole file.
    std::int64_t totalLength = 0;
    /// 0 to 1.
    float progress = 0.0f;
    /// Called once the file is complete.
    Callback<> callBack;
    bool isDone = false;
    bool isStop = false;
  };
  using DownloaderPtr = std::shared_ptr<Downloader>;

  /// Starts unless a download to that file is running.
  static void Download(const std::string& url, const std::string& savePath, Callback<> callBack = {});
  /// Stops the download to that file, keeping the bytes so far.
  static void Stop(const std::string& savePath);
  /// Null when none is running to that file.
  static DownloaderPtr GetDownloader(const std::string& savePath);

  std::vector<DownloaderPtr> downList;

 private:
  Routine Run(DownloaderPtr download);
};

/// Whether the SDK knows a newer version of the app, for a screen to show.
class VersionUpdate {
 public:
  static void CheckVersionUpdate();

  static inline std::string currVersion;
  static inline bool haveNewVersion = false;
  static inline std::string newVersion;
  static inline std::string newVersionDesc;
  static inline std::string DefVersionDesc = "检测到新版本，更多有趣内容等你来更新！";
  static inline std::string newVersionUrl = "about:blank";
  /// The update is mandatory.
  static inline bool forceUpdate = false;
  static inline Signal<> onVersionChecked;
  static inline bool isChecking = false;
};

}  // namespace zeppit
