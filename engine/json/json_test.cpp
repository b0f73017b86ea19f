/*
 * Checks the JSON layer end to end on a small family of sample records: writing, reading,
 * overwriting, error texts and enum names. The records carry the field and enum tables, and their
 * defaults differ from most of the values the tests use, so a member that was read can be told
 * from one that was left alone. A converter for a polymorphic pointer plugs into the library
 * convention and calls back into the reader and writer it is handed. The later tests compare Parse
 * with the JSON library's own parser, and exact message texts are part of what is checked.
 */
#include "engine/json/json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sample {

// The gap between 1 and 5 matters: 3 fits the enum's type but has no entry, so it serves as the
// undefined value in the error and text tests.
enum class Tier { Bronze = 0, Silver = 1, Gold = 5 };
VELMORA_ENUM_BY_NAME(Tier, Bronze, Silver, Gold)
enum class Door { Close = 0, Open = 1 };
VELMORA_ENUM_BY_NUMBER(Door, Close, Open)
enum class Plain { A, B };

struct Item {
  int Id = 0;
  std::string Name;
  float Weight = 0.0f;
  // Compares Weight exactly, so the round trip of 0.1f passes only if the written digits read back
  // to the same float.
  bool operator==(const Item&) const = default;
};
VELMORA_FIELDS(Item, Id, Name, Weight)

struct Base {
  bool IsInited = false;
};
VELMORA_FIELDS(Base, IsInited)

struct Player : Base {
  // Differs from the 3 in SamplePlayer and from the 7 in the overwrite tests, so a Coins of 10 can
  // only be this default.
  int Coins = 10;
  Tier Rank = Tier::Bronze;
  Door Gate = Door::Close;
  Plain Letter = Plain::A;
  std::vector<Item> Items;
  Item Favourite;
  // The one member of Player that may be null, which is why the tests for nulls go through it.
  std::optional<std::string> Nick;
};
VELMORA_FIELDS_WITH_BASE(Player, Base, Coins, Rank, Gate, Letter, Items, Favourite, Nick)

template <class T>
struct Asset {
  bool IsInited = false;
  // Declared in the class body because a namespace-scope macro could not name every Asset<T>;
  // argument-dependent lookup finds the friend through Tag<Asset<Hearts>>.
  VELMORA_FIELDS_FRIEND(Asset, IsInited)
};
struct Hearts : Asset<Hearts> {
  int Count = 5;
  // Holds 0 to 255, so -1 and 256 are the nearest values on either side that must be refused.
  std::uint8_t Level = 0;
};
VELMORA_FIELDS_WITH_BASE(Hearts, Asset<Hearts>, Count, Level)

// A polymorphic family with its own discriminator, as converters write them.
enum class ShapeKind { Circle = 0, Square = 1 };
VELMORA_ENUM_BY_NAME(ShapeKind, Circle, Square)
struct Shape {
  virtual ~Shape() = default;
  virtual ShapeKind Kind() const = 0;
};
struct Circle : Shape {
  int Radius = 1;
  ShapeKind Kind() const override { return ShapeKind::Circle; }
};
VELMORA_FIELDS(Circle, Radius)
struct Square : Shape {
  int Side = 2;
  ShapeKind Kind() const override { return ShapeKind::Square; }
};
VELMORA_FIELDS(Square, Side)
struct Drawing {
  std::vector<std::shared_ptr<Shape>> Shapes;
};
VELMORA_FIELDS(Drawing, Shapes)

}  // namespace sample

// Must be declared before anything instantiates the converter for this pointer type, so it stands
// ahead of the tests that read or write a Drawing.
template <>
struct engine::json::Converter<std::shared_ptr<sample::Shape>> {
  // Needs a non-null pointer, as Kind() is called on it straight away. Kind is set before the
  // fields, and members keep insertion order, so the discriminator leads the object:
  // {"Kind":"Circle","Radius":1}.
  static void Write(Json& out, const std::shared_ptr<sample::Shape>& shape, const LibraryWriter& writer) {
    out = Json::object();
    out["Kind"] = writer.Write(shape->Kind());
    if (auto* circle = dynamic_cast<const sample::Circle*>(shape.get())) writer.WriteFields(out, *circle);
    if (auto* square = dynamic_cast<const sample::Square*>(shape.get())) writer.WriteFields(out, *square);
  }
  static void Read(const Json& in, std::shared_ptr<sample::Shape>& shape, const LibraryReader& reader) {
    if (!in.is_object()) reader.Fail("a shape object", in);
    sample::ShapeKind kind{};
    reader.ReadMember(in, "Kind", kind);
    if (kind == sample::ShapeKind::Circle) {
      auto circle = std::make_shared<sample::Circle>();
      // Gets the whole object, Kind included, which is not in Circle's field list. The result is
      // assigned to shape only afterwards, so a read that throws leaves shape as it was.
      reader.ReadFields(in, *circle);
      shape = circle;
    } else {
      // Carries no position of its own; the test below expects the path to be filled in by the
      // time the error is caught, with this text unchanged.
      throw JsonError("[ShapeConverter] No squares here");
    }
  }
};

