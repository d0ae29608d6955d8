/*
 * Checks the bodies of the module listing and of the two thread listings, both the successful
 * pages and the error answers, by decoding literal JSON and comparing the encoded result as exact
 * text. The module listing has plain tests of its own. The open and search thread listings have
 * the same shape, so their tests are written once against a bundle of types and run for each of
 * the two. A page and an error body share no required key, so decoding one as the other must fail
 * instead of giving an empty value.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include <velk/sync/modules.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectDecodeError;

// The twins keep their own names; the fixtures namespaces hold nothing.
static_assert(!std::is_same_v<OpenThreadItem, SearchThreadItem>);
static_assert(!std::is_same_v<OpenThreadsResponse, SearchThreadsResponse>);
static_assert(!std::is_same_v<OpenThreadsErrorResponse, SearchThreadsErrorResponse>);
static_assert(!std::is_same_v<OpenThreadsFixtures, SearchThreadsFixtures>);
// Being empty and having no default constructor, these types can only serve as a named scope;
// value-initialising one does not compile.
static_assert(std::is_empty_v<GetModulesFixtures> && !std::is_default_constructible_v<GetModulesFixtures>);
static_assert(std::is_empty_v<OpenThreadsFixtures> && !std::is_default_constructible_v<OpenThreadsFixtures>);
static_assert(std::is_empty_v<SearchThreadsFixtures> && !std::is_default_constructible_v<SearchThreadsFixtures>);

// Covers order, empty lists and the required keys of a listing.
TEST(ModuleListing, Bodies) {
  auto listing =
      decode<GetModulesResponse>(R"({"modules":[{"id":"m1","display_name":"One"},{"id":"m2","display_name":""}]})");
  // An empty display name is a value like any other and is kept, both when read and when written.
  EXPECT_EQ(listing, (GetModulesResponse{{{"m1", "One"}, {"m2", ""}}}));
  EXPECT_EQ(encode(listing), R"({"modules":[{"id":"m1","display_name":"One"},{"id":"m2","display_name":""}]})");
  // An empty list equals a default-built response and is still written as a key, so "modules" is
  // never left out, and leaving it out on input is an error.
  EXPECT_EQ(decode<GetModulesResponse>(R"({"modules":[]})"), GetModulesResponse{});
  EXPECT_EQ(encode(GetModulesResponse{}), R"({"modules":[]})");

  using K = DecodingError::Kind;
  expectDecodeError<GetModulesResponse>("{}", K::keyNotFound, "modules");
  expectDecodeError<GetModulesResponse>(R"({"modules":{}})", K::typeMismatch, "modules");
  // The key must be display_name; the camel-case spelling counts as unknown, so the required key
  // is reported missing in element 0.
  expectDecodeError<GetModulesResponse>(R"({"modules":[{"id":"m","displayName":"x"}]})", K::keyNotFound,
                                        "modules[0].display_name");
  // An error body read as a listing fails on "modules". A caller that mixes them up gets an
  // exception and not a listing without entries.
  expectDecodeError<GetModulesResponse>(R"({"success":false,"error":{"code":"BAD_REQUEST","message":"m"}})",
                                        K::keyNotFound, "modules");
}

TEST(ModuleListing, ErrorBody) {
  // The caller hands over only the code and message; make sets success to false.
  auto body = GetModulesErrorResponse::make({GetModulesErrorCode::unauthorized, "no token"});
  EXPECT_FALSE(body.success);
  EXPECT_EQ(encode(body), R"({"success":false,"error":{"code":"UNAUTHORIZED","message":"no token"}})");

  // Decoding keeps the flag as sent, even when true contradicts the presence of an error. Only
  // make forces false.
  auto kept = decode<GetModulesErrorResponse>(R"({"success":true,"error":{"code":"INTERNAL_ERROR","message":""}})");
  EXPECT_TRUE(kept.success);
  EXPECT_EQ(kept.error.code, GetModulesErrorCode::internalError);

  using K = DecodingError::Kind;
  // The first two codes exist for the thread listings but not for this one, and the others differ
  // in case alone. All are strings, so the type is right and the value is what fails:
  // dataCorrupted at error.code.
  for (const char* code : {"NOT_FOUND", "VALIDATION_ERROR", "unauthorized", "Unauthorized"}) {
    SCOPED_TRACE(code);
    expectDecodeError<GetModulesErrorResponse>(
        std::string(R"({"success":false,"error":{"code":")") + code + R"(","message":"m"}})", K::dataCorrupted,
        "error.code");
  }
  expectDecodeError<GetModulesErrorResponse>(R"({"error":{"code":"BAD_REQUEST","message":"m"}})", K::keyNotFound,
                                             "success");
  // Both success and error are missing here; success is looked up first and is therefore the one
  // named.
  expectDecodeError<GetModulesErrorResponse>(R"({"modules":[]})", K::keyNotFound, "success");
  expectDecodeError<GetModulesErrorResponse>(R"({"success":false,"error":{"code":"BAD_REQUEST"}})", K::keyNotFound,
                                             "error.message");
}

TEST(ModuleListing, ErrorCodes) {
  // The comparison covers order and number, so a code that is added, dropped or moved must be
  // changed here as well.
  EXPECT_EQ(allCases<GetModulesErrorCode>(),
            (std::array{GetModulesErrorCode::unauthorized, GetModulesErrorCode::badRequest,
                        GetModulesErrorCode::internalError}));
  EXPECT_EQ(rawValue(GetModulesErrorCode::badRequest), "BAD_REQUEST");
  // An unknown raw value yields an empty result here, where decoding the same text throws.
  EXPECT_FALSE(fromRawValue<GetModulesErrorCode>("NOT_FOUND"));
  // The hash of a code is that of its raw string, not of its position in the enum.
  EXPECT_EQ(std::hash<GetModulesErrorCode>{}(GetModulesErrorCode::internalError),
            std::hash<std::string_view>{}("INTERNAL_ERROR"));
}

// The thread listings are twins: every behaviour is checked on both names.
template <class Page, class Item, class ErrorResponse, class Code>
struct Listing {
  using PageT = Page;
  using ItemT = Item;
  using ErrorResponseT = ErrorResponse;
  using CodeT = Code;
};
using OpenListing = Listing<OpenThreadsResponse, OpenThreadItem, OpenThreadsErrorResponse, OpenThreadsErrorCode>;
using SearchListing =
    Listing<SearchThreadsResponse, SearchThreadItem, SearchThreadsErrorResponse, SearchThreadsErrorCode>;

// An empty fixture: the tests take everything from TypeParam, which is one of the Listing bundles.
template <class L>
class ThreadListing : public ::testing::Test {};
using Listings = ::testing::Types<OpenListing, SearchListing>;
// Registers the bundles, so each TYPED_TEST below is instantiated once for the open and once for
// the search types. A third listing would need only a new bundle in Listings.
TYPED_TEST_SUITE(ThreadListing, Listings);

TYPED_TEST(ThreadListing, ItemOptionalsAreLeftOut) {
  using Item = typename TypeParam::ItemT;
  // A missing key and an explicit null have to give the same item, and both are written back
  // without the key. An encoded item therefore no longer shows which of the two was received.
  for (const char* json : {R"({"id":"t"})", R"({"id":"t","name":null,"image_id":null})"}) {
    SCOPED_TRACE(json);
    auto item = decode<Item>(json);
    EXPECT_EQ(item, (Item{"t", std::nullopt, std::nullopt}));
    EXPECT_EQ(encode(item), R"({"id":"t"})");
  }
  EXPECT_EQ(encode(Item{"t", "n", "i"}), R"({"id":"t","name":"n","image_id":"i"})");
  expectDecodeError<Item>(R"({"name":"n"})", DecodingError::Kind::keyNotFound, "id");
  expectDecodeError<Item>(R"({"id":"t","image_id":5})", DecodingError::Kind::typeMismatch, "image_id");
}

// Paging numbers are passed on without a range check: a negative offset is kept as it is, and
// has_more may be true without a next offset.
TYPED_TEST(ThreadListing, PagingValuesAsReceived) {
  using Page = typename TypeParam::PageT;
  for (const char* json : {R"({"threads":[],"offset":-5,"has_more":true})",
                           R"({"threads":[],"offset":-5,"next_offset":null,"has_more":true})"}) {
    SCOPED_TRACE(json);
    auto page = decode<Page>(json);
    EXPECT_EQ(page.offset, -5);
    EXPECT_FALSE(page.nextOffset);
    EXPECT_TRUE(page.hasMore);
    EXPECT_EQ(encode(page), R"({"threads":[],"offset":-5,"has_more":true})");
  }
  // The offset is the largest signed 64-bit integer, which must survive without rounding through a
  // double. The next offset is 0, which must be told apart from an absent one.
  const char* full = R"({"threads":[{"id":"a","name":"A"},{"id":"b"}],"offset":9223372036854775807,)"
                     R"("next_offset":0,"has_more":false})";
  auto page = decode<Page>(full);
  EXPECT_EQ(page.threads.size(), 2u);
  EXPECT_EQ(page.nextOffset, 0);
  EXPECT_EQ(encode(page), full);

  using K = DecodingError::Kind;
  struct Case {
    const char* json;
    K kind;
    const char* path;
  };
  // The integer cases fail in two ways. A string such as "0" is a typeMismatch, while 1.5 is a
  // number that no integer can hold and gives dataCorrupted. So does 9223372036854775808, one
  // above the 64-bit maximum accepted earlier, even though next_offset is optional: only null or a
  // missing key reads as absent.
  const Case cases[] = {
      {R"({"offset":0,"has_more":false})", K::keyNotFound, "threads"},
      {R"({"threads":[],"has_more":false})", K::keyNotFound, "offset"},
      {R"({"threads":[],"offset":0})", K::keyNotFound, "has_more"},
      {R"({"threads":[],"offset":"0","has_more":false})", K::typeMismatch, "offset"},
      {R"({"threads":[],"offset":1.5,"has_more":false})", K::dataCorrupted, "offset"},
      {R"({"threads":[],"offset":0,"next_offset":9223372036854775808,"has_more":false})", K::dataCorrupted,
       "next_offset"},
      {R"({"threads":[],"offset":0,"has_more":"true"})", K::typeMismatch, "has_more"},
      {R"({"threads":{},"offset":0,"has_more":false})", K::typeMismatch, "threads"},
      {R"({"threads":[{"id":"a"},{"name":"b"}],"offset":0,"has_more":false})", K::keyNotFound, "threads[1].id"},
      {R"({"success":false,"error":{"code":"NOT_FOUND","message":"m"}})", K::keyNotFound, "threads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    expectDecodeError<Page>(c.json, c.kind, c.path);
  }
}

TYPED_TEST(ThreadListing, EqualityKeepsOrderAndAbsence) {
  using Page = typename TypeParam::PageT;
  using Item = typename TypeParam::ItemT;
  // The two pages hold equal items and differ in their order alone.
  Page ab{{Item{"a", {}, {}}, Item{"b", {}, {}}}, 0, std::nullopt, false};
  Page ba{{Item{"b", {}, {}}, Item{"a", {}, {}}}, 0, std::nullopt, false};
  EXPECT_NE(ab, ba);
  // Offset 0 and no offset are different pages, so a comparison may not treat an empty optional as
  // zero.
  Page zero = ab;
  zero.nextOffset = 0;
  EXPECT_NE(ab, zero);
  EXPECT_EQ(ab, decode<Page>(encode(ab)));
}

TYPED_TEST(ThreadListing, ErrorBody) {
  using ErrorResponse = typename TypeParam::ErrorResponseT;
  using Code = typename TypeParam::CodeT;
  auto built = ErrorResponse::make({Code::unauthorized, "m"});
  EXPECT_EQ(encode(built), R"({"success":false,"error":{"code":"UNAUTHORIZED","message":"m"}})");

  auto notFound = decode<ErrorResponse>(R"({"success":true,"error":{"code":"NOT_FOUND","message":"gone"}})");
  EXPECT_TRUE(notFound.success);
  EXPECT_EQ(notFound.error.code, Code::notFound);
  // The error part is copied over unchanged, so the two bodies differ only in success: true as
  // decoded, false as set by make.
  EXPECT_NE(notFound, ErrorResponse::make(notFound.error));

  // This order must match the spellings in raws, because the loop below pairs the two lists by
  // index.
  EXPECT_EQ(allCases<Code>(), (std::array{Code::unauthorized, Code::badRequest, Code::notFound, Code::validationError,
                                          Code::internalError}));
  const char* raws[] = {"UNAUTHORIZED", "BAD_REQUEST", "NOT_FOUND", "VALIDATION_ERROR", "INTERNAL_ERROR"};
  // The bound is the length of both lists. When a code is added, the array above, raws and this
  // number have to grow together, or the new code goes unchecked.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(rawValue(allCases<Code>()[i]), raws[i]);
    EXPECT_EQ(decode<Code>(std::string("\"") + raws[i] + "\""), allCases<Code>()[i]);
    EXPECT_EQ(std::hash<Code>{}(allCases<Code>()[i]), std::hash<std::string_view>{}(raws[i]));
  }

  using K = DecodingError::Kind;
  expectDecodeError<ErrorResponse>(R"({"success":false,"error":{"code":"unauthorized","message":"m"}})",
                                   K::dataCorrupted, "error.code");
  expectDecodeError<ErrorResponse>(R"({"error":{"code":"BAD_REQUEST","message":"m"}})", K::keyNotFound, "success");
  // A valid page read as an error body fails on its first required key.
  expectDecodeError<ErrorResponse>(R"({"threads":[],"offset":0,"has_more":false})", K::keyNotFound, "success");
  expectDecodeError<ErrorResponse>(R"({"success":"false","error":{"code":"BAD_REQUEST","message":"m"}})",
                                   K::typeMismatch, "success");
}

}  // namespace
}  // namespace velk
