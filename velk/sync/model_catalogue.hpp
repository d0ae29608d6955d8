#pragma once

// Rows of the model catalogue tables (feature engines, model providers,
// thinking efforts, user engines) in their older and newer forms, the newer
// per-table mutations of the model selection sync, and the client's side of
// the user-engines table in that sync.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// One AI engine.
struct FeatureEngineTable {
  static constexpr std::string_view tableName = "kiv_velk_core_feature_engine";
  UUID id;
  UUID providerId;
  std::string name;
  std::string displayName;
  std::optional<std::string> description;
  bool isRecommended = false;
  std::string marketingLabel;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const FeatureEngineTable&) const = default;
};
VELK_CODABLE(FeatureEngineTable);

// A model provider row. The older and the newer row have the same fields,
// keys and presence; they share this template under their two names.
template <class Tag>
struct ModelProvidersRow {
  static constexpr std::string_view tableName = "kiv_velk_core_model_providers";
  UUID id;
  std::string key;
  std::string displayName;
  std::optional<UUID> iconFileId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ModelProvidersRow&) const = default;
};
namespace detail {
struct ModelProvidersTableTag;
struct ModelProvidersTableV2Tag;
}  // namespace detail

// One model provider.
using ModelProvidersTable = ModelProvidersRow<detail::ModelProvidersTableTag>;
// The model provider row of the model selection sync.
using ModelProvidersTableV2 = ModelProvidersRow<detail::ModelProvidersTableV2Tag>;

namespace detail {
// The thinking-effort keys, written once for both versions of the row. Each
// version takes its own instance, so its keys are a type of its own with the
// same cases, in the same order, and the same texts.
template <class Version>
struct ThinkingEffortKeys {
  enum class Key { adaptive, high, medium, instant };
  friend constexpr auto velkEnumTable(Key) {
    return makeEnumTable<Key>(
        "Key", {{Key::adaptive, "adaptive"}, {Key::high, "high"}, {Key::medium, "medium"}, {Key::instant, "instant"}});
  }
};
struct ThinkingEffortsTableTag;
struct ThinkingEffortsTableV2Tag;
}  // namespace detail

// One thinking-effort level.
struct ThinkingEffortsTable {
  using Key = detail::ThinkingEffortKeys<detail::ThinkingEffortsTableTag>::Key;

  UUID id;
  Key key{};
  std::string displayName;
  std::string marketingLabel;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ThinkingEffortsTable&) const = default;
};
VELK_CODABLE(ThinkingEffortsTable);

// The user's choice of engine and thinking effort (both by row id).
struct UserEnginesTable {
  UUID id;
  UUID engineId;
  UUID thinkingEffortId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const UserEnginesTable&) const = default;
};
VELK_CODABLE(UserEnginesTable);

// One reasoning setting an engine offers, with its values in order.
struct ReasoningOptionV2 {
  std::string type;
  std::vector<std::string> values;
  bool operator==(const ReasoningOptionV2&) const = default;
};
VELK_CODABLE(ReasoningOptionV2);

// The newer engine row: the older fields plus capabilities, web search and
// reasoning options.
struct FeatureEngineTableV2 {
  static constexpr std::string_view tableName = "kiv_velk_core_feature_engine";
  UUID id;
  UUID providerId;
  std::string name;
  std::string displayName;
  std::optional<std::string> description;
  bool isRecommended = false;
  std::string marketingLabel;
  std::optional<std::vector<std::string>> inputCapabilities;
  std::optional<std::vector<std::string>> outputCapabilities;
  bool supportsWebSearch = false;
  std::vector<ReasoningOptionV2> reasoningOptions;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const FeatureEngineTableV2&) const = default;
};
VELK_CODABLE(FeatureEngineTableV2);

// The user-engine row of the model selection sync: the thinking effort by
// its text, and an optional web-search switch.
struct UserEnginesTableV2 {
  UUID id;
  UUID engineId;
  std::string thinkingEffort;
  std::optional<bool> webSearch;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const UserEnginesTableV2&) const = default;
};
VELK_CODABLE(UserEnginesTableV2);

// The newer per-table mutations: upserted rows and `DeletedRow` entries,
// the shape of `TableSyncOutput`.
using FeatureEngineTableMutationV2 = TableSyncOutput<FeatureEngineTableV2>;
using ModelProvidersTableMutationV2 = TableSyncOutput<ModelProvidersTableV2>;
using UserEnginesTableMutationV2 = TableSyncOutput<UserEnginesTableV2>;

namespace detail {
struct UserEnginesLocalIdTag;
}
// A user-engines row the client holds: the shape of `ClientLocalId`, a type
// of its own.
using UserEnginesLocalId = LocalIdRecord<detail::UserEnginesLocalIdTag>;

// The client's side of the user-engines table; all three lists are required
// and always written, under "localIDs", "upserted" and "deleted".
struct UserEnginesSyncRequest {
  std::vector<UserEnginesLocalId> localIDs;
  std::vector<UserEnginesTableV2> upserted;
  std::vector<DeletedInput> deleted;
  bool operator==(const UserEnginesSyncRequest&) const = default;
};
VELK_CODABLE(UserEnginesSyncRequest);

template <class Tag>
auto velkFieldsOf(std::type_identity<ModelProvidersRow<Tag>>) {
  using R = ModelProvidersRow<Tag>;
  using namespace keys;
  return std::make_tuple(required("id", &R::id), required("key", &R::key), required("display_name", &R::displayName),
                         optional("icon_file_id", &R::iconFileId), required("created_at", &R::createdAt),
                         required("updated_at", &R::updatedAt));
}

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ThinkingEffortsTable::Key);
