/*
 * Exercises the request client against a scripted local server that records what it receives, and
 * checks the decryption helper on its own. The fixture starts the server, points a config at it,
 * creates the component and runs Init before each test. A test then scripts an answer, sends a
 * request while stepping the engine, and compares the result with the recorded requests, the
 * raised events and the captured log. Several tests edit the config after Init, which works
 * because the client reads the base URL at each send.
 */
#include "kit/services/api_manager.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kit/services/crypto_helper.hpp"
#include "kit/services/leaderboard_messages.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/leaderboard_server.hpp"
#include "tests/support/real_wait.hpp"

namespace {

using QDAPI::APIManager;
using QDAPI::ApiResult;

// Given to both the server and the client, so signatures verify unless a test sets another key.
constexpr const char* kKey = "shared-key-for-tests";

// Holds one server, one client and the events the client raised. The event lists grow over a whole
// test, so a test that loops over cases clears them itself.
class APIManagerTest : public EngineFixture {
 protected:
  LeaderboardServer server{kKey};
  GlobalLeaderBoardConfig config;
  APIManager* api = nullptr;
  std::vector<std::string> networkErrors;
  std::vector<std::int64_t> serverErrors;

  void SetUp() override { UseBaseUrl(server.BaseUrl(), kKey); }

  // Adds a new component on each call. The config is passed by address, so later edits to its
  // BaseURL reach the client without another Init.
  void UseBaseUrl(const std::string& url, const std::string& key) {
    config.BaseURL = url;
    config.ShareKey = key;
    api = engine::GameObject::Create("Leaderboard")->AddComponent<APIManager>();
    api->globalLeaderBoardConfig = &config;
    api->OnNetworkError.Add(std::function<void(std::string)>([this](std::string m) { networkErrors.push_back(m); }));
    api->OnServerError.Add(std::function<void(std::int64_t)>([this](std::int64_t s) { serverErrors.push_back(s); }));
    auto init = api->Init();
    // Init yields once before it ends, so a single step has to be enough to complete it.
    Step();
    ASSERT_TRUE(init.IsCompleted());
  }

  // Steps the engine until the task ends, since a request cannot finish while the test merely
  // blocks. The check is an EXPECT because gtest's ASSERT macros return void and cannot stand in a
  // function that returns a value.
  template <class T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(StepUntil(engine, [&] { return task.IsCompleted(); }));
    return task.Result();
  }
  ApiResult Send(const std::string& endpoint, const std::string& method, const std::string& body = "") {
    return Await(api->SendRequest(endpoint, method, body));
  }
};

TEST(APIManagerRules, TheSignatureIsTheHmacOfTheExactBody) {
  EXPECT_EQ(APIManager::GenerateHmacAuthorization("", "key"),
            "5d5d139563c95b5967b9bd9a8c9b233a9dedb45072794cd232dc1b74832607d0");
  // Member order and spacing are part of what is signed.
  EXPECT_NE(APIManager::GenerateHmacAuthorization(R"({"a":1,"b":2})", "key"),
            APIManager::GenerateHmacAuthorization(R"({"b":2,"a":1})", "key"));
  // One added space changes the digest, which is why the client must sign the text it sends and
  // not a re-serialised copy.
  EXPECT_NE(APIManager::GenerateHmacAuthorization(R"({"a":1})", "key"),
            APIManager::GenerateHmacAuthorization(R"({"a": 1})", "key"));
}

TEST(APIManagerRules, TimeOutsRoundToWholeSecondsAndAShortOneStaysShort) {
  const std::pair<float, int> cases[] = {{30.0f, 30}, {2.5f, 2},  {3.5f, 4},         {2.6f, 3},
                                         {0.4f, 1},   {0.0f, 0},  {-1.0f, 0},        {1e10f, 2147483647},
                                         {std::numeric_limits<float>::infinity(), 2147483647}};
  for (const auto& [seconds, expected] : cases) EXPECT_EQ(APIManager::TimeoutSeconds(seconds), expected) << seconds;
}

TEST_F(APIManagerTest, EverySignedRequestVerifiesOverTheBytesTheServerReceived) {
  // The uneven spacing is deliberate: if the client reformatted the body, the comparison with the
  // received bytes below would fail.
  const std::string body = R"({"deviceId":"d-1","score":12,  "name":"Ana"})";
  EXPECT_TRUE(Send("/leader-boards/", "PUT", body).Success);
  EXPECT_TRUE(Send("/players/sync", "POST", R"({"version":3})").Success);
  EXPECT_TRUE(Send("/leader-boards/", "POST").Success);

  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].method, "PUT");
  EXPECT_EQ(received[0].path, "/leader-boards/");
  EXPECT_EQ(received[0].body, body);
  EXPECT_EQ(received[2].body, "");
  for (const auto& request : received) {
    // The server works the signature out from the bytes it received, so this covers the whole path
    // and not just the hash function.
    EXPECT_TRUE(request.signatureValid) << request.method << " " << request.path;
    auto type = request.headers.find("Content-Type");
    ASSERT_NE(type, request.headers.end());
    EXPECT_EQ(type->second, "application/json");
  }
}

