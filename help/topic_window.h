#pragma once
// TTopicWindow: the window "Help" (50 x 18, unnumbered, centred in its owner) that holds a
// topic pane and its two scroll bars and maps their colours onto application entries 128 to
// 135.
#include <cstdint>
#include <memory>

#include "help/help_volume.h"
#include "platform/views/window.h"

class TTopicPane;

class TTopicWindow : public TWindow {
 public:
  // The window takes the volume over (through its pane) and shows the topic of context.
  TTopicWindow(std::unique_ptr<THelpVolume> volume, std::uint16_t context);

  TPalette* GetPalette() const override;

  TTopicPane* Pane = nullptr;  // a subview, owned like the others
};
