// A message box shown by the desktop's zenity program, for a Wayland session without X.
#pragma once

#include "native.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex::platform::native {

// Shows the box with zenity on the Wayland display the environment names; the chosen id
// (kMessageBoxClosed: closed without a button), or nullopt with the reason in *why when no box
// was shown (no compositor to be reached, no zenity, or zenity failed).
std::optional<int> show_zenity_box(const std::string& caption_utf8, const std::string& text_utf8,
                                   const std::vector<MessageBoxButton>& buttons,
                                   MessageBoxIcon icon, std::string* why);

} // namespace orvex::platform::native
