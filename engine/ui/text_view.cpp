/*
 * Walks the visible object tree in drawing order and gathers two lists in one pass: the printed
 * lines and the widgets that can be pressed or typed into. The TextView functions return the
 * lines; Click, Type and Submit search the widgets from the back, so the one drawn last wins, and
 * act only when WhyRefused gives no reason. Each call walks afresh and so sees the scene as it is
 * at that moment. The only state that lasts is the function installed by SetMovingNames.
 */
#include "engine/ui/text_view.hpp"

#include <cmath>
#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"

namespace engine::UI {
namespace {

// Borrows the widget, so an entry must not outlive the call that walked the tree.
struct Shown {
  Selectable* widget;
  std::string label;
};

// Takes only this object's groups: a product of alphas reaches 0 when one factor is 0, and Walk
// and LabelOf both stop at that object, so parents need no second look.
float OwnAlpha(const GameObject& object) {
  float alpha = 1;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
    if (group->enabled()) alpha *= group->alpha;
  return alpha;
}

// A text as the view prints it: its own line breaks stay (authored texts
// have them, and the view has always printed them as lines; texts from a
// server lost theirs in the API client), every other control character and
// escape sequence goes.
std::string ViewText(std::string_view text) {
  std::string shown;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    // Each piece goes through the filter without its line break, which is put back by hand: "a\nb"
    // is filtered as "a" and "b". A text ending in a break yields an empty last piece.
    shown += PrintableText(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return shown;
    shown += '\n';
    start = end + 1;
  }
}

// A bar's number as a player reads it: whole numbers plain, others to two
// places ("12", "0.4", "7.25").
std::string BarNumber(float value) {
  // 7.256 becomes 726 hundredths and prints as 7.26; 0.4 becomes 40 and drops the last zero.
  // Integer division turns -40 / 100 into 0 and loses the sign, so values between -1 and 0 get
  // their "-0" back.
  const long long hundredths = std::llround(static_cast<double>(value) * 100);
  std::string text = std::to_string(hundredths / 100);
  if (hundredths < 0 && hundredths > -100) text = "-0";
  if (const long long cents = std::llabs(hundredths % 100); cents != 0) {
    text += "." + std::to_string(cents / 10);
    if (cents % 10 != 0) text += std::to_string(cents % 10);
  }
  return text;
}

const Text* VisibleText(const GameObject& object) {
  const Text* text = object.GetComponent<Text>();
  return text != nullptr && text->enabled() && text->color.a > 0 && !text->text.empty() ? text : nullptr;
}

// The first visible text under `object`: a button's label.
std::string LabelOf(const GameObject& object) {
  if (!object.activeSelf() || OwnAlpha(object) <= 0) return {};
  if (const Text* text = VisibleText(object)) return ViewText(text->text);
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (std::string label = LabelOf(*object.GetChild(i)); !label.empty()) return label;
  return {};
}

// Kept inside a function so that it exists before its first use, even from another file's static
// initialisation. It is empty until SetMovingNames is called, hence the test in NotesOf: calling
// an empty std::function throws.
std::function<std::vector<std::string>(const GameObject&)>& MovingNames() {
  static std::function<std::vector<std::string>(const GameObject&)> names;
  return names;
}

// The notes on an object's line: its animator's state, the named tweens
// moving it.
std::string NotesOf(const GameObject& object) {
  std::string notes;
  if (const Animator* animator = object.GetComponent<Animator>();
      animator != nullptr && animator->enabled() && !animator->State().empty())
    notes += " (state " + PrintableText(animator->State()) + ")";
  if (MovingNames())
    for (const std::string& name : MovingNames()(object)) notes += " (tween " + PrintableText(name) + ")";
  return notes;
}

class Walker {
 public:
  std::vector<std::string> lines;
  std::vector<Shown> widgets;

