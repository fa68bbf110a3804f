// Start-up: the loading screen and everything the scenes need, in a fixed order.
#pragma once

// Returns 0, or -1 when the window was closed while the loading screen was shown.
int StartupLoad();
