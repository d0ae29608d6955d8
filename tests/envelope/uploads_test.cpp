/*
 * Pins the JSON form of the upload types and the table of upload limits per feature. Most checks
 * compare encoded text byte for byte, so key order and left-out keys count as much as values.
 * Failure cases go through a shared table helper that pairs each bad input with the expected error
 * kind and the path of the key at fault. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <velk/envelope/uploads.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::decoding;
using Kind = DecodingError::Kind;

// Asserts guard the steps after them: the iterator is dereferenced only once the entry is known to
// exist. The byte limit is 25 * 1024 * 1024 = 26214400, and the address comparison shows that both
// calls return the same table.
TEST(FileUploadLimits, OnlyTheAiWriterHasLimits) {
  const auto& limits = FILE_UPLOAD_LIMITS_BY_FEATURE();
  EXPECT_EQ(&limits, &FILE_UPLOAD_LIMITS_BY_FEATURE());
  ASSERT_EQ(limits.size(), 1u);
  auto it = limits.find(AllFeatureKey{"ai_writer"});
  ASSERT_NE(it, limits.end());
  EXPECT_EQ(it->second.maxBytes, 26214400);
  ASSERT_EQ(it->second.allowedMimeTypes.size(), 11u);
  EXPECT_EQ(it->second.allowedMimeTypes.front(), FileUploadMimeType::pdf);
  EXPECT_EQ(it->second.allowedMimeTypes.back(), FileUploadMimeType::xlsx);
  const auto all = allCases<FileUploadMimeType>();
  // Compares element by element, so the allowed types must follow the order of allCases, not just
  // hold the same set.
  EXPECT_TRUE(std::equal(all.begin(), all.end(), it->second.allowedMimeTypes.begin()));
  EXPECT_FALSE(limits.contains(AllFeatureKey::writerKeyboard));
  EXPECT_FALSE(limits.contains(AllFeatureKey{"AI_WRITER"}));
}

TEST(FileUploadMimeType, RawValuesAreExact) {
  EXPECT_EQ(decode<FileUploadMimeType>(R"("text/html")"), FileUploadMimeType::html);
  EXPECT_EQ(encode(FileUploadMimeType::xlsx), R"("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")");
  EXPECT_EQ(fromRawValue<FileUploadMimeType>("image/jpeg"), FileUploadMimeType::jpeg);
  EXPECT_EQ(fromRawValue<FileUploadMimeType>("image/jpg"), std::nullopt);
  EXPECT_EQ(fromRawValue<FileUploadMimeType>("IMAGE/PNG"), std::nullopt);
  // The round trip covers each case that allCases lists, including those not spelled out above.
  for (auto type : allCases<FileUploadMimeType>()) {
    EXPECT_EQ(decode<FileUploadMimeType>(encode(type)), type);
  }
  testing::expectFailures({
      {"capital letters", decoding<FileUploadMimeType>(R"("IMAGE/PNG")"), Kind::dataCorrupted, ""},
      {"jpg for jpeg", decoding<FileUploadMimeType>(R"("image/jpg")"), Kind::dataCorrupted, ""},
      {"not a string", decoding<FileUploadMimeType>("5"), Kind::typeMismatch, ""},
  });
}

TEST(Uploads, PresenceAndKeyOrder) {
  // An absent thumbnail and an explicit null both decode to no value, and encoding then leaves the
  // key out instead of writing null.
  auto noThumb = decode<FileUploadResponse>(R"({"file_id":"f"})");
  EXPECT_FALSE(noThumb.thumbnailFileId);
  EXPECT_EQ(encode(noThumb), R"({"file_id":"f"})");
  EXPECT_FALSE(decode<FileUploadResponse>(R"({"file_id":"f","thumbnail_file_id":null})").thumbnailFileId);
  EXPECT_EQ(encode(FileUploadResponse{"f", "t"}), R"({"file_id":"f","thumbnail_file_id":"t"})");

  EXPECT_EQ(encode(UploadResponse{"f", "/p", 12, "image/png"}),
            R"({"file_id":"f","path":"/p","size":12,"content_type":"image/png"})");
  EXPECT_EQ(encode(UploadRequest{"image/png", "data", std::nullopt}), R"({"mime_type":"image/png","file":"data"})");
  // The input has its keys in another order than the encoder writes, since decoding finds them by
  // name.
  EXPECT_EQ(decode<UploadRequest>(R"({"file":"data","mime_type":"m","original_filename":"a.png"})"),
            (UploadRequest{"m", "data", "a.png"}));
  EXPECT_NE((UploadRequest{"m", "data", "a.png"}), (UploadRequest{"m", "data", std::nullopt}));

  EXPECT_EQ(encode(FileUploadErrorResponse{"400", "bad", "E1"}), R"({"status":"400","message":"bad","code":"E1"})");
  // Unlike the MIME type, a feature key accepts a string that names no known feature.
  EXPECT_EQ(decode<FileUploadRequestFields>(R"({"feature_key":"anything"})").featureKey, AllFeatureKey{"anything"});
  EXPECT_EQ(encode(FileUploadRequestFields{AllFeatureKey::aiWriter}), R"({"feature_key":"ai_writer"})");

  // A missing required key, a null one and one of the wrong type give three different kinds.
  // Numbers and strings are not converted into each other, so "1" is no size and 400 is no status.
  testing::expectFailures({
      {"status as a number", decoding<FileUploadErrorResponse>(R"({"status":400,"message":"m","code":"c"})"),
       Kind::typeMismatch, "status"},
      {"size missing", decoding<UploadResponse>(R"({"file_id":"f","path":"p","content_type":"c"})"), Kind::keyNotFound,
       "size"},
      {"size as a string", decoding<UploadResponse>(R"({"file_id":"f","path":"p","size":"1","content_type":"c"})"),
       Kind::typeMismatch, "size"},
      {"file id null", decoding<FileUploadResponse>(R"({"file_id":null})"), Kind::valueNotFound, "file_id"},
      {"feature key not a string", decoding<FileUploadRequestFields>(R"({"feature_key":1})"), Kind::typeMismatch,
       "feature_key"},
  });
}

}  // namespace
}  // namespace velk
