// Mappers on many threads at once, each thread's first call racing the
// others to build the dispatch table: every thread gets the one table and
// the answer a single thread gives.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/scan_code/scan_code_local_queries.hpp>

#include "support/sqlite_host.hpp"

namespace velk {
namespace {

// The two features have different row and binding types. Reducing an answer to an untyped address
// and a string lets one loop check both.
struct ThreadCase {
  const char* feature;
  const char* fixtures;
  const std::string& (*sql)();
  const char* messageId;
  // The dispatch's binding (its address) and the mapper's answer, encoded.
  std::function<std::pair<const void*, std::string>(const std::string& rowJson)> answer;
};

TEST(Threads, MappersRunConcurrentlyAndFirstUsesBuildOneTable) {
  // Stops the clock at 24 * 20500 = 492000 hours after its epoch, so a time read through it cannot
  // differ between calls.
  const ScopedFixedClock clock(Clock::TimePoint(std::chrono::hours(24 * 20500)));
  const ThreadCase cases[] = {
      {"QR codes", "qr", UpdateQrContentQuery::sql, "msg-content",
       [](const std::string& rowJson) {
         // Must stay a reference: a copy would have its own address, and the identity check would
         // fail.
         const SQLBinding& binding =
             getSQLQueryAndMapper(QRCodeWidgetState::qrCodePreviewWithContent, QRActionKey::updateQrContent);
         return std::pair<const void*, std::string>(&binding, encode(binding.mapper(decode<QrCodeQueryRow>(rowJson))));
       }},
      {"scan code", "scan_code", StoreScannedCodeQuery::sql, "sc-msg-result",
       [](const std::string& rowJson) {
         const ScanCodeSQLBinding& binding =
             getScanCodeSQLQueryAndMapper(ScanCodeWidgetState::codeResult, ScanCodeActionKey::storeScannedCode);
         return std::pair<const void*, std::string>(&binding,
                                                    encode(binding.mapper(decode<ScanCodeQueryRow>(rowJson))));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feature);
    testing::TestDatabase db;
    db.loadFixture(std::string(c.fixtures) + "/widget.sql");
    db.loadFixture(std::string(c.fixtures) + "/messages.sql");
    const std::string rowJson = db.queryJsonRow(c.sql(), c.messageId);

    // Sized before any thread starts. Each thread writes to its own element, so no lock is needed
    // as long as the vector does not grow.
    std::vector<std::pair<const void*, std::string>> seen(6);
    std::vector<std::thread> threads;
    for (auto& slot : seen) {
      threads.emplace_back([&] {
        for (int i = 0; i < 20; ++i) slot = c.answer(rowJson);
      });
    }
    for (auto& t : threads) t.join();
    // Must come after the joins. Called earlier, it would build the table itself and leave the
    // threads nothing to race for.
    const auto alone = c.answer(rowJson);
    for (const auto& s : seen) {
      EXPECT_EQ(s.first, alone.first);
      EXPECT_EQ(s.second, alone.second);
    }
    // Equal answers could all be equally incomplete, so the content is checked once as well.
    EXPECT_NE(alone.second.find("\"action_performed\""), std::string::npos) << alone.second;
  }
}

}  // namespace
}  // namespace velk
