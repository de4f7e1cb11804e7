// Finding things in a definition.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/report/model.h"
#include "platform/runtime/text.h"

namespace palko::report {

// Every band and layer, from the top of the page down. They are const where the definition is.
template <class SomeDefinition>
auto bands_of(SomeDefinition& definition) {
  std::vector bands{&definition.graph_layer, &definition.text_layer, &definition.header};
  for (auto& group : definition.groups) bands.push_back(&group.header);
  bands.push_back(&definition.detail);
  for (size_t level = definition.groups.size(); level-- > 0;)
    bands.push_back(&definition.groups[level].trailer);
  bands.insert(bands.end(), {&definition.summary, &definition.footer});
  return bands;
}

// Every object, band by band.
template <class SomeDefinition>
auto objects_of(SomeDefinition& definition) {
  std::vector<decltype(definition.header.objects.data())> objects;
  for (auto* band : bands_of(definition)) {
    for (auto& object : band->objects) objects.push_back(&object);
  }
  return objects;
}

// The position, from 0, of the result column or argument of that name.
template <class Named>
std::optional<size_t> position_of(const std::vector<Named>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (same_name(list[i].name, name)) return i;
  }
  return std::nullopt;
}

}  // namespace palko::report
