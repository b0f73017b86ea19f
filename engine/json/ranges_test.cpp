/*
 * Feeds JSON texts to a sample config whose fields carry ranges and checks two ways of reading
 * them. OverwriteConfig stands for the gated read: a refused field keeps the value the object held
 * before, one warning is logged, and reading goes on. FromJsonOverwrite and FromJson stand for the
 * plain read, where a refused value throws instead. Expected values rest on the member defaults of
 * the sample structs, so changing a default or a range changes what the tests must expect.
 */
#include "engine/json/ranges.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/json/json.hpp"

namespace gate_sample {

enum class Day { Sunday = 0, Saturday = 6 };

// Amount has a lower bound of 0 and Bonus has no range. The defaults 10 and 2 show up in the
// results wherever a list element leaves a member out.
struct Row {
  int Amount = 10;
  int Bonus = 2;
  bool operator==(const Row&) const = default;
};
VELMORA_FIELDS(Row, Amount, Bonus)
VELMORA_RANGES(Row, (Amount, 0, engine::json::kAnyAmount))

struct Config {
  int Count = 5;
  long long Tick = 0;
  float Weight = 1.5f;
  int DayOfWeek = 3;
  std::vector<Row> Rows{Row{}};
  std::string Name = "shipped";
  std::optional<std::vector<Row>> Spare;  // bounded when it holds a list
  int Free = 7;  // no range: any integer of its type
};
VELMORA_FIELDS(Config, Count, Tick, Weight, DayOfWeek, Rows, Name, Spare, Free)
VELMORA_RANGES(Config, (Count, 1, 500), (Tick, 0, 3155378975999999999LL), (Weight, 0, 1000000), (DayOfWeek, 0, 6),
               (Rows, 0, 100), (Name, 0, 16), (Spare, 0, 100))

}  // namespace gate_sample

