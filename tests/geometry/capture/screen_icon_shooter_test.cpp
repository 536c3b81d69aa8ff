#include "geometry/capture/screen_icon_shooter.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using Screenshots = RuntimeTest;

TEST_F(Screenshots, NamesFilesBySizeAndMakesNamesSafe) {
  const std::pair<const char*, const char*> names[] = {
      {"a_icon.1024x512_b.png", "a_icon.1024x512_b.png"},
      {"lock/open:now", "lock_open_now"},
      {"what??..", "what_"},
      {"plain.", "plain_"},
      {"a<>b", "a_b"},
  };
  for (const auto& [name, safe] : names) EXPECT_EQ(ScreenIconShooter::MakeValidFileName(name), safe) << name;

  TemporaryFolder folder;
  const ScreenshotConfig config("icon", 1024, 512, ScreenshotConfig::Format::PNG);
  const auto path =
      ScreenIconShooter::SaveTextureAsFile(Bitmap(4, 2, {1, 0, 0, 1}), folder.path().string(), "a_", "_b", config);
  EXPECT_EQ(path.filename(), "a_icon.1024x512_b.png");
  EXPECT_TRUE(Logged("Image saved to: "));
  EXPECT_TRUE(ReadFile(path));
}

TEST_F(Screenshots, RendersACameraAtTheChosenSizeAndGivesItItsTargetBack) {
  TemporaryFolder folder;
  Camera& camera =
      *Spawn("{position: [0, 0, -10], components: [{Camera: {backgroundColor: coral}}]}")->GetComponent<Camera>();
  const auto own = std::make_shared<RenderTexture>(8, 8);
  camera.targetTexture = own;
  ScreenIconShooter::TakeScreenshot(camera, folder.path().string(), "", "",
                                    ScreenshotConfig("shot", 64, 32, ScreenshotConfig::Format::JPG));
  EXPECT_EQ(camera.targetTexture, own);
  const auto bytes = ReadFile(folder.path() / "shot.64x32.jpg");
  ASSERT_TRUE(bytes);
  const auto picture = Bitmap::Decode(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 64);
  EXPECT_EQ(picture->height, 32);
  EXPECT_GT(picture->At(32, 16).r, 0.8f);
}

TEST_F(Screenshots, CropsASquareThatFitsTheScreen) {
  Screen::Resize(1920, 1080);
  UILevelDataSO data;
  Bitmap marked(1920, 1080, {0, 0, 1, 1});
  marked.Set(0, 0, {1, 0, 0, 1});
  const Texture screen(marked);
  const auto corner = data.Crop(screen, 10, 10, 100);
  EXPECT_EQ(corner->width(), 100);
  EXPECT_GT(corner->ReadPixels().At(0, 0).r, 0.9f);

  const auto blank = data.Crop(screen, 500, 500, 1200);
  EXPECT_TRUE(Logged("unable to return image"));
  EXPECT_EQ(blank->ReadPixels().At(600, 600).b, 0.0f);
  // A texture smaller than the screen gives a blank square too, not a read beyond it.
  const Texture small(Bitmap(50, 50, {0, 1, 0, 1}));
  EXPECT_EQ(data.Crop(small, 100, 100, 100)->ReadPixels().At(0, 0).g, 0.0f);
}

TEST_F(Screenshots, KeepsAThumbnailAsText) {
  UILevelDataSO data;
  data.byteString = "A";
  data.LoadImage();
  EXPECT_FALSE(data.texture);
  data.SaveImage();
  ASSERT_TRUE(data.texture);
  const std::string saved = data.byteString;
  EXPECT_GT(saved.size(), 100u);
  data.texture = nullptr;
  data.LoadImage();
  ASSERT_TRUE(data.texture);
  EXPECT_EQ(data.texture->width(), Screen::width());
  data.byteString = "not base64!";
  EXPECT_THROW(data.LoadImage(), std::invalid_argument);
}

}  // namespace
}  // namespace zeppit
