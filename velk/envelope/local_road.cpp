/*
 * Turns stored text into typed values and assembles the SQL steps that gather a widget's actions
 * and parameters. A parameter list is decoded straight into a map under a null rule fixed at
 * compile time; the runtime rule only picks the instantiation. Bad data there becomes an empty
 * optional, while failures of the environment propagate. The SQL side joins constant fragments,
 * swaps the core schema prefix for the requested one, and keeps the core schema's texts as shared
 * strings built on first use.
 */
#include <velk/envelope/local_road.hpp>

#include <stdexcept>

#include <velk/core/never_destroyed.hpp>
#include <velk/core/text.hpp>
#include <velk/envelope/local_road_sql.hpp>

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
    // The key is read before the value is looked at, so a pair with a bad key fails the list even
    // where its null value would be skipped.
    auto key = pair.decode<std::string>("key");
    auto value = pair.member("value");
    if (!value) {
      if (Rule == NullParameterValue::isSkippedWhenMissingToo) return;
      pair.failMissingKey("value");
    }
    // Skipping does not erase: under isSkipped, "a" with "x" followed by "a" with null leaves "a"
    // as "x".
    if (Rule != NullParameterValue::failsTheList && value->isNull()) return;
    out.map.insert_or_assign(std::move(key), value->decodeString());
  });
}

template <NullParameterValue Rule>
std::optional<std::map<std::string, std::string>> readList(std::string_view json) {
  try {
    return decode<ParameterList<Rule>>(json).map;
  } catch (const DecodingError& error) {
    if (detail::isEnvironmentFailure(error)) throw;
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

NodeValueKind nodeValueKindOfType(std::string_view type) {
  if (type == "integer" || type == "number") return NodeValueKind::integer;
  if (type == "boolean") return NodeValueKind::boolean;
  return NodeValueKind::text;
}

std::optional<AnyCodableValue> nodeValueAs(const ParameterNode& node, NodeValueKind kind) {
  if (!node.value) return std::nullopt;
  const std::string& text = *node.value;
  switch (kind) {
    case NodeValueKind::integer:
      if (auto integer = readInteger(text)) return AnyCodableValue::int_(*integer);
      return std::nullopt;
    case NodeValueKind::boolean:
      // The match is exact, so "True" or "1" gives no value.
      if (text == "true") return AnyCodableValue::bool_(true);
      if (text == "false") return AnyCodableValue::bool_(false);
      return std::nullopt;
    case NodeValueKind::text: break;
  }
  return AnyCodableValue::string(text);
}

namespace detail {

// Replaces each occurrence of the core schema's name plus "_" by `schema` plus "_". The search
// resumes behind the match in the source text, so an inserted name is never scanned again, even if
// it contains the prefix. The extra eighth reserved is only room for a longer name.
std::string inSchema(std::string_view text, std::string_view schema) {
  const std::string corePrefix = std::string(CORE_SCHEMA) + "_";
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  std::size_t from = 0;
  for (std::size_t at = text.find(corePrefix); at != std::string_view::npos; at = text.find(corePrefix, from)) {
    out.append(text.substr(from, at - from)).append(schema).push_back('_');
    from = at + corePrefix.size();
  }
  out.append(text.substr(from));
  return out;
}

namespace {

// Needs action_top_params defined by an earlier step. UNION ALL keeps repeated rows, so a loop in
// parent_id would recurse forever without the depth bound: with 3 rows a proper chain ends at
// depth 2, and a loop stops at depth 3. A top parameter that also lies below another one appears
// once per path.
constexpr std::string_view kParameterStepsHead =
    "top_param_ids AS (\n"
    "    SELECT DISTINCT parameter_id FROM action_top_params\n"
    "),\n"
    "param_tree AS (\n"
    "    SELECT p.id, p.key, p.display_name, p.type, p.value, p.parent_id,\n"
    "           p.field_order, p.icon_file_id, 0 AS depth\n"
    "    FROM kiv_velk_core_parameters p\n"
    "    WHERE p.id IN (SELECT parameter_id FROM top_param_ids)\n"
    "    UNION ALL\n"
    "    SELECT c.id, c.key, c.display_name, c.type, c.value, c.parent_id,\n"
    "           c.field_order, c.icon_file_id, pt.depth + 1\n"
    "    FROM kiv_velk_core_parameters c\n"
    "    JOIN param_tree pt ON c.parent_id = pt.id\n"
    "    WHERE pt.depth < (SELECT count(*) FROM kiv_velk_core_parameters)\n"
    "),\n"
    "action_params_json AS (\n"
    "    SELECT\n"
    "        atp.feature_action_id,\n"
    "        atp.action_key,\n"
    "        atp.action_type,\n"
    "        json_group_array(\n"
    "            json_object(\n"
    "                'parameter_id', atp.parameter_id,\n";

// json() makes the member a JSON true or false; the bare CASE would give the string "true". NULL
// and every number but 1 become false.
constexpr std::string_view kRequiredAsJsonBoolean =
    "                'is_required', json(CASE WHEN atp.is_required = 1 THEN 'true' ELSE 'false' END)\n";
constexpr std::string_view kRequiredAsStored = "                'is_required', atp.is_required\n";

// The inner join drops actions whose feature has no row. The text ends at the closing parenthesis,
// without comma or newline, so a caller can continue the list of steps.
constexpr std::string_view kParameterStepsTail =
    "            )\n"
    "        ) AS action_param_links\n"
    "    FROM action_top_params atp\n"
    "    GROUP BY atp.feature_action_id, atp.action_key, atp.action_type\n"
    "),\n"
    "action_feature_keys AS (\n"
    "    SELECT\n"
    "        al.feature_action_id,\n"
    "        al.action_key,\n"
    "        al.action_type,\n"
    "        f.key AS feature_key\n"
    "    FROM action_list al\n"
    "    JOIN kiv_velk_core_features f ON f.id = al.feature_id\n"
    ")";

}  // namespace

std::string parameterAndActionSteps(std::string_view schema, RequiredMember requiredMember) {
  return inSchema(joinSQL({kParameterStepsHead,
                           requiredMember == RequiredMember::jsonBoolean ? kRequiredAsJsonBoolean : kRequiredAsStored,
                           kParameterStepsTail}),
                  schema);
}

// Starts by closing a step the preceding text left open, so it cannot stand first in a query. The
// reference stays valid until the process ends.
const std::string& actionStepsToLastClose() {
  static const detail::NeverDestroyed<std::string> text(joinSQL(
      {"\n),\n", ACTION_LIST, ACTION_TOP_PARAMS, parameterAndActionSteps(CORE_SCHEMA, RequiredMember::jsonBoolean)}));
  return *text;
}

const std::string& actionSteps() {
  static const detail::NeverDestroyed<std::string> text(joinSQL({actionStepsToLastClose(), "\n"}));
  return *text;
}

// Nothing is put between the pieces, so they must bring their own white space.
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
  // The state is written into the SQL as a literal, not bound, so a quote in it would end the
  // literal early.
  std::string filter = "WHERE ws.state_key = '";
  filter.append(rawState).append("'");
  return filter;
}

}  // namespace detail

}  // namespace velk
