#include <velk/core/result_row.hpp>

#include <cmath>

namespace velk {

namespace {

std::string named(std::string_view what, std::string_view column) {
  std::string message(what);
  message.append(": ").append(column);
  return message;
}

// The column's name and value written as one member, or nothing at all when
// either cannot be written, so that a refused column leaves the row as it
// was. An EncodingError that is the environment's (no simdjson kernel runs
// on the processor) is no fault of the column: it passes as it is.
template <class Write>
void appendMember(std::string& json, bool& empty, std::string_view column, std::string_view refusal, Write&& write) {
  std::string member;
  Encoder e(member);
  e.beginObject();
  try {
    e.key(column);
  } catch (const EncodingError& error) {
    if (detail::isEnvironmentFailure(error)) throw;
    throw ResultRowError("column name is not valid UTF-8");
  }
  try {
    write(e);
  } catch (const EncodingError& error) {
    if (detail::isEnvironmentFailure(error)) throw;
    throw ResultRowError(named(refusal, column));
  }
  e.endObject();
  // Drop the enclosing braces: the member joins the row's own object.
  if (!empty) json.push_back(',');
  json.append(member, 1, member.size() - 2);
  empty = false;
}

}  // namespace

ResultRow& ResultRow::text(std::string_view column, std::string_view value) {
  appendMember(json_, empty_, column, "TEXT column is not valid UTF-8", [&](Encoder& e) { e.string(value); });
  return *this;
}

ResultRow& ResultRow::integer(std::string_view column, std::int64_t value) {
  appendMember(json_, empty_, column, "INTEGER column", [&](Encoder& e) { e.integer(value); });
  return *this;
}

ResultRow& ResultRow::real(std::string_view column, double value) {
  if (!std::isfinite(value)) throw ResultRowError(named("REAL column is not finite", column));
  appendMember(json_, empty_, column, "REAL column is not finite", [&](Encoder& e) { e.number(value); });
  return *this;
}

ResultRow& ResultRow::null(std::string_view column) {
  appendMember(json_, empty_, column, "NULL column", [](Encoder& e) { e.null(); });
  return *this;
}

void ResultRow::blob(std::string_view column) { throw ResultRowError(named("BLOB column has no JSON form", column)); }

}  // namespace velk