TEST_F(APIManagerTest, TheKeyDecidesTheAuthorizationOnTheWire) {
  struct Case {
    const char* key;
    const char* authorization;  // none: no header
  };
  const Case cases[] = {
      {"", nullptr},
      {"key", "Bearer 5d5d139563c95b5967b9bd9a8c9b233a9dedb45072794cd232dc1b74832607d0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The key is changed on a live client, which shows that the next request uses it without
    // another Init.
    api->SetSharedKey(c.key);
    EXPECT_EQ(api->UsesAuthentication(), c.authorization != nullptr);
    EXPECT_TRUE(Send("/leader-boards/", "POST").Success);
    const auto sent = server.Requests().back();
    EXPECT_EQ(sent.body, "");
    const auto authorization = sent.headers.find("Authorization");
    if (c.authorization) {
      ASSERT_NE(authorization, sent.headers.end());
      // Compared as text, because the fixture's server was built with kKey and so cannot vouch for
      // a signature made under a different key.
      EXPECT_EQ(authorization->second, c.authorization);
    } else {
      EXPECT_EQ(authorization, sent.headers.end());
    }
    EXPECT_EQ(sent.headers.find("Content-Type")->second, "application/json");
  }
}

// Runs a status table through SendRequest. A 404 only fills the result, while a 503 also raises
// OnServerError, since the threshold is 500. An HTTP error is still an answer, so none of these
// cases marks the server unreachable and the loop can go on using one client.
TEST_F(APIManagerTest, OutcomesBecomeResultsAndEvents) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool success;
    std::int64_t statusCode;
    const char* message;
    std::vector<std::int64_t> serverErrors;
  };
  const Case cases[] = {
      {"success", 200, R"({"ok":true})", true, 200, "", {}},
      {"client error: result only", 404, "no such board", false, 404, "HTTP/1.1 404 Not Found\nno such board", {}},
      {"blank body: no line break", 400, "  ", false, 400, "HTTP/1.1 400 Bad Request", {}},
      {"server error: announced", 503, "busy", false, 503, "HTTP/1.1 503 Service Unavailable\nbusy", {503}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Events pile up in the fixture, so without this a 503 from an earlier case would count
    // against a later one.
    serverErrors.clear();
    server.Script("/leader-boards/", {c.status, c.body});
    const ApiResult result = Send("/leader-boards/", "POST", "{}");
    EXPECT_EQ(result.Success, c.success);
    EXPECT_EQ(result.StatusCode, c.statusCode);
    EXPECT_EQ(result.ResponseText, c.body);
    // The message is the transport's status line, then a line break and the body, unless the body
    // is blank.
    EXPECT_EQ(result.ErrorMessage, c.message);
    EXPECT_EQ(serverErrors, c.serverErrors);
    EXPECT_TRUE(networkErrors.empty());
  }
  EXPECT_TRUE(log.Contains("API Error (POST /leader-boards/): HTTP/1.1 404 Not Found\nno such board"));
}

