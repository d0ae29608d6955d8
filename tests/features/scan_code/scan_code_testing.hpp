#pragma once

// Assertions and samples shared by the scan-code tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <velk/features/scan_code/scan_code_constants.hpp>
#include <velk/features/scan_code/scan_code_query_row.hpp>

#include "support/json_testing.hpp"

namespace velk::testing {

// `call` throws ScanCodeMapperError of `kind` with `detail`, and its
// description is "ScanCodeMapperError: <case> (<detail>)".
inline void expectScanCodeError(const std::function<void()>& call, ScanCodeMapperError::Kind kind,
                                const std::string& detail) {
  using Kind = ScanCodeMapperError::Kind;
  try {
    call();
    ADD_FAILURE() << "no ScanCodeMapperError, expected: " << detail;
  } catch (const ScanCodeMapperError& e) {
    EXPECT_EQ(e.kind(), kind);
    EXPECT_EQ(e.detail(), detail);
    const char* caseName = kind == Kind::missingRequiredField ? "missingRequiredField"
                           : kind == Kind::invalidFieldType   ? "invalidFieldType"
                                                              : "unexpectedWidgetState";
    EXPECT_EQ(std::string(e.what()), "ScanCodeMapperError: " + std::string(caseName) + " (" + detail + ")");
    EXPECT_EQ(e.errorDescription(), e.what());
  }
}

// A row with the required columns and `extra` members (a JSON object's
// members without braces, each preceded by a comma).
inline ScanCodeQueryRow scanCodeRow(const std::string& state, const std::string& extra = "") {
  return decode<ScanCodeQueryRow>(
      R"({"project_id":"p","project_created_at":"t0","project_updated_at":"t1","thread_id":"t",)"
      R"("thread_created_at":"t2","thread_updated_at":"t3","message_id":"m","message_created_at":"t4",)"
      R"("message_updated_at":"t5","widget_key":"scan_code","widget_state_key":")" +
      state + "\"" + extra + "}");
}

}  // namespace velk::testing
