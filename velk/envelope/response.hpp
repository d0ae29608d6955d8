#pragma once

// The envelope every widget feature answers with: the action performed, the
// project with its thread and messages carrying the feature's content, and the
// widgets keyed by widget key with their core and follow-up action sets.

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

// Placeholder for an empty content, action set or parameter record. It writes
// {} and accepts any JSON value in its place, null included.
struct EmptyCodable {
  bool operator==(const EmptyCodable&) const = default;
};
VELK_CODABLE(EmptyCodable);

struct ActionPerformed {
  std::string key;
  std::string featureKey;
  bool operator==(const ActionPerformed&) const = default;
};
VELK_CODABLE(ActionPerformed);

template <class Content>
struct Message {
  std::string id;
  std::string widgetKey;
  std::optional<std::string> createdAt;
  std::optional<std::string> updatedAt;
  Content content;
  bool operator==(const Message&) const = default;
};

template <class Content>
struct Thread {
  std::string id;
  std::optional<std::string> createdAt;
  std::optional<std::string> updatedAt;
  std::vector<Message<Content>> messages;
  bool operator==(const Thread&) const = default;
};

template <class Content>
struct Project {
  std::string id;
  std::optional<std::string> createdAt;
  std::optional<std::string> updatedAt;
  std::optional<Thread<Content>> thread;
  bool operator==(const Project&) const = default;
};

template <class Core, class FollowUp>
struct WidgetActions {
  std::optional<Core> core;
  std::optional<FollowUp> followUp;
  bool operator==(const WidgetActions&) const = default;
};

template <class Core, class FollowUp>
struct Widget {
  std::string state;
  std::optional<std::string> messageId;
  WidgetActions<Core, FollowUp> actions;
  bool operator==(const Widget&) const = default;
};

template <class Parameters>
struct Action {
  std::string featureKey;
  Parameters parameters;
  bool operator==(const Action&) const = default;
};

template <class Content, class WidgetType>
struct ActionResponse {
  ActionPerformed actionPerformed;
  Project<Content> project;
  std::map<std::string, WidgetType> widgets;
  bool operator==(const ActionResponse&) const = default;
};

struct ErrorResponse {
  std::string error;
  std::string message;
  bool operator==(const ErrorResponse&) const = default;
};
VELK_CODABLE(ErrorResponse);

struct MessageRequest {
  std::string featureKey;
  bool operator==(const MessageRequest&) const = default;
};
VELK_CODABLE(MessageRequest);

struct AllFeatureKey;

namespace detail {

// The text of one of AllFeatureKey's named keys, its `rawValue`: the key's
// text as a constant, serving where the text of an AllFeatureKey serves. It
// compares with any string, concatenates, gives c_str() and reads as a
// std::string_view without making anything; where a std::string is
// initialised or bound from it, it is the text of the key's own
// AllFeatureKey (made on first use and never destroyed), so that a
// reference to it stays valid for the whole program.
class NamedFeatureKeyText {
 public:
  operator const std::string&() const;
  constexpr operator std::string_view() const noexcept { return text_; }
  // The texts are string literals, so the view ends in a NUL.
  constexpr const char* c_str() const noexcept { return text_.data(); }
  constexpr const char* data() const noexcept { return text_.data(); }
  constexpr std::size_t size() const noexcept { return text_.size(); }
  constexpr std::size_t length() const noexcept { return text_.size(); }
  constexpr bool empty() const noexcept { return text_.empty(); }

  friend constexpr bool operator==(const NamedFeatureKeyText&, const NamedFeatureKeyText&) = default;
  friend constexpr bool operator==(const NamedFeatureKeyText& a, std::string_view b) noexcept { return a.text_ == b; }
  friend constexpr auto operator<=>(const NamedFeatureKeyText& a, std::string_view b) noexcept { return a.text_ <=> b; }

  friend std::string operator+(const NamedFeatureKeyText& a, std::string_view b) { return concat(a.text_, b); }
  friend std::string operator+(std::string_view a, const NamedFeatureKeyText& b) { return concat(a, b.text_); }
  friend std::string operator+(const NamedFeatureKeyText& a, const char* b) { return concat(a.text_, b); }
  friend std::string operator+(const char* a, const NamedFeatureKeyText& b) { return concat(a, b.text_); }
  friend std::string operator+(const NamedFeatureKeyText& a, const std::string& b) { return concat(a.text_, b); }
  friend std::string operator+(const std::string& a, const NamedFeatureKeyText& b) { return concat(a, b.text_); }
  friend std::string operator+(const NamedFeatureKeyText& a, char b) {
    return concat(a.text_, std::string_view(&b, 1));
  }
  friend std::string operator+(char a, const NamedFeatureKeyText& b) {
    return concat(std::string_view(&a, 1), b.text_);
  }

  template <class Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                                      const NamedFeatureKeyText& text) {
    return out << text.text_;
  }

 private:
  // Only AllFeatureKey names keys.
  friend struct velk::AllFeatureKey;
  friend struct NamedFeatureKey;
  constexpr NamedFeatureKeyText(std::string_view text, std::size_t index) noexcept : text_(text), index_(index) {}

  static std::string concat(std::string_view a, std::string_view b) {
    std::string both;
    both.reserve(a.size() + b.size());
    both.append(a).append(b);
    return both;
  }

  std::string_view text_;
  std::size_t index_;  // its place in AllFeatureKey::allCases()
};

// One of AllFeatureKey's named keys. It is a constant (its text lives in
// the program's read-only data), so naming a key makes nothing at load and
// leaves nothing to destroy at exit. Wherever an AllFeatureKey is wanted it
// is the key's own AllFeatureKey (the one in allCases(), made on first use,
// std::bad_alloc where that cannot be made, and never destroyed), so that a
// reference bound to it stays valid for the whole program; it compares and
// hashes with an AllFeatureKey without making it.
struct NamedFeatureKey {
  static constexpr bool isOpenStringType = true;
  NamedFeatureKeyText rawValue;

