// The homework helper: no dispatch table. The host picks the SQL text and
// the mapper by the action it performs; here the widget state in which the
// action's response is shown tells the two modes of select method apart.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <velk/features/homework_helper.hpp>

#include "demo_host.hpp"

namespace {

using State = velk::HomeworkHelperWidgetState;
using Key = velk::HomeworkHelperActionKey;
using Mapper = std::function<std::string(const velk::HomeworkHelperQueryRow&)>;

// One answerable combination. The state is part of the match because homeworkHelperSelectMethod
// appears twice, with homeworkHelperWithContent and with homeworkHelperResult, each with its own
// query and mapper.
struct Pair {
  State state;
  Key action;
  // Holds the accessor, not the text, so the SQL is fetched only for the pair that matched.
  const std::string& (*sql)();
  Mapper mapper;
};

// Map is a template argument, so the lambda captures nothing. Turning the response into JSON here
// lets mappers with different response types share the one Mapper type.
template <auto Map>
Mapper encoded() {
  return [](const velk::HomeworkHelperQueryRow& row) { return demo::respond(Map(row)); };
}

const std::vector<Pair>& pairs() {
  // Built on the first call and kept until the program ends, so the references handed out stay
  // valid. Registration does not touch it.
  static const std::vector<Pair> all{
      {State::homeworkHelperNoContent, Key::homeworkHelperInitiate, &velk::HomeworkHelperInitiateQuery::sql,
       encoded<velk::mapToHomeworkHelperInitiateResponse>()},
      {State::homeworkHelperNoContent, Key::homeworkHelperNewProblem, &velk::HomeworkHelperNewProblemQuery::sql,
       encoded<velk::mapToHomeworkHelperNewProblemResponse>()},
      {State::homeworkHelperWithContent, Key::homeworkHelperUploadImage, &velk::HomeworkHelperUploadImageQuery::sql,
       encoded<velk::mapToHomeworkHelperUploadImageResponse>()},
      {State::homeworkHelperWithContent, Key::homeworkHelperSelectMethod,
       &velk::HomeworkHelperSelectMethodQuery::withContentSQL,
       encoded<velk::mapToHomeworkHelperSelectMethodWithContentResponse>()},
      {State::homeworkHelperWithContent, Key::homeworkHelperSelectStyle, &velk::HomeworkHelperSelectStyleQuery::sql,
       encoded<velk::mapToHomeworkHelperSelectStyleResponse>()},
      {State::homeworkHelperWithContent, Key::homeworkHelperSelectSubject, &velk::HomeworkHelperSelectSubjectQuery::sql,
       encoded<velk::mapToHomeworkHelperSelectSubjectResponse>()},
      {State::homeworkHelperResult, Key::homeworkHelperSelectMethod, &velk::HomeworkHelperSelectMethodQuery::resultSQL,
       encoded<velk::mapToHomeworkHelperSelectMethodResultResponse>()},
      {State::homeworkHelperResult, Key::homeworkHelperSolve, &velk::HomeworkHelperSolveQuery::sql,
       encoded<velk::mapToHomeworkHelperSolveResponse>()},
      {State::homeworkHelperResultSteps, Key::homeworkHelperGetSteps, &velk::HomeworkHelperGetStepsQuery::sql,
       encoded<velk::mapToHomeworkHelperGetStepsResponse>()},
      {State::homeworkHelperResultSteps, Key::homeworkHelperExplainStep, &velk::HomeworkHelperExplainStepQuery::sql,
       encoded<velk::mapToHomeworkHelperExplainStepResponse>()},
  };
  return all;
}

std::string answerHomeworkHelper(demo::Database& db, const std::vector<std::string>& args) {
  // Keeps the reads of args[0] to args[2] below in range.
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<State>(args[0]);
  const auto action = velk::fromRawValue<Key>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");
  for (const Pair& pair : pairs()) {
    // Both parts must match: homeworkHelperSelectMethod with homeworkHelperResult passes over the
    // homeworkHelperWithContent entry and goes on to the one using resultSQL.
    if (pair.state != *state || pair.action != *action) continue;
    // singleRow throws unless there is exactly one row, so the mapper is not called for a missing
    // or ambiguous message.
    const auto row = velk::decode<velk::HomeworkHelperQueryRow>(db.singleRow(pair.sql(), args[2]));
    return pair.mapper(row);
  }
  // Reached when both names are known but not paired, such as homeworkHelperNoContent with
  // homeworkHelperSolve.
  throw std::invalid_argument("no local answer for " + args[1] + " shown in " + args[0]);
}

// The initializer runs registerRoad as the program loads. The feature name also picks the data
// file, homework_helper.sql, so the two must be renamed together.
const bool registered = demo::registerRoad({
    .feature = "homework_helper",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"homework_helper_result_steps", "homework_helper_explain_step", "message-2"},
    .answer = answerHomeworkHelper,
});

}  // namespace
