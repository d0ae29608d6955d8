/*
 * Tests the answers to QR actions, each holding a project, a map of widgets and the action
 * performed. Small string builders put full response texts together from shared fragments, and the
 * tests then decode, re-encode and compare them. In most answers the response type fixes the
 * widget type and the state is free text, but in the update-style answer each widget's state picks
 * one of two widget types. Actions may leave out a whole set, yet a set that is present must be
 * complete, apart from the result widget's core, which accepts anything and is written as {}.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/qr/qr_responses.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// This would fail to compile if either name became an alias of the other, even though both answers
// carry the same widget form.
static_assert(!std::is_same_v<EditQRContentResponse, UpdateQRContentResponse>);
static_assert(!std::is_same_v<PublishQRResponse, ExportQRResponse>);

// This text is spliced into the round-trip cases, so it has to stay in the encoder's key order and
// include every member the encoder writes. Its single message is also what one test reads to check
// the generation status.
const std::string kProject =
    R"({"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":{"id":"q1","qr_payload":)"
    R"({"type":"qr","generation_status":"READY","thumbnail_file_id":"th","short_url_id":"","short_url":"",)"
    R"("qr_content":{"code_content_type":"url","code_content_value":"https://example.org"}},"qr_style":{}},)"
    R"("widget_key":"qr_create_code","created_at":"c","updated_at":"u"}],"created_at":"c","updated_at":"u"},)"
    R"("created_at":"c","updated_at":"u"})";

// Strings at namespace scope in one source file are initialised from top to bottom. The action
// sets below copy this one, so it must stay above them or they would be built from a string that
// is not yet constructed.
const std::string kAction = R"({"parameters":{},"feature_key":"create_qr_code"})";
// Holds two actions, which is enough for the no-content core but two short of the with-content
// core. The failure cases rely on that gap.
const std::string kNoContentCore = R"({"update_qr_content":)" + kAction + R"(,"update_qr_style":)" + kAction + "}";
// Extends the same two actions with reveal_qr_content and publish_qr, in the order in which they
// are written back.
const std::string kWithContentCore = R"({"update_qr_content":)" + kAction + R"(,"update_qr_style":)" + kAction +
                                     R"(,"reveal_qr_content":)" + kAction + R"(,"publish_qr":)" + kAction + "}";
// The result widget has its own four follow-up actions, and none of these keys appears in the core
// sets.
const std::string kResultFollowUp = R"({"edit_qr_content":)" + kAction + R"(,"edit_qr_style":)" + kAction +
                                    R"(,"export_qr":)" + kAction + R"(,"open_qr_content":)" + kAction + "}";

// The state is put between quotes without escaping, while actions must already be JSON. The
// message id is fixed, so tests that need a widget without one write it out by hand.
std::string widget(const std::string& state, const std::string& actions) {
  return R"({"state":")" + state + R"(","actions":)" + actions + R"(,"message_id":"m1"})";
}

// The widgets argument is inserted as raw JSON and must be a whole object, or deliberately
// something else when a failure is wanted. The action key is quoted here, so callers pass it bare.
std::string response(const std::string& widgets, const std::string& actionKey) {
  return R"({"project":)" + kProject + R"(,"widgets":)" + widgets + R"(,"action_performed":{"key":")" + actionKey +
         R"(","feature_key":"create_qr_code"}})";
}

// Wraps a widget under the map key that the tests later look up with at().
std::string oneWidget(const std::string& w) { return R"({"qr_create_code":)" + w + "}"; }

TEST(QRActionResponses, RoundTripWithTheirWidgetTypes) {
  // Each widget pairs a state with the action set that belongs to it, and the result widget uses
  // an empty core because that is the only form its core is written in.
  const std::string noContent = widget("qr_code_preview_no_content", R"({"core":)" + kNoContentCore + "}");
  const std::string withContent = widget("qr_code_preview_with_content", R"({"core":)" + kWithContentCore + "}");
  const std::string result = widget("qr_code_result", R"({"core":{},"follow_up":)" + kResultFollowUp + "}");

  expectRoundTrip<InitiateQRCodeResponse>(response(oneWidget(noContent), "initiate_qr_code"));
  expectRoundTrip<UpdateQRContentResponse>(response(oneWidget(withContent), "update_qr_content"));
  expectRoundTrip<EditQRContentResponse>(response(oneWidget(withContent), "edit_qr_content"));
  expectRoundTrip<EditQRStyleResponse>(response(oneWidget(withContent), "edit_qr_style"));
  expectRoundTrip<PublishQRResponse>(response(oneWidget(result), "publish_qr"));
  expectRoundTrip<ExportQRResponse>(response(oneWidget(result), "export_qr"));
  // The same response type takes both preview widgets, which sets it apart from the others here.
  expectRoundTrip<UpdateQRStyleResponse>(response(oneWidget(withContent), "update_qr_style"));
  expectRoundTrip<UpdateQRStyleResponse>(response(oneWidget(noContent), "update_qr_style"));

  // The widget's state is a plain string outside the update-style answer.
  auto odd = decode<EditQRContentResponse>(
      response(oneWidget(widget("qr_code_result", R"({"core":)" + kWithContentCore + "}")), "edit_qr_content"));
  // The widget decoded with the with-content rules even though its state names the result. The
  // state had no say in choosing the type and is kept as read.
  EXPECT_EQ(odd.widgets.at("qr_create_code").state, "qr_code_result");
  // An empty actions object is enough, so the core set itself is optional, and even a state no
  // enum knows is accepted.
  EXPECT_NO_THROW(decode<InitiateQRCodeResponse>(response(oneWidget(widget("anything", "{}")), "initiate_qr_code")));

  // A result core set holding anything is written back as {}.
  auto exported = decode<ExportQRResponse>(response(
      oneWidget(widget("qr_code_result", R"({"core":{"x":1},"follow_up":)" + kResultFollowUp + "}")), "export_qr"));
  // The member x is accepted on reading but not stored, so the output equals the text built with
  // an empty core.
  EXPECT_EQ(encode(exported), response(oneWidget(result), "export_qr"));

  // A response without any widgets is valid: the map must be present but may be empty.
  auto empty = decode<PublishQRResponse>(response("{}", "publish_qr"));
  EXPECT_TRUE(empty.widgets.empty());
  EXPECT_EQ(empty.actionPerformed.key, "publish_qr");
  // The project text says "READY" in capitals, and decoding turns it into the enum value. The
  // thread is reached through a pointer-like member, which at() on the messages does not guard.
  EXPECT_EQ(empty.project.thread->messages.at(0).content.qrPayload.generationStatus, QRGenerationStatus::ready);
}

TEST(QRActionResponses, RequiredMembersInReadingOrder) {
  const std::string actionPerformed = R"("action_performed":{"key":"k","feature_key":"f"})";
  // The joined texts are temporaries that last until this call ends, which is as long as their
  // c_str() pointers are needed. In the row with an empty core, the set is present and so must be
  // complete, and its first missing action is reported. Map keys join the path with dots and list
  // positions with brackets, as in messages[0].
  expectFailures<InitiateQRCodeResponse>({
      {(R"({"project":)" + kProject + "," + actionPerformed + "}").c_str(), Kind::keyNotFound, "widgets"},
      {(R"({"project":)" + kProject + R"(,"widgets":{}})").c_str(), Kind::keyNotFound, "action_performed"},
      // "project" is read first.
      {R"({"widgets":5})", Kind::keyNotFound, "project"},
      {(R"({"project":)" + kProject + R"(,"widgets":[],)" + actionPerformed + "}").c_str(), Kind::typeMismatch,
       "widgets"},
      {(R"({"project":)" + kProject + R"(,"widgets":{"w":{"state":"s","actions":{"core":{}}}},)" + actionPerformed +
        "}")
           .c_str(),
       Kind::keyNotFound, "widgets.w.actions.core.update_qr_content"},
      {(R"({"project":{"id":"p","thread":{"id":"t","messages":[{"id":"m","widget_key":"w"}]}},"widgets":{},)" +
        actionPerformed + "}")
           .c_str(),
       Kind::keyNotFound, "project.thread.messages[0].content"},
  });
  // The follow-up set obeys the same rule: it may be absent, but an empty one fails on its first
  // action. The missing core does not matter here.
  expectFailures<PublishQRResponse>({
      {(R"({"project":)" + kProject + R"(,"widgets":{"w":{"state":"s","actions":{"follow_up":{}}}},)" +
        actionPerformed + "}")
           .c_str(),
       Kind::keyNotFound, "widgets.w.actions.follow_up.edit_qr_content"},
  });
}

TEST(UpdateQRStyleWidget, ChosenByItsOwnState) {
  // Two widgets in one map take different forms, so the choice is made for each entry. Widget b
  // has no actions at all, which shows that the state decides and not the actions present.
  auto twoStates = decode<UpdateQRStyleResponse>(
      response(R"({"a":)" + widget("qr_code_preview_no_content", R"({"core":)" + kNoContentCore + "}") + R"(,"b":)" +
                   widget("qr_code_preview_with_content", "{}") + "}",
               "update_qr_style"));
  EXPECT_EQ(twoStates.widgets.at("a").kind(), UpdateQRStyleWidget::Kind::previewNoContent);
  EXPECT_EQ(twoStates.widgets.at("b").kind(), UpdateQRStyleWidget::Kind::previewWithContent);

  const std::string body = response(R"({"w":{"actions":{}}})", "update_qr_style");
  // The no-content core that passes under its own state fails under the with-content state, where
  // reveal_qr_content is the first action missing. State texts must match exactly, so capitals are
  // refused, and a state that is valid elsewhere, such as qr_code_result, is unknown to this
  // union.
  expectFailures<UpdateQRStyleResponse>({
      {response(R"({"w":)" + widget("qr_code_result", "{}") + "}", "update_qr_style").c_str(), Kind::dataCorrupted,
       "widgets.w.state", "Unknown UpdateQRStyleWidget state: qr_code_result"},
      {response(R"({"w":)" + widget("QR_CODE_PREVIEW_NO_CONTENT", "{}") + "}", "update_qr_style").c_str(),
       Kind::dataCorrupted, "widgets.w.state", "Unknown UpdateQRStyleWidget state: QR_CODE_PREVIEW_NO_CONTENT"},
      // The state is required before it is judged.
      {body.c_str(), Kind::keyNotFound, "widgets.w.state"},
      {response(R"({"w":{"state":null,"actions":{}}})", "update_qr_style").c_str(), Kind::valueNotFound,
       "widgets.w.state"},
      {response(R"({"w":{"state":1,"actions":{}}})", "update_qr_style").c_str(), Kind::typeMismatch, "widgets.w.state"},
      {response(R"({"w":"qr_code_preview_no_content"})", "update_qr_style").c_str(), Kind::typeMismatch, "widgets.w"},
      // The chosen widget's own rules: the with-content core set needs all four.
      {response(R"({"w":)" + widget("qr_code_preview_with_content", R"({"core":)" + kNoContentCore + "}") + "}",
                "update_qr_style")
           .c_str(),
       Kind::keyNotFound, "widgets.w.actions.core.reveal_qr_content"},
      {response(R"({"w":{"state":"qr_code_preview_no_content"}})", "update_qr_style").c_str(), Kind::keyNotFound,
       "widgets.w.actions"},
  });
}

TEST(UpdateQRStyleWidget, WritesItsWidgetAlone) {
  auto withContent = decode<UpdateQRStyleWidget::PreviewWithContent>(
      widget("qr_code_preview_with_content", R"({"core":)" + kWithContentCore + "}"));
  // The union adds no tag or wrapper of its own, so its output equals that of the widget it holds.
  EXPECT_EQ(encode(UpdateQRStyleWidget::previewWithContent(withContent)), encode(withContent));

  // The case follows the state text on the way back, not the case written.
  UpdateQRStyleWidget::PreviewNoContent mislabelled{
      .state = "qr_code_preview_with_content", .messageId = std::nullopt, .actions = {}};
  // The value is built as the no-content form but its state says with-content. Encoding writes
  // that state as it stands, and decoding goes by it, so the form changes on the way. This
  // succeeds only because the empty actions contain no core set to check.
  auto back = decode<UpdateQRStyleWidget>(encode(UpdateQRStyleWidget::previewNoContent(mislabelled)));
  EXPECT_EQ(back.kind(), UpdateQRStyleWidget::Kind::previewWithContent);

  // Decoding the record directly skips the union's choice, so a no-content widget can hold the
  // other state together with a two-action core.
  auto noContent = decode<UpdateQRStyleWidget::PreviewNoContent>(
      widget("qr_code_preview_with_content", R"({"core":)" + kNoContentCore + "}"));
  // Here the same switch of form fails: the state selects the with-content rules, which need four
  // actions, while the text carries two. The path begins at actions because the widget is decoded
  // without a surrounding response.
  auto failure = testing::decodeFailure<UpdateQRStyleWidget>(encode(UpdateQRStyleWidget::previewNoContent(noContent)));
  EXPECT_EQ(failure.kind(), Kind::keyNotFound);
  EXPECT_EQ(failure.pathString(), "actions.core.reveal_qr_content");
}

TEST(UploadQRFileResponse, ThreeRequiredTexts) {
  expectRoundTrip<UploadQRFileResponse>(R"({"file_id":"f","public_url":"https://x","kiv_user_core_file_id":"k"})");
  // The first row leaves out only the last member, so the error shows that it is required even
  // when the other two are present.
  expectFailures<UploadQRFileResponse>({
      {R"({"file_id":"f","public_url":"https://x"})", Kind::keyNotFound, "kiv_user_core_file_id"},
      {R"({"file_id":1,"public_url":"https://x","kiv_user_core_file_id":"k"})", Kind::typeMismatch, "file_id"},
  });
}

}  // namespace
}  // namespace velk
