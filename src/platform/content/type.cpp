/*
 * Keeps type descriptions by name and uses them to create, read, copy, remap and write values
 * whose class is known at run time alone. Registration stores a function for a name; the
 * description is built when first needed and then kept for the run. TypeInfo walks its fields and
 * tells three kinds apart: plain members go by offset, properties through getter and setter, and
 * shorthands can be read from content but are left out of copies and output.
 */
#include "platform/content/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "platform/content/checks.h"
#include "platform/content/internal/builder.h"

namespace platform {
namespace {

using Describer = const TypeInfo& (*)();

std::map<std::string, Describer, std::less<>>& Registry() {
  // Made on first use, because registrations run during static initialisation, when the order
  // between source files is not fixed. It is not destroyed, so users that run late at exit still
  // find it.
  static auto& registry = *new std::map<std::string, Describer, std::less<>>;
  return registry;
}

void* At(void* owner, const FieldInfo& field) { return static_cast<char*>(owner) + field.offset; }
const void* At(const void* owner, const FieldInfo& field) { return static_cast<const char*>(owner) + field.offset; }

using Checks = std::map<std::type_index, std::vector<std::function<void(const void*)>>>;

Checks& ChecksOfTypes() {
  static auto& checks = *new Checks;
  return checks;
}

bool IsShorthand(const FieldInfo& field) { return field.setter && !field.getter; }

// Remaps between getter and setter, so the setter receives references that already point to their
// new objects. Remap passes the same object as both ends.
void CopyProperty(const FieldInfo& field, void* to, const void* from, const Remapper& remapper) {
  const ErasedValue value = MakeValue(*field.ops);
  field.getter(from, value.get());
  if (field.ops->remap) field.ops->remap(value.get(), remapper);
  field.setter(to, value.get());
}

}  // namespace

std::string detail::NameOfType(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            std::free);
  std::string name = spelled ? spelled.get() : type.name();
  // Cuts from the last "<" or "," before a "::", or else from the start: "game::List<game::Item>"
  // becomes "List<game::Item>", then "List<Item>".
  for (size_t colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
    const size_t start = name.find_last_of("<,", colons) + 1;
    name.erase(start, colons + 2 - start);
  }
  return name;
}

void detail::AddCheck(const std::type_info& type, std::function<void(const void* value)> check) {
  ChecksOfTypes()[type].push_back(std::move(check));
}

// A check refuses a value by throwing std::invalid_argument, which TypeInfo::Read turns into a
// failure of the node. Checks of described bases run too, with the same address.
void detail::RunChecks(const TypeInfo& info, const void* value) {
  for (const std::type_info* describer : info.describers) {
    const auto found = ChecksOfTypes().find(*describer);
    if (found == ChecksOfTypes().end()) continue;
    for (const auto& check : found->second) check(value);
  }
}

bool detail::RegisterType(const char* name, Describer describe) {
  // emplace leaves an existing entry alone, so this compares with whichever came first;
  // registering the same type again under its name passes.
  if (Registry().emplace(name, describe).first->second != describe) {
    fmt::print(stderr, "Two classes are registered as {}; give one another name with REGISTER_TYPE_AS.\n", name);
    std::abort();
  }
  return true;
}

const TypeInfo& detail::KeepType(TypeInfo info, const std::type_info& type, Describer describe) {
  // A deque does not move its elements when it grows at the end, so the references handed out stay
  // valid.
  static auto& types = *new std::deque<TypeInfo>;
  const auto registered = std::ranges::find(Registry(), describe, [](const auto& entry) { return entry.second; });
  info.name = registered == Registry().end() ? NameOfType(type) : registered->first;
  return types.emplace_back(std::move(info));
}

void FieldInfo::Get(const void* owner, void* value) const {
  // A shorthand has a setter but no getter, so neither line applies and the value stays as it was.
  if (getter) getter(owner, value);
  if (!setter) ops->copy(value, At(owner, *this));
}

void FieldInfo::Set(void* owner, const void* value) const {
  if (setter) return setter(owner, value);
  ops->copy(At(owner, *this), value);
}

