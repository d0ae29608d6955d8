// Every feature's widget actions over one list of flat rows: the list is
// indexed once however many actions the row offers, and the builders' work
// grows with the rows, links and nodes they build, no faster. Rows written
// with integral doubles ("field_order": 1.0 before "depth") are read with a
// walk over each text at most once.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include <velk/features/ai_writer/ai_writer_widget_actions.hpp>
#include <velk/features/homework_helper/homework_helper_widget_actions.hpp>
#include <velk/features/link_shortener/link_shortener_widget_actions.hpp>
#include <velk/features/prompt_bar/prompt_bar_widget_actions.hpp>
#include <velk/features/qr/qr_widget_actions.hpp>
#include <velk/features/qr_analytics/qr_analytics_widget_actions.hpp>
#include <velk/features/scan_code/scan_code_widget_actions.hpp>
#include <velk/features/speech_compose/speech_compose_widget_actions.hpp>
#include <velk/features/transcribe/transcribe_widget_actions.hpp>

namespace velk {
namespace {

// Builds a feature's widget actions from a row holding the two columns.
using Build = std::function<void(const std::string& paramTreeJson, const std::string& widgetActionsJson)>;

template <class Row, class F>
Build builder(F build) {
  return [build](const std::string& tree, const std::string& actions) {
    Row row{};
    row.paramTreeJson = tree;
    row.widgetActionsJson = actions;
    build(row);
  };
}

// `n` top-level rows, each with one child, and `n` actions, each linked to
// one top-level row.
struct Offer {
  std::string tree = "[";
  std::string actions = "[";
  explicit Offer(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::string id = std::to_string(i);
      tree += R"({"id":"p)" + id + R"(","key":"k)" + id + R"(","type":"text","field_order":1.0,"depth":1.0},)";
      tree += R"({"id":"c)" + id + R"(","key":"v","type":"text","parent_id":"p)" + id +
              R"(","field_order":2e0,"depth":2.0},)";
      actions += R"({"action_key":"a)" + id +
                 R"(","action_type":"CORE","feature_key":"f","feature_action_id":"x",)"
                 R"("param_links":[{"parameter_id":"p)" +
                 id + R"(","is_required":true}]},)";
    }
    tree.back() = ']';
    actions.back() = ']';
  }
};

struct Work {
  detail::ParameterTreeWork tree;
  std::size_t walked;
  std::size_t textBytes;
};

Work workOf(const Build& build, std::size_t n) {
  const Offer offer(n);
  const auto treeBefore = detail::parameterTreeWork();
  const std::size_t walkedBefore = detail::numberLiteralBytesWalked();
  build(offer.tree, offer.actions);
  const auto treeAfter = detail::parameterTreeWork();
  return {{treeAfter.rows - treeBefore.rows, treeAfter.links - treeBefore.links, treeAfter.nodes - treeBefore.nodes,
           treeAfter.visits - treeBefore.visits},
          detail::numberLiteralBytesWalked() - walkedBefore,
          offer.tree.size() + offer.actions.size()};
}

TEST(WidgetActionsCost, OneIndexPerListAndWorkInProportion) {
  const struct {
    const char* name;
    Build build;
  } cases[] = {
      {"QR", builder<QrCodeQueryRow>([](const auto& row) { (void)buildWidgetActionsFromRow(row); })},
      {"scan code", builder<ScanCodeQueryRow>([](const auto& row) { (void)buildScanCodeWidgetActionsFromRow(row); })},
      {"QR analytics", builder<AnalyticsQueryRow>(
                           [](const auto& row) { (void)buildAnalyticsWidgetActionsFromRow(row, std::nullopt); })},
      {"link shortener",
       builder<LinkShortenerQueryRow>([](const auto& row) { (void)buildLinkShortenerWidgetActionsFromRow(row); })},
      {"homework helper",
       builder<HomeworkHelperQueryRow>([](const auto& row) { (void)buildHomeworkHelperWidgetActionsFromRow(row); })},
      {"transcribe",
       builder<TranscribeQueryRow>([](const auto& row) { (void)buildTranscribeWidgetActionsFromRow(row); })},
      {"AI writer", builder<AiWriterQueryRow>([](const auto& row) { (void)buildAiWriterWidgetActionsFromRow(row); })},
      {"speech compose",
       builder<SpeechComposeQueryRow>([](const auto& row) { (void)buildSpeechComposeWidgetActionsFromRow(row); })},
      {"prompt bar",
       builder<PromptBarQueryRow>([](const auto& row) { (void)buildPromptBarWidgetActionsFromRow(row); })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t n : {250u, 1000u}) {
      SCOPED_TRACE(n);
      const Work w = workOf(c.build, n);
      EXPECT_EQ(w.tree.rows, 2 * n);  // the list, once
      EXPECT_EQ(w.tree.links, n);
      EXPECT_EQ(w.tree.nodes, 2 * n);
      EXPECT_LE(w.tree.visits, 2 * (w.tree.links + w.tree.nodes));
      // The numbers are found in one walk over each text.
      EXPECT_GT(w.walked, 0u);
      EXPECT_LE(w.walked, w.textBytes);
    }
  }
}

}  // namespace
}  // namespace velk
