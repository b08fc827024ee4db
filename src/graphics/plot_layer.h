#pragma once

// The plotting layer's state at the start of a run: windows, worlds, the last axes and
// the stored regions. (Graphics start-up has its own: graphics_init.)
void plot_layer_init();
