// Readable names of C++ types, for log lines and warnings.
#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace zeppit {

namespace detail {
/// The unqualified name of a type as the compiler writes it, up to its first template argument list.
std::string ShortTypeName(const std::type_info& type);
std::string JoinTypeNames(const std::vector<std::string>& names);

template <class T>
struct FriendlyName {
  static std::string Get() { return ShortTypeName(typeid(T)); }
};
template <template <class...> class Generic, class... Arguments>
struct FriendlyName<Generic<Arguments...>> {
  static std::string Get() {
    return ShortTypeName(typeid(Generic<Arguments...>)) + "[" + JoinTypeNames({FriendlyName<Arguments>::Get()...}) +
           "]";
  }
};
template <class T>
struct FriendlyName<std::vector<T>> {
  static std::string Get() { return "List[" + FriendlyName<T>::Get() + "]"; }
};
template <class K, class V>
struct FriendlyName<std::map<K, V>> {
  static std::string Get() {
    return "Dictionary[" + JoinTypeNames({FriendlyName<K>::Get(), FriendlyName<V>::Get()}) + "]";
  }
};
template <>
struct FriendlyName<std::string> {
  static std::string Get() { return "String"; }
};
#define ZEPPIT_FRIENDLY_NAME(TYPE, NAME)      \
  template <>                                 \
  struct FriendlyName<TYPE> {                 \
    static std::string Get() { return NAME; } \
  }
ZEPPIT_FRIENDLY_NAME(bool, "Boolean");
ZEPPIT_FRIENDLY_NAME(char, "Char");
ZEPPIT_FRIENDLY_NAME(short, "Int16");
ZEPPIT_FRIENDLY_NAME(int, "Int32");
ZEPPIT_FRIENDLY_NAME(long, "Int64");
ZEPPIT_FRIENDLY_NAME(long long, "Int64");
ZEPPIT_FRIENDLY_NAME(unsigned char, "Byte");
ZEPPIT_FRIENDLY_NAME(unsigned short, "UInt16");
ZEPPIT_FRIENDLY_NAME(unsigned int, "UInt32");
ZEPPIT_FRIENDLY_NAME(unsigned long, "UInt64");
ZEPPIT_FRIENDLY_NAME(unsigned long long, "UInt64");
ZEPPIT_FRIENDLY_NAME(float, "Single");
ZEPPIT_FRIENDLY_NAME(double, "Double");
#undef ZEPPIT_FRIENDLY_NAME
}  // namespace detail

class TypeExtension {
 public:
  /// The type's short name; a template's arguments follow in brackets, so a vector of ints is "List[Int32]".
  template <class T>
  static std::string FriendlyName() {
    return detail::FriendlyName<T>::Get();
  }
};

}  // namespace zeppit
