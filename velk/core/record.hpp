#pragma once

// Declarative key tables for records.
//
// A record lists its keys once, in key-list order, each with its presence
// rule; decoding and encoding both follow that list:
//
//   VELK_RECORD(ActionPerformed,
//               required("key", &ActionPerformed::key),
//               required("feature_key", &ActionPerformed::featureKey))
//
// Presence rules:
//   required(key, &R::m)            missing: keyNotFound; otherwise the member's
//                                   type judges the value (most refuse null)
//   optional(key, &R::m)            std::optional member; missing or null read as
//                                   absent; absent is not written
//   optionalOrNull(key, &R::m)      as optional, but absent is written as null
//   defaulted(key, &R::m[, value])  missing or null read as the default
//                                   (the member's empty value when none given);
//                                   always written
//   nullAsEmpty(key, &R::m)         missing: keyNotFound; null reads as the
//                                   member's empty value (a NULL text column
//                                   read as ''); always written
//   lenient(key, &R::m[, value])    any failure reads as absent (an optional
//                                   member) or as the fallback value; written
//                                   like optional / required
//
// The header of a record declares its codec with VELK_CODABLE(Type) (or
// VELK_DECODABLE / VELK_ENCODABLE for one-sided records); a .cpp defines it
// with VELK_RECORD (or VELK_DECODABLE_RECORD / VELK_ENCODABLE_RECORD).
// Generic records write velkDecode/velkEncode templates that call
// decodeRecord/encodeRecord with the same field helpers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/never_destroyed.hpp>

namespace velk {

namespace keys {

enum class Presence { required, optional, optionalOrNull, defaulted, nullAsEmpty, lenient };

template <class R, class M, Presence P, class D = std::monostate>
struct Field {
  using Record = R;
  using Member = M;
  static constexpr Presence presence = P;
  std::string_view key;
  M R::*member;
  D fallback{};
};

template <class R, class M>
constexpr auto required(std::string_view key, M R::*member) {
  return Field<R, M, Presence::required>{key, member};
}

template <class R, class M>
constexpr auto optional(std::string_view key, std::optional<M> R::*member) {
  return Field<R, std::optional<M>, Presence::optional>{key, member};
}

template <class R, class M>
constexpr auto optionalOrNull(std::string_view key, std::optional<M> R::*member) {
  return Field<R, std::optional<M>, Presence::optionalOrNull>{key, member};
}

template <class R, class M>
constexpr auto defaulted(std::string_view key, M R::*member) {
  return Field<R, M, Presence::defaulted>{key, member};
}

template <class R, class M, class D>
constexpr auto defaulted(std::string_view key, M R::*member, D fallback) {
  return Field<R, M, Presence::defaulted, D>{key, member, fallback};
}

template <class R, class M>
constexpr auto nullAsEmpty(std::string_view key, M R::*member) {
  return Field<R, M, Presence::nullAsEmpty>{key, member};
}

template <class R, class M>
constexpr auto lenient(std::string_view key, M R::*member) {
  return Field<R, M, Presence::lenient>{key, member};
}

template <class R, class M, class D>
constexpr auto lenient(std::string_view key, M R::*member, D fallback) {
  return Field<R, M, Presence::lenient, D>{key, member, fallback};
}

}  // namespace keys

namespace detail {

template <class F>
void assignFallback(typename F::Member& target, const F& field) {
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.fallback)>, std::monostate>) {
    target = typename F::Member{};
  } else {
    target = typename F::Member(field.fallback);
  }
}

template <class F>
void decodeValue(const Decoder& d, typename F::Member& target, const F& field, const MemberSlot& slot) {
  using M = typename F::Member;
  using keys::Presence;
  if constexpr (F::presence == Presence::required) {
    if (!slot.present) d.failMissingKey(field.key);
    Codec<M>::decode(d.child(slot, field.key), target);
  } else if constexpr (F::presence == Presence::optional || F::presence == Presence::optionalOrNull) {
    if (!slot.present) {
      target.reset();
      return;
    }
    Decoder value = d.child(slot, field.key);
    if (value.isNull()) {
      target.reset();
      return;
    }
    // Value-initialised explicitly: clang cannot tell that a recursive
    // aggregate with a default member initializer (AnyCodableValue) is
    // default constructible, so emplace() without arguments does not compile.
    target.emplace(typename M::value_type{});
    Codec<typename M::value_type>::decode(value, *target);
  } else if constexpr (F::presence == Presence::defaulted || F::presence == Presence::nullAsEmpty) {
    if (!slot.present) {
      if constexpr (F::presence == Presence::nullAsEmpty) d.failMissingKey(field.key);
      return assignFallback(target, field);
    }
    Decoder value = d.child(slot, field.key);
    if (value.isNull()) return assignFallback(target, field);
    Codec<M>::decode(value, target);
  } else {
    static_assert(F::presence == Presence::lenient);
    if constexpr (IsOptional<M>::value) {
      target.reset();
      if (!slot.present) return;
      Decoder value = d.child(slot, field.key);
      if (value.isNull()) return;
      try {
        typename M::value_type v{};
        Codec<typename M::value_type>::decode(value, v);
        target = std::move(v);
      } catch (const DecodingError&) {
        target.reset();
      }
    } else {
      if (!slot.present) return assignFallback(target, field);
      try {
        M v{};
        Codec<M>::decode(d.child(slot, field.key), v);
        target = std::move(v);
      } catch (const DecodingError&) {
        assignFallback(target, field);
      }
    }
  }
}

