#include <velk/envelope/json_value.hpp>

namespace velk {

namespace {

// Reads any JSON value. The one failure on a parsed document is a number no
// double holds, reported at its own path.
AnyCodableValue read(const Decoder& d) {
  switch (d.type()) {
    case JsonType::null: return AnyCodableValue::null();
    case JsonType::boolean: return AnyCodableValue::bool_(d.decodeBool());
    case JsonType::integer:
    case JsonType::number:
      // The reader's integer rule decides: a number it reads as an integer is
      // an int, any other number a double.
      if (auto i = d.integerValue()) return AnyCodableValue::int_(*i);
      return AnyCodableValue::double_(d.decodeDouble());
    case JsonType::string: return AnyCodableValue::string(d.decodeString());
    case JsonType::object: {
      AnyCodableValue::Object members;
      d.forEachMember(
          [&](std::string_view key, const Decoder& value) { members.insert_or_assign(std::string(key), read(value)); });
      return AnyCodableValue::object(std::move(members));
    }
    case JsonType::array: {
      AnyCodableValue::Array elements;
      elements.reserve(d.arraySize());
      d.forEachElement([&](const Decoder& value) { elements.push_back(read(value)); });
      return AnyCodableValue::array(std::move(elements));
    }
  }
  d.fail(DecodingError::Kind::dataCorrupted, "Unsupported JSON value");
}

}  // namespace

void velkDecode(const Decoder& d, AnyCodableValue& out) { out = read(d); }

void velkEncode(Encoder& e, const AnyCodableValue& value) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
          e.null();
        } else if constexpr (std::is_same_v<V, AnyCodableValue::Object>) {
          e.beginObject();
          for (const auto& [key, member] : v) {
            e.key(key);
            velkEncode(e, member);
          }
          e.endObject();
        } else if constexpr (std::is_same_v<V, AnyCodableValue::Array>) {
          e.beginArray();
          for (const auto& element : v) velkEncode(e, element);
          e.endArray();
        } else {
          e.value(v);
        }
      },
      value.value);
}

}  // namespace velk
