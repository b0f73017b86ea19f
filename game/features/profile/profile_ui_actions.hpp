#pragma once
// What the profile popup's parts do alike: the light click feedback, a toast
// notice, and a canvas group shown (visible and taking input) or hidden.

#include <string>

namespace engine {
class CanvasGroup;
}

namespace Velmora::Features::Profile {

void ClickFeedback();
void ShowToast(const std::string& text);
void ShowCanvasGroup(engine::CanvasGroup* group, bool shown);

}  // namespace Velmora::Features::Profile
