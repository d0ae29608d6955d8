/*
 * Checks how the knowledge-file records turn into JSON and back, by comparing exact texts and
 * decoded records. The request, a single file and the list response each have a test, and the last
 * one also feeds malformed JSON to the decoder. Absent values are the recurring point: the request
 * drops the key, while a file writes null.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/prompt_bar/prompt_bar_knowledge_files.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

TEST(KnowledgeFiles, RequestLeavesAbsentBoundsOut) {
  EXPECT_EQ(encode(KnowledgeFilesRequest{}), "{}");
  EXPECT_EQ(decode<KnowledgeFilesRequest>("{}"), KnowledgeFilesRequest{});
  // One bound may stand alone: an absent from gives no key at all, neither null nor an empty
  // string.
  EXPECT_EQ(encode(KnowledgeFilesRequest{.from = std::nullopt, .to = "2026-01-31"}), R"({"to":"2026-01-31"})");
  expectRoundTrip<KnowledgeFilesRequest>(R"({"from":"a","to":"b"})");
}

TEST(KnowledgeFiles, FileWritesAbsentTypeAndSizeAsNull) {
  const KnowledgeFile file{.fileId = "f1",
                           .filename = "a.pdf",
                           .mimeType = std::nullopt,
                           .size = std::nullopt,
                           .createdAt = "c",
                           .updatedAt = "u"};
  const char* written =
      R"({"file_id":"f1","filename":"a.pdf","mime_type":null,"size":null,"created_at":"c","updated_at":"u"})";
  EXPECT_EQ(encode(file), written);
  EXPECT_EQ(decode<KnowledgeFile>(written), file);
  // A missing key and an explicit null decode to the same record, so JSON without mime_type and
  // size is accepted although encoding writes both.
  EXPECT_EQ(decode<KnowledgeFile>(R"({"file_id":"f1","filename":"a.pdf","created_at":"c","updated_at":"u"})"), file);

  const auto zero = decode<KnowledgeFile>(
      R"({"file_id":"f1","filename":"a.pdf","mime_type":"","size":0,"created_at":"c","updated_at":"u"})");
  EXPECT_EQ(zero.size, 0);
  EXPECT_NE(zero, file);
  // The record above differs from file in two members, since its mime_type is an empty string too.
  // Changing size alone shows that 0 is not equal to an absent size.
  KnowledgeFile sized = file;
  sized.size = 0;
  EXPECT_NE(sized, file);
}

TEST(KnowledgeFiles, ResponseKeepsFileOrder) {
  const std::string a = R"({"file_id":"a","filename":"a","mime_type":"text/plain","size":12,"created_at":"c",)"
                        R"("updated_at":"u"})";
  const std::string b = R"({"file_id":"b","filename":"b","mime_type":null,"size":null,"created_at":"c",)"
                        R"("updated_at":"u"})";
  // The files array is left open here, so whoever appends files must close it with ]}.
  const std::string head = R"({"time_range":{"from":"f","to":"t"},"has_more":true,"files":[)";
  expectRoundTrip<KnowledgeFilesResponse>(head + a + "," + b + "]}");
  EXPECT_NE(decode<KnowledgeFilesResponse>(head + a + "," + b + "]}"),
            decode<KnowledgeFilesResponse>(head + b + "," + a + "]}"));
  const auto empty =
      decode<KnowledgeFilesResponse>(R"({"time_range":{"from":"f","to":"t"},"has_more":false,"files":[]})");
  EXPECT_TRUE(empty.files.empty());
  EXPECT_FALSE(empty.hasMore);

  // Each row gives a label, the decoding to try, the error kind and the path of the failing key,
  // with a list index where needed, as in files[0].size. A size of 12.5 is a number that does not
  // fit the field, hence dataCorrupted, while the text "12" has the wrong JSON type, hence
  // typeMismatch.
  expectFailures({
      {"no files",
       testing::decoding<KnowledgeFilesResponse>(R"({"time_range":{"from":"f","to":"t"},"has_more":false})"),
       Kind::keyNotFound, "files"},
      {"a fractional size",
       testing::decoding<KnowledgeFilesResponse>(head + R"({"file_id":"a","filename":"a","size":12.5,)"
                                                        R"("created_at":"c","updated_at":"u"}]})"),
       Kind::dataCorrupted, "files[0].size"},
      {"a size that is text",
       testing::decoding<KnowledgeFile>(R"({"file_id":"a","filename":"a","size":"12",)"
                                        R"("created_at":"c","updated_at":"u"})"),
       Kind::typeMismatch, "size"},
      {"a file without its update time",
       testing::decoding<KnowledgeFile>(R"({"file_id":"a","filename":"a","created_at":"c"})"), Kind::keyNotFound,
       "updated_at"},
      {"has_more as a number",
       testing::decoding<KnowledgeFilesResponse>(R"({"time_range":{"from":"f","to":"t"},"has_more":1,"files":[]})"),
       Kind::typeMismatch, "has_more"},
      {"a range without its upper bound",
       testing::decoding<KnowledgeFilesResponse>(R"({"time_range":{"from":"f"},"has_more":true,"files":[]})"),
       Kind::keyNotFound, "time_range.to"},
      {"files that are not a list",
       testing::decoding<KnowledgeFilesResponse>(R"({"time_range":{"from":"f","to":"t"},"has_more":true,"files":{}})"),
       Kind::typeMismatch, "files"},
  });
}

}  // namespace
}  // namespace velk
