/*
 * Pins the JSON form of the response envelope: what decodes, in which order keys are written, and
 * the kind and path of the error when decoding fails. A small note feature supplies the content,
 * parameter and action types for the envelope templates, and string helpers nest JSON fragments so
 * that an edge case spells out just the part it varies. The feature key tests then check that
 * named constants behave like the key objects in allCases(), down to the address. The last test
 * covers the small request and error bodies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>
#include <velk/envelope/uploads.hpp>

namespace response_test {
namespace {

using velk::EmptyCodable;
using Kind = velk::DecodingError::Kind;

// A small feature: a note content, one action with parameters, one without.
struct NoteContent {
  std::string text;
  bool operator==(const NoteContent&) const = default;
};
// Ties the JSON key to the member. A required key gives an error when it is missing, null or of
// the wrong type, and the error's path ends in this key.
VELK_RECORD(NoteContent, required("text", &NoteContent::text))

struct NoteParams {
  std::string tone;
  bool operator==(const NoteParams&) const = default;
};
VELK_RECORD(NoteParams, required("tone", &NoteParams::tone))

struct NoteCoreActions {
  std::optional<velk::Action<NoteParams>> rewrite;
  // An action without parameters still uses the general action type, with EmptyCodable in place of
  // a parameter record; its "parameters" key is therefore still expected in the JSON.
  std::optional<velk::Action<EmptyCodable>> copy;
  bool operator==(const NoteCoreActions&) const = default;
};
// The order of this list is the order in which keys are written, so note_rewrite precedes
// note_copy whatever the input had. With both absent the record is written as {}.
VELK_RECORD(NoteCoreActions, optional("note_rewrite", &NoteCoreActions::rewrite),
            optional("note_copy", &NoteCoreActions::copy))

using NoteWidget = velk::Widget<NoteCoreActions, EmptyCodable>;
using NoteResponse = velk::ActionResponse<NoteContent, NoteWidget>;

// Hands the thrown error back as a value, so a test can look at its kind and path. Exceptions of
// other types pass through.
template <class T>
velk::DecodingError decodeError(std::string_view json) {
  try {
    velk::decode<T>(json);
  } catch (const velk::DecodingError& e) {
    return e;
  }
  ADD_FAILURE() << "decoded without error: " << json;
  // Reached when the text decoded after all. The failure is already recorded, so the test fails
  // even if its caller happens to expect dataCorrupted; the return just gives the caller something
  // to go on with.
  return velk::DecodingError(Kind::dataCorrupted, {}, "no error");
}

// Compares parsed values, so key order and spacing make no difference, unlike the tests that
// compare encoded text directly. Text that does not parse throws out of here.
bool sameJson(std::string_view a, std::string_view b) {
  return velk::decode<velk::AnyCodableValue>(a) == velk::decode<velk::AnyCodableValue>(b);
}

// Keys stand out of key-list order, "extra" is unknown to its record, and two of the timestamps
// are no dates, so one input covers reordering, dropping and plain text timestamps.
const char* kFull = R"({
  "action_performed": {"key": "note_create", "feature_key": "notes", "extra": 1},
  "project": {
    "id": "p1", "created_at": "2024-01-01T00:00:00Z", "updated_at": "yesterday",
    "thread": {"id": "t1", "messages": [
      {"id": "m1", "widget_key": "note_widget", "created_at": "not a date", "content": {"text": "hi"}}]}},
  "widgets": {"note_widget": {"state": "default", "message_id": "m1", "actions": {
    "core": {"note_rewrite": {"feature_key": "notes", "parameters": {"tone": "calm"}},
             "note_copy": {"feature_key": "notes", "parameters": {}}},
    "follow_up": {}}}}})";

TEST(ResponseEnvelope, FullResponseRoundTripsInKeyListOrder) {
  auto r = velk::decode<NoteResponse>(kFull);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(r.actionPerformed, (velk::ActionPerformed{"note_create", "notes"}));
  EXPECT_EQ(r.project.createdAt, "2024-01-01T00:00:00Z");
  ASSERT_TRUE(r.project.thread);
  ASSERT_EQ(r.project.thread->messages.size(), 1u);
  const auto& m = r.project.thread->messages[0];
  // Timestamps are held as text and not parsed, so a value that is no date comes through
  // unchanged.
  EXPECT_EQ(m.createdAt, "not a date");
  EXPECT_EQ(m.updatedAt, std::nullopt);
  EXPECT_EQ(m.content, NoteContent{"hi"});
  const auto& w = r.widgets.at("note_widget");
  EXPECT_EQ(w.messageId, "m1");
  ASSERT_TRUE(w.actions.core);
  EXPECT_EQ(w.actions.core->rewrite->parameters, NoteParams{"calm"});
  EXPECT_TRUE(w.actions.core->copy);
  // An empty object counts as present; an absent follow_up would leave the optional empty.
  EXPECT_TRUE(w.actions.followUp);

  // Each record writes its keys in its key-list order, absent ones omitted,
  // unknown ones dropped.
  EXPECT_EQ(velk::encode(r),
            R"({"project":{"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":{"text":"hi"},)"
            R"("widget_key":"note_widget","created_at":"not a date"}]},"created_at":"2024-01-01T00:00:00Z",)"
            R"("updated_at":"yesterday"},"widgets":{"note_widget":{"state":"default","actions":{"core":)"
            R"({"note_rewrite":{"parameters":{"tone":"calm"},"feature_key":"notes"},"note_copy":{"parameters":{},)"
            R"("feature_key":"notes"}},"follow_up":{}},"message_id":"m1"}},"action_performed":{"key":"note_create",)"
            R"("feature_key":"notes"}})");
  // The unknown key was dropped by the first decoding, so nothing is lost between r and its own
  // encoding and the two must be equal.
  EXPECT_EQ(velk::decode<NoteResponse>(velk::encode(r)), r);
}

TEST(ResponseEnvelope, ValuesBuiltLocallyDecodeFromTheirOwnEncoding) {
  // Mappers build messages directly and decode widgets they encoded.
  velk::Message<NoteContent> message{
      .id = "m", .widgetKey = "w", .createdAt = std::nullopt, .updatedAt = "u", .content = {"t"}};
  // Designated initialisers must follow the order in which the members are declared, so reordering
  // a struct's members breaks this code. The two widgets take opposite ends: "w" leaves its
  // optionals absent, "v" fills them with empty values.
  NoteResponse r{.actionPerformed = {"k", "f"},
                 .project = {.id = "p",
                             .createdAt = std::nullopt,
                             .updatedAt = std::nullopt,
                             .thread =
                                 velk::Thread<NoteContent>{
                                     .id = "t", .createdAt = "c", .updatedAt = std::nullopt, .messages = {message}}},
                 .widgets = {{"w", NoteWidget{.state = "s", .messageId = std::nullopt, .actions = {}}},
                             {"v", NoteWidget{.state = "s",
                                              .messageId = "m",
                                              .actions = {.core = NoteCoreActions{}, .followUp = EmptyCodable{}}}}}};
  auto text = velk::encode(r);
  EXPECT_EQ(velk::decode<NoteResponse>(text), r);
  // The actions key is required and therefore written even when nothing is in it, whereas the
  // absent message id leaves no trace.
  EXPECT_EQ(velk::encode(r.widgets.at("w")), R"({"state":"s","actions":{}})");
  // Present but empty members are written as {}, which keeps them apart from the absent ones of
  // "w" after a round trip.
  EXPECT_EQ(velk::encode(r.widgets.at("v")), R"({"state":"s","actions":{"core":{},"follow_up":{}},"message_id":"m"})");
  EXPECT_EQ(velk::encode(message), R"({"id":"m","content":{"text":"t"},"widget_key":"w","updated_at":"u"})");
}

// A response with the given project and widgets.
std::string response(const std::string& project, const std::string& widgets) {
  std::string s = R"({"action_performed":{"key":"k","feature_key":"f"},"project":)" + project;
  // An empty string leaves the widgets key out altogether, while "{}" and "null" are passed on as
  // its value; missing, empty and null widgets are thus three separate inputs. Fragments are
  // inserted as they are, so they must be JSON themselves unless a case wants a syntax error.
  if (!widgets.empty()) s += R"(,"widgets":)" + widgets;
  return s + "}";
}
// Returns a project fragment that still has to go through response(), unlike withWidget() and
// withCore(), which return a complete response.
std::string withMessages(const std::string& messages) {
  return R"({"id":"p","thread":{"id":"t","messages":)" + messages + "}}";
}
std::string withWidget(const std::string& widget) { return response(R"({"id":"p"})", R"({"w":)" + widget + "}"); }
// The fragment lands in the widget named "w", so errors inside it have paths that begin with
// "widgets.w.actions.core".
std::string withCore(const std::string& core) { return withWidget(R"({"state":"s","actions":{"core":)" + core + "}}"); }

TEST(ResponseEnvelope, EdgeCases) {
  struct Case {
    const char* name;
    std::string json;
    // Without a value here, decoding must succeed and check looks at the result; with one, the
    // kind and the path must both match and check is not used.
    std::optional<std::pair<Kind, std::string>> error;
    // The default does nothing, so cases that expect an error can leave it out.
    std::function<void(const NoteResponse&)> check = [](const NoteResponse&) {};
  };
  // Goes in front of the faulty message in the "bad content" case, so that the error must name
  // index 1 and a path that always said 0 would be caught.
  const std::string goodMessage = R"({"id":"m","widget_key":"w","content":{"text":"x"}})";
  // Paths join keys with dots and put array positions in brackets, as in
  // "project.thread.messages[1].content.text". When two keys are wrong at once, the one earlier in
  // the key list is reported. Null parameters depend on their type: EmptyCodable takes the null as
  // a value, while a record such as NoteParams reports valueNotFound.
  const Case cases[] = {
      {"no thread key", response(R"({"id":"p"})", "{}"), std::nullopt,
       [](const NoteResponse& r) {
         EXPECT_FALSE(r.project.thread);
         EXPECT_EQ(velk::encode(r.project), R"({"id":"p"})");
       }},
      {"null thread", response(R"({"id":"p","thread":null,"created_at":null})", "{}"), std::nullopt,
       [](const NoteResponse& r) {
         EXPECT_FALSE(r.project.thread);
         // A null thread and a null created_at read as absent, so encoding leaves both keys out
         // instead of writing null back.
         EXPECT_EQ(velk::encode(r.project), R"({"id":"p"})");
       }},
      {"empty widgets", response(R"({"id":"p"})", "{}"), std::nullopt,
       [](const NoteResponse& r) { EXPECT_TRUE(r.widgets.empty()); }},
      {"missing widgets", response(R"({"id":"p"})", ""), std::pair{Kind::keyNotFound, "widgets"}},
      {"null widgets", response(R"({"id":"p"})", "null"), std::pair{Kind::valueNotFound, "widgets"}},
      {"empty actions", withWidget(R"({"state":"s","actions":{}})"), std::nullopt,
       [](const NoteResponse& r) {
         // The actions object itself is required, but both of its members are optional, so {} is
         // complete.
         EXPECT_FALSE(r.widgets.at("w").actions.core);
         EXPECT_FALSE(r.widgets.at("w").actions.followUp);
       }},
      {"no actions", withWidget(R"({"state":"s"})"), std::pair{Kind::keyNotFound, "widgets.w.actions"}},
      {"null actions", withWidget(R"({"state":"s","actions":null})"),
       std::pair{Kind::valueNotFound, "widgets.w.actions"}},
      {"null core", withWidget(R"({"state":"s","message_id":null,"actions":{"core":null,"follow_up":[]}})"),
       std::nullopt,
       [](const NoteResponse& r) {
         EXPECT_FALSE(r.widgets.at("w").actions.core);
         // The array given for follow_up is accepted because EmptyCodable does not look at the
         // shape of its value.
         EXPECT_TRUE(r.widgets.at("w").actions.followUp);
         EXPECT_FALSE(r.widgets.at("w").messageId);
       }},
      {"null state", withWidget(R"({"state":null,"actions":{}})"), std::pair{Kind::valueNotFound, "widgets.w.state"}},
      {"empty messages", response(withMessages("[]"), "{}"), std::nullopt,
       [](const NoteResponse& r) { EXPECT_TRUE(r.project.thread->messages.empty()); }},
      {"no messages", response(R"({"id":"p","thread":{"id":"t"}})", "{}"),
       std::pair{Kind::keyNotFound, "project.thread.messages"}},
      {"any created_at text",
       response(withMessages(R"([{"id":"m","widget_key":"w","created_at":" 31/02 ",)"
                             R"("content":{"text":"x"}}])"),
                "{}"),
       std::nullopt, [](const NoteResponse& r) { EXPECT_EQ(r.project.thread->messages[0].createdAt, " 31/02 "); }},
      {"created_at a number", response(R"({"id":"p","created_at":5})", "{}"),
       std::pair{Kind::typeMismatch, "project.created_at"}},
      {"bad content",
       response(withMessages("[" + goodMessage + R"(,{"id":"m","widget_key":"w","content":{"text":1}}])"), "{}"),
       std::pair{Kind::typeMismatch, "project.thread.messages[1].content.text"}},
      {"no widget_key", response(withMessages(R"([{"id":"m","content":{"text":"x"}}])"), "{}"),
       std::pair{Kind::keyNotFound, "project.thread.messages[0].widget_key"}},
      // Key-list order: "content" comes before "widget_key".
      {"no content and no widget_key", response(withMessages(R"([{"id":"m"}])"), "{}"),
       std::pair{Kind::keyNotFound, "project.thread.messages[0].content"}},
      // Key-list order: "project" comes before "action_performed".
      {"bad action_performed, no project", R"({"action_performed":{},"widgets":{}})",
       std::pair{Kind::keyNotFound, "project"}},
      {"bad action_performed", R"({"action_performed":{"key":"k"},"project":{"id":"p"},"widgets":{}})",
       std::pair{Kind::keyNotFound, "action_performed.feature_key"}},
      {"parameters missing", withCore(R"({"note_copy":{"feature_key":"f"}})"),
       std::pair{Kind::keyNotFound, "widgets.w.actions.core.note_copy.parameters"}},
      {"empty parameters null", withCore(R"({"note_copy":{"feature_key":"f","parameters":null}})"), std::nullopt,
       [](const NoteResponse& r) { EXPECT_TRUE(r.widgets.at("w").actions.core->copy); }},
      {"record parameters null", withCore(R"({"note_rewrite":{"feature_key":"f","parameters":null}})"),
       std::pair{Kind::valueNotFound, "widgets.w.actions.core.note_rewrite.parameters"}},
      {"record parameters wrong", withCore(R"({"note_rewrite":{"feature_key":"f","parameters":{"tone":[]}}})"),
       std::pair{Kind::typeMismatch, "widgets.w.actions.core.note_rewrite.parameters.tone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error) {
      auto e = decodeError<NoteResponse>(c.json);
      EXPECT_EQ(e.kind(), c.error->first);
      EXPECT_EQ(e.pathString(), c.error->second);
    } else {
      // Declared before the macro because the macro's statement runs in a scope of its own, and
      // check needs the result afterwards.
      NoteResponse r;
      // A fatal assertion, so check does not run on a response that was not filled in. It also
      // ends the whole test, leaving later cases of the table unrun.
      ASSERT_NO_THROW(r = velk::decode<NoteResponse>(c.json));
      c.check(r);
    }
  }
}

TEST(EmptyCodable, AcceptsAnyValueAndWritesAnEmptyObject) {
  // Covers every kind of JSON value, including nested ones, so that skipping a value is exercised
  // along with reading it.
  const char* values[] = {R"({"a":[1,{"b":null}]})", "[1,2]", R"("s")", "3", "-1.5e9", "true", "null", "{}"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    EXPECT_NO_THROW(velk::decode<EmptyCodable>(value));
    // Here the value sits in a required member, where even null is accepted, since the key is
    // present and EmptyCodable takes whatever it finds.
    auto action =
        velk::decode<velk::Action<EmptyCodable>>(std::string(R"({"feature_key":"f","parameters":)") + value + "}");
    // What was read is not kept: [1,2] or "s" comes back as {}, so re-encoding does not preserve
    // such a value.
    EXPECT_EQ(velk::encode(action), R"({"parameters":{},"feature_key":"f"})");
    // As an optional member it is present unless missing or null.
    auto actions =
        velk::decode<velk::WidgetActions<EmptyCodable, EmptyCodable>>(std::string(R"({"follow_up":)") + value + "}");
    // For an optional member the null is taken as absence before EmptyCodable gets to see it, so
    // of the eight values null alone leaves it empty.
    EXPECT_EQ(actions.followUp.has_value(), std::string_view(value) != "null");
  }
  EXPECT_EQ(velk::encode(EmptyCodable{}), "{}");
  EXPECT_EQ(velk::encode(velk::WidgetActions<EmptyCodable, EmptyCodable>{EmptyCodable{}, std::nullopt}),
            R"({"core":{}})");
  // Its key must still be present.
  EXPECT_EQ(decodeError<velk::Action<EmptyCodable>>(R"({"feature_key":"f"})").kind(), Kind::keyNotFound);
}

TEST(AllFeatureKey, AnyTextIsAKey) {
  using velk::AllFeatureKey;
  auto known = velk::decode<AllFeatureKey>(R"("ai_writer")");
  EXPECT_EQ(known, AllFeatureKey::aiWriter);
  auto unknown = velk::decode<AllFeatureKey>(R"("brand_new_feature")");
  // An unknown key keeps its text instead of failing, so a response that names a newer feature
  // still decodes and is written back unchanged.
  EXPECT_EQ(unknown.rawValue, "brand_new_feature");
  // The text alone decides equality, so a key with new text must differ from all the listed ones.
  for (const auto& k : AllFeatureKey::allCases()) EXPECT_NE(unknown, k);
  EXPECT_EQ(velk::encode(unknown), R"("brand_new_feature")");
  // Even empty text is a key; what is refused is a value that is not a string, with separate kinds
  // for a number and for null.
  EXPECT_EQ(velk::decode<AllFeatureKey>(R"("")").rawValue, "");
  EXPECT_EQ(decodeError<AllFeatureKey>("1").kind(), Kind::typeMismatch);
  EXPECT_EQ(decodeError<AllFeatureKey>("null").kind(), Kind::valueNotFound);

  std::vector<std::string> raw;
  for (const auto& k : AllFeatureKey::allCases()) raw.push_back(k.rawValue);
  // The order matters beyond this test: the tests below address keys by their place in this list,
  // such as 0 for createQrCode, 5 for aiWriter and 9 for aiChat. Inserting a key in the middle
  // shifts those numbers.
  EXPECT_EQ(raw, (std::vector<std::string>{"create_qr_code", "scan_code", "analytics_qr_code", "homework_helper",
                                           "transcribe", "ai_writer", "writer_keyboard", "speech_compose", "prompt_bar",
                                           "ai_chat_standard"}));

  std::hash<AllFeatureKey> hash;
  // The hash must depend on the text alone, as equality does; otherwise a key read from JSON would
  // miss the map entry made with the named key.
  EXPECT_EQ(hash(AllFeatureKey{"ai_writer"}), std::hash<std::string_view>{}("ai_writer"));
  std::unordered_map<AllFeatureKey, int> limits{{AllFeatureKey::aiWriter, 1}};
  EXPECT_EQ(limits.count(known), 1u);
  EXPECT_EQ(limits.count(AllFeatureKey::aiChat), 0u);
}

// The named keys are constants that make nothing at load; what a host
// writes with them keeps compiling and meaning what it did when they were
// AllFeatureKey objects.
TEST(AllFeatureKey, NamedKeysServeWhereverAKeyIsWanted) {
  using velk::AllFeatureKey;
  // With nothing to destroy, the constants stay usable while other static objects are being torn
  // down at exit.
  static_assert(std::is_trivially_destructible_v<decltype(AllFeatureKey::transcribe)>);
  // auto keeps the constant's own type instead of converting to AllFeatureKey, and constexpr
  // proves that its text can be read at compile time.
  constexpr auto named = AllFeatureKey::transcribe;
  static_assert(named.rawValue == "transcribe");
  static_assert(AllFeatureKey::transcribe == AllFeatureKey::transcribe);
  static_assert(!(AllFeatureKey::transcribe == AllFeatureKey::aiChat));

  // Copies, a reference, assignment, a list.
  AllFeatureKey copy = AllFeatureKey::transcribe;
  const AllFeatureKey& bound = AllFeatureKey::aiChat;
  EXPECT_EQ(copy.rawValue, "transcribe");
  EXPECT_EQ(bound.rawValue, "ai_chat_standard");
  // Assigns over a key that already holds another text, which must replace it completely.
  copy = AllFeatureKey::aiWriter;
  EXPECT_EQ(copy, AllFeatureKey{"ai_writer"});
  const std::vector<AllFeatureKey> keys{AllFeatureKey::scanCode, AllFeatureKey::promptBar};
  EXPECT_EQ(keys.back().rawValue, "prompt_bar");
  // The constant also converts to std::string when asked explicitly, without going through
  // rawValue.
  EXPECT_EQ(std::string(AllFeatureKey::homeworkHelper), "homework_helper");

  // Comparisons, either way round, with a key read from JSON and an optional.
  const AllFeatureKey read = velk::decode<AllFeatureKey>(R"("speech_compose")");
  EXPECT_TRUE(read == AllFeatureKey::speechCompose);
  EXPECT_TRUE(AllFeatureKey::speechCompose == read);
  EXPECT_TRUE(read != AllFeatureKey::transcribe);
  EXPECT_TRUE(AllFeatureKey::transcribe != read);
  EXPECT_TRUE(AllFeatureKey::aiWriter != AllFeatureKey::writerKeyboard);
  // An optional on one side rules out a comparison that works for plain AllFeatureKey operands
  // alone, since the named key must be compared with the contained value.
  EXPECT_TRUE(std::optional<AllFeatureKey>(read) == AllFeatureKey::speechCompose);
  // std::find compares the list's elements with the named constant directly, without a conversion
  // written out by the caller; aiChat is the last of ten keys and so sits at 9.
  EXPECT_EQ(std::find(AllFeatureKey::allCases().begin(), AllFeatureKey::allCases().end(), AllFeatureKey::aiChat) -
                AllFeatureKey::allCases().begin(),
            9);
  EXPECT_EQ(AllFeatureKey::allCases().front(), AllFeatureKey::createQrCode);

  // Encoded alone and as a record's field, as the AllFeatureKey would be.
  EXPECT_EQ(velk::encode(AllFeatureKey::analyticsQrCode), R"("analytics_qr_code")");
  // A constant and a key object with the same text must give the same JSON, so callers can change
  // from one to the other without changing what is sent.
  EXPECT_EQ(velk::encode(AllFeatureKey::analyticsQrCode), velk::encode(AllFeatureKey{"analytics_qr_code"}));
  EXPECT_EQ(velk::encode(velk::FileUploadRequestFields{AllFeatureKey::transcribe}), R"({"feature_key":"transcribe"})");

  // A key of an unordered map, by every way in.
  std::unordered_map<AllFeatureKey, int> counts;
  // Subscript, emplace and insert take the key in three ways: as a parameter, as a constructor
  // argument, and inside a pair that has to be converted.
  counts[AllFeatureKey::transcribe] = 1;
  counts.emplace(AllFeatureKey::aiWriter, 2);
  counts.insert({AllFeatureKey::aiChat, 3});
  EXPECT_EQ(counts.at(AllFeatureKey::transcribe), 1);
  // Found through a key built separately from its text, which works only if hash and equality both
  // go by the text.
  EXPECT_EQ(counts.find(AllFeatureKey{"ai_writer"})->second, 2);
  EXPECT_EQ(counts.count(velk::decode<AllFeatureKey>(R"("ai_chat_standard")")), 1u);
  EXPECT_EQ(counts.count(AllFeatureKey::scanCode), 0u);
  EXPECT_EQ(std::hash<AllFeatureKey>{}(AllFeatureKey::promptBar),
            std::hash<AllFeatureKey>{}(AllFeatureKey{"prompt_bar"}));
}

// What a host writes with a named key as it would with an AllFeatureKey
// object: a reference to the key, kept past the expression that names it,
// is to the key's own AllFeatureKey (the one in allCases(), never
// destroyed), and its text serves as the key's std::string.
const velk::AllFeatureKey& pickKey(bool qr) {
  // The function returns a reference, so the conversion from the constant must lead to a lasting
  // object. If it made a temporary, the reference would dangle as soon as the function returned.
  return qr ? velk::AllFeatureKey::createQrCode : velk::AllFeatureKey::scanCode;
}
struct KeyHolder {
  // The test calls this on a temporary holder and uses the reference after the holder is gone, so
  // the key must not depend on the holder's lifetime.
  const velk::AllFeatureKey& key() const { return velk::AllFeatureKey::aiWriter; }
};
// Key is deduced as the constant's own type when given a named key, so rawValue has to convert to
// std::string here without help from the caller.
template <class Key>
std::string textOf(const Key& key) {
  return key.rawValue;
}
// Stricter than textOf(): the returned reference must bind to a string that already exists, since
// one made by a conversion on return would be gone at once.
template <class Key>
const std::string& textReferenceOf(const Key& key) {
  return key.rawValue;
}

TEST(AllFeatureKey, NamedKeysAreTheKeysAndTextsAHostHolds) {
  using velk::AllFeatureKey;
  // The pair's first member is itself a reference, so it must bind to the lasting key and not to
  // something made while the pair is constructed.
  const std::pair<const AllFeatureKey&, int> held(AllFeatureKey::promptBar, 1);
  const AllFeatureKey& bound = AllFeatureKey::aiChat;
  const struct {
    const char* use;
    const AllFeatureKey& key;
    std::size_t named;  // its place in allCases()
  } references[] = {
      {"returned from a conditional", pickKey(true), 0},
      {"returned from the other branch", pickKey(false), 1},
      {"returned from a member function", KeyHolder{}.key(), 5},
      {"held in a pair of a reference", held.first, 8},
      {"bound to a local reference", bound, 9},
  };
  for (const auto& r : references) {
    SCOPED_TRACE(r.use);
    const AllFeatureKey& own = AllFeatureKey::allCases().at(r.named);
    // Compares addresses, which an equal copy would fail; the two checks after it would pass for a
    // copy as well.
    EXPECT_EQ(&r.key, &own);
    EXPECT_EQ(r.key, AllFeatureKey{own.rawValue});
    EXPECT_EQ(r.key, AllFeatureKey::allCases()[r.named]);
  }
  EXPECT_EQ(held.first.rawValue, "prompt_bar");

  const AllFeatureKey& aiWriter = AllFeatureKey::allCases().at(5);
  // A local copy that the checks below use to show that its text and its conversion still lead to
  // the key in allCases() and not to storage of its own.
  auto named = AllFeatureKey::aiWriter;  // of the named key's own type
  const std::string initialised = AllFeatureKey::aiWriter.rawValue;
  // Stays valid past this line because it binds to the key's own string; the address check further
  // down confirms it.
  const std::string& boundText = AllFeatureKey::aiWriter.rawValue;
  const std::string ofCopy = named.rawValue;
  std::string assigned = "old";
  assigned = AllFeatureKey::aiWriter.rawValue;
  std::string appended = "key:";
  appended += AllFeatureKey::aiWriter.rawValue;
  // The view does not own its characters, so it depends on the key's text outliving it.
  const std::string_view view = AllFeatureKey::aiWriter.rawValue;
  std::ostringstream streamed;
  streamed << AllFeatureKey::aiWriter.rawValue;
  // The results are gathered as strings first, so the loop can name the failing use through its
  // trace while the expressions above stay written as a host would write them.
  const struct {
    const char* use;
    std::string text;
    const char* expected;
  } texts[] = {
      {"initialises a std::string", initialised, "ai_writer"},
      {"binds a std::string reference", boundText, "ai_writer"},
      {"c_str()", AllFeatureKey::aiWriter.rawValue.c_str(), "ai_writer"},
      {"concatenated after", AllFeatureKey::aiWriter.rawValue + "_x", "ai_writer_x"},
      {"concatenated before", std::string("x_") + AllFeatureKey::aiWriter.rawValue, "x_ai_writer"},
      {"read from an auto copy", ofCopy, "ai_writer"},
      {"assigned to a std::string", assigned, "ai_writer"},
      {"appended to a std::string", appended, "key:ai_writer"},
      {"read by a template as a std::string", textOf(AllFeatureKey::aiWriter), "ai_writer"},
      {"bound by a template", textReferenceOf(named), "ai_writer"},
      {"read as a std::string_view", std::string(view), "ai_writer"},
      {"streamed", streamed.str(), "ai_writer"},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.use);
    EXPECT_EQ(t.text, t.expected);
  }
  EXPECT_EQ(&boundText, &aiWriter.rawValue);
  // named is a local copy, yet the reference has to reach the same string as the listed key, so
  // the copy cannot carry its own text.
  EXPECT_EQ(&textReferenceOf(named), &aiWriter.rawValue);
  EXPECT_EQ(&static_cast<const AllFeatureKey&>(named), &aiWriter);

  // The text compares with every kind of string, either way round.
  EXPECT_TRUE(AllFeatureKey::aiWriter.rawValue == aiWriter.rawValue);
  EXPECT_TRUE(aiWriter.rawValue == AllFeatureKey::aiWriter.rawValue);
  EXPECT_TRUE(AllFeatureKey::aiWriter.rawValue == "ai_writer");
  EXPECT_TRUE(AllFeatureKey::aiWriter.rawValue != std::string_view("ai_chat_standard"));
  // Ordering is by characters: "ai_writer" starts with 'a' and so comes before "b".
  EXPECT_TRUE(AllFeatureKey::aiWriter.rawValue < std::string("b"));
  EXPECT_EQ(AllFeatureKey::aiWriter.rawValue.size(), 9u);

  // The auto copy is a key in its own right: equal, hashed as its text.
  EXPECT_EQ(named, AllFeatureKey::aiWriter);
  EXPECT_EQ(AllFeatureKey{"ai_writer"}, named);
  EXPECT_FALSE(named == AllFeatureKey::aiChat);
  // The constant's own type has a hash of its own, which must agree with that of AllFeatureKey
  // because the two compare equal.
  EXPECT_EQ(std::hash<decltype(named)>{}(named), std::hash<AllFeatureKey>{}(AllFeatureKey{"ai_writer"}));
  EXPECT_EQ(std::hash<decltype(named)>{}(named), std::hash<std::string_view>{}("ai_writer"));
}

TEST(SmallBodies, ErrorResponseAndMessageRequest) {
  // The input has the two keys in reverse and an unknown "code"; the encoding below puts "error"
  // first and drops the unknown key.
  auto e = velk::decode<velk::ErrorResponse>(R"({"message":"m","error":"e","code":1})");
  EXPECT_EQ(e, (velk::ErrorResponse{"e", "m"}));
  EXPECT_EQ(velk::encode(e), R"({"error":"e","message":"m"})");
  EXPECT_EQ(decodeError<velk::ErrorResponse>(R"({"error":"e"})").pathString(), "message");
  EXPECT_EQ(decodeError<velk::ErrorResponse>(R"({"error":"e","message":null})").kind(), Kind::valueNotFound);
  EXPECT_EQ(velk::encode(velk::MessageRequest{"notes"}), R"({"feature_key":"notes"})");
  EXPECT_EQ(velk::decode<velk::MessageRequest>(R"({"feature_key":"x"})").featureKey, "x");
  // The member's C++ name is not accepted as a JSON key, so this text counts as having no
  // feature_key at all.
  EXPECT_EQ(decodeError<velk::MessageRequest>(R"({"featureKey":"x"})").kind(), Kind::keyNotFound);
  // Written with the keys the other way round from the encoder, so this checks the content of the
  // object and leaves its key order open.
  EXPECT_TRUE(sameJson(velk::encode(velk::ActionPerformed{"k", "f"}), R"({"feature_key":"f","key":"k"})"));
}

}  // namespace
}  // namespace response_test
