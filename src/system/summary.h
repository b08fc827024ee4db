#pragma once

// The system summary: poles, zeros, coefficients and gains of current_system.
void system_summary_show(bool polar);
