// Calls made while the process exits: from the destructor of a static object
// and from an atexit handler, both made before anything of the library (its
// first call, and any code of its own at load), and from a thread that is
// still calling while the process leaves main. The library destroys nothing
// at exit, so each call must give the answer it gave in main.
//
// Each place runs in a child forked from the test program, whose own process
// makes no library call. The child's standard output and error go to a pipe:
// once the calls' first round in main is done, it writes "calling <name> from
// <place>" before each call, a line that names the call after each wrong
// answer, and at the end of the place a line saying every call answered. So
// a crash is seen with its signal and the runtime's message after the name of
// the call that ended it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/core/json.hpp>
#include <velk/core/result_row.hpp>
#include <velk/core/text.hpp>
#include <velk/core/uuid.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/qr/qr_options.hpp>

#include "support/sqlite_host.hpp"

namespace velk {
namespace {

// One call of the table, which keeps the answer of its first run (in main)
// and tells whether a later run gave the same.
struct Call {
  const char* name;
  std::function<bool()> answersAsInMain;
};

template <class Run>
Call call(const char* name, Run run) {
  using Answer = decltype(run());
  // Never destroyed, as everything the calls at exit read: the kept answers
  // and the table itself are made with new and stay reachable.
  auto* kept = new std::optional<Answer>();
  return {name, [run, kept] {
            Answer answer = run();
            if (!*kept) {
              kept->emplace(std::move(answer));
              return true;
            }
            return answer == **kept;
          }};
}

AnyCodableValue str(std::string s) { return AnyCodableValue::string(std::move(s)); }

// A content option with children two levels deep.
ContentTypeOption option(std::string key, std::vector<ContentTypeOption> children) {
  ContentTypeOption o;
  o.key = std::move(key);
  o.type = "select";
  o.displayName = "Kind \u00e9";
  if (!children.empty()) o.values = NestedList<ContentTypeOption>(std::move(children));
  return o;
}

// Every kind of entry point. Each text that is not plain ASCII takes
// simdjson's UTF-8 check (the reader's, the writer's, the link reader's); a
// text longer than the encoder's 4096-byte inline buffer takes the thread's
// writer buffer; the local road decodes a QR row, whose mapper builds the
// widget's parameter trees.
std::vector<Call>* makeCalls(std::string qrRow) {
  using State = QRCodeWidgetState;
  using Key = QRActionKey;
  return new std::vector<Call>{
      call("decode", [] { return decode<AnyCodableValue>(R"({"id":"m-1","n":[1,2.5,true,null]})"); }),
      call("decode_non_ascii", [] { return decode<AnyCodableValue>(R"(["h\u00e9","\u00e9 \u2713"])"); }),
      call("decode_long",
           [] {
             std::string text = "[";
             for (int i = 0; i < 400; ++i) text += "\"item " + std::to_string(i) + " \u00e9\",";
             text += "0]";
             return decode<AnyCodableValue>(text);
           }),
      call("decode_after_release",
           [] {
             releaseParserMemory();
             return decode<AnyCodableValue>(R"({"after":"release"})");
           }),
      call("decode_error",
           [] {
             try {
               (void)decode<QrCodeQueryRow>(R"({"project_id":7})");
             } catch (const DecodingError& e) {
               return std::string(e.what());
             }
             return std::string("no error");
           }),
      call("encode",
           [] {
             return encode(AnyCodableValue::array({AnyCodableValue::int_(1), str("a")}));
           }),
      call("encode_non_ascii", [] { return encode(str("h\u00e9llo \u2713")); }),
      call("encode_long", [] { return encode(std::string(3 * 4096, 'x')); }),
      call("read_link", [] { return readLink("https://example.com/%C3%A9?q=1&r"); }),
      call("qr_dispatch",
           [] {
             const SQLBinding& binding = getSQLQueryAndMapper(State::qrCodePreviewWithContent, Key::updateQrContent);
             return std::pair(binding.query, binding.mapper);
           }),
      call("qr_sql_text", [] { return UpdateQrContentQuery::sql(); }),
      call("qr_local_road",
           [qrRow] {
             const auto& binding = getSQLQueryAndMapper(State::qrCodePreviewWithContent, Key::updateQrContent);
             return binding.mapper(decode<QrCodeQueryRow>(qrRow));
           }),
      call("nested_copy_and_compare",
           [] {
             const ContentTypeOption tree = option(
                 "root",
                 {option("url", {option("link", {}), option("utm", {option("source", {})})}), option("text", {})});
             ContentTypeOption copy = tree;
             return std::pair(copy == tree, copy);
           }),
      call("result_row",
           [] {
             ResultRow row;
             row.text("id", "msg-\u00e9").integer("field_order", 3).real("weight", 0.5).null("icon_file_id");
             return row.json();
           }),
      call("raw_value",
           [] { return std::pair(std::string(rawValue(Key::publishQr)), fromRawValue<State>("qr_code_result")); }),
      call("all_feature_key",
           [] {
             // aiChat's raw value is longer than a short string's buffer.
             const AllFeatureKey named[] = {AllFeatureKey::createQrCode,    AllFeatureKey::scanCode,
                                            AllFeatureKey::analyticsQrCode, AllFeatureKey::homeworkHelper,
                                            AllFeatureKey::transcribe,      AllFeatureKey::aiWriter,
                                            AllFeatureKey::writerKeyboard,  AllFeatureKey::speechCompose,
                                            AllFeatureKey::promptBar,       AllFeatureKey::aiChat};
             std::vector<std::string> raw;
             for (const AllFeatureKey& key : named) raw.emplace_back(key.rawValue);
             for (const AllFeatureKey& key : AllFeatureKey::allCases()) raw.emplace_back(key.rawValue);
             raw.push_back(AllFeatureKey::aiChat == AllFeatureKey{"ai_chat_standard"} ? "equal" : "differ");
             return raw;
           }),
      call("uuid_parse",
           [] {
             const auto id = UUID::parse("e7a1c3d2-0b4f-4c5e-9a8b-7c6d5e4f3a2b");
             return id ? id->uuidString() : std::string("none");
           }),
  };
}

enum class Place { none, staticDestructor, atexitHandler, thread };

// What the child set up, constant-initialised and never destroyed.
std::atomic<Place> armed{Place::none};
std::vector<Call>* calls = nullptr;
std::atomic<bool> threadInside{false};
std::atomic<bool> pastMain{false};  // set once main's round is done
std::atomic<long> threadRounds{0};

constexpr const char* kThreadPlace = "a thread still calling at exit";

// One write per line, so that the lines of two threads never mix.
void writeLine(std::string line) {
  line += '\n';
  if (write(STDERR_FILENO, line.data(), line.size()) < 0) _exit(4);
}

// Runs every call; false after writing the name of each that answered
// otherwise than in main or threw. Past main's round, each call's name is
// written first.
bool runCalls(const char* place) {
  bool right = true;
  for (const Call& c : *calls) {
    if (pastMain) writeLine(std::string("calling ") + c.name + " from " + place);
    std::string failure;
    try {
      if (!c.answersAsInMain()) failure = "answered otherwise than in main";
    } catch (const std::exception& e) {
      failure = std::string("threw: ") + e.what();
    } catch (...) {
      failure = "threw something that is no std::exception";
    }
    if (!failure.empty()) {
      writeLine(std::string(place) + ": " + c.name + " " + failure);
      right = false;
    }
  }
  return right;
}

void runAtExit(const char* place) {
  if (!runCalls(place)) _exit(1);
  writeLine(std::string(place) + ": every call answered as in main");
}

// While the process exits, after everything that the library registered for
// exit has run, the thread's calls are watched until it has finished two more
// rounds (the second begun after that point), which must answer as in main.
void watchTheThread() {
  const long from = threadRounds;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (threadRounds < from + 2) {
    if (std::chrono::steady_clock::now() > deadline) {
      writeLine(std::string(kThreadPlace) + ": the thread did not finish two rounds of calls in 60 s");
      _exit(2);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  writeLine(std::string(kThreadPlace) + ": every call answered as in main, " + std::to_string(threadRounds - from) +
            " rounds while the process exited");
}

void atexitHandler() {
  if (armed == Place::atexitHandler) runAtExit("an atexit handler");
}

// Made at load before every other static object of the program (the highest
// priority a program may give), so that exit destroys it after every object the library
// may have made; its constructor registers the atexit handler, which exit
// runs after the destructor. Both do nothing unless a child armed them.
struct MadeFirst {
  MadeFirst() { std::atexit(atexitHandler); }
  ~MadeFirst() {
    switch (armed.load()) {
      case Place::staticDestructor: runAtExit("a static destructor"); break;
      case Place::thread: watchTheThread(); break;
      default: break;
    }
  }
};
__attribute__((init_priority(101))) MadeFirst madeFirst;

// The child: the calls' first runs in main (the library's first calls in its
// process), then the place armed, then exit as main's return does.
[[noreturn]] void child(Place place) {
  armed = place;
  Clock::setFixed(Clock::TimePoint{std::chrono::hours(24 * 20000)});
  std::string qrRow;
  {
    testing::TestDatabase db;
    db.loadFixture("qr/widget.sql");
    db.loadFixture("qr/messages.sql");
    qrRow = db.queryJsonRow(UpdateQrContentQuery::sql(), "msg-content");
  }
  calls = makeCalls(std::move(qrRow));
  if (!runCalls("main")) _exit(3);
  pastMain = true;
  if (place == Place::thread) {
    std::thread([] {
      for (;;) {
        threadInside = true;
        if (!runCalls(kThreadPlace)) _exit(1);
        ++threadRounds;
      }
    }).detach();
    while (!threadInside) std::this_thread::yield();
  }
  std::exit(0);
}

struct Outcome {
  bool exitedZero = false;
  std::string ended;       // how the child ended
  std::string transcript;  // what it wrote
};

Outcome runChild(Place place) {
  Outcome outcome;
  int fds[2];
  if (pipe(fds) != 0) return {false, "no pipe", {}};
  std::fflush(nullptr);  // the child's exit must not write the parent's buffers again
  const pid_t pid = fork();
  if (pid < 0) return {false, "no fork", {}};
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[1]);
    try {
      child(place);
    } catch (const std::exception& e) {
      writeLine(std::string("main: ") + e.what());
    }
    _exit(3);
  }
  close(fds[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) outcome.transcript.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.exitedZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  outcome.ended = WIFSIGNALED(status) ? std::string("ended by signal ") + std::to_string(WTERMSIG(status)) + " (" +
                                            strsignal(WTERMSIG(status)) + ")"
                                      : "exited with " + std::to_string(WEXITSTATUS(status));
  return outcome;
}

// The transcript from the call before the first line that is not a call's
// name: the call that failed or ended the process, and what was said then.
std::string whatWentWrong(const std::string& transcript) {
  std::size_t lastCall = 0;
  for (std::size_t at = 0; at < transcript.size();) {
    const std::size_t end = std::min(transcript.find('\n', at), transcript.size());
    if (transcript.compare(at, 8, "calling ") != 0) {
      return transcript.substr(std::min(lastCall, at), 3000);
    }
    lastCall = at;
    at = end + 1;
  }
  return transcript.substr(lastCall);
}

void expectAnswersAsInMain(Place place, std::string_view finished) {
  const Outcome o = runChild(place);
  EXPECT_TRUE(o.exitedZero && o.transcript.find(finished) != std::string::npos)
      << "the child " << o.ended << " after:\n"
      << whatWentWrong(o.transcript);
}

TEST(CallsAtExit, FromAStaticDestructorAnswerAsInMain) {
  expectAnswersAsInMain(Place::staticDestructor, "a static destructor: every call answered");
}

TEST(CallsAtExit, FromAnAtexitHandlerAnswerAsInMain) {
  expectAnswersAsInMain(Place::atexitHandler, "an atexit handler: every call answered");
}

// The thread's calls race with exit; a few runs show what one may miss.
TEST(CallsAtExit, FromAThreadStillCallingAnswerAsInMain) {
  for (int run = 0; run < 5; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1) + " of 5");
    expectAnswersAsInMain(Place::thread, "a thread still calling at exit: every call answered");
  }
}

}  // namespace
}  // namespace velk
