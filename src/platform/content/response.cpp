/*
 * Binds operations named in content to an event and runs them when it is raised. Read resolves the
 * target of a written call, narrows it to the component that the type name means, and chooses an
 * overload by the written constants or by the event's own arguments. The outcome is an immutable
 * list behind a shared pointer: Read and Remap build a new list and swap it in, while Invoke holds
 * on to the one it started with.
 */
#include "platform/content/response.h"

#include <algorithm>
#include <ranges>

#include "platform/content/internal/builder.h"
#include "platform/device/log.h"
#include "platform/scene/scene_object.h"

namespace platform::detail {
namespace {

// Components have this operation without describing it. The cast relies on Overloads offering it
// for component types alone.
const OperationInfo& SetEnabledOperation() {
  static const OperationInfo& operation =
      *new OperationInfo{"setEnabled", {&kValueOps<bool>}, [](Object* target, const void* const* arguments) {
                           static_cast<Component*>(target)->setEnabled(*static_cast<const bool*>(arguments[0]));
                         }};
  return operation;
}

const TypeInfo& TypeOfTarget(Object& target, const Node& call) {
  if (dynamic_cast<SceneObject*>(&target)) return TypeOf<SceneObject>();
  if (!target.typeInfo()) call.Fail("this target has no operations");
  return *target.typeInfo();
}

/// The object that "Type.Operation" means, when the target is a scene object with all its components.
Object* NarrowTarget(Object* target, std::string_view typeName, const Node& call) {
  // The target comes first, so an empty type name, as in the call "Open", yields the target itself
  // in the second loop.
  std::vector<Object*> candidates{target};
  if (auto* object = dynamic_cast<SceneObject*>(target)) {
    candidates.insert(candidates.end(), object->componentList().begin(), object->componentList().end());
  }
  std::vector<std::string> known;
  for (Object* candidate : candidates) known.push_back(TypeOfTarget(*candidate, call).name);
  // An exact name beats a derived type: with a SlidingDoor based on Door listed ahead of a plain
  // Door, "Door" finds the second. The names and the candidates share their indexes.
  if (const auto exact = std::ranges::find(known, typeName); exact != known.end())
    return candidates[exact - known.begin()];
  for (Object* candidate : candidates) {
    if (typeName.empty() || TypeOfTarget(*candidate, call).IsA(typeName)) return candidate;
  }
  call.FailUnknown("such type on the target:", typeName, known);
}

/// The overloads of that name, a class's own before its base's.
std::vector<const OperationInfo*> Overloads(Object& target, std::string_view name, const Node& call) {
  const TypeInfo& type = TypeOfTarget(target, call);
  std::vector<const OperationInfo*> overloads;
  std::vector<std::string> known;
  for (const OperationInfo& operation : type.operations | std::views::reverse) {
    known.emplace_back(operation.name);
    if (operation.name == name) overloads.push_back(&operation);
  }
  // Goes last, so ChooseForEvent prefers a described operation of that name with the same
  // parameters.
  if (type.isComponent && name == SetEnabledOperation().name) overloads.push_back(&SetEnabledOperation());
  if (overloads.empty()) call.FailUnknown(type.name + " operation", name, known);
  return overloads;
}

// Looks for the longest run of leading event arguments that an overload takes. An event with (int,
// bool) tries (int, bool), then (int), then no parameters. Types compare by the address of their
// ValueOps, so an int does not suit a double.
const OperationInfo* ChooseForEvent(const std::vector<const OperationInfo*>& overloads,
                                    std::span<const ValueOps* const> arguments, const Node& call) {
  for (size_t count = arguments.size() + 1; count-- > 0;) {
    for (const OperationInfo* overload : overloads) {
      if (std::ranges::equal(overload->parameters, arguments.first(count))) return overload;
    }
  }
  call.Fail(fmt::format("{} does not take this event's arguments; give it `args`", call.text));
}

}  // namespace

struct BoundCalls::Call {
  /// Takes the first overload, in the order described, that the constants suit.
  void ChooseForConstants(const std::vector<const OperationInfo*>& overloads, const Node& written, Reader& reader) {
    std::optional<ContentError> refusal;
    for (const OperationInfo* overload : overloads | std::views::reverse) {
      if (overload->parameters.size() != written.AsList().size()) continue;
      try {
        // Drops what an overload refused halfway has left behind.
        constants.clear();
        for (const ValueOps* parameter : overload->parameters) {
          if (!parameter->read) written.Fail("content cannot write what this operation takes");
          // The number of constants so far is the index of the next one, so this is looked up
          // before the vector grows.
          const Node& constant = written.items[constants.size()];
          parameter->read(constants.emplace_back(MakeValue(*parameter)).get(), constant, reader);
        }
        operation = overload;
        return;
      } catch (const ContentError& error) {
        refusal = error;
      }
    }
    if (refusal) throw ContentError(refusal->what());
    written.Fail(fmt::format("{} does not take {} arguments", overloads.front()->name, written.items.size()));
  }