// What decodeValue reads of a field without a fallback value: its key.
template <class M, keys::Presence P>
struct MemberRule {
  using Member = M;
  static constexpr keys::Presence presence = P;
  std::string_view key;
  std::monostate fallback{};
};

template <class M, keys::Presence P>
[[gnu::noinline]] void decodeMember(const Decoder& d, M& target, const MemberSlot& slot, std::string_view key) {
  decodeValue(d, target, MemberRule<M, P>{key}, slot);
}

// One field of a record: fields with a fallback value of their own keep
// their reading inline, the rest call the shared reader of their type.
template <class R, class F>
void decodeField(const Decoder& d, R& out, const F& field, const MemberSlot& slot) {
  using M = typename F::Member;
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.fallback)>, std::monostate>) {
    // Optional and written-as-null fields read alike.
    constexpr auto rule = F::presence == keys::Presence::optionalOrNull ? keys::Presence::optional : F::presence;
    decodeMember<M, rule>(d, out.*(field.member), slot, field.key);
  } else {
    decodeValue(d, out.*(field.member), field, slot);
  }
}

// The keys of one key table as the JSON text the encoder writes for them
// (`"key":`), built once per table type: records write them as ready-made
// bytes instead of checking and quoting each name on every write.
template <std::size_t N>
struct KeyTexts {
  std::string text;
  std::array<std::size_t, N + 1> offsets{};
  std::array<std::string_view, N> names{};
  std::string_view at(std::size_t i) const {
    return std::string_view(text.data() + offsets[i], offsets[i + 1] - offsets[i]);
  }
  // Whether a table holds the same names (by their storage, so the check is
  // a pointer comparison): tables of one type normally do, as they are built
  // from the same literals.
  template <class... F>
  bool describes(const std::tuple<F...>& fields) const {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (
          (std::get<I>(fields).key.data() == names[I].data() && std::get<I>(fields).key.size() == names[I].size()) &&
          ...);
    }
    (std::index_sequence_for<F...>{});
  }
};

template <class... F>
KeyTexts<sizeof...(F)> makeKeyTexts(const std::tuple<F...>& fields) {
  KeyTexts<sizeof...(F)> texts;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((texts.offsets[I] = texts.text.size(), appendKeyText(texts.text, std::get<I>(fields).key),
      texts.names[I] = std::get<I>(fields).key),
     ...);
  }
  (std::index_sequence_for<F...>{});
  texts.offsets[sizeof...(F)] = texts.text.size();
  // Readable bytes past every key, for the writer's fixed-size copy.
  texts.text.append(Encoder::kKeyTextPadding, '\0');
  return texts;
}

// A key without its prepared text (a table whose names are not the ones
// its texts were prepared from), out of the way of the common path.
[[gnu::cold, gnu::noinline]] inline void writeKeyByName(Encoder& e, std::string_view key) { e.key(key); }

inline void writeMemberKey(Encoder& e, std::string_view key, std::string_view keyText) {
  if (keyText.empty()) [[unlikely]]
    writeKeyByName(e, key);
  else
    PreparedKeys::write(e, keyText);
}

template <class F>
void writeKey(Encoder& e, const F& field, std::string_view keyText) {
  writeMemberKey(e, field.key, keyText);
}

// A string member: its key and text together where the key is prepared.
inline void writeStringMember(Encoder& e, const std::string& value, std::string_view key, std::string_view keyText) {
  if (keyText.empty()) [[unlikely]] {
    writeKeyByName(e, key);
    e.string(value);
  } else {
    PreparedKeys::writeString(e, keyText, value);
  }
}

