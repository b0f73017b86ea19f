#pragma once
// The text view: what a player sees of the UI, without a window. One line per
// thing a player could see or press, in drawing order (root canvases by
// sortingOrder, then creation; within each, the hierarchy depth first, later
// siblings over earlier ones), indented two spaces per shown ancestor:
//   PopupWin                              an object with a canvas group or canvas
//   Title "Level Complete!"               a Text, as it reads
//   Icon <coin>                           an Image with a sprite
//   Confetti (effect)                     a ParticleSystem that plays
//   GiftBox <box> (state Open)            what an Animator's last trigger or
//                                         set flag led to
//   ClaimButton [Claim] (tween Hide) tap  a tween with a text id moving it
//                                         (on any line, on a button before
//                                         its state; alone when it has none)
//   ContinueButton [Continue] tap         a Button: its label (its first Text)
//   CloseButton refused: blocked by UIBlocker   and whether a tap is taken
//   SoundToggle [Sound] on tap            a Toggle, with its state
//   NameInput "Level 1" type              an InputField, its text and whether
//                                         typing into it is taken
//   ProgressBar {12 of 0..30}             a Slider: its value and bounds
// No text prints a control character or an escape sequence (PrintableText),
// whatever it holds, so no text can add a line of its own.
// A button or toggle stands for everything under it. Nothing inactive, disabled
// or fully transparent (colour alpha 0, or canvas groups multiplying to 0) is
// listed, nor what lies under it.
// Click(name) taps, through UI::Click, the visible button or toggle of that
// object name (else of that label), the topmost when several match.
// Type(name, text) types into the visible input field of that object name
// through the same gate; the text replaces the field's text, character by
// character through its filter and limit.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_click.hpp"

namespace engine {
class GameObject;
}

namespace engine::UI {

std::vector<std::string> TextView();
// What names the animations moving an object (the tween module installs it:
// it sits above this one); the view notes them on the object's line.
void SetMovingNames(std::function<std::vector<std::string>(const GameObject&)> names);
// The lines of `root` and what lies under it, as TextView lists them.
std::vector<std::string> TextView(const GameObject& root);
// The lines joined, each ending in a newline.
std::string TextViewString();
// "no visible button 'X'" when none matches.
ClickResult Click(const std::string& nameOrLabel);
// A player's typing into the field: it gains focus, then takes the text.
// "no visible input 'X'" when none has that name.
ClickResult Type(const std::string& name, std::string_view typed);
// The keyboard's confirm on the field, through the same gate.
ClickResult Submit(const std::string& name);

}  // namespace engine::UI
