// The link shortener's local road: arbitrary row objects through the row
// record and the initiate mapper, directly and through the dispatch's
// binding.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/link_shortener/link_shortener_local_queries.hpp>

namespace {

bool checkLinkShortenerRoad(std::string_view input) {
  using namespace velk;
  const auto& binding = getLinkShortenerSQLQueryAndMapper(LinkShortenerWidgetState::linkShortenerNoContent,
                                                          LinkShortenerActionKey::linkShortenerInitiate);
  return fuzz::checkRoad<LinkShortenerQueryRow, LinkShortenerMapperError>(input, mapToLinkShortenerInitiateResponse,
                                                                          binding.mapper);
}

}  // namespace

VELK_FUZZ_TARGET(checkLinkShortenerRoad)