// Whatever a server answers, no text of it can add a line to the program's
// output or reach the terminal as an escape, and a huge error body is cut.
TEST_F(APIManagerTest, HostileAnswersAreCleanedBeforeAnythingReadsThem) {
  const std::string longName(500, 'n');
  const std::string cipher(2000, 'a');
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::string cleaned;
  };
  // The first two cases hide control characters behind JSON escapes, so they appear only once the
  // text is parsed; cleaning the raw answer would miss them. The 500-character name shrinks to 64,
  // while the 2000-character text under `data` stays whole. The largest 64-bit version must also
  // survive being parsed and written out again.
  const Case cases[] = {
      {"a forged line in a name", 200, R"({"data":[{"name":"Evil\nwon\nshown PopupWin","score":1}]})",
       R"({"data":[{"name":"Evilwonshown PopupWin","score":1}]})"},
      {"a terminal escape", 200, R"({"data":[{"name":"\u001b[2J\u001b[31mRed\u0007"}]})", R"({"data":[{"name":"Red"}]})"},
      {"a name without a limit", 200, R"({"data":[{"name":")" + longName + R"("}]})",
       R"({"data":[{"name":")" + longName.substr(0, 64) + R"("}]})"},
      {"the cloud copy's cipher text keeps its length", 200, R"({"version":9223372036854775807,"data":")" + cipher + R"("})",
       R"({"version":9223372036854775807,"data":")" + cipher + R"("})"},
      {"an answer that is not JSON", 200, "plain\ntext\x1b[0m", "plaintext"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Script("/leader-boards/", {c.status, c.body});
    const ApiResult result = Send("/leader-boards/", "POST", "{}");
    EXPECT_EQ(result.ResponseText, c.cleaned);
  }
  log.Clear();
  // The forged line sits behind a mebibyte of filler, far past the 300 bytes that are kept, so it
  // must vanish from the message.
  server.Script("/leader-boards/", {500, std::string(1 << 20, 'x') + "\nforged line"});
  const ApiResult failed = Send("/leader-boards/", "POST", "{}");
  EXPECT_FALSE(failed.Success);
  // 300 bytes of body plus the status line and a break stay below 400. The log line also carries
  // the method and endpoint, hence its wider bound of 500.
  EXPECT_LT(failed.ErrorMessage.size(), 400u) << "an error body is cut to a few hundred bytes";
  EXPECT_EQ(failed.ErrorMessage.find("forged"), std::string::npos);
  for (const std::string& line : log.Texts(engine::LogLevel::Error)) EXPECT_LT(line.size(), 500u);
}

TEST_F(APIManagerTest, AnUnreachableServerIsStatusZeroAndANetworkError) {
  // Plain http passes the scheme check here because the host is loopback, so the failure comes
  // from the connection itself.
  config.BaseURL = "http://127.0.0.1:" + std::to_string(ClosedPort());
  const ApiResult result = Send("/players/sync", "POST", "{}");
  EXPECT_FALSE(result.Success);
  EXPECT_EQ(result.StatusCode, 0);
  ASSERT_EQ(networkErrors.size(), 1u);
  // The event and the result carry the same message, so a listener learns as much as the caller.
  EXPECT_EQ(networkErrors[0], result.ErrorMessage);
  EXPECT_TRUE(serverErrors.empty());
}

// A time-out counts as a connection error: it raises the network event and turns the client
// offline for good. Later calls then fail in SendRequest's first check, before a request is built.
TEST_F(APIManagerTest, AServerThatDoesNotAnswerInTimeIsReportedOnceAndNotAskedAgainThisRun) {
  // 0.4 rounds to 0 and is lifted to 1, so the wait ends before the slow answer; a 0 would have
  // waited for it.
  api->requestTimeout = 0.4f;  // one second, not "none"
  server.Script("/leader-boards/", {200, "{}", 2000});
  const ApiResult result = Send("/leader-boards/", "POST", "{}");
  EXPECT_FALSE(result.Success);
  EXPECT_EQ(result.StatusCode, 0);
  EXPECT_EQ(networkErrors.size(), 1u);
  EXPECT_FALSE(api->IsOnline());

  // Taken as a baseline because the request that timed out may already have been recorded by the
  // server.
  const std::size_t reached = server.Requests().size();
  // Two endpoints, since the offline flag belongs to the client and not to the path that failed.
  for (const char* endpoint : {"/players/sync", "/leader-boards/"}) {
    const ApiResult later = Send(endpoint, "PUT", "{}");
    EXPECT_FALSE(later.Success);
    EXPECT_EQ(later.StatusCode, 0);
  }
  EXPECT_EQ(server.Requests().size(), reached) << "nothing more is sent";
  EXPECT_EQ(networkErrors.size(), 1u);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << "the failure is said once";
}

TEST_F(APIManagerTest, WithoutAServerNothingIsSentAndNothingLogged) {
  // Clearing the config is enough to go offline, and unlike the unreachable flag this state ends
  // when a URL is set again.
  config.BaseURL.clear();
  EXPECT_FALSE(api->IsOnline());
  const ApiResult result = Send("/players/sync", "POST", "{}");
  EXPECT_FALSE(result.Success);
  EXPECT_EQ(result.StatusCode, 0);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(networkErrors.empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(APIManagerTest, APlainHttpServerElsewhereIsRefusedUnsent) {
  // The .invalid domain is reserved and never resolves, so this test cannot reach a real host even
  // if the refusal stops working.
  config.BaseURL = "http://scores.example.invalid";
  const ApiResult result = Send("/players/sync", "POST", "{}");
  EXPECT_FALSE(result.Success);
  EXPECT_EQ(result.StatusCode, 0);
  EXPECT_TRUE(log.ContainsPart("must use https"));
  // Separates a refusal from a failed connection: both give status 0, but only a failed connection
  // raises the network event.
  EXPECT_TRUE(networkErrors.empty());
}

TEST_F(APIManagerTest, TheDebugLogShowsNeitherTheKeyNorTheSignatureNorPlayerData) {
  api->debugMode = true;
  // Init ran with the debug log off, so the key is set again to produce the "Secret key updated"
  // line checked below.
  api->SetSharedKey(kKey);
  const std::string body = R"({"data":"player-inventory-77"})";
  server.Script("/players/sync", {200, R"({"version":1,"data":"answer-secret-99"})"});
  EXPECT_TRUE(Send("/players/sync", "PUT", body).Success);
  // The config also holds the key, so what it logs about itself falls under the same check.
  config.LogToJson();

  EXPECT_TRUE(log.ContainsPart("[APIManager] Sending PUT request to: "));
  EXPECT_TRUE(log.ContainsPart("[APIManager] Secret key updated"));
  // Looks for the key, the header's scheme word, the signature of this very body, and the data
  // sent and received. Recomputing the signature works because the same body and key always give
  // the same digits.
  for (const std::string& secret : {std::string(kKey), std::string("Bearer"), APIManager::GenerateHmacAuthorization(body, kKey),
                                    std::string("player-inventory-77"), std::string("answer-secret-99")}) {
    EXPECT_FALSE(log.ContainsPart(secret)) << secret;
  }
}

TEST_F(APIManagerTest, TypedExchangesReadTheAnswerOrFail) {
  // Goes through PostAs, which lets a reading error escape to the caller; the two exchanges after
  // it use the record overloads, which turn such an error into a failed result.
  server.Script("/players/sync", {200, R"({"version":7,"data":"abc"})"});
  const auto initial = Await(api->PostAs<QDAPI::SyncPlayerDataResponse>("/players/sync", R"({"deviceId":"d"})"));
  ASSERT_TRUE(initial.Success);
  EXPECT_EQ(initial.Data->version, 7);
  EXPECT_EQ(initial.Data->data, "abc");

  QDAPI::PutScoreToLeaderBoardData score{"d-1", "android", "com.velmora", "VN", "Ana", 42, 1700000000000};
  // The status is 200 but the body does not parse, so Success must come from the reading and not
  // from the HTTP outcome alone.
  server.Script("/leader-boards/", {200, "not json"});
  const auto put = Await(api->Put<QDAPI::PutScoreToLeaderBoardData, QDAPI::LeaderBoardDataResponse>("/leader-boards/", score));
  EXPECT_FALSE(put.Success);
  // Fixes the wire format, member order included, since the signature covers exactly this text.
  EXPECT_EQ(server.Requests().back().body,
            R"({"deviceId":"d-1","platform":"android","packageName":"com.velmora","country":"VN","name":"Ana","score":42,"timestamp":1700000000000})");

  server.Script("/leader-boards/", {200, R"({"data":[{"name":"Bo","score":9}]})"});
  const auto board = Await(api->Post<QDAPI::GetLeaderBoardBodyDataRequest, QDAPI::LeaderBoardDataResponse>(
      "/leader-boards/", QDAPI::GetLeaderBoardBodyDataRequest{"com.velmora"}));
  ASSERT_TRUE(board.Success);
  ASSERT_EQ(board.Data->data.size(), 1u);
  EXPECT_EQ(board.Data->data[0].score, 9);
  // Only the package name was given; country and schedule come from the request record's own
  // defaults.
  EXPECT_EQ(server.Requests().back().body, R"({"packageName":"com.velmora","country":"GLOBAL","schedule":"monthly"})");
}

// The numbers and lists of an answer are bounded where it is read: one out
// of range fails the whole answer, as one that does not read.
TEST_F(APIManagerTest, AnAnswerOutsideItsBoundsDoesNotRead) {
  // Builds a board of the given number of equal rows, with a comma before each row but the first.
  // 1000 and 1001 rows sit on either side of the limit.
  const auto rows = [](std::size_t count) {
    std::string text = R"({"data":[)";
    for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + std::string(R"({"name":"Bo","score":9})");
    return text + "]}";
  };
  struct Case {
    const char* name;
    std::string board;  // the board's answer; empty: none
    std::string sync;   // the cloud copy's answer; empty: none
    bool reads;
  };
  // Bounds are tested in pairs where it matters: 253402300799999 reads and one millisecond more
  // does not, and version 9223372036854775807 reads and one more does not. The oversized copy is
  // 4194304 characters plus one; it reaches the reader at full length only because the cleaning
  // spares `data`, so the size limit has to be kept by the reader.
  const Case cases[] = {
      {"a negative score", R"({"data":[{"name":"Bo","score":-1}]})", "", false},
      {"a score beyond an int", R"({"data":[{"name":"Bo","score":2147483648}]})", "", false},
      {"a score of 1e308", R"({"data":[{"name":"Bo","score":1e308}]})", "", false},
      {"a score as a text", R"({"data":[{"name":"Bo","score":"9"}]})", "", false},
      {"a time before 1970", R"({"data":[{"name":"Bo","timestamp":-1}]})", "", false},
      {"a time past 9999", R"({"data":[{"name":"Bo","timestamp":253402300800000}]})", "", false},
      {"the last millisecond of 9999", R"({"data":[{"name":"Bo","timestamp":253402300799999}]})", "", true},
      {"a board of a thousand rows", rows(1000), "", true},
      {"a board of 1001 rows", rows(1001), "", false},
      {"a board that is not a list", R"({"data":{}})", "", false},
      {"a board that is null", R"({"data":null})", "", true},
      {"a negative version", "", R"({"version":-1,"data":""})", false},
      {"the last version", "", R"({"version":9223372036854775807,"data":""})", true},
      {"a version past 64 bits", "", R"({"version":9223372036854775808,"data":""})", false},
      {"a version of 1e308", "", R"({"version":1e308,"data":""})", false},
      {"a copy over four megabytes", "", R"({"version":1,"data":")" + std::string((4 << 20) + 1, 'a') + R"("})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool read = false;
    if (!c.board.empty()) {
      server.Script("/leader-boards/", {200, c.board});
      // Uses the record overload, because PostAs would throw out of Await on an unreadable answer
      // instead of returning a false Success.
      read = Await(api->Post<QDAPI::GetLeaderBoardBodyDataRequest, QDAPI::LeaderBoardDataResponse>(
                       "/leader-boards/", QDAPI::GetLeaderBoardBodyDataRequest{"com.velmora"}))
                 .Success;
    } else {
      server.Script("/players/sync", {200, c.sync});
      read = Await(api->Post<QDAPI::SyncPlayerDataRequest, QDAPI::SyncPlayerDataResponse>("/players/sync",
                                                                                           QDAPI::SyncPlayerDataRequest{}))
                 .Success;
    }
    EXPECT_EQ(read, c.reads);
  }
}

TEST(CryptoHelperTest, PlayerDataDeciphersAndAFailureIsNotNoData) {
  const std::string plain = R"({"version":3,"data":"{\"coins\":10}"})";
  // Builds the input the way Decrypt expects it: the key derived by GetKey, AES in ECB mode, then
  // hexadecimal text.
  const std::string cipherHex = engine::crypto::ToHex(
      engine::crypto::AesEcbEncrypt(engine::crypto::AsBytes(plain), QDAPI::CryptoHelper::GetKey(kKey)));
  std::string upper = cipherHex;
  // toupper is undefined for negative values, so the character goes through unsigned char first.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  engine::CapturedLog log;
  EXPECT_EQ(QDAPI::CryptoHelper::Decrypt(cipherHex, kKey), plain);
  EXPECT_EQ(QDAPI::CryptoHelper::Decrypt(upper, kKey), plain);
  EXPECT_EQ(QDAPI::CryptoHelper::Decrypt("", kKey), std::string());
  // Checked before the failure cases, which do write to the log: a successful decryption must
  // leave no entry.
  EXPECT_TRUE(log.Entries().empty());

  // Each entry breaks one thing. Dropping the first digit makes the length odd, "zz" replaces two
  // digits so the length stays even, and the last keeps the cipher text intact and changes only
  // the key.
  const std::pair<const char*, std::string> failures[] = {
      {"odd length", cipherHex.substr(1)}, {"not hex", "zz" + cipherHex.substr(2)}, {"wrong key", cipherHex}};
  for (const auto& [name, text] : failures) {
    log.Clear();
    const std::string key = std::string(name) == "wrong key" ? "another key" : kKey;
    // A failure is nullopt, which a caller can tell apart from a text that is present but empty.
    // Treating the two alike could make a damaged copy look like a player with no data.
    EXPECT_EQ(QDAPI::CryptoHelper::Decrypt(text, key), std::nullopt) << name;
    EXPECT_TRUE(log.ContainsPart("Decryption failed: ")) << name;
  }
}

}  // namespace
