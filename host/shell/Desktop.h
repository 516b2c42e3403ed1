// The frame loop of a real window: turns the desktop's events into the phone's, until the window closes.
#pragma once

namespace shell {

class Host;

void runOnDesktop(Host& host);

}  // namespace shell
