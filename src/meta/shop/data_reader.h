// The shop's two save files: a JSON object whose one member is the list of records.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "meta/shop/item.h"
#include "platform/storage/data_folder.h"

namespace zeppit {

/// Which page's next purchase unlocks which item, as it is saved.
struct PreSelectedItemData {
  static void Describe(Type<PreSelectedItemData>& type);

  int pageId = 0;
  int itemId = 0;
};

/// Reads and writes lists of records in the data folder. A file that cannot be read is set aside and its previous
/// good copy is used; a failed write is logged and keeps the old file.
class DataReader {
 public:
  /// ".json" is added to a name that lacks it. Empty when there is no usable file.
  static std::string ReadFile(const std::string& fileName, const SaveFile::Check& isValid = &IsListFile);
  /// False when the write failed.
  static bool WriteFile(const std::string& content, const std::string& fileName);

  template <class Record>
  static std::vector<Record> ReadJsonListFromFile(const std::string& fileName) {
    // A file with a record of the wrong shape is as unreadable as a cut one: its previous copy is better.
    return FromJson<Record>(ReadFile(fileName, &IsListOf<Record>));
  }
  template <class Record>
  static bool WriteJsonListToFile(const std::vector<Record>& list, const std::string& listName,
                                  const std::string& fileName) {
    return WriteFile(ToJson(list, listName), fileName);
  }

  /// `{"NAME":[{…},{…}]}`, each record pretty-printed unless asked otherwise.
  template <class Record>
  static std::string ToJson(const std::vector<Record>& list, const std::string& listName, bool pretty = true) {
    std::vector<std::string> elements;
    for (const Record& record : list) elements.push_back(platform::ToJson(record, pretty));
    return Frame(elements, listName);
  }
  /// The records of the first member that is a list; none for text that is not such an object.
  template <class Record>
  static std::vector<Record> FromJson(const std::string& text) {
    std::vector<Record> records;
    for (const std::string& element : Elements(text)) {
      if (std::optional<Record> record = platform::FromJson<Record>(element)) records.push_back(*record);
    }
    return records;
  }

  /// Whether a text is a list file whose every element is an object.
  static bool IsListFile(const std::string& text);
  /// Whether a text is a list file whose every element is such a record.
  template <class Record>
  static bool IsListOf(const std::string& text) {
    return IsListFile(text) && std::ranges::all_of(Elements(text), [](const std::string& element) {
             return platform::FromJson<Record>(element).has_value();
           });
  }

 private:
  static std::string Frame(const std::vector<std::string>& elements, const std::string& listName);
  static std::vector<std::string> Elements(const std::string& text);
};

}  // namespace zeppit
