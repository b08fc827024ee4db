#pragma once
#include <memory>

#include "platform/framebuffer.h"
#include "platform/frontend/terminal/terminal_frame.h"
#include "platform/frontend/terminal/terminal_graphics_probe.h"
#include "platform/frontend/terminal/terminal_layout.h"
#include "platform/frontend/terminal/terminal_mouse.h"

namespace pc::term {

// Shows the graphics screen in the terminal. A view fills the cell frame; one that
// draws pixels itself (sixel, kitty) does that after the cells are out.
class GraphicsView {
 public:
  virtual ~GraphicsView() = default;
  virtual void compose(const Framebuffer& fb, TerminalFrame& out) = 0;
  // Called after the cells are out, for a view that draws pixels over them.
  virtual void after_draw(const Framebuffer& /*fb*/, const Layout& /*layout*/, int /*fd*/) {}
  // Takes the view's pixels off the terminal: graphics mode ended, or the program does.
  virtual void leave(int /*fd*/) {}
  // True when the view shows the framebuffer's pixels, mouse pointer included; the
  // cells under such a view are blank and carry no pointer of their own.
  virtual bool shows_pixels() const { return false; }
  // How big one frame cell is in the driver's coordinates on this screen.
  virtual DriverCell driver_cell(const Framebuffer& fb) const {
    return DriverCell{fb.cell_width, fb.cell_height};
  }
};

// Braille: curves as dots in their colours, the program's text as characters on top.
// Sixel, kitty: the framebuffer itself as an image over the screen's cells.
std::unique_ptr<GraphicsView> make_graphics_view(PlotStyle style = PlotStyle::Braille);

}  // namespace pc::term
