#pragma once

#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/codec.h"
#include "platform/routines/routine.h"

namespace platform {

class Component;
struct TypeInfo;

/// A value that data may set.
struct FieldInfo {
  /// Both take and give a value of the type that `ops` names.
  void Get(const void* owner, void* value) const;
  void Set(void* owner, const void* value) const;
  void Read(void* owner, const Node& node, Reader& reader) const;

  const char* name;
  const ValueOps* ops;
  /// Bytes from the start of the owner, for a plain member.
  ptrdiff_t offset = 0;
  /// Set for a property; one that can only be written has no getter.
  std::function<void(const void* owner, void* value)> getter;
  std::function<void(void* owner, const void* value)> setter;
  /// Its text, or each text of its list, is a term of the localisation tables: the game shows its translation.
  bool term = false;
  /// The description of the record, or of each record of the list, that it holds; none for other values.
  const TypeInfo& (*record)() = nullptr;
};

/// A function that data may call.
struct OperationInfo {
  const char* name;
  std::vector<const ValueOps*> parameters;
  std::function<void(Object* target, const void* const* arguments)> invoke;
};

/// What a class has said about itself in its `Describe`.
struct TypeInfo {
  /// The hooks that the loop must call every frame or step.
  enum Hook : uint8_t { kBeforeFirstFrame = 1, kEachFrame = 2, kEachFixedStep = 4, kLateInFrame = 8 };

  /// The registered type of that name; none when there is none.
  static const TypeInfo* Find(std::string_view name);
  /// The names of all registered types, sorted.
  static std::vector<std::string> Names();

  /// A new object that nothing holds yet. Throws for a class that cannot be constructed.
  std::unique_ptr<Object> Create() const;
  /// Whether that is its own name or the name of a described base.
  bool IsA(std::string_view typeName) const;
  const FieldInfo* FindField(std::string_view name) const;
  void Read(void* value, const Node& node, Reader& reader) const;
  /// Copies every field, re-pointing the references that `remapper` knows.
  void Copy(void* to, const void* from, const Remapper& remapper) const;
  void Remap(void* value, const Remapper& remapper) const;
  Node Write(const void* value) const;

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  /// The classes whose `Describe` went into this description.
  std::vector<const std::type_info*> describers;
  Object* (*construct)() = nullptr;
  bool isComponent = false;
  bool wakesFirst = false;
  uint8_t hooks = 0;
  /// How many have come to life in a scene in this run.
  mutable int created = 0;
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T>
void DescribeInto(TypeInfo& info);
/// The description of the record that a member of that type holds, or of each in a list of them.
template <class Member>
constexpr auto RecordOf() -> const TypeInfo& (*)();
/// Starts the routine that a bound operation returned.
void StartBoundRoutine(Object* target, Routine routine);
/// A class's name without its namespaces.
std::string NameOfType(const std::type_info& type);
bool RegisterType(const char* name, const TypeInfo& (*describe)());

}  // namespace detail

/// What a class fills in, once, in its `static void Describe(Type<T>& type)`. Loading, copying, binding by name and
/// JSON records all come from that description. A class that adds nothing to its base needs no `Describe`.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Takes over the description of the first base class. A `Describe` of a derived class starts with this.
  template <class Parent>
  Type& Base() {
    static_assert(std::derived_from<T, Parent>);
    detail::DescribeInto<Parent>(info_);
    return *this;
  }

  /// A member that data may set, and that a copy of the object takes along.
  template <class Member, class Owner>
  Type& Field(const char* name, Member Owner::* member) {
    static_assert(Readable<Member>, "give this type a Describe or a Codec");
    // A pointer to a data member is its offset.
    info_.fields.push_back({name, &kValueOps<Member>, std::bit_cast<ptrdiff_t>(static_cast<Member T::*>(member))});
    info_.fields.back().record = detail::RecordOf<Member>();
    return *this;
  }

  /// Marks the field or property described last as a term, or a list of terms, that the game shows translated.
  Type& Term() {
    info_.fields.back().term = true;
    return *this;
  }

