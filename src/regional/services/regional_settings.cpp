/*
 * Ties the settings asset's stored field names to the members and loads the asset by its path.
 */
#include "regional/services/regional_settings.h"

namespace zeppit {

REGISTER_TYPE(RegionalSettings);

void RegionalSettings::Describe(Type<RegionalSettings>& type) {
  type.Field("configServiceAddress", &RegionalSettings::configServiceAddress)
      .Field("testProjectIds", &RegionalSettings::testProjectIds)
      .Field("locationServiceAddress", &RegionalSettings::locationServiceAddress)
      .Field("locationAccessKey", &RegionalSettings::locationAccessKey);
}

// The result is dereferenced at once, so the asset must exist at this path.
RegionalSettings& RegionalSettings::Get() { return *LoadResource<RegionalSettings>("regional/Settings"); }

}  // namespace zeppit