namespace engine::json {
namespace {

using sample::Door;
using sample::Item;
using sample::Player;
using sample::Tier;

// Gives every member but Nick a value other than its default, and builds a fresh record on each
// call, so a test can compare against an untouched one.
Player SamplePlayer() {
  Player player;
  player.IsInited = true;
  player.Coins = 3;
  player.Rank = Tier::Gold;
  player.Gate = Door::Open;
  player.Letter = sample::Plain::B;
  player.Items = {{1, "a", 0.5f}, {2, "b", 0.1f}};
  player.Favourite = {9, "fav", 2.0f};
  return player;
}

TEST(JsonUtility, WritesFieldsInDeclarationOrderWithEnumsAsNumbers) {
  EXPECT_EQ(utility::ToJson(SamplePlayer()),
            R"({"IsInited":true,"Coins":3,"Rank":5,"Gate":1,"Letter":1,)"
            R"("Items":[{"Id":1,"Name":"a","Weight":0.5},{"Id":2,"Name":"b","Weight":0.1}],)"
            R"("Favourite":{"Id":9,"Name":"fav","Weight":2.0},"Nick":null})");

  const Player back = utility::FromJson<Player>(utility::ToJson(SamplePlayer()));
  EXPECT_TRUE(back.IsInited);
  EXPECT_EQ(back.Rank, Tier::Gold);
  EXPECT_EQ(back.Letter, sample::Plain::B);
  EXPECT_EQ(back.Items, SamplePlayer().Items);
  EXPECT_EQ(back.Favourite, SamplePlayer().Favourite);
  EXPECT_FALSE(back.Nick.has_value());
}

TEST(JsonUtility, OverwriteKeepsFieldsMissingFromTheText) {
  Player player = SamplePlayer();
  // Four cases in one text: a plain value, a partly given nested record, a member no field
  // matches, and a null for an optional.
  utility::FromJsonOverwrite(R"({"Coins":7,"Favourite":{"Name":"new"},"Unknown":1,"Nick":null})", player);
  EXPECT_EQ(player.Coins, 7);
  EXPECT_TRUE(player.IsInited);
  EXPECT_EQ(player.Rank, Tier::Gold);
  EXPECT_EQ(player.Items.size(), 2u);
  EXPECT_EQ(player.Favourite, (Item{9, "new", 2.0f}));  // nested records are filled in place

  // A base declared inside a class template, then the derived record's own fields.
  sample::Hearts hearts;
  utility::FromJsonOverwrite(R"({"IsInited":true,"Level":3})", hearts);
  EXPECT_EQ(utility::ToJson(hearts), R"({"IsInited":true,"Count":5,"Level":3})");
}

TEST(JsonUtility, FailedOverwriteLeavesTheRecordUnchanged) {
  Player player = SamplePlayer();
  // The engine utility reads enums only as numbers.
  EXPECT_THROW(utility::FromJsonOverwrite(R"({"Coins":7,"Rank":"Silver"})", player), JsonError);
  // Coins comes before Rank in the field list, so 7 was already stored when "Silver" was refused.
  // It went into the copy that Overwrite reads into, and the record still has 3.
  EXPECT_EQ(player.Coins, 3);
  // Here the text itself is malformed, so Parse throws before any field is read.
  EXPECT_THROW(utility::FromJsonOverwrite(R"({"Coins":7,)", player), JsonError);
  EXPECT_EQ(player.Coins, 3);
}

TEST(JsonLibrary, EnumsByNameWhereDeclaredAndNullsAsOptionsSay) {
  const std::string written = library::ToJson(SamplePlayer(), {.omitNulls = true});
  EXPECT_EQ(written,
            R"({"IsInited":true,"Coins":3,"Rank":"Gold","Gate":1,"Letter":1,)"
            R"("Items":[{"Id":1,"Name":"a","Weight":0.5},{"Id":2,"Name":"b","Weight":0.1}],)"
            R"("Favourite":{"Id":9,"Name":"fav","Weight":2.0}})");
  EXPECT_NE(library::ToJson(SamplePlayer()).find(R"("Nick":null)"), std::string::npos);
  EXPECT_EQ(library::ToJson(Item{1, "x", 0}, {.indent = 2}), "{\n  \"Id\": 1,\n  \"Name\": \"x\",\n  \"Weight\": 0.0\n}");

  // Names or numbers read back, whichever form the enum writes.
  const auto player = library::FromJson<Player>(R"({"Rank":1,"Gate":"Open","Nick":"n"})");
  // Rank is written by name yet read from 1, and Gate is written as a number yet read from "Open".
  EXPECT_EQ(player.Rank, Tier::Silver);
  EXPECT_EQ(player.Gate, Door::Open);
  EXPECT_EQ(player.Nick, "n");
  EXPECT_EQ(player.Coins, 10);  // missing: the record's own default
  EXPECT_EQ(library::FromJson<Player>(R"({"Rank":"Gold"})").Rank, Tier::Gold);
}

TEST(JsonLibrary, ConvertersWriteDiscriminatorsAndTheirErrorsKeepTheirText) {
  sample::Drawing drawing;
  drawing.Shapes = {std::make_shared<sample::Circle>(), nullptr, std::make_shared<sample::Square>()};
  // omitNulls drops members, not list elements: the null stays in the array, so the square keeps
  // index 2.
  EXPECT_EQ(library::ToJson(drawing, {.omitNulls = true}),
            R"({"Shapes":[{"Kind":"Circle","Radius":1},null,{"Kind":"Square","Side":2}]})");

  const auto back = library::FromJson<sample::Drawing>(R"({"Shapes":[{"Kind":0,"Radius":4},null]})");
  // Fatal on mismatch, because the lines below index elements 0 and 1.
  ASSERT_EQ(back.Shapes.size(), 2u);
  EXPECT_EQ(dynamic_cast<const sample::Circle&>(*back.Shapes[0]).Radius, 4);
  EXPECT_EQ(back.Shapes[1], nullptr);

  try {
    // The first shape is valid, so the path /Shapes/1 shows that the failing element is the one
    // reported.
    library::FromJson<sample::Drawing>(R"({"Shapes":[{"Kind":"Circle"},{"Kind":"Square"}]})");
    FAIL();
  } catch (const JsonError& error) {
    EXPECT_STREQ(error.what(), "[ShapeConverter] No squares here");
    EXPECT_EQ(error.Path(), "/Shapes/1");
  }
}

TEST(Json, BadInputGivesAClearError) {
  const struct {
    const char* text;
    const char* message;  // a part of what()
  } cases[] = {
      {R"({"Coins":)", "Malformed JSON"},
      {R"({"Coins":1e999})", "Malformed JSON"},
      {R"([1,2])", "Expected an object at /, found an array"},
      {R"({"Coins":"3"})", "Expected an integer at /Coins, found a string of 1 characters"},
      {R"({"Coins":1.5})", "Expected an integer at /Coins, found number 1.5"},
      {R"({"Coins":3000000000})", "Expected a smaller integer at /Coins"},
      {R"({"IsInited":1})", "Expected a boolean at /IsInited"},
      {R"({"Rank":"Platinum"})", "Expected a name of Tier at /Rank, found a string of 8 characters"},
      {R"({"Rank":3})", "Expected a value of Tier at /Rank, found number 3"},
      {R"({"Items":{}})", "Expected an array at /Items"},
      {R"({"Items":[{"Id":1},null]})", "Expected a value at /Items/1, found null"},
      {R"({"Items":[{"Name":7}]})", "Expected a string at /Items/0/Name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      library::FromJson<Player>(c.text);
      ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
      // Matches a part of the message, and a mismatch does not stop the loop, so one run reports
      // every failing case.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(library::FromJson<sample::Hearts>(R"({"Level":-1})"), JsonError);  // unsigned byte
  EXPECT_THROW(library::FromJson<sample::Hearts>(R"({"Level":256})"), JsonError);
  EXPECT_THROW(utility::ToJson(Item{1, "\xff", 0}), JsonError);  // not UTF-8

  // Refused for its depth, as values are copied and read recursively: also
  // when the text is malformed before it gets that deep, or after.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The last text is 513 open braces, one past the limit. It is also bad syntax from the second
  // brace on, yet the depth message must win.
  for (const std::string& text : {R"({"Items":)" + deep + R"(,"Coins":1})", R"({"Coins":,"Items":)" + deep + "}",
                                  R"({"Items":)" + deep + R"(,"Coins":})", std::string(513, '{')}) {
    try {
      library::FromJson<Player>(text);
      ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
      EXPECT_STREQ(error.what(), "Malformed JSON: nested deeper than 512 levels");
    }
  }
  // Brackets in a string are text, after an escaped quote too.
  const std::string text = std::string(600, '[') + "\\\"" + std::string(600, '{');
  // The text holds 1200 brackets, well over 512 if they were counted. The escaped quote in the
  // middle would expose a scan that took it for the end of the string and counted the 600 braces
  // after it.
  EXPECT_EQ(library::FromJson<Player>(R"({"Nick":")" + text + R"("})").Nick,
            std::string(600, '[') + "\"" + std::string(600, '{'));
}

// Parse builds the document the library's own parser builds: members in text
// order, a repeated key in its first place with its last value, the same
// number kinds, and the library's own message for a text it refuses; the
// document, as deep as Parse allows, can be discarded.
TEST(Json, ParseBuildsTheLibrarysDocument) {
  // Exactly 512 levels, the deepest text accepted; the test above refuses 513.
  const std::string deepest = std::string(512, '[') + std::string(512, ']');
  for (const std::string& text :
       {std::string(R"({"b":1,"a":[true,null,{"z":{},"y":[]}],"c":"x\u00e9\n"})"), std::string(R"({"k":1,"j":2,"k":3})"),
        std::string(R"({"k":{"a":1},"k":[2,{"k":4,"k":5}]})"), std::string(R"([-1,18446744073709551615,1.5e3,0,"",[]])"),
        std::string(R"("just text")"), std::string("  42 "), deepest}) {
    SCOPED_TRACE(text);
    Json parsed = Parse(text);
    const Json expected = Json::parse(text);
    EXPECT_EQ(parsed, expected);
    // Equality takes an integer and a float of the same value as equal, so the dumped text is
    // compared too: 1500.0 and 1500 differ only there.
    EXPECT_EQ(parsed.dump(), expected.dump());
    DiscardParsed(parsed);
    EXPECT_TRUE(parsed.is_null());
  }
  for (const std::string& text : {std::string(R"({"a":1,})"), std::string(R"({"a":1} x)"), std::string("[1e999]"),
                                  std::string(R"({"a":)"), std::string("")}) {
    SCOPED_TRACE(text);
    std::string expected = "Malformed JSON: a number out of range";
    try {
      const Json taken = Json::parse(text);
      ADD_FAILURE() << "the library took " << taken.dump();
    } catch (const Json::parse_error& error) {
      // parse_error derives from Json::exception, so it has to be caught first. For [1e999] the
      // library throws another kind, which falls to the empty handler and leaves the out-of-range
      // message as the expected one.
      expected = "Malformed JSON: syntax error at byte " + std::to_string(error.byte);
    } catch (const Json::exception&) {
    }
    try {
      const Json taken = Parse(text);
      ADD_FAILURE() << "Parse took " << taken.dump();
    } catch (const JsonError& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
}

TEST(EnumNames, TextAndLookup) {
  EXPECT_EQ(EnumText(Tier::Gold), "Gold");
  // No entry has the value 3, so the number is the text; Plain::B gives "1" because its enum has
  // no table at all.
  EXPECT_EQ(EnumText(static_cast<Tier>(3)), "3");
  EXPECT_EQ(EnumText(sample::Plain::B), "1");
  EXPECT_EQ(EnumFromName<Door>("Open"), Door::Open);
  // Names match exactly, case included, and an unknown one gives an empty optional instead of an
  // error.
  EXPECT_EQ(EnumFromName<Door>("open"), std::nullopt);
}

}  // namespace
}  // namespace engine::json
