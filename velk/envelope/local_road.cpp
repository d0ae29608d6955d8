#include <velk/envelope/local_road.hpp>

#include <stdexcept>

namespace velk {

namespace {

// The pair list read straight from the document: a skipped pair costs
// nothing and the map is built without an intermediate list.
template <NullParameterValue Rule>
struct ParameterList {
  std::map<std::string, std::string> map;
};

template <NullParameterValue Rule>
void velkDecode(const Decoder& d, ParameterList<Rule>& out) {
  d.requireArray();
  d.forEachElement([&](const Decoder& pair) {
    auto key = pair.decode<std::string>("key");
    auto value = pair.member("value");
    if (!value) {
      if (Rule == NullParameterValue::isSkippedWhenMissingToo) return;
      pair.failMissingKey("value");
    }
    if (Rule != NullParameterValue::failsTheList && value->isNull()) return;
    out.map.insert_or_assign(std::move(key), value->decodeString());
  });
}

template <NullParameterValue Rule>
std::optional<std::map<std::string, std::string>> readList(std::string_view json) {
  try {
    return decode<ParameterList<Rule>>(json).map;
  } catch (const DecodingError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::map<std::string, std::string>> readMessageParameterList(std::string_view json,
                                                                           NullParameterValue nullValue) {
  switch (nullValue) {
    case NullParameterValue::isSkipped: return readList<NullParameterValue::isSkipped>(json);
    case NullParameterValue::isSkippedWhenMissingToo:
      return readList<NullParameterValue::isSkippedWhenMissingToo>(json);
    case NullParameterValue::failsTheList: break;
  }
  return readList<NullParameterValue::failsTheList>(json);
}

namespace detail {

std::string stateFilteredSQL(std::string_view head, std::string_view filter, std::string_view tail) {
  std::string text;
  text.reserve(head.size() + filter.size() + tail.size());
  text.append(head).append(filter).append(tail);
  return text;
}

std::string fixedWidgetStateFilter(std::string_view rawState) {
  // Only raw values of the library's closed enumerations reach this point;
  // a quote in one would be a fault of the library itself.
  if (rawState.find('\'') != std::string_view::npos) throw std::logic_error("widget state text holds a quote");
  std::string filter = "WHERE ws.state_key = '";
  filter.append(rawState).append("'");
  return filter;
}

}  // namespace detail

}  // namespace velk