void FieldInfo::Read(void* owner, const Node& node, Reader& reader) const {
  if (!setter) return ops->read(At(owner, *this), node, reader);
  const ErasedValue value = MakeValue(*ops);
  // Starts from the current value, so a record that names some of its members keeps the others.
  Get(owner, value.get());
  ops->read(value.get(), node, reader);
  try {
    setter(owner, value.get());
  } catch (const std::logic_error& refused) {
    node.Fail(refused.what());
  }
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second();
}

std::vector<std::string> TypeInfo::Names() {
  std::vector<std::string> names;
  for (const auto& [name, describe] : Registry()) names.push_back(name);
  return names;
}

std::unique_ptr<Object> TypeInfo::Create() const {
  if (!construct) throw std::logic_error(name + " is only a base; name a class that derives from it");
  std::unique_ptr<Object> object(construct());
  // Fields are found by their distance from the start of the object.
  if (dynamic_cast<void*>(object.get()) != object.get()) {
    throw std::logic_error(name + " must name its component or asset base before any interface");
  }
  object->typeInfo_ = this;
  return object;
}

// The type's own name may be a registered one, while bases match by their spelled class name.
// Searching the mangled name first avoids demangling describers that cannot match.
bool TypeInfo::IsA(std::string_view typeName) const {
  return name == typeName || std::ranges::any_of(describers, [&](const std::type_info* describer) {
           return std::string_view(describer->name()).find(typeName) != std::string_view::npos &&
                  detail::NameOfType(*describer) == typeName;
         });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // From the end, so that a class's own field hides its base's.
  const auto found =
      std::find_if(fields.rbegin(), fields.rend(), [&](const FieldInfo& field) { return field.name == fieldName; });
  return found == fields.rend() ? nullptr : &*found;
}

void TypeInfo::Read(void* value, const Node& node, Reader& reader) const {
  for (const Node& member : node.AsMap()) {
    if (const FieldInfo* field = FindField(member.key)) {
      // A strict reader hands null to the field as a value; otherwise the field keeps what it has.
      if (reader.strict() || !member.isNull()) field->Read(value, member, reader);
    } else if (reader.strict() && !(isComponent && member.key == "enabled")) {
      std::vector<std::string> known;
      for (const FieldInfo& other : fields) known.emplace_back(other.name);
      member.FailUnknown(name + " field", member.key, known);
    }
  }
  try {
    // Runs after the loop, so a check sees all members together. They are already in the value by
    // then, and a refusal does not undo them.
    detail::RunChecks(*this, value);
  } catch (const std::invalid_argument& refused) {
    node.Fail(refused.what());
  }
}

void TypeInfo::Copy(void* to, const void* from, const Remapper& remapper) const {
  for (const FieldInfo& field : fields) {
    if (field.getter) {
      CopyProperty(field, to, from, remapper);
    } else if (!IsShorthand(field)) {
      // Remaps the copy afterwards, so the source keeps its own references.
      field.ops->copy(At(to, field), At(from, field));
      if (field.ops->remap) field.ops->remap(At(to, field), remapper);
    }
  }
}

void TypeInfo::Remap(void* value, const Remapper& remapper) const {
  for (const FieldInfo& field : fields) {
    // Passing over fields that have no remap function also spares properties a needless setter
    // call.
    if (!field.ops->remap || IsShorthand(field)) continue;
    if (field.getter) {
      CopyProperty(field, value, value, remapper);
    } else {
      field.ops->remap(At(value, field), remapper);
    }
  }
}

Node TypeInfo::Write(const void* value) const {
  Node node{Node::Kind::Map};
  for (const FieldInfo& field : fields) {
    if (!field.ops->write || IsShorthand(field)) continue;
    const ErasedValue copy = MakeValue(*field.ops);
    // Get hides whether the field is a member or a property.
    field.Get(value, copy.get());
    node.items.emplace_back(field.ops->write(copy.get())).key = field.name;
  }
  return node;
}

}  // namespace platform