// How a member is written: always, only when it holds a value, or as null
// when it holds none.
enum class WriteRule { always, ifPresent, presentOrNull };

template <class M, keys::Presence P>
constexpr WriteRule writeRuleOf() {
  using keys::Presence;
  if constexpr (IsOptional<M>::value && P != Presence::required && P != Presence::defaulted &&
                P != Presence::nullAsEmpty) {
    return P == Presence::optionalOrNull ? WriteRule::presentOrNull : WriteRule::ifPresent;
  } else {
    return WriteRule::always;
  }
}

// Writes one member of a record: the work for a member type and write rule,
// kept out of line so that every field of that type and rule shares one copy
// (the same in every file, so the linker keeps one), and a record's encoder
// is a row of calls instead of each field's writing spelled out again.
template <class M, WriteRule W>
[[gnu::noinline]] void encodeMember(Encoder& e, const M& value, std::string_view key, std::string_view keyText) {
  if constexpr (std::is_same_v<M, std::string> && W == WriteRule::always) {
    writeStringMember(e, value, key, keyText);
  } else if constexpr (std::is_same_v<M, std::optional<std::string>> && W != WriteRule::always) {
    if (value) {
      writeStringMember(e, *value, key, keyText);
    } else if constexpr (W == WriteRule::presentOrNull) {
      writeMemberKey(e, key, keyText);
      e.null();
    }
  } else if constexpr (W == WriteRule::always) {
    writeMemberKey(e, key, keyText);
    Codec<M>::encode(e, value);
  } else if (value) {
    writeMemberKey(e, key, keyText);
    Codec<typename M::value_type>::encode(e, *value);
  } else if constexpr (W == WriteRule::presentOrNull) {
    writeMemberKey(e, key, keyText);
    e.null();
  }
}

template <class R, class F>
void encodeField(Encoder& e, const R& v, const F& field, std::string_view keyText = {}) {
  using M = typename F::Member;
  encodeMember<M, writeRuleOf<M, F::presence>()>(e, v.*(field.member), field.key, keyText);
}

// The members of the plain types (strings, Booleans, integers, doubles and
// their optionals) are read and written by one copy compiled with the codec
// core (record.cpp), whatever the optimisation of the file that holds the
// record.
#define VELK_PLAIN_RECORD_MEMBERS_OF(prefix, T)                                                                    \
  prefix void decodeMember<T, keys::Presence::required>(const Decoder&, T&, const MemberSlot&, std::string_view);  \
  prefix void decodeMember<T, keys::Presence::defaulted>(const Decoder&, T&, const MemberSlot&, std::string_view); \
  prefix void decodeMember<std::optional<T>, keys::Presence::optional>(const Decoder&, std::optional<T>&,          \
                                                                       const MemberSlot&, std::string_view);       \
  prefix void encodeMember<T, WriteRule::always>(Encoder&, const T&, std::string_view, std::string_view);          \
  prefix void encodeMember<std::optional<T>, WriteRule::ifPresent>(Encoder&, const std::optional<T>&,              \
                                                                   std::string_view, std::string_view);            \
  prefix void encodeMember<std::optional<T>, WriteRule::presentOrNull>(Encoder&, const std::optional<T>&,          \
                                                                       std::string_view, std::string_view);
#define VELK_PLAIN_RECORD_MEMBERS(prefix)            \
  VELK_PLAIN_RECORD_MEMBERS_OF(prefix, std::string)  \
  VELK_PLAIN_RECORD_MEMBERS_OF(prefix, bool)         \
  VELK_PLAIN_RECORD_MEMBERS_OF(prefix, std::int64_t) \
  VELK_PLAIN_RECORD_MEMBERS_OF(prefix, double)

VELK_PLAIN_RECORD_MEMBERS(extern template)

template <class R, class... F, std::size_t... I>
void decodeRecordImpl(const Decoder& d, R& out, const std::tuple<F...>& fields, std::index_sequence<I...>) {
  constexpr std::size_t N = sizeof...(F);
  const std::array<std::string_view, N> names{std::get<I>(fields).key...};
  std::array<MemberSlot, N> slots{};
  d.collectMembers(names.data(), N, slots.data());
  (decodeField(d, out, std::get<I>(fields), slots[I]), ...);
}

template <class R, class... F>
void decodeRecord(const Decoder& d, R& out, const std::tuple<F...>& fields) {
  if constexpr (sizeof...(F) == 0) {
    d.requireObject();
  } else {
    decodeRecordImpl(d, out, fields, std::index_sequence_for<F...>{});
  }
}

