// Quality controllers: plain objects that the automatic quality makes by name and that turn its level into settings.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/quality/auto_quality.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace zeppit {

/// Follows the quality level from its start until the game quits.
///
/// A controller is made in two steps: construction, then `Start`, which may call the virtual operations that a
/// constructor could not reach in the finished class. `QualityControllers::Create` does both.
class QualityController : public std::enable_shared_from_this<QualityController> {
 public:
  virtual ~QualityController() = default;

  /// Subscribes to the level, waits for the game to quit, and applies the current level.
  void Start(std::string fullName);
  /// "Ravelo.Analysis.Optimization.QualitySettingsController": its name in the settings and its key in their table.
  const std::string& fullName() const { return fullName_; }

  virtual void OnQualityLevelChange(int level) = 0;
  /// Stops following the level.
  virtual void Dispose();
  /// Takes the controller's entry of the settings' table.
  virtual void SetData(const Node& value) {}
  virtual void Initialize();

 protected:
  /// After `Initialize`, for the steps of a class that follows more than the level.
  virtual void WhenStarted() {}
  virtual void OnDispose() {}
  /// A callback for the run that reaches this controller while it exists.
  template <class... Args>
  std::function<void(Args...)> Reach(void (QualityController::*method)(Args...));

 private:
  void OnQuit();

  std::string fullName_;
  QualitySubscription _unSubscriber;
  Subscription quitting_ = Subscription::None;
};

/// Looks up a value for each quality level in the settings' table under its full name; with none written, zeros.
template <class T>
class ValuesPerLevelController : public QualityController {
 public:
  const std::vector<T>& ValuesPerLevel() const { return ValuesPerLevel_; }

  void Initialize() override {
    if (std::optional<std::vector<T>> values = AutoQuality::GetOrCreateData<std::vector<T>>(fullName())) {
      SetData(Codec<std::vector<T>>::Write(*values));
    }
    QualityController::Initialize();
  }
  /// Takes a list of values, and ignores anything else.
  void SetData(const Node& value) override {
    if (!value.isList()) return;
    try {
      Reader reader;
      Codec<std::vector<T>>::Read(ValuesPerLevel_, value, reader);
    } catch (const ContentError&) {  // NOLINT(bugprone-empty-catch): a malformed list keeps the values it had
    }
  }
  void OnQualityLevelChange(int level) override {
    if (level >= 0 && level < static_cast<int>(ValuesPerLevel_.size())) OnQualityChange(ValuesPerLevel_[level]);
  }
  virtual void OnQualityChange(T value) = 0;

 private:
  std::vector<T> ValuesPerLevel_;
};

/// Applies the level's value to every component of a kind in the loaded scenes, as scenes come and go.
template <class TComponent, class T>
class ComponentController : public ValuesPerLevelController<T> {
 public:
  void OnQualityChange(T value) override {
    for (const Ref<TComponent>& component : std::vector<Ref<TComponent>>(_components)) {
      if (component) UpdateComponent(*component, value);
    }
  }
  virtual bool SearchComponentOnSceneLoad() const = 0;
  virtual void UpdateComponent(TComponent& component, T value) = 0;
  const std::vector<Ref<TComponent>>& components() const { return _components; }

 protected:
  void WhenStarted() override {
    if (!SearchComponentOnSceneLoad()) return;
    const auto self = std::static_pointer_cast<ComponentController>(this->shared_from_this());
    const std::weak_ptr<ComponentController> weak = self;
    loaded_ = Scenes::loaded().Subscribe(nullptr, [weak](int) {
      if (const auto controller = weak.lock()) controller->OnSceneLoaded();
    });
    unloaded_ = Scenes::unloaded().Subscribe(nullptr, [weak](int) {
      if (const auto controller = weak.lock()) controller->OnSceneUnloaded();
    });
    OnSceneLoaded();
  }
  void OnDispose() override {
    Scenes::loaded().Unsubscribe(std::exchange(loaded_, Subscription::None));
    Scenes::unloaded().Unsubscribe(std::exchange(unloaded_, Subscription::None));
    _components.clear();
  }

 private:
  void OnSceneLoaded() {
    for (const Found<TComponent>& found : FindComponents<TComponent>(Inactive::Include)) {
      const Ref<TComponent> component = found;
      if (std::ranges::find(_components, component) == _components.end()) _components.push_back(component);
    }
    this->OnQualityLevelChange(AutoQuality::QualityLevel());
  }
  /// An unloaded scene's components are gone.
  void OnSceneUnloaded() {
    std::erase_if(_components, [](const Ref<TComponent>& component) { return !component; });
  }

  std::vector<Ref<TComponent>> _components;
  Subscription loaded_ = Subscription::None;
  Subscription unloaded_ = Subscription::None;
};

/// Sets the platform's quality level.
class QualitySettingsController : public QualityController {
 public:
  void OnQualityLevelChange(int level) override;
};

/// Reports the resolution that a level's scale, held to 0.5 to 1, would give; the screen keeps its own.
class ResolutionScaleController : public ValuesPerLevelController<float> {
 public:
  void OnQualityChange(float value) override;
};

/// Keeps the cameras of the loaded scenes at hand; it changes nothing on them.
class CameraController : public ComponentController<Camera, float> {
 public:
  bool SearchComponentOnSceneLoad() const override { return true; }
  void UpdateComponent(Camera&, float) override {}
};

/// The controllers that the settings may name. Nothing else can be made from a name in the settings.
class QualityControllers {
 public:
  using Factory = std::shared_ptr<QualityController> (*)();

  /// A started controller; none for a name that is not a controller's.
  static std::shared_ptr<QualityController> Create(const std::string& fullName);
  static bool Register(std::string fullName, Factory factory);
  static std::vector<std::string> Names();
};

template <class... Args>
std::function<void(Args...)> QualityController::Reach(void (QualityController::*method)(Args...)) {
  return [weak = weak_from_this(), method](Args... args) {
    if (const std::shared_ptr<QualityController> self = weak.lock()) (self.get()->*method)(args...);
  };
}

}  // namespace zeppit

/// Lets the settings name a controller class by its full name.
#define REGISTER_QUALITY_CONTROLLER(fullName, Class)                                                                 \
  [[maybe_unused]] static const bool ZEPPIT_JOIN(kController, __COUNTER__) = ::zeppit::QualityControllers::Register( \
      fullName, []() -> std::shared_ptr<::zeppit::QualityController> { return std::make_shared<Class>(); })
