#pragma once
#include <memory>

#include "platform/framebuffer.h"
#include "platform/frontend/terminal/terminal_frame.h"
#include "platform/frontend/terminal/terminal_mouse.h"

namespace pc::term {

// Shows the graphics screen in the terminal. A view fills the cell frame; one that
// draws pixels itself (sixel) can do that after the cells are out.
class GraphicsView {
 public:
  virtual ~GraphicsView() = default;
  virtual void compose(const Framebuffer& fb, TerminalFrame& out) = 0;
  // How big one frame cell is in the driver's coordinates on this screen.
  virtual DriverCell driver_cell(const Framebuffer& fb) const {
    return DriverCell{fb.cell_width, fb.cell_height};
  }
};

// The view used now: the text the program wrote on the graphics screen (its key line,
// read-outs, headings) and a notice that the plot itself is not drawn here.
std::unique_ptr<GraphicsView> make_graphics_view();

}  // namespace pc::term