// Writes the members of a record into an object that the caller has opened
// (for records flattened into another one).
template <class R, class... F>
void encodeRecordMembers(Encoder& e, const R& v, const std::tuple<F...>& fields) {
  if constexpr (sizeof...(F) > 0) {
    static const NeverDestroyed<KeyTexts<sizeof...(F)>> prepare(makeKeyTexts(fields));
    const KeyTexts<sizeof...(F)>& texts = *prepare;
    // A table of the same type with other names (rare) writes its keys
    // through Encoder::key; one expansion of the fields serves both.
    const bool prepared = texts.describes(fields);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (encodeField(e, v, std::get<I>(fields), prepared ? texts.at(I) : std::string_view{}), ...);
    }
    (std::index_sequence_for<F...>{});
  }
}

template <class R, class... F>
void encodeRecord(Encoder& e, const R& v, const std::tuple<F...>& fields) {
  e.beginObject();
  encodeRecordMembers(e, v, fields);
  e.endObject();
}

// Whether a key table lists exactly the cases of the key enumeration E, each
// once and in E's order, by their raw values: a record whose public key
// enumeration is checked against its key table cannot drift from it.
template <class E, class... F>
constexpr bool listsCodingKeys(const std::tuple<F...>& fields) {
  if constexpr (std::tuple_size_v<decltype(allCases<E>())> != sizeof...(F)) {
    return false;
  } else {
    const auto cases = allCases<E>();
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return ((std::get<I>(fields).key == rawValue(cases[I])) && ...);
    }
    (std::index_sequence_for<F...>{});
  }
}

}  // namespace detail

// Generic records (class templates) give their key table as a function
// template `velkFieldsOf(std::type_identity<R>)` in namespace velk, beside the
// record in its header; these two templates then make its codec.
template <class R>
concept HasKeyTable = requires {
  velkFieldsOf(std::type_identity<R>{});
};

template <HasKeyTable R>
void velkDecode(const Decoder& d, R& out) {
  detail::decodeRecord(d, out, velkFieldsOf(std::type_identity<R>{}));
}

template <HasKeyTable R>
void velkEncode(Encoder& e, const R& value) {
  detail::encodeRecord(e, value, velkFieldsOf(std::type_identity<R>{}));
}

}  // namespace velk

// The key reference (docs/record-keys.md) is written from the key tables
// themselves: in a build with VELK_KEY_REFERENCE defined (the CMake option of
// the same name, which the test build turns on), each key table that defines
// a record's codec also leaves an entry with its keys, presence rules and
// source file, which tests/docs/record_keys.cpp reads. Without the
// definition (the default, and every installed library) there are no
// entries and the codecs are the same code.
//
// An entry is a constant, and a pointer to it is placed in the section
// "velk_record_keys"; the linker gathers that section from every object it
// links into one array and marks its ends with __start_velk_record_keys and
// __stop_velk_record_keys (what GNU ld, gold and lld do for a section whose
// name is a C identifier). So the entries are there without any code run at
// load, in this build too. The section holds pointers, not the entries
// themselves, since a compiler may align a larger object beyond its size
// (GCC aligns one of 32 bytes or more to 32 on x86-64), which would leave
// gaps in the array.
#if defined(VELK_KEY_REFERENCE)
#if !defined(__ELF__)
#error "VELK_KEY_REFERENCE gathers its entries in an ELF section: build the key reference with an ELF toolchain"
#endif
#include <span>
#include <vector>

namespace velk::keys {

struct KeyEntry {
  std::string_view key;
  Presence presence;
};

struct RecordKeys {
  std::string_view type;    // as the key table names it
  std::string_view source;  // the .cpp that holds the key table
  std::string_view sides;   // "decode and encode", "decode only" or "encode only"
  std::vector<KeyEntry> (*keys)();
};

extern "C" const RecordKeys* const __start_velk_record_keys[];  // NOLINT: the linker's names
extern "C" const RecordKeys* const __stop_velk_record_keys[];   // NOLINT

// Every entry of the objects linked into the program, in no set order.
inline std::span<const RecordKeys* const> recordKeys() { return {__start_velk_record_keys, __stop_velk_record_keys}; }

template <class... F>
std::vector<KeyEntry> describe(const std::tuple<F...>& fields) {
  return std::apply([](const auto&... field) { return std::vector<KeyEntry>{{field.key, field.presence}...}; }, fields);
}

}  // namespace velk::keys

