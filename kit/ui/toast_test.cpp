// Toasts as the UI manager shows them: one line per toast from the pool,
// stacked newest on top, and the notify hidden after its last toast.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_view.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor::UI {
namespace {

// Start registers a notify template with a line pool and creates the manager. Toast then shows one
// text and steps a frame, so by the time a test looks at a line it has already moved a little.
class ToastTest : public EngineFixture {
 protected:
  // Lines rise 100 over `duration` seconds.
  void Start(float duration) {
    BaseUIManager::RegisterTemplate<NotifyMessage>(UIType::Notify, [duration](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
      auto* toast = object->AddComponent<NotifyMessage>();
      // Lines start at y -50 and rise 100, so a finished rise ends at y 50.
      toast->messagePool =
          object->AddComponent<UIMessagePool>(MakeUIMessageTemplate({100, duration, engine::Ease::Linear, {0, -50}}));
      return object;
    });
    ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  }
  // Templates are registered statically, so they are cleared here to keep one test's notify out of
  // the next.
  void TearDown() override { engine::Templates::Clear(); }

  NotifyMessage* Toast(const std::string& text) {
    ui->ShowNotify<NotifyMessage>(text).Forget();
    Step();
    return ui->GetExistNotify<NotifyMessage>();
  }
  static std::vector<UIMessage*> Lines(const NotifyMessage& toast) {
    std::vector<UIMessage*> lines;
    // Lines come back in child order, which is what lets the tests treat the last one as the
    // newest. Children without a UIMessage are skipped.
    for (std::size_t i = 0; i < toast.gameObject().childCount(); ++i)
      if (auto* line = toast.gameObject().GetChild(i)->GetComponent<UIMessage>()) lines.push_back(line);
    return lines;
  }
  static engine::ObjectPool<UIMessage>& Pool(const NotifyMessage& toast) { return *toast.messagePool->Pool(); }

  BaseUIManager* ui = nullptr;
};

TEST_F(ToastTest, TwoToastsASecondApartBothRunTheNewerOnTopAndTheNotifyHidesAfterTheSecond) {
  Start(1);
  NotifyMessage* toast = Toast("Not enough coins");
  ASSERT_NE(toast, nullptr);
  // One second finishes the first line's rise but not its 0.5 s fade, so both lines are still
  // visible when the second toast arrives.
  engine.RunFor(1);
  EXPECT_EQ(Toast("COMING SOON"), toast) << "one notify, shown again";

  const std::vector<UIMessage*> lines = Lines(*toast);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->message->text, "COMING SOON") << "the newest line draws last";
  EXPECT_GT(lines[0]->panel->anchoredPosition.y, lines[1]->panel->anchoredPosition.y) << "the older has risen";
  EXPECT_GT(lines[0]->canvasGroup->alpha, 0);
  EXPECT_GT(lines[1]->canvasGroup->alpha, 0);
  const std::vector<std::string> view = engine::UI::TextView();
  EXPECT_EQ(view.back(), "    Message(Clone) \"COMING SOON\"");

  // The second toast starts the 2 s wait again. This stops just short of 2 s after it, though
  // almost 3 s after the first, and the next 0.1 s crosses the limit.
  engine.RunFor(1.95);
  EXPECT_FALSE(toast->IsHide()) << "not 2 s after the first";
  engine.RunFor(0.1);
  EXPECT_TRUE(toast->IsHide());
  EXPECT_EQ(Pool(*toast).CountInactive(), 0) << "the idle lines went with the hide";
}

TEST_F(ToastTest, ALineStillRunningWhenTheNotifyHidesComesBackAndIsReused) {
  Start(2);  // a line lives 3 s, the notify 2 s
  NotifyMessage* toast = Toast("");
  ASSERT_EQ(Lines(*toast).size(), 1u) << "an empty text still runs a line";
  UIMessage* line = Lines(*toast)[0];
  EXPECT_EQ(Pool(*toast).CountAll(), 1) << "the first line is made from the template";
  // Falls between the notify's end at 2 s and the line's end at 3 s. The next second then takes
  // the line past its own end.
  engine.RunFor(2.1);
  EXPECT_TRUE(toast->IsHide());
  EXPECT_TRUE(line->gameObject().activeSelf()) << "not stopped by the hide";
  EXPECT_GT(line->panel->anchoredPosition.y, -50);
  engine.RunFor(1);
  EXPECT_FALSE(line->gameObject().activeSelf());
  // The line returned after the hide had emptied the pool, so it stays there idle, ready for the
  // next toast.
  EXPECT_EQ(Pool(*toast).CountInactive(), 1);

  Toast("Complete level 9 to unlock");
  EXPECT_EQ(Pool(*toast).CountAll(), 1) << "the idle line is reused before a new one is made";
  EXPECT_EQ(line->message->text, "Complete level 9 to unlock");
  // A rise of 100 over 2 s is 50 per second, and the single frame stepped by Toast is 1/60 s,
  // which gives 100/120, about 0.83.
  EXPECT_FLOAT_EQ(line->panel->anchoredPosition.y, -50 + 100.0f / 120) << "started over from its initial place";
  EXPECT_EQ(toast->Message(), "Complete level 9 to unlock");
}

TEST_F(ToastTest, ALineFadesInWhileItRisesThenFadesOutInHalfTheTime) {
  Start(1);
  NotifyMessage* toast = Toast("Hi");
  UIMessage* line = Lines(*toast)[0];
  engine.RunFor(1);
  // The tolerances here allow for the frame Toast has already stepped, which puts the line just
  // past its rise and into the fade.
  EXPECT_NEAR(line->panel->anchoredPosition.y, 50, 0.5f);
  EXPECT_NEAR(line->canvasGroup->alpha, 1, 0.05f);
  EXPECT_FLOAT_EQ(line->panel->offsetMin().x, 0) << "spans its parent";
  EXPECT_FLOAT_EQ(line->panel->offsetMax().x, 0);
  // With Toast's frame added, the line is slightly more than half way through its fade, hence an
  // alpha strictly under 0.5.
  engine.RunFor(0.25);
  EXPECT_GT(line->canvasGroup->alpha, 0);
  EXPECT_LT(line->canvasGroup->alpha, 0.5f) << "half way through a fade of 0.5 s";
  engine.RunFor(0.3);
  EXPECT_FALSE(line->gameObject().activeSelf()) << "back in the pool after 1.5 s";
}

// Registers its own template instead of calling Start, which would add a pool. The missing pool
// must cost only the line: the error is logged and the 2 s hide still runs.
TEST_F(ToastTest, AToastWithoutALinePoolSaysSoAndStillHides) {
  BaseUIManager::RegisterTemplate<NotifyMessage>(UIType::Notify, [](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI("template", parent);
    object->AddComponent<NotifyMessage>();
    return object;
  });
  ui = engine::GameObject::Create("UI")->AddComponent<BaseUIManager>();
  NotifyMessage* toast = Toast("Lost");
  EXPECT_TRUE(log.ContainsPart("NotifyMessage has no message pool"));
  engine.RunFor(2.1);
  EXPECT_TRUE(toast->IsHide());
}

}  // namespace
}  // namespace ZIDeroRor::UI