  operator const AllFeatureKey&() const;
  // For an AllFeatureKey initialised from its text, AllFeatureKey{named}.
  operator const std::string&() const { return rawValue; }
  friend constexpr bool operator==(const NamedFeatureKey&, const NamedFeatureKey&) = default;
};

}  // namespace detail

// A feature key: any string is valid; ten keys have names.
struct AllFeatureKey {
  static constexpr bool isOpenStringType = true;
  std::string rawValue;

  static constexpr detail::NamedFeatureKey createQrCode{{"create_qr_code", 0}};
  static constexpr detail::NamedFeatureKey scanCode{{"scan_code", 1}};
  static constexpr detail::NamedFeatureKey analyticsQrCode{{"analytics_qr_code", 2}};
  static constexpr detail::NamedFeatureKey homeworkHelper{{"homework_helper", 3}};
  static constexpr detail::NamedFeatureKey transcribe{{"transcribe", 4}};
  static constexpr detail::NamedFeatureKey aiWriter{{"ai_writer", 5}};
  static constexpr detail::NamedFeatureKey writerKeyboard{{"writer_keyboard", 6}};
  static constexpr detail::NamedFeatureKey speechCompose{{"speech_compose", 7}};
  static constexpr detail::NamedFeatureKey promptBar{{"prompt_bar", 8}};
  static constexpr detail::NamedFeatureKey aiChat{{"ai_chat_standard", 9}};
  // The ten named keys, in the order above.
  static const std::vector<AllFeatureKey>& allCases();

  bool operator==(const AllFeatureKey&) const = default;
  friend bool operator==(const AllFeatureKey& key, const detail::NamedFeatureKey& named) noexcept {
    return key.rawValue == std::string_view(named.rawValue);
  }
};

inline detail::NamedFeatureKey::operator const AllFeatureKey&() const {
  return AllFeatureKey::allCases()[rawValue.index_];
}
inline detail::NamedFeatureKeyText::operator const std::string&() const {
  return AllFeatureKey::allCases()[index_].rawValue;
}

// The kind of action a local messages row records; only "default" exists,
// and anything else, a non-string included, is dataCorrupted.
enum class ActionPerformedKey { defaultDoNotUse };
constexpr auto velkEnumTable(ActionPerformedKey) {
  return makeEnumTable<ActionPerformedKey>("ActionPerformedKey", {{ActionPerformedKey::defaultDoNotUse, "default"}})
      .nonStringIsDataCorrupted();
}

// --- codecs of the generic records -----------------------------------------

template <class C>
auto velkFieldsOf(std::type_identity<Message<C>>) {
  using R = Message<C>;
  using namespace keys;
  return std::make_tuple(required("id", &R::id), required("content", &R::content),
                         required("widget_key", &R::widgetKey), optional("created_at", &R::createdAt),
                         optional("updated_at", &R::updatedAt));
}

template <class C>
auto velkFieldsOf(std::type_identity<Thread<C>>) {
  using R = Thread<C>;
  using namespace keys;
  return std::make_tuple(required("id", &R::id), required("messages", &R::messages),
                         optional("created_at", &R::createdAt), optional("updated_at", &R::updatedAt));
}

template <class C>
auto velkFieldsOf(std::type_identity<Project<C>>) {
  using R = Project<C>;
  using namespace keys;
  return std::make_tuple(required("id", &R::id), optional("thread", &R::thread), optional("created_at", &R::createdAt),
                         optional("updated_at", &R::updatedAt));
}

template <class Core, class FollowUp>
auto velkFieldsOf(std::type_identity<WidgetActions<Core, FollowUp>>) {
  using R = WidgetActions<Core, FollowUp>;
  using namespace keys;
  return std::make_tuple(optional("core", &R::core), optional("follow_up", &R::followUp));
}

template <class Core, class FollowUp>
auto velkFieldsOf(std::type_identity<Widget<Core, FollowUp>>) {
  using R = Widget<Core, FollowUp>;
  using namespace keys;
  return std::make_tuple(required("state", &R::state), required("actions", &R::actions),
                         optional("message_id", &R::messageId));
}

template <class P>
auto velkFieldsOf(std::type_identity<Action<P>>) {
  using R = Action<P>;
  using namespace keys;
  return std::make_tuple(required("parameters", &R::parameters), required("feature_key", &R::featureKey));
}

namespace detail {
// The keys of ActionResponse, for any record of its shape (a feature's
// response that is a type of its own): "project", "widgets",
// "action_performed", all required.
template <class R>
auto actionResponseFields() {
  using namespace keys;
  return std::make_tuple(required("project", &R::project), required("widgets", &R::widgets),
                         required("action_performed", &R::actionPerformed));
}

// The same three keys in declaration order ("action_performed", "project",
// "widgets"), for the responses that read and write them so.
template <class R>
auto actionPerformedFirstFields() {
  using namespace keys;
  return std::make_tuple(required("action_performed", &R::actionPerformed), required("project", &R::project),
                         required("widgets", &R::widgets));
}
}  // namespace detail

template <class C, class W>
auto velkFieldsOf(std::type_identity<ActionResponse<C, W>>) {
  return detail::actionResponseFields<ActionResponse<C, W>>();
}

}  // namespace velk

VELK_HASH_BY_RAW_VALUE(velk::AllFeatureKey);
VELK_HASH_BY_RAW_VALUE(velk::detail::NamedFeatureKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ActionPerformedKey);
