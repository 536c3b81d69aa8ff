// The shop's two save files.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "meta/shop/data_reader.h"
#include "meta/shop/shop_runtime_data.h"

// Runs one libFuzzer input through both list readers. The parsed lists are dropped, so a run can
// only show whether parsing ends in a crash or an escaped exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Both files get the same bytes, so one input tries the parsing of two record types.
  platform::SaveFile::Write("ITEM_SAVE.json", text);
  platform::SaveFile::Write("PRESELECTED_ITEM_SAVE.json", text);
  zeppit::DataReader::ReadJsonListFromFile<zeppit::ItemProgress>(zeppit::ShopRuntimeData::ItemFileName);
  zeppit::DataReader::ReadJsonListFromFile<zeppit::PreSelectedItemData>(
      zeppit::ShopRuntimeData::PreSelectedItemFileName);
  return 0;
}
