/*
 * Downloads from a loopback server whose paths answer ranges well, badly or not at all, and
 * compares the file on disk, the completion callbacks and the requests the server heard. A test
 * starts a download, runs frames until its downloader is gone from the lookup, and then checks.
 * The handlers run on server threads and share `heard` with the test under a lock. What one
 * download leaves in the file is where the next one starts, so the order of steps inside a test
 * matters.
 */
#include "regional/services/web_download.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include "platform/storage/files.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

class Downloads : public RuntimeTest {
 protected:
  Downloads() {
    // The content has a known length, so httplib cuts it to the range asked for and a resume gets
    // just the rest.
    server.Get("/letters", [this](const Request& asked, Response& answer) {
      Hear(asked);
      answer.set_content(std::string(kLetters), "text/plain");
    });
    // A stream of unknown length, which the server cannot cut to a range: it answers with the whole file.
    server.Get("/deaf", [this](const Request& asked, Response& answer) {
      Hear(asked);
      // HEAD gives the true length of 26, so the download goes on to its GET and meets the odd
      // answer there.
      if (asked.method == "HEAD") return answer.set_content(std::string(kLetters), "text/plain");
      answer.status = 200;
      answer.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        sink.write(kLetters.data(), kLetters.size());
        sink.done();
        return true;
      });
    });
    // The length is promised but the GET fails, with an HTML body that must not end up in the
    // file.
    server.Get("/gone", [this](const Request& asked, Response& answer) {
      Hear(asked);
      if (asked.method == "HEAD") return answer.set_content(std::string(kLetters), "text/plain");
      answer.status = 404;
      answer.set_content("<h1>Not here</h1>", "text/html");
    });
    // A part that says nothing of where it starts.
    server.Get("/unplaced", [this](const Request& asked, Response& answer) {
      Hear(asked);
      if (asked.method == "HEAD") return answer.set_content(std::string(kLetters), "text/plain");
      answer.status = 206;
      answer.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        // These are the right bytes for a resume at 10, so a refusal can only come from the
        // unstated position, not from the content.
        sink.write(kLetters.data() + 10, kLetters.size() - 10);
        sink.done();
        return true;
      });
    });
    server.Get("/unknown", [](const Request&, Response& answer) { answer.status = 404; });
    server.Get("/cut", [this](const Request& asked, Response& answer) {
      Hear(asked);
      if (asked.method == "HEAD") return answer.set_content(std::string(kLetters), "text/plain");
      answer.status = 206;
      // Promises 26 bytes, writes 5 and returns false, which makes httplib drop the connection in
      // the middle of the body.
      answer.set_content_provider(26, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("abcde", 5);
        return false;
      });
    });
    server.Get("/slow", [this](const Request& asked, Response& answer) {
      Hear(asked);
      if (asked.method == "HEAD") return answer.set_content(std::string(kLetters), "text/plain");
      answer.status = 206;
      // The first call writes 5 bytes. The next one comes with offset 5 and blocks until the
      // fixture is destroyed, which holds the download half done for as long as a test needs.
      answer.set_content_provider(26, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) released.wait();
        return offset == 0 ? sink.write("abcde", 5) : false;
      });
    });
    server.Start();
  }
  // Frees a handler still waiting in /slow. Without this the server could not finish its threads
  // when it is destroyed.
  ~Downloads() override { release.set_value(); }

  void Hear(const Request& asked) {
    const std::scoped_lock hold(lock);
    heard.push_back(asked.method + " " + asked.path + " " + asked.get_header_value("Range"));
  }
  std::vector<std::string> Heard() {
    const std::scoped_lock hold(lock);
    // Leaves the list empty, so each call gives only the requests since the last one.
    return std::exchange(heard, {});
  }
  // The sleep gives the transfer real time between frames. After 3000 frames it gives up without
  // failing, so the caller's own checks must notice that `done` never held.
  void RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 3000 && !done(); ++frame) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  /// Downloads to `file` and runs until the download has ended.
  void Fetch(const std::string& path) {
    WebDownload::Download(server.Url(path), file.string(), {nullptr, [this] { ++completions; }});
    RunUntil([this] { return !WebDownload::GetDownloader(file.string()); });
  }
  // The marker tells a file that does not exist from an empty one.
  std::string Saved() const { return ReadFile(file).value_or("(none)"); }

  TemporaryFolder folder;
  // Nothing here creates the folder "packs", so the first test also shows that a download makes
  // the folders it needs.
  std::filesystem::path file = folder.path() / "packs" / "level pack.bin";
  int completions = 0;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future();
  std::mutex lock;
  std::vector<std::string> heard;
  // Declared last and so destroyed first, while the lock, the list and the future that its
  // handlers use still exist.
  LoopbackServer server;
};

