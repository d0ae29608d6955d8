#pragma once

// The envelope every widget feature answers with: the action performed, the
// project with its thread and messages carrying the feature's content, and the
// widgets keyed by widget key with their core and follow-up action sets.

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

// One of AllFeatureKey's named keys. It is a constant (its text lives in
// the program's read-only data), so naming a key makes nothing at load and
// leaves nothing to destroy at exit; it becomes an AllFeatureKey wherever
// one is wanted, and compares with one without making it.
struct NamedFeatureKey {
  static constexpr bool isOpenStringType = true;
  std::string_view rawValue;

  operator AllFeatureKey() const;
  operator std::string() const { return std::string(rawValue); }
  friend constexpr bool operator==(NamedFeatureKey, NamedFeatureKey) = default;
};

}  // namespace detail

// A feature key: any string is valid; ten keys have names.
struct AllFeatureKey {
  static constexpr bool isOpenStringType = true;
  std::string rawValue;

  static constexpr detail::NamedFeatureKey createQrCode{"create_qr_code"};
  static constexpr detail::NamedFeatureKey scanCode{"scan_code"};
  static constexpr detail::NamedFeatureKey analyticsQrCode{"analytics_qr_code"};
  static constexpr detail::NamedFeatureKey homeworkHelper{"homework_helper"};
  static constexpr detail::NamedFeatureKey transcribe{"transcribe"};
  static constexpr detail::NamedFeatureKey aiWriter{"ai_writer"};
  static constexpr detail::NamedFeatureKey writerKeyboard{"writer_keyboard"};
  static constexpr detail::NamedFeatureKey speechCompose{"speech_compose"};
  static constexpr detail::NamedFeatureKey promptBar{"prompt_bar"};
  static constexpr detail::NamedFeatureKey aiChat{"ai_chat_standard"};
  // The ten named keys, in the order above.
  static const std::vector<AllFeatureKey>& allCases();

  bool operator==(const AllFeatureKey&) const = default;
  friend bool operator==(const AllFeatureKey& key, detail::NamedFeatureKey named) noexcept {
    return key.rawValue == named.rawValue;
  }
};

inline detail::NamedFeatureKey::operator AllFeatureKey() const { return AllFeatureKey{std::string(rawValue)}; }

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
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ActionPerformedKey);
