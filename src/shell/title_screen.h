#pragma once

// The title screen the program opens with; it stays for five seconds.
constexpr int kTitleDelayMs = 5000;
void title_screen_show();