#define VELK_KEY_REFERENCE_JOIN2(a, b) a##b
#define VELK_KEY_REFERENCE_JOIN(a, b) VELK_KEY_REFERENCE_JOIN2(a, b)
#define VELK_KEY_REFERENCE_ENTRY_NAMED(name, Type, sides, fields)                                                      \
  constinit static const ::velk::keys::RecordKeys name{#Type, __FILE__, sides,                                         \
                                                       [] { return ::velk::keys::describe(fields); }};                 \
  [[maybe_unused, gnu::used, gnu::section("velk_record_keys")]] constinit static const ::velk::keys::RecordKeys* const \
      VELK_KEY_REFERENCE_JOIN(name, At) = &name;
#define VELK_KEY_REFERENCE_ENTRY(Type, sides, fields) \
  VELK_KEY_REFERENCE_ENTRY_NAMED(VELK_KEY_REFERENCE_JOIN(velkRecordKeys, __COUNTER__), Type, sides, fields)
#else
#define VELK_KEY_REFERENCE_ENTRY(Type, sides, fields)
#endif

// The key table of a record, in its .cpp, inside the record's namespace.
#define VELK_RECORD_FIELDS(Type, ...)                                          \
  [[maybe_unused]] static const auto& velkFieldsOf(std::type_identity<Type>) { \
    using namespace ::velk::keys;                                              \
    static const auto fields = std::make_tuple(__VA_ARGS__);                   \
    return fields;                                                             \
  }

// Defines both codecs of a record from a key table given as an expression:
// records of one shape (twins) share a key-table function template.
#define VELK_RECORD_WITH_FIELDS(Type, fields)                                                                \
  void velkDecode(const ::velk::Decoder& d, Type& out) { ::velk::detail::decodeRecord(d, out, fields); }     \
  void velkEncode(::velk::Encoder& e, const Type& value) { ::velk::detail::encodeRecord(e, value, fields); } \
  VELK_KEY_REFERENCE_ENTRY(Type, "decode and encode", fields)

#define VELK_RECORD(Type, ...)          \
  VELK_RECORD_FIELDS(Type, __VA_ARGS__) \
  VELK_RECORD_WITH_FIELDS(Type, velkFieldsOf(std::type_identity<Type>{}))

// A record with a public key enumeration `Type::CodingKeys` (a string enum
// whose cases are the record's keys, in key order): inside the key table
// `Key` names that enumeration, and each key is given as the raw value of
// its case, `required(rawValue(Key::fileId), &Type::fileId)`. The build
// fails when the table does not list every case once, in the enumeration's
// order, so allCases<Type::CodingKeys>() is always the codec's key order.
#define VELK_CODING_KEYS_TABLE(Type, ...) \
  [] {                                    \
    using namespace ::velk::keys;         \
    using Key = Type::CodingKeys;         \
    return std::make_tuple(__VA_ARGS__);  \
  }()

#define VELK_CODING_KEYS_RECORD(Type, ...)                                                                    \
  [[maybe_unused]] static const auto& velkFieldsOf(std::type_identity<Type>) {                                \
    static const auto fields = VELK_CODING_KEYS_TABLE(Type, __VA_ARGS__);                                     \
    return fields;                                                                                            \
  }                                                                                                           \
  static_assert(::velk::detail::listsCodingKeys<Type::CodingKeys>(VELK_CODING_KEYS_TABLE(Type, __VA_ARGS__)), \
                #Type ": the key table must list every case of CodingKeys once, in order");                   \
  VELK_RECORD_WITH_FIELDS(Type, velkFieldsOf(std::type_identity<Type>{}))

#define VELK_DECODABLE_RECORD(Type, ...)                                            \
  VELK_RECORD_FIELDS(Type, __VA_ARGS__)                                             \
  void velkDecode(const ::velk::Decoder& d, Type& out) {                            \
    ::velk::detail::decodeRecord(d, out, velkFieldsOf(std::type_identity<Type>{})); \
  }                                                                                 \
  VELK_KEY_REFERENCE_ENTRY(Type, "decode only", velkFieldsOf(std::type_identity<Type>{}))

#define VELK_ENCODABLE_RECORD(Type, ...)                                              \
  VELK_RECORD_FIELDS(Type, __VA_ARGS__)                                               \
  void velkEncode(::velk::Encoder& e, const Type& value) {                            \
    ::velk::detail::encodeRecord(e, value, velkFieldsOf(std::type_identity<Type>{})); \
  }                                                                                   \
  VELK_KEY_REFERENCE_ENTRY(Type, "encode only", velkFieldsOf(std::type_identity<Type>{}))