TEST_F(Downloads, AFileArrivesWholeOnceAndASecondStartIsRefused) {
  WebDownload::Download(server.Url("/letters"), file.string(), {nullptr, [this] { ++completions; }});
  // The same file is already being fetched, so this start is refused. The warning names the
  // address of the running download, and the key in the refused one stays out of the log.
  WebDownload::Download(server.Url("/letters?key=k3y"), file.string(), {});
  EXPECT_TRUE(Logged("WARN: 正在下载文件：" + file.string() + " from " + server.Url("/letters")));
  EXPECT_FALSE(Logged("k3y"));
  // Taken while the download runs, because the lookup gives nothing once it has ended.
  const WebDownload::DownloaderPtr download = WebDownload::GetDownloader(file.string());
  RunUntil([this] { return !WebDownload::GetDownloader(file.string()); });
  EXPECT_EQ(Saved(), kLetters);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(download->isDone);
  EXPECT_EQ(download->progress, 1.0f);
  EXPECT_EQ(download->totalLength, 26);
  EXPECT_THAT(Heard(), testing::ElementsAre("HEAD /letters ", "GET /letters bytes=0-26"));
}

TEST_F(Downloads, AFileResumesFromItsLengthWhateverTheServerDoes) {
  struct Case {
    std::string start, path, saved, asked;
    int completions;
  };
  // With 10 letters on disk, /letters appends the other 16, while /deaf answers 200 with all 26,
  // which must replace the 10 and not follow them. The last three rows never complete: /gone and
  // /unplaced leave the file as it was, and /cut keeps the 5 bytes that arrived.
  const std::vector<Case> cases = {
      {"abcdefghij", "/letters", std::string(kLetters), "GET /letters bytes=10-26", 1},
      {"abcdefghij", "/deaf", std::string(kLetters), "GET /deaf bytes=10-26", 1},
      {"abc", "/gone", "abc", "GET /gone bytes=3-26", 0},
      {"abcdefghij", "/unplaced", "abcdefghij", "GET /unplaced bytes=10-26", 0},
      {"", "/cut", "abcde", "GET /cut bytes=0-26", 0},
  };
  for (const Case& c : cases) {
    // ReplaceFile gives a value that tests true when it fails, hence the ASSERT_FALSE.
    ASSERT_FALSE(ReplaceFile(file, c.start));
    completions = 0;
    Fetch(c.path);
    EXPECT_EQ(Saved(), c.saved) << c.path;
    EXPECT_EQ(completions, c.completions) << c.path;
    EXPECT_THAT(Heard(), testing::ElementsAre(testing::StartsWith("HEAD"), c.asked)) << c.path;
  }
  // Carries on from the "abcde" that the /cut row left, so the range starts at 5.
  Fetch("/letters");
  EXPECT_EQ(Saved(), kLetters);
  EXPECT_THAT(Heard(), testing::ElementsAre(testing::StartsWith("HEAD"), "GET /letters bytes=5-26"));
}

TEST_F(Downloads, ACompleteFileNeedsNoRequestAndAMissingLengthNoFile) {
  // 27 bytes against a length of 26: a file that is longer than the server's counts as complete
  // too, and no GET follows.
  ASSERT_FALSE(ReplaceFile(file, std::string(kLetters) + "!"));
  Fetch("/letters");
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Heard(), testing::ElementsAre("HEAD /letters "));

  const std::filesystem::path elsewhere = folder.path() / "other.bin";
  // HEAD itself gets a 404 here, so there is no length to work with and no file is created.
  WebDownload::Download(server.Url("/unknown"), elsewhere.string(), {nullptr, [this] { ++completions; }});
  RunUntil([&] { return !WebDownload::GetDownloader(elsewhere.string()); });
  EXPECT_FALSE(std::filesystem::exists(elsewhere));
  WebDownload::Download("  ", elsewhere.string());
  EXPECT_TRUE(Logged("ERROR: 无效的地址：" + elsewhere.string() + " from   "));
  EXPECT_EQ(completions, 1);
}

