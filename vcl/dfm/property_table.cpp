#include "dfm/property_table.h"

#include "vcl/sysutils.h"

const PropertyTable::Property* PropertyTable::Find(std::string_view name) const {
  for (const PropertyTable* table = this; table; table = table->base_)
    for (const Property& property : table->own_)
      if (SameText(property.name, name)) return &property;
  return nullptr;
}