  // The root flag lets the canvas a walk starts from past the check below, which would otherwise
  // turn it away as a canvas of its own.
  void Walk(const GameObject& object, int depth, bool root = false) {
    if (!object.activeSelf() || OwnAlpha(object) <= 0) return;
    // A canvas sorting on its own is listed among the roots, where it draws.
    if (const Canvas* own = object.GetComponent<Canvas>(); !root && own != nullptr && Canvas::RootOf(object) == own)
      return;
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (auto* widget = object.GetComponent<Selectable>(); widget != nullptr && widget->enabled()) {
      std::string line = indent + object.name();
      const auto* field = dynamic_cast<const InputField*>(widget);
      const std::string label = field != nullptr ? std::string() : LabelOf(object);
      if (field != nullptr) line += " \"" + ViewText(field->text) + "\"";
      if (!label.empty()) line += " [" + label + "]";
      line += NotesOf(object);
      if (const auto* toggle = dynamic_cast<const Toggle*>(widget)) line += toggle->isOn ? " on" : " off";
      const std::string refused = WhyRefused(*widget);
      line += refused.empty() ? (field != nullptr ? " type" : " tap") : " refused: " + refused;
      lines.push_back(std::move(line));
      widgets.push_back({widget, label});
      return;
    }
    bool shown = true;
    const std::string notes = NotesOf(object);
    // The first match decides the line: an object with both a text and a sprite prints its text
    // alone.
    if (const Text* text = VisibleText(object)) {
      lines.push_back(indent + object.name() + " \"" + ViewText(text->text) + "\"" + notes);
    } else if (const Image* image = object.GetComponent<Image>();
               image != nullptr && image->enabled() && image->color.a > 0 && !image->sprite.empty()) {
      lines.push_back(indent + object.name() + " <" + image->sprite + ">" + notes);
    } else if (const ParticleSystem* effect = object.GetComponent<ParticleSystem>();
               effect != nullptr && effect->enabled() && effect->isPlaying()) {
      lines.push_back(indent + object.name() + " (effect)" + notes);
    } else if (const Slider* bar = object.GetComponent<Slider>(); bar != nullptr && bar->enabled()) {
      lines.push_back(indent + object.name() + " {" + BarNumber(bar->value()) + " of " + BarNumber(bar->minValue()) +
                      ".." + BarNumber(bar->maxValue()) + "}" + notes);
    } else if (object.GetComponent<CanvasGroup>() != nullptr || object.GetComponent<Canvas>() != nullptr ||
               !notes.empty()) {
      lines.push_back(indent + object.name() + notes);
    } else {
      shown = false;
    }
    // Plain containers add no line and no indent, so their children stand at the container's own
    // depth.
    for (std::size_t i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), depth + (shown ? 1 : 0));
  }
};

Walker WalkAll() {
  Walker walker;
  // A nested canvas with its own sorting starts a walk here without passing its parents, so their
  // alpha has to be asked for too.
  for (const Canvas* root : Canvas::RootsInDrawingOrder())
    if (CanvasGroup::EffectiveAlpha(root->gameObject()) > 0) walker.Walk(root->gameObject(), 0, true);
  return walker;
}

}  // namespace

void SetMovingNames(std::function<std::vector<std::string>(const GameObject&)> names) {
  MovingNames() = std::move(names);
}

std::vector<std::string> TextView() { return WalkAll().lines; }

std::vector<std::string> TextView(const GameObject& root) {
  Walker walker;
  walker.Walk(root, 0, true);
  return walker.lines;
}

std::string TextViewString() {
  std::string text;
  for (const std::string& line : TextView()) text += line + "\n";
  return text;
}

ClickResult Click(const std::string& nameOrLabel) {
  const Walker walker = WalkAll();
  // Later entries draw over earlier ones, hence the backward search. Names are tried over the
  // whole list before labels, so a button named "Play" beats one labelled "Play" that draws above
  // it.
  const auto topmost = [&](auto matches) -> Selectable* {
    for (auto it = walker.widgets.rbegin(); it != walker.widgets.rend(); ++it)
      if (dynamic_cast<InputField*>(it->widget) == nullptr && matches(*it)) return it->widget;
    return nullptr;
  };
  Selectable* widget = topmost([&](const Shown& s) { return s.widget->gameObject().name() == nameOrLabel; });
  if (widget == nullptr)
    widget = topmost([&](const Shown& s) { return !s.label.empty() && s.label == nameOrLabel; });
  if (widget == nullptr) return {false, "no visible button '" + nameOrLabel + "'"};
  return Click(*widget);
}

namespace {

// The visible field of that name taken through the touch gate, then `act` on it.
ClickResult OnField(const std::string& name, const std::function<void(InputField&)>& act) {
  const Walker walker = WalkAll();
  for (auto it = walker.widgets.rbegin(); it != walker.widgets.rend(); ++it) {
    auto* field = dynamic_cast<InputField*>(it->widget);
    if (field == nullptr || field->gameObject().name() != name) continue;
    // Checked before act, so a refused field is left untouched. Only the topmost field of the name
    // is tried; one beneath it does not step in.
    if (std::string reason = WhyRefused(*field); !reason.empty()) return {false, name + " refused: " + reason};
    act(*field);
    return {true, {}};
  }
  return {false, "no visible input '" + name + "'"};
}

}  // namespace

ClickResult Type(const std::string& name, std::string_view typed) {
  return OnField(name, [typed](InputField& field) {
    // Focus comes first so that select listeners hear the text from before the typing.
    field.Focus();
    field.Type(typed);
  });
}

ClickResult Submit(const std::string& name) {
  return OnField(name, [](InputField& field) { field.Submit(); });
}

}  // namespace engine::UI