TEST_F(Downloads, AStoppedDownloadKeepsItsBytesAndGoesOnLater) {
  WebDownload::Download(server.Url("/slow"), file.string(), {nullptr, [this] { ++completions; }});
  // Waits for the five bytes to reach the disk, since an earlier stop could leave nothing to
  // resume from.
  RunUntil([this] { return Saved() == "abcde"; });
  EXPECT_LT(WebDownload::GetDownloader(file.string())->progress, 1.0f);
  WebDownload::Stop(file.string());
  RunUntil([this] { return !WebDownload::GetDownloader(file.string()); });
  EXPECT_EQ(Saved(), "abcde");
  // Throws away the requests to /slow, so that the last check sees only the resume.
  Heard();
  Fetch("/letters");
  EXPECT_EQ(Saved(), kLetters);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Heard(), testing::ElementsAre("HEAD /letters ", "GET /letters bytes=5-26"));
}

TEST_F(Downloads, AFullDiskFailsTheDownloadAndKeepsWhatItTookForLater) {
  ASSERT_FALSE(ReplaceFile(file, "abcdefghij"));
  // A write past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
  // it lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // With 10 bytes on disk, 5 more fit under the limit of 15. The hard limit stays as it was, so
  // that the soft one can be raised again afterwards.
  const rlimit full{15, roomy.rlim_max};
  WebDownload::Download(server.Url("/letters"), file.string(), {nullptr, [this] { ++completions; }});
  const WebDownload::DownloaderPtr download = WebDownload::GetDownloader(file.string());
  // The limit holds for the whole process, so it covers only the frames in which the download
  // writes.
  setrlimit(RLIMIT_FSIZE, &full);
  RunUntil([this] { return !WebDownload::GetDownloader(file.string()); });
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(download->isDone);
  EXPECT_LT(download->progress, 1.0f);
  EXPECT_TRUE(Logged("The download of " + file.string() + " failed: cannot write the file"));
  EXPECT_EQ(Saved(), kLetters.substr(0, 15));
  Heard();
  Fetch("/letters");
  EXPECT_EQ(Saved(), kLetters);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Heard(), testing::ElementsAre("HEAD /letters ", "GET /letters bytes=15-26"));
}

TEST_F(Downloads, AVersionCheckTakesOnlyAnUpdateThatExists) {
  struct Case {
    nlohmann::json answer;
    bool haveNew, force;
    std::string version, description, url;
  };
  // Blank tips give way to the default description. The third answer offers no update, so its 9.9
  // is ignored and the details of the second one, 2.1, stay.
  const std::vector<Case> cases = {
      {{{"flag", "1"}, {"version", "2.0"}, {"downurl", "https://a/b"}, {"tips", "New levels"}},
       true,
       true,
       "2.0",
       "New levels",
       "https://a/b"},
      {{{"flag", "2"}, {"version", "2.1"}, {"downurl", "https://a/c"}, {"tips", " "}},
       true,
       false,
       "2.1",
       VersionUpdate::DefVersionDesc,
       "https://a/c"},
      {{{"flag", "0"}, {"version", "9.9"}, {"downurl", "https://a/d"}},
       false,
       false,
       "2.1",
       VersionUpdate::DefVersionDesc,
       "https://a/c"},
  };
  int checks = 0;
  VersionUpdate::onVersionChecked.Subscribe(nullptr, [&checks] { ++checks; });
  for (const Case& c : cases) {
    AnswerRegional("update", c.answer);
    VersionUpdate::CheckVersionUpdate();
    EXPECT_EQ(VersionUpdate::haveNewVersion, c.haveNew);
    EXPECT_EQ(VersionUpdate::forceUpdate, c.force);
    EXPECT_EQ(VersionUpdate::newVersion, c.version);
    EXPECT_EQ(VersionUpdate::newVersionDesc, c.description);
    EXPECT_EQ(VersionUpdate::newVersionUrl, c.url);
    // No frames have run since the check began, so with a prepared answer it ends inside the call.
    EXPECT_FALSE(VersionUpdate::isChecking);
  }
  EXPECT_EQ(checks, 3);
}

}  // namespace
}  // namespace zeppit