namespace {

using gate_sample::Config;
using gate_sample::Row;

// Every element is valid by itself, so a refusal can come only from the length: 1000 against the
// 100 allowed for Rows and Spare.
std::string HugeList() {
  std::string text = "[";
  for (int i = 0; i < 1000; ++i) text += (i ? "," : "") + std::string("{\"Amount\":1}");
  return text + "]";
}

// Each hostile value of one field: a gated read keeps the shipped value and
// the rest of the object (here `Free`, read after it); a plain read (a
// saved record) refuses the text and leaves the record as it was.
TEST(ReaderGate, AHostileFieldKeepsItsShippedValueAndTheRestIsRead) {
  struct Case {
    const char* field;
    std::string value;
  };
  // The values miss in different ways: just outside a bound (Count 0, Tick 3155378976000000000),
  // too big for the field's type (Count 9223372036854775807, Weight 1e308), or of the wrong JSON
  // type (Count "5" in quotes, Rows [1]).
  const Case cases[] = {
      {"Count", "-1"},         {"Count", "0"},           {"Count", "-2147483648"},
      {"Count", "2147483647"}, {"Count", "9223372036854775807"}, {"Count", "1e308"},
      {"Count", "\"5\""},      {"Count", "[]"},          {"Count", "{}"},
      {"Tick", "-1"},          {"Tick", "9223372036854775807"},  {"Tick", "3155378976000000000"},
      {"Weight", "-0.5"},
      {"Weight", "1e308"},     {"DayOfWeek", "9"},       {"DayOfWeek", "-2000000000"},
      {"Rows", HugeList()},    {"Rows", "[{\"Amount\":-500}]"},  {"Rows", "[1]"},
      {"Rows", "[null]"},      {"Name", "\"a name far longer than sixteen\""}, {"Name", "7"},
      {"Spare", HugeList()},   {"Spare", "[{\"Amount\":-500}]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value.substr(0, 40));
    const std::string text = "{\"" + std::string(c.field) + "\":" + c.value + ",\"Free\":-9}";
    engine::CapturedLog log;
    Config config;
    // 0 is neither the default 7 nor the -9 in the text, so finding -9 afterwards proves that the
    // member after the refused one was read.
    config.Free = 0;
    engine::json::utility::OverwriteConfig(text, config, "Config/Sample");
    Config expected;
    expected.Free = -9;
    // A bad Amount costs that member alone, not its list. Spare, which held nothing, therefore
    // ends up with one Row of defaults (10, 2), while the oversized list leaves it without a
    // value.
    if (std::string(c.field) == "Rows" && c.value == "[{\"Amount\":-500}]") expected.Rows = {Row{}};
    if (std::string(c.field) == "Spare" && c.value == "[{\"Amount\":-500}]") expected.Spare = std::vector<Row>{Row{}};
    EXPECT_EQ(config.Count, expected.Count);
    EXPECT_EQ(config.Tick, expected.Tick);
    EXPECT_EQ(config.Weight, expected.Weight);
    EXPECT_EQ(config.DayOfWeek, expected.DayOfWeek);
    EXPECT_EQ(config.Rows, expected.Rows);
    EXPECT_EQ(config.Name, expected.Name);
    EXPECT_EQ(config.Spare, expected.Spare);
    EXPECT_EQ(config.Free, -9) << "the rest of the object is read";
    const std::vector<std::string> warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "logged once";
    EXPECT_TRUE(warnings[0].starts_with("[Config] Config/Sample /" + std::string(c.field))) << warnings[0];
    if (std::string(c.field) == "DayOfWeek" && c.value == "9") {
      EXPECT_EQ(warnings[0], "[Config] Config/Sample /DayOfWeek: 9 is outside 0 to 6; kept 3");
    }
    EXPECT_EQ(warnings[0].find("a name far"), std::string::npos) << "a text is never quoted";

    Config record;
    record.Free = 0;
    EXPECT_THROW(engine::json::utility::FromJsonOverwrite(text, record), engine::json::JsonError);
    EXPECT_EQ(record.Free, 0) << "a refused record is left as it was";
  }
}

// A list's elements are read fresh, so a member left out takes its default
// as in a plain read; a refused or null member keeps the shipped element's
// value: one schedule window refused would otherwise shrink to nothing.
TEST(ReaderGate, ARefusedMemberOfAListElementKeepsTheShippedElementsValue) {
  engine::CapturedLog log;
  Config config;
  config.Rows = {Row{40, 8}, Row{50, 9}, Row{70, 7}};
  engine::json::utility::OverwriteConfig(
      R"({"Rows":[{"Amount":-1},{"Amount":60},{"Amount":null,"Bonus":null},{"Amount":"many","Bonus":3}]})", config,
      "k");
  // First element: -1 is refused, so Amount stays 40, but the absent Bonus becomes the default 2,
  // not the shipped 8. Third: both nulls keep 70 and 7. Fourth: no shipped element stands behind
  // it, so the refused "many" gives the default 10.
  EXPECT_EQ(config.Rows, (std::vector<Row>{Row{40, 2}, Row{60, 2}, Row{70, 7}, Row{10, 3}}))
      << "an element past the shipped ones keeps the default";
  // The two are -1 and "many"; nulls are not logged.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 2u);
}

TEST(ReaderGate, ValuesInsideTheirRangesAndNullsReadAsBefore) {
  engine::CapturedLog log;
  Config config;
  engine::json::utility::OverwriteConfig(
      R"({"Count":500,"Tick":null,"Weight":0,"DayOfWeek":6,"Rows":[{"Amount":0}],"Name":"","Spare":[],"Free":-2147483648})", config,
      "k");
  EXPECT_EQ(config.Count, 500);
  EXPECT_EQ(config.Tick, 0);
  EXPECT_EQ(config.Weight, 0);
  EXPECT_EQ(config.DayOfWeek, 6);
  EXPECT_EQ(config.Rows, std::vector<Row>{Row{0}});
  EXPECT_EQ(config.Name, "");
  EXPECT_EQ(config.Spare, std::vector<Row>{});
  EXPECT_EQ(config.Free, -2147483648);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_NO_THROW(engine::json::utility::FromJson<Config>(R"({"Count":1,"DayOfWeek":0})"));
  // As a double this number would round to 3155378976000000000, which lies past the bound and is
  // refused in the cases above.
  EXPECT_EQ(engine::json::utility::FromJson<Config>(R"({"Tick":3155378975999999999})").Tick, 3155378975999999999LL)
      << "a bound keeps every digit of a 64-bit integer";
}

TEST(ReaderGate, TextThatDoesNotParseNamesThePositionNeverTheText) {
  Config config;
  try {
    engine::json::utility::OverwriteConfig(R"({"Name":"TOPSECRETKEY42})", config, "k");
    // Without this the test would pass when nothing is thrown.
    ADD_FAILURE() << "took broken text";
  } catch (const engine::json::JsonError& error) {
    EXPECT_EQ(std::string(error.what()).find("TOPSECRET"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("at byte"), std::string::npos) << error.what();
  }
  EXPECT_EQ(config.Name, "shipped");
}

}  // namespace
