/*
 * Turns the text of a shop save file into one JSON string per record and back, leaving disk access
 * to SaveFile. Reading goes from ReadFile through Elements to the header's FromJson; writing goes
 * from the header's ToJson through Frame to WriteFile. Text that does not parse yields no records
 * and throws nothing.
 */
#include "meta/shop/data_reader.h"

#include <nlohmann/json.hpp>

namespace zeppit {
namespace {

std::string FileNameOf(const std::string& name) { return name.ends_with(".json") ? name : name + ".json"; }

/// The list of a list file, or none.
const nlohmann::json* ListOf(const nlohmann::json& document) {
  // Text that failed to parse arrives as a discarded value, which is no object either. The pointer
  // returned looks into the document, so the caller must keep that alive.
  if (!document.is_object()) return nullptr;
  for (const auto& [name, member] : document.items()) {
    if (member.is_array()) return &member;
  }
  return nullptr;
}

}  // namespace

void PreSelectedItemData::Describe(Type<PreSelectedItemData>& type) {
  type.Field("pageId", &PreSelectedItemData::pageId).Field("itemId", &PreSelectedItemData::itemId);
}

std::string DataReader::ReadFile(const std::string& fileName, const SaveFile::Check& isValid) {
  return SaveFile::Read(FileNameOf(fileName), isValid).value_or("");
}

bool DataReader::WriteFile(const std::string& content, const std::string& fileName) {
  return SaveFile::Write(FileNameOf(fileName), content);
}

bool DataReader::IsListFile(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* list = ListOf(document);
  return list && std::all_of(list->begin(), list->end(), [](const nlohmann::json& e) { return e.is_object(); });
}

// The name is escaped here but the elements go in as they are, so each must be JSON already: "a"
// with {"x":1} and {"x":2} gives {"a":[{"x":1},{"x":2}]}.
std::string DataReader::Frame(const std::vector<std::string>& elements, const std::string& listName) {
  std::string text = "{" + nlohmann::json(listName).dump() + ":[";
  for (size_t i = 0; i < elements.size(); ++i) text += (i ? "," : "") + elements[i];
  return text + "]}";
}

std::vector<std::string> DataReader::Elements(const std::string& text) {
  if (text.empty()) return {};
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* list = ListOf(document);
  if (!list) return {};
  std::vector<std::string> elements;
  for (const nlohmann::json& element : *list) {
    if (element.is_object()) elements.push_back(element.dump());
  }
  return elements;
}

}  // namespace zeppit
