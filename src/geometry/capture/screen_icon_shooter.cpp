/*
 * Renders a camera into picture files, keeps a level's thumbnail as Base64 text, and swaps 3D
 * renderers for a photo on a canvas. For a file, TakeScreenshot draws into a temporary target and
 * hands the pixels to SaveTextureAsFile, which builds the name, encodes the picture and writes it.
 * A thumbnail goes from the screen through PNG into `byteString` with SaveImage, and from there
 * back into `texture` with LoadImage. The Describe methods tie names to the members and operations
 * of each type.
 */
#include "geometry/capture/screen_icon_shooter.h"

#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/math/text.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"

namespace zeppit {
namespace {

/// What no file name may hold on any of the game's systems.
bool Forbidden(char c) {
  // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be negative
  // there, count as less than 32, and be replaced.
  return static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
}

}  // namespace

REGISTER_TYPE(ScreenIconShooter);
REGISTER_TYPE(UILevelDataSO);
REGISTER_TYPE(CanvasPhotoPlayer);
REGISTER_TYPE(CanvasTakePhoto);
REGISTER_TYPE(CustomEditorDuplicator);

void ScreenshotConfig::Describe(platform::Type<ScreenshotConfig>& description) {
  description.Field("Name", &ScreenshotConfig::Name)
      .Field("Width", &ScreenshotConfig::Width)
      .Field("Height", &ScreenshotConfig::Height)
      .Field("Type", &ScreenshotConfig::type);
}

void ScreenShooterSettings::Describe(Type<ScreenShooterSettings>& type) {
  type.Field("Camera", &ScreenShooterSettings::camera)
      .Field("ScreenshotConfigs", &ScreenShooterSettings::ScreenshotConfigs)
      .Field("Tag", &ScreenShooterSettings::Tag)
      .Field("AppendTimestamp", &ScreenShooterSettings::AppendTimestamp)
      .Field("SaveFolder", &ScreenShooterSettings::SaveFolder);
}

void ScreenIconShooter::Describe(Type<ScreenIconShooter>& type) {
  type.Field("_settings", &ScreenIconShooter::_settings);
}

// For example, "a<>b.." loses its dots, becomes "a_b" and gains one "_" for them: "a_b_". In
// "shot?.." the "?" goes with the dots, so the result is "shot_" with a single "_". An empty name
// stays empty.
std::string ScreenIconShooter::MakeValidFileName(const std::string& name) {
  // A run of forbidden characters becomes one "_"; so do the dots at the end, with any such characters before them.
  size_t end = name.size();
  while (end > 0 && name[end - 1] == '.') --end;
  const bool dotsAtEnd = end < name.size();
  if (dotsAtEnd) {
    while (end > 0 && Forbidden(name[end - 1])) --end;
  }
  std::string valid;
  for (size_t i = 0; i < end;) {
    if (!Forbidden(name[i])) {
      valid += name[i++];
      continue;
    }
    while (i < end && Forbidden(name[i])) ++i;
    valid += '_';
  }
  if (dotsAtEnd) valid += '_';
  return valid;
}

// A slash in the prefix, the name or the suffix becomes "_", so these parts cannot choose a
// subfolder; only `folder` does. The prefix "ios/" with the name "icon" at 512 by 512 and no
// suffix gives "ios_icon.512x512.png".
std::filesystem::path ScreenIconShooter::SaveTextureAsFile(const Bitmap& texture, const std::string& folder,
                                                           const std::string& prefix, const std::string& suffix,
                                                           const ScreenshotConfig& config) {
  const bool jpeg = config.type == ScreenshotConfig::Format::JPG;
  // An enum variable can hold a value outside its named ones, so such a format stops here, before
  // a file is touched.
  if (!jpeg && config.type != ScreenshotConfig::Format::PNG) throw std::out_of_range("unknown picture format");
  const std::string name = MakeValidFileName(
      fmt::format("{}{}.{}x{}{}{}", prefix, config.Name, config.Width, config.Height, suffix, jpeg ? ".jpg" : ".png"));
  const std::filesystem::path path = std::filesystem::path(folder) / name;
  // A set error code counts as true, so a failed write throws with the path and the cause, and the
  // log line below is reached only after success.
  if (const std::error_code error = ReplaceFile(path, jpeg ? texture.EncodeJpeg() : texture.EncodePng())) {
    throw std::filesystem::filesystem_error("cannot write the picture", path, error);
  }
  Log::Info("Image saved to: {}", path.string());
  return path;
}

// The size comes from `config`, not from the target the camera had before. The pixels are read
// into a bitmap after the render, so encoding and writing no longer need the target.
void ScreenIconShooter::TakeScreenshot(platform::Camera& camera, const std::string& folderName,
                                       const std::string& prefix, const std::string& suffix,
                                       const ScreenshotConfig& config) {
  auto target = std::make_shared<RenderTexture>(config.Width, config.Height);
  // The camera goes back to its own target, and ours goes with the picture.
  const std::shared_ptr<RenderTexture> own = std::exchange(camera.targetTexture, target);
  camera.Render();
  camera.targetTexture = own;
  const Bitmap picture = target->ReadPixels();
  target.reset();
  SaveTextureAsFile(picture, folderName, prefix, suffix, config);
}

void UILevelDataSO::Describe(Type<UILevelDataSO>& type) {
  type.Field("Name", &UILevelDataSO::Name)
      .Field("levelNum", &UILevelDataSO::levelNum)
      .Field("levelPrefab", &UILevelDataSO::levelPrefab)
      .Field("textureDefault", &UILevelDataSO::textureDefault)
      .Field("byteString", &UILevelDataSO::byteString);
  type.Operation("SaveImage", &UILevelDataSO::SaveImage).Operation("LoadImage", &UILevelDataSO::LoadImage);
}

// `texture` has no entry in Describe while `byteString` has one, so the text is the form that
// LoadImage can rebuild the picture from.
void UILevelDataSO::SaveImage() {
  const Bitmap screen = Graphics::Screenshot();
  texture = std::make_shared<Texture>(screen);
  byteString = EncodeBase64(screen.EncodePng());
}

// A text of fewer than two characters counts as no thumbnail and leaves `texture` as it was. Bad
// Base64 throws before `texture` changes. Good Base64 that is no readable picture still replaces
// `texture`, with a new one of the screen's size.
void UILevelDataSO::LoadImage() {
  if (byteString.size() < 2) return;
  const std::optional<std::string> bytes = DecodeBase64(byteString);
  if (!bytes) throw std::invalid_argument("the thumbnail is not Base64");
  texture = std::make_shared<Texture>(Bitmap(Screen::width(), Screen::height()));
  if (std::optional<Bitmap> picture = Bitmap::Decode(*bytes)) texture->SetPixels(std::move(*picture));
}

// The centre is moved so that the block fits. On a screen 100 wide with `cropSize` 40, h is 20: x
// = 10 moves to 20 and takes columns 0 to 39, and x = 95 moves to 80 and takes columns 60 to 99. A
// block of 120 fits nowhere: its centre ends at 40, its left edge at -20, and the block comes back
// with only its fill colour.
std::shared_ptr<Texture> UILevelDataSO::Crop(const Texture& tex, int x, int y, int cropSize) const {
  const int h = cropSize / 2;
  for (const int value : {x, y, x - h, y - h, cropSize}) Log::Info("{}", value);
  Bitmap block(cropSize, cropSize, {0, 0, 0, 1});
  const int width = Screen::width(), height = Screen::height();
  int cx = x - h < 0 ? h : x;
  if (cx + h > width) cx = width - h;
  int cy = y - h < 0 ? h : y;
  if (cy + h > height) cy = height - h;
  // The block must lie on the texture as well as on the screen.
  if (cx - h < 0 || cy - h < 0 || cx + h > width || cy + h > height || cx - h + cropSize > tex.width() ||
      cy - h + cropSize > tex.height()) {
    Log::Info("unable to return image");
    return std::make_shared<Texture>(std::move(block));
  }
  // The texture is read once, after the bounds are known to hold, and the loops then copy from
  // that bitmap.
  const Bitmap source = tex.ReadPixels();
  Log::Info("{}", cropSize * cropSize);
  for (int row = 0; row < cropSize; ++row) {
    for (int column = 0; column < cropSize; ++column) block.Set(column, row, source.At(cx - h + column, cy - h + row));
  }
  return std::make_shared<Texture>(std::move(block));
}

void CanvasPhotoPlayer::Describe(Type<CanvasPhotoPlayer>& type) {
  type.Field("canvas", &CanvasPhotoPlayer::canvas)
      .Field("imagePhoto", &CanvasPhotoPlayer::imagePhoto)
      .Field("_renderersToHide", &CanvasPhotoPlayer::_renderersToHide);
  type.Operation("ChangePhotoAndHide3dRenderer", &CanvasPhotoPlayer::ChangePhotoAndHide3dRenderer)
      .Operation("HidePhoto", &CanvasPhotoPlayer::HidePhoto);
}

// References that are not set are skipped, so a player without a canvas or an image still hides
// its renderers.
void CanvasPhotoPlayer::ChangePhotoAndHide3dRenderer(std::shared_ptr<Texture> texturePhoto) {
  for (const Ref<Renderer>& renderer : _renderersToHide) {
    if (renderer) renderer->setEnabled(false);
  }
  if (canvas) canvas->SetActive(true);
  if (imagePhoto) imagePhoto->setTexture(std::move(texturePhoto));
}

// Every listed renderer is switched on, even one that was already off before the photo was shown.
// The image keeps its texture.
void CanvasPhotoPlayer::HidePhoto() {
  for (const Ref<Renderer>& renderer : _renderersToHide) {
    if (renderer) renderer->setEnabled(true);
  }
  if (canvas) canvas->SetActive(false);
}

void CanvasTakePhoto::Describe(Type<CanvasTakePhoto>& type) {
  type.Field("image", &CanvasTakePhoto::image)
      .Field("imageRaw", &CanvasTakePhoto::imageRaw)
      .Field("sliderScale", &CanvasTakePhoto::sliderScale)
      .Field("scaleCorrection", &CanvasTakePhoto::scaleCorrection)
      .Field("rotationCorrection", &CanvasTakePhoto::rotationCorrection)
      .Field("useSnapShot", &CanvasTakePhoto::useSnapShot)
      .Field("snapShotScale", &CanvasTakePhoto::snapShotScale);
  type.Operation("Reset", &CanvasTakePhoto::Reset);
}

// It destroys the whole object it sits on, not just this component.
void CanvasTakePhoto::WhenCreated() { Destroy(object()); }

// The slider goes to the middle of its own range, so one from 0.5 to 2 is set to 1.25. The two
// corrections keep their values.
void CanvasTakePhoto::Reset() {
  snapShotScale = 1.0f;
  if (sliderScale) sliderScale->setValue(std::lerp(sliderScale->minValue, sliderScale->maxValue, 0.5f));
  useSnapShot = false;
}

void TextDescription::Describe(Type<TextDescription>& type) {
  type.Field("_description", &TextDescription::_description);
}

}  // namespace zeppit
