#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "platform/runtime.h"

namespace platform {
class Camera;
class Image;
class Renderer;
class Slider;
}  // namespace platform

namespace zeppit {

/// One picture to take: its name, size and format.
struct ScreenshotConfig {
  enum class Format { PNG, JPG };

  static void Describe(platform::Type<ScreenshotConfig>& description);
  ScreenshotConfig() = default;
  ScreenshotConfig(std::string name, int width, int height, Format format)
      : Name(std::move(name)), Width(width), Height(height), type(format) {}

  std::string Name;
  int Width = 512;
  int Height = 512;
  Format type = Format::PNG;
};

struct ScreenShooterSettings {
  static void Describe(Type<ScreenShooterSettings>& type);
  static constexpr const char* RELATIVE_PATH = "Editor/ScreenShooterSettings.yaml";

  Ref<platform::Camera> camera;
  ScreenshotConfig ScreenshotConfigs;
  std::string Tag;
  bool AppendTimestamp = false;
  std::string SaveFolder;
};

/// Renders a camera into image files of a chosen size, for icons and store pictures.
class ScreenIconShooter : public Component {
 public:
  static void Describe(Type<ScreenIconShooter>& type);

  static void TakeScreenshot(platform::Camera& camera, const std::string& folderName, const std::string& prefix,
                             const std::string& suffix, const ScreenshotConfig& screenshotConfig);
  /// Writes `folder`/`prefix``Name`.`Width`x`Height``suffix`.png or .jpg, the name made safe first.
  static std::filesystem::path SaveTextureAsFile(const Bitmap& texture, const std::string& folder,
                                                 const std::string& prefix, const std::string& suffix,
                                                 const ScreenshotConfig& screenshotConfig);
  /// Characters that no file name may hold, with dots at its end, become "_".
  static std::string MakeValidFileName(const std::string& name);

  bool _isMakingScreenshotsNow = false;
  ScreenShooterSettings _settings;
};

/// A level's thumbnail, kept as text.
class UILevelDataSO : public Asset {
 public:
  static void Describe(Type<UILevelDataSO>& type);

  /// Captures the screen into `texture` and `byteString`.
  void SaveImage();
  void LoadImage();
  /// A square of `cropSize` about (x, y), moved to lie on the screen; blank when it cannot.
  std::shared_ptr<Texture> Crop(const Texture& tex, int x, int y, int cropSize) const;

  std::string Name;
  int levelNum = 0;
  Ref<SceneObject> levelPrefab;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Texture> textureDefault;
  /// Base64 of the thumbnail's PNG bytes.
  std::string byteString;
};

/// Shows a photo in place of 3D renderers.
class CanvasPhotoPlayer : public Component {
 public:
  static void Describe(Type<CanvasPhotoPlayer>& type);

  void ChangePhotoAndHide3dRenderer(std::shared_ptr<Texture> texturePhoto);
  void HidePhoto();

  Ref<SceneObject> canvas;
  Ref<platform::Image> imagePhoto;
  std::vector<Ref<Renderer>> _renderersToHide;
};

/// The camera photo of the creative tests. The game has no camera, so it takes itself away as soon as it is made.
class CanvasTakePhoto : public Component {
 public:
  static void Describe(Type<CanvasTakePhoto>& type);

  void Reset();

  Ref<platform::Image> image;
  Ref<platform::Image> imageRaw;
  Ref<platform::Slider> sliderScale;
  Vector3 scaleCorrection = kZero;
  Vector3 rotationCorrection = kOne;
  bool useSnapShot = false;
  float snapShotScale = 1.0f;

 private:
  void WhenCreated() override;
  void WhenDisabled() override { StopAllRoutines(); }
};

/// The note beside an event channel.
struct TextDescription {
  static void Describe(Type<TextDescription>& type);
  std::string _description;
};

/// Marks an object that the authoring tools may duplicate.
class CustomEditorDuplicator : public Component {
 public:
  static void Describe(Type<CustomEditorDuplicator>&) {}
};

}  // namespace zeppit