  Ref<Object> target;
  const OperationInfo* operation = nullptr;
  // In the order of the operation's parameters; empty when the event's arguments are passed on.
  std::vector<std::shared_ptr<void>> constants;
};

void BoundCalls::Read(const Node& node, Reader& reader, std::span<const ValueOps* const> eventArguments) {
  std::vector<Call> calls;
  for (const Node& written : node.AsList()) {
    if (written.isNull()) continue;
    RequireKeys(written, {"target", "call", "args"});
    const Node* name = written.Find("call");
    if (!name) written.Fail("say what to call, as in {target: ./Door, call: Door.Open}");
    // A missing target means the holder's own object; a target written as null resolves to nothing
    // and drops the call.
    const Node self{.kind = Node::Kind::Scalar, .text = ".", .file = written.file, .line = written.line};
    const Node* targetNode = written.Find("target");
    Object* target = reader.Resolve(targetNode ? *targetNode : self, Wanted::Of<Object>());
    if (!target) continue;

    const std::string_view text = name->AsText();
    const size_t dot = text.rfind('.');
    target = NarrowTarget(target, dot == std::string_view::npos ? "" : text.substr(0, dot), *name);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the name.
    const auto overloads = Overloads(*target, text.substr(dot + 1), *name);
    Call& call = calls.emplace_back(target);
    if (const Node* constants = written.Find("args"); constants && !constants->isNull()) {
      call.ChooseForConstants(overloads, *constants, reader);
    } else {
      call.operation = ChooseForEvent(overloads, eventArguments, *name);
    }
  }
  // Assigned after the loop, so a failure leaves the earlier calls in place.
  calls_ = calls.empty() ? nullptr : std::make_shared<const std::vector<Call>>(std::move(calls));
}

void BoundCalls::Remap(const Remapper& remapper) {
  if (!calls_) return;
  std::vector<Call> calls = *calls_;
  for (Call& call : calls) {
    Codec<Ref<Object>>::Remap(call.target, remapper);
    for (size_t i = 0; i < call.constants.size(); ++i) {
      const ValueOps& ops = *call.operation->parameters[i];
      if (!ops.remap) continue;
      // The vector was copied, but its constants are still shared with the old list, so a remapped
      // one gets a value of its own.
      ErasedValue copy = MakeValue(ops);
      ops.copy(copy.get(), call.constants[i].get());
      ops.remap(copy.get(), remapper);
      call.constants[i] = std::move(copy);
    }
  }
  calls_ = std::make_shared<const std::vector<Call>>(std::move(calls));
}

void BoundCalls::Invoke(const void* const* arguments) const {
  // Keeps the list alive if an operation rebinds or destroys this response.
  const auto calls = calls_;
  if (!calls) return;
  for (const Call& call : *calls) {
    if (!call.target) continue;
    std::vector<const void*> constants;
    for (const auto& constant : call.constants) constants.push_back(constant.get());
    // Taken before the call, so the log entry does not depend on the target surviving it.
    const TypeInfo* type = call.target->typeInfo();
    try {
      // Without constants the operation takes the leading arguments of the event, or nothing at
      // all, as with "args: []".
      call.operation->invoke(call.target, constants.empty() ? arguments : constants.data());
    } catch (const std::exception& thrown) {
      Log::Fault(fmt::format("{}::{}", type ? type->name : "SceneObject", call.operation->name), thrown);
    }
  }
}

int BoundCalls::size() const { return calls_ ? static_cast<int>(calls_->size()) : 0; }

}  // namespace platform::detail
