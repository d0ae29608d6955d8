/*
 * Pins the written texts of the QR action keys and widget states, and how the action-set records
 * read and write JSON. A good input is decoded and compared by value or by its encoded text, which
 * also fixes the key order; a bad one is checked for its error kind and the path to the failing
 * member. Action sets are joined from one shared action text, so a failing case can differ from a
 * good one in a single entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <velk/features/qr/qr_vocabulary.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using Kind = DecodingError::Kind;

TEST(QRVocabulary, ActionKeysAndStatesReadOnlyTheirExactRawValues) {
  const std::pair<QRActionKey, const char*> keys[] = {
      {QRActionKey::initiateQrCode, "initiate_qr_code"},
      {QRActionKey::updateQrContent, "update_qr_content"},
      {QRActionKey::updateQrStyle, "update_qr_style"},
      {QRActionKey::revealQrContent, "reveal_qr_content"},
      {QRActionKey::publishQr, "publish_qr"},
      {QRActionKey::editQrContent, "edit_qr_content"},
      {QRActionKey::editQrStyle, "edit_qr_style"},
      {QRActionKey::exportQr, "export_qr"},
      {QRActionKey::openQrContent, "open_qr_content"},
  };
  for (auto [key, raw] : keys) {
    EXPECT_EQ(rawValue(key), raw);
    // decode takes JSON text, so the raw value needs its quotes here, while fromRawValue below
    // takes the bare word.
    EXPECT_EQ(decode<QRActionKey>(std::string("\"").append(raw) + "\""), key);
    EXPECT_EQ(std::hash<QRActionKey>{}(key), std::hash<std::string_view>{}(raw));
  }
  // Matching is exact: neither another letter case nor a prefix such as initiate_qr of
  // initiate_qr_code finds a key.
  EXPECT_EQ(fromRawValue<QRActionKey>("publish_qr"), QRActionKey::publishQr);
  EXPECT_EQ(fromRawValue<QRActionKey>("PUBLISH_QR"), std::nullopt);
  EXPECT_EQ(fromRawValue<QRActionKey>("initiate_qr"), std::nullopt);

  EXPECT_EQ(decode<QRCodeWidgetState>(R"("qr_code_preview_no_content")"), QRCodeWidgetState::qrCodePreviewNoContent);
  EXPECT_EQ(decode<QRCodeWidgetState>(R"("qr_code_preview_with_content")"),
            QRCodeWidgetState::qrCodePreviewWithContent);
  EXPECT_EQ(decode<QRCodeWidgetState>(R"("qr_code_result")"), QRCodeWidgetState::qrCodeResult);
  EXPECT_EQ(encode(QRCodeWidgetState::qrCodeResult), R"("qr_code_result")");
  // A text outside the vocabulary is corrupted data, a value that is no text at all is a type
  // mismatch. The path stays empty because the value sits at the root.
  expectFailures<QRCodeWidgetState>({
      {R"("qr_code_preview")", Kind::dataCorrupted, "",
       "Cannot initialize QRCodeWidgetState from invalid String value qr_code_preview"},
      {R"("QR_CODE_RESULT")", Kind::dataCorrupted, ""},
      {"1", Kind::typeMismatch, ""},
  });
}

// Its members stand in the order the writer uses, because encoded text is compared with this
// literal character by character.
constexpr const char* kContentAction = R"({"parameters":{},"feature_key":"create_qr_code"})";

// Keys are quoted without escaping and each action goes in as raw JSON, so a caller can pass a
// deliberately malformed one. Entries keep the order given.
std::string actionSet(std::initializer_list<std::pair<const char*, const char*>> entries) {
  std::string out = "{";
  for (const auto& [key, action] : entries) {
    // A length of 1 means that only the opening brace is there, so the first entry gets no comma
    // before it.
    if (out.size() > 1) out += ",";
    out += std::string("\"").append(key) + "\":" + action;
  }
  return out + "}";
}

TEST(QRVocabulary, ActionSetsRequireEveryOwnActionAndDropOthers) {
  // Extra actions of another set are read past and not written back.
  std::string withExtra = actionSet({{"update_qr_content", kContentAction},
                                     {"update_qr_style", kContentAction},
                                     {"reveal_qr_content", kContentAction},
                                     {"publish_qr", kContentAction},
                                     {"open_qr_content", kContentAction}});
  EXPECT_EQ(encode(decode<QRCodePreviewWithContentCoreActions>(withExtra)),
            actionSet({{"update_qr_content", kContentAction},
                       {"update_qr_style", kContentAction},
                       {"reveal_qr_content", kContentAction},
                       {"publish_qr", kContentAction}}));

  // With three of the four actions present, the path names the absent key. The strings behind
  // c_str() are temporaries that live until the whole call expression ends, so the pointers hold
  // while expectFailures runs.
  expectFailures<QRCodePreviewWithContentCoreActions>({
      {actionSet({{"update_qr_content", kContentAction},
                  {"update_qr_style", kContentAction},
                  {"reveal_qr_content", kContentAction}})
           .c_str(),
       Kind::keyNotFound, "publish_qr"},
      {"[]", Kind::typeMismatch, ""},
  });
  // An error inside an action carries the dotted path from the set down to the member.
  // "parameters" must be present even where an empty object would do.
  expectFailures<QRCodePreviewNoContentCoreActions>({
      {actionSet({{"update_qr_content", R"({"parameters":{},"feature_key":7})"}, {"update_qr_style", kContentAction}})
           .c_str(),
       Kind::typeMismatch, "update_qr_content.feature_key"},
      {actionSet({{"update_qr_content", R"({"feature_key":"k"})"}, {"update_qr_style", kContentAction}}).c_str(),
       Kind::keyNotFound, "update_qr_content.parameters"},
      // A parameter tree of the wrong shape fails the whole set.
      {actionSet({{"update_qr_content", kContentAction},
                  {"update_qr_style", R"({"parameters":{"style_type":{"values":[]}},"feature_key":"k"})"}})
           .c_str(),
       Kind::typeMismatch, "update_qr_style.parameters.style_type.values"},
  });
}

TEST(QRVocabulary, EmptyParametersAndTheEmptyResultCoreSet) {
  // Parameters of an action without parameters are read past and written as {}.
  auto set = decode<QRCodePreviewWithContentCoreActions>(
      actionSet({{"update_qr_content", kContentAction},
                 {"update_qr_style", kContentAction},
                 {"reveal_qr_content", R"({"parameters":{"a":1,"b":[true]},"feature_key":"create_qr_code"})"},
                 {"publish_qr", kContentAction}}));
  // The members "a" and "b" given for this action are gone, so the text equals that of an action
  // with empty parameters.
  EXPECT_EQ(encode(set.revealQrContent), kContentAction);

  // This set has no action of its own to require, so even an array, a number or null decodes, and
  // the 5 under a foreign key is never checked.
  for (const char* any : {"{}", R"({"edit_qr_content":5})", "[]", "3", "null"}) {
    SCOPED_TRACE(any);
    EXPECT_EQ(encode(decode<QRCodeResultCoreActions>(any)), "{}");
  }

  auto followUp = decode<QRCodeResultFollowUpActions>(actionSet({{"edit_qr_content", kContentAction},
                                                                 {"edit_qr_style", kContentAction},
                                                                 {"export_qr", kContentAction},
                                                                 {"open_qr_content", kContentAction}}));
  // An empty parameters object reads as a default-constructed record, not as an error.
  EXPECT_EQ(followUp.exportQr.parameters, ExportParameters{});
  EXPECT_EQ(followUp.exportQr.featureKey, "create_qr_code");
  testing::expectRoundTrip<QRCodeResultFollowUpActions>(actionSet({{"edit_qr_content", kContentAction},
                                                                   {"edit_qr_style", kContentAction},
                                                                   {"export_qr", kContentAction},
                                                                   {"open_qr_content", kContentAction}}));
}

}  // namespace
}  // namespace velk
