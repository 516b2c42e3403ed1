// What every benchmark may use: the one host, off screen, with the game started and a round played.
// A benchmark's time and counters go into the JSON object that ends the output.
#pragma once

#include <benchmark/benchmark.h>

#include "Prelude.h"
#include "host/shell/Host.h"

namespace bench {

shell::Host& host();

// Puts an empty scene on stage.
Scene* freshScene();

}  // namespace bench