  /// The same through a getter and a setter, which may be lambdas that take the object first.
  template <class Getter, class Setter>
  Type& Property(const char* name, Getter getter, Setter setter) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    Shorthand<Value>(name, setter);
    info_.fields.back().getter = [getter](const void* owner, void* value) {
      *static_cast<Value*>(value) = std::invoke(getter, *static_cast<const T*>(owner));
    };
    return *this;
  }

  /// A brief way for content to write other fields. It is never read back or copied.
  template <class Value, class Setter>
  Type& Shorthand(const char* name, Setter setter) {
    static_assert(Readable<Value>, "give this type a Describe or a Codec");
    info_.fields.push_back({name, &kValueOps<Value>, 0, {}, [setter](void* owner, const void* value) {
                              std::invoke(setter, *static_cast<T*>(owner), *static_cast<const Value*>(value));
                            }});
    return *this;
  }

  /// A function that a `Response` may call; repeat the name for overloads. One that returns a `Routine` is started.
  template <class Result, class Owner, class... Parameters>
  Type& Operation(const char* name, Result (Owner::*method)(Parameters...)) {
    return Bind<Result, Parameters...>(name, method, std::index_sequence_for<Parameters...>{});
  }
  template <class Result, class Owner, class... Parameters>
  Type& Operation(const char* name, Result (Owner::*method)(Parameters...) const) {
    return Bind<Result, Parameters...>(name, method, std::index_sequence_for<Parameters...>{});
  }
  template <class Result, class... Parameters>
  Type& Operation(const char* name, Result (*function)(Parameters...)) {
    const auto call = [function](T&, Parameters... arguments) { return function(arguments...); };
    return Bind<Result, Parameters...>(name, call, std::index_sequence_for<Parameters...>{});
  }

  /// Components of this type are created and enabled before all others that become active with them: for the
  /// platform's bodies, renderers and the like, which the game's creation hooks already use.
  Type& WakesFirst() {
    info_.wakesFirst = true;
    return *this;
  }

 private:
  template <class Result, class... Parameters, class Function, size_t... I>
  Type& Bind(const char* name, Function function, std::index_sequence<I...>) {
    const auto invoke = [function](Object* target, [[maybe_unused]] const void* const* arguments) {
      const auto call = [&]() -> Result {
        return std::invoke(function, *static_cast<T*>(target),
                           *static_cast<const std::remove_cvref_t<Parameters>*>(arguments[I])...);
      };
      if constexpr (std::same_as<Result, Routine>) {
        detail::StartBoundRoutine(target, call());
      } else {
        static_cast<void>(call());
      }
    };
    info_.operations.push_back({name, {&kValueOps<std::remove_cvref_t<Parameters>>...}, invoke});
    return *this;
  }

  TypeInfo& info_;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace detail {

template <class Owner>
void CallDescribe(void (*describe)(Type<Owner>&), TypeInfo& info) {
  info.describers.push_back(&typeid(Owner));
  Type<Owner> type(info);
  describe(type);
}

template <class T>
void DescribeInto(TypeInfo& info) {
  if constexpr (Described<T>) CallDescribe(&T::Describe, info);
}

template <class Member>
struct RecordType {
  using Type = Member;
};
template <class Item>
struct RecordType<std::vector<Item>> : RecordType<Item> {};
template <class Item>
struct RecordType<std::shared_ptr<Item>> : RecordType<Item> {};

template <class Member>
constexpr auto RecordOf() -> const TypeInfo& (*)() {
  using Record = typename RecordType<Member>::Type;
  if constexpr (Described<Record> && !std::derived_from<Record, Object>) {
    return &TypeOf<Record>;
  } else {
    return nullptr;
  }
}

/// A hook that is private or has another owner than `Component` is an override.
template <class T>
constexpr uint8_t HooksOf() {
  using Step = void (Component::*)();
  constexpr bool kNoStart =
      requires { requires std::same_as<decltype(&T::BeforeFirstFrame), Routine (Component::*)()>; };
  constexpr bool kNoFrame = requires { requires std::same_as<decltype(&T::EachFrame), Step>; };
  constexpr bool kNoFixed = requires { requires std::same_as<decltype(&T::EachFixedStep), Step>; };
  constexpr bool kNoLate = requires { requires std::same_as<decltype(&T::LateInFrame), Step>; };
  return (kNoStart ? 0 : TypeInfo::kBeforeFirstFrame) | (kNoFrame ? 0 : TypeInfo::kEachFrame) |
         (kNoFixed ? 0 : TypeInfo::kEachFixedStep) | (kNoLate ? 0 : TypeInfo::kLateInFrame);
}

/// Keeps a description for the run, under its registered name if it has one.
const TypeInfo& KeepType(TypeInfo info, const std::type_info& type, const TypeInfo& (*describe)());

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& kept = []() -> const TypeInfo& {
    TypeInfo info;
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
      info.construct = []() -> Object* { return new T(); };
    }
    if constexpr (std::derived_from<T, Component>) {
      info.isComponent = true;
      info.hooks = detail::HooksOf<T>();
    }
    detail::DescribeInto<T>(info);
    return detail::KeepType(std::move(info), typeid(T), &TypeOf<T>);
  }();
  return kept;
}

/// A record: any copyable class with a `Describe`.
template <Described T>
struct Codec<T> {
  static void Read(T& value, const Node& node, Reader& reader) { TypeOf<T>().Read(&value, node, reader); }
  static void Remap(T& value, const Remapper& remapper) { TypeOf<T>().Remap(&value, remapper); }
  static Node Write(const T& value) { return TypeOf<T>().Write(&value); }
};

/// Reads a JSON record over `defaults`: missing members keep theirs and unknown ones are passed over. None when the
/// text is not JSON or a member has the wrong type.
template <class T>
std::optional<T> FromJson(std::string_view text, T defaults = {}) {
  try {
    const Node document = ParseJson(text);
    if (document.isNull()) return std::nullopt;
    Reader reader;
    Codec<T>::Read(defaults, document, reader);
    return defaults;
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

/// Writes the members in the order of their description.
template <class T>
std::string ToJson(const T& value, bool pretty = false) {
  return WriteJson(Codec<T>::Write(value), pretty);
}

}  // namespace platform

#define ZEPPIT_JOIN_(a, b) a##b
#define ZEPPIT_JOIN(a, b) ZEPPIT_JOIN_(a, b)
/// Lets content name a component or asset class. It stands in the class's source file, inside its namespace.
#define REGISTER_TYPE(Class) REGISTER_TYPE_AS(#Class, Class)
/// The same under a name of choice, for two classes of one name or the instance of a template.
#define REGISTER_TYPE_AS(name, ...)                                          \
  [[maybe_unused]] static const bool ZEPPIT_JOIN(kRegistered, __COUNTER__) = \
      ::platform::detail::RegisterType(name, &::platform::TypeOf<__VA_ARGS__>)
