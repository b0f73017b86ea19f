/*
 * Drives a RecyclingList over a fake source of equal rows and checks which rows it shows, how many
 * views it builds, where scrolling stops, how a jump runs and what a reload keeps. The list asks
 * the source for a count, a size and a view for an index; the source turns back to the list for a
 * view to fill. The fixture holds the source and the list points at it, and each test calls
 * ReloadData before it scrolls.
 */
#include "engine/ui/recycling_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/ui/graphics.hpp"
#include "tests/support/engine_fixture.hpp"

namespace engine {
namespace {

class Row : public RecyclingCellView {
 public:
  Text* label = nullptr;
};

// A source of `count` rows of 50 units, counting the views it had to make.
class Rows : public RecyclingListSource {
 public:
  int count = 100;
  int made = 0;
  // Runs only when the list has no view to reuse, so made counts real constructions. The lambda
  // captures this, so a copied Rows would go on counting in the first one.
  Template<Row> original{"Row", [this](GameObject* parent) {
                           ++made;
                           auto* row = GameObject::CreateUI("Row", parent)->AddComponent<Row>();
                           row->label = row->gameObject().AddComponent<Text>();
                           return row;
                         }};

  int GetNumberOfCells(RecyclingList&) override { return count; }
  float GetCellViewSize(RecyclingList&, int) override { return 50; }
  RecyclingCellView* GetCellView(RecyclingList& list, int dataIndex) override {
    Row* row = list.GetCellView(original);
    // A reused row still carries the text of its former index, so the label is written on every
    // request.
    row->label->text = "row " + std::to_string(dataIndex);
    return row;
  }
};

class RecyclingListTest : public EngineFixture {
 public:
  void SetUp() override {
    list = GameObject::CreateUI("List")->AddComponent<RecyclingList>();
    list->gameObject().rectTransform()->sizeDelta = {300, 200};
    list->dataSource = &rows;
  }
  std::string Label(int dataIndex) const {
    // The cast holds because Rows builds nothing but Row views; an index out of view gives null
    // and so "none".
    auto* row = static_cast<Row*>(list->GetCellViewAtDataIndex(dataIndex));
    return row != nullptr ? row->label->text : "none";
  }

  Rows rows;
  RecyclingList* list = nullptr;
};

TEST_F(RecyclingListTest, ALongListKeepsOnlyTheViewsInViewAndReusesThemAsItScrolls) {
  list->ReloadData();
  EXPECT_EQ(list->VisibleDataIndices(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FLOAT_EQ(list->ScrollSize(), 100 * 50 - 200);

  list->SetScrollPosition(1025);  // rows 20 (half) to 24 (half)
  EXPECT_EQ(list->VisibleDataIndices(), (std::vector<int>{20, 21, 22, 23, 24}));
  EXPECT_EQ(Label(22), "row 22");
  EXPECT_EQ(Label(3), "none");
  EXPECT_EQ(rows.made, 5);  // the four first views came back for reuse, plus one

  // The views stand in data order under the content.
  GameObject* content = list->Content();
  std::vector<int> order;
  for (std::size_t i = 0; i < content->childCount(); ++i)
    if (auto* row = content->GetChild(i)->GetComponent<Row>(); row != nullptr && content->GetChild(i)->activeSelf())
      order.push_back(row->dataIndex);
  EXPECT_EQ(order, (std::vector<int>{20, 21, 22, 23, 24}));
}

TEST_F(RecyclingListTest, ScrollTargetsOutsideTheListStopAtItsEnds) {
  list->ReloadData();
  struct Case {
    int dataIndex;
    float expected;
  };
  const float end = list->ScrollSize();
  for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{10, 500}, Case{99, end}, Case{500, end}}) {
    list->JumpToDataIndex(c.dataIndex);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << c.dataIndex;
  }
  list->SetScrollPosition(-40);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
  list->SetScrollPosition(end + 40);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), end);
  EXPECT_EQ(list->VisibleDataIndices(), (std::vector<int>{96, 97, 98, 99}));
}

TEST_F(RecyclingListTest, AJumpEasesToItsCellInGameTimeThenCallsBackOnce) {
  list->ReloadData();
  int completions = 0;
  // Row 40 starts at 40 * 50 = 2000. With t * t the list moves at 2000 units a second at half
  // time, so the margin of 60 allows for about 0.03 seconds of frame rounding.
  list->JumpToDataIndex(40, 0, 0, 1.0f, [](float t) { return t * t; }, [&] { ++completions; });
  engine.RunFor(0.5);
  EXPECT_TRUE(list->IsJumping());
  EXPECT_NEAR(list->ScrollPosition(), 2000 * 0.25f, 60);  // eased: a quarter of the way at half time
  engine.RunFor(0.6);
  EXPECT_FALSE(list->IsJumping());
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 2000);
  EXPECT_EQ(completions, 1);

  // A jump replaced by another never calls back.
  list->JumpToDataIndex(0, 0, 0, 1.0f, {}, [&] { completions += 10; });
  list->JumpToDataIndex(5, 0, 0, 0.2f);
  // Runs past the end of both jumps: had the first survived, completions would read 11.
  engine.RunFor(1.5);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 250);
  EXPECT_EQ(completions, 1);
}

TEST_F(RecyclingListTest, ReloadingAtTheKeptPositionShowsTheNewDataWhereTheListWas) {
  list->ReloadData();
  list->SetScrollPosition(1000);
  const float kept = list->NormalizedScrollPosition();
  // Halving the rows cuts the scroll range from 4800 to 50 * 50 - 200 = 2300, so the same fraction
  // lands on other rows.
  rows.count = 50;
  list->ReloadData(kept);
  EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), kept);
  EXPECT_EQ(Label(list->VisibleDataIndices().front()), "row " + std::to_string(list->VisibleDataIndices().front()));
  rows.count = 0;
  list->ReloadData(kept);
  EXPECT_TRUE(list->VisibleDataIndices().empty());
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
}

}  // namespace
}  // namespace engine
